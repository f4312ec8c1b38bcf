#pragma once
// The per-user data dir and whole-file reads and writes.
#include <filesystem>
#include <optional>
#include <string>

namespace kw {

class Storage {
 public:
  // SDL's per-user preference path for the application (one folder named after it, with no
  // organisation folder above) unless SetDataDir was called (--data-dir, tests).
  static const std::filesystem::path& DataDir();
  static void SetDataDir(const std::filesystem::path& dir);
  // The name of that folder; set before the first DataDir().
  static void SetAppName(const std::string& name);

  // Empty when the file cannot be read (a folder cannot), with *why saying so when given.
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string* why = nullptr);
  // Writes a temporary file beside the target, flushes it to disk and renames it over the
  // target, so a failed or interrupted write leaves the old file as it was. Logs and returns
  // false on failure.
  static bool WriteAllTextAtomic(const std::filesystem::path& path, const std::string& text);
  static std::filesystem::path TempPathFor(const std::filesystem::path& path);
};

}  // namespace kw
