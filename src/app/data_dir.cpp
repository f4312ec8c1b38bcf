/*
 * Makes sure a folder stands at the given path, through the filesystem calls that do not throw.
 */
#include "app/data_dir.h"

#include <system_error>

namespace kw {

bool PrepareDataDir(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
    *error = "--data-dir " + dir.string() + " is a file, not a folder";
    return false;
  }
  // Returns false for a folder that already exists too, so the error code and a second look
  // decide.
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    *error = "--data-dir " + dir.string() + " cannot be created" + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  return true;
}

}  // namespace kw
