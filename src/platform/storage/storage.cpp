/*
 * Keeps one process-wide data folder and reads and writes whole files. The folder is worked out on
 * the first DataDir() call and then kept until SetDataDir replaces it, which also reloads the
 * preferences. A failed read gives an empty optional and a reason; a failed write gives false and
 * a log line.
 */
#include "platform/storage/storage.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/storage/player_prefs.h"

namespace kw {

namespace {
std::filesystem::path& DataDirSlot() {
  static std::filesystem::path dir;
  return dir;
}
std::string& AppNameSlot() {
  static std::string name = "app";
  return name;
}
}  // namespace

const std::filesystem::path& Storage::DataDir() {
  auto& dir = DataDirSlot();
  if (dir.empty()) {
    // An empty organisation leaves out the folder above the application's.
    if (char* pref = SDL_GetPrefPath("", AppNameSlot().c_str())) {
      dir = pref;
      SDL_free(pref);
    } else {
      dir = std::filesystem::temp_directory_path() / AppNameSlot();
      spdlog::warn("no per-user data dir available; using {}", dir.string());
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
  }
  return dir;
}

void Storage::SetAppName(const std::string& name) { AppNameSlot() = name; }

// An empty path makes the next DataDir() work out the default again. The slot changes before
// Reload, so whatever that reads through DataDir() comes from the new folder.
void Storage::SetDataDir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  DataDirSlot() = dir;
  PlayerPrefs::Reload();
}

std::optional<std::string> Storage::ReadAllText(const std::filesystem::path& path, std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  std::error_code ec;
  // A folder opens like a file here and then reads as nothing at all.
  if (std::filesystem::is_directory(path, ec)) return fail("it is a folder, not a file");
  // Cleared so that an older error is not given as the reason; if the open leaves it at 0, the
  // general wording is used.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(errno ? std::strerror(errno) : "it cannot be opened");
  std::ostringstream ss;
  // An empty file sets the fail bit on ss, not on in, so it comes back as an empty string and not
  // as a failure.
  ss << in.rdbuf();
  if (in.bad()) return fail("reading it failed");
  return ss.str();
}

std::filesystem::path Storage::TempPathFor(const std::filesystem::path& path) {
  return path.string() + ".tmp";
}

bool Storage::WriteAllTextAtomic(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path tmp = TempPathFor(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    spdlog::error("cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
  }
  size_t written = 0;
  bool ok = true;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    written += static_cast<size_t>(n);
  }
  const int savedErrno = errno;
  // The data must reach the disk before the rename, or a crash could leave the target's name on a
  // half-written file. close runs after a failed write too, so the descriptor is not leaked.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    spdlog::error("cannot write {}: {}", path.string(), std::strerror(savedErrno ? savedErrno : errno));
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
  }
  return ok;
}

}  // namespace kw
