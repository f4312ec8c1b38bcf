/*
 * Turns a progression event into one JSON line and appends it, opening and closing the file for
 * each event so that no handle is held between calls.
 */
#include "services/local_analytics_service.h"

#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

namespace kw {

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file, std::function<DateTime()> now)
    : _file(std::move(file)), _now(std::move(now)) {}

void LocalAnalyticsService::Initialize() { spdlog::info("analytics: events are written to {}", _file.string()); }

void LocalAnalyticsService::SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names) {
  nlohmann::ordered_json line;
  line["time"] = _now().ToIso8601();
  line["event"] = "progression";
  line["status"] = ProgressionStatusName(status);
  line["names"] = names;
  // Indent -1 keeps the object on one line, and invalid UTF-8 in a name is replaced instead of
  // making dump throw.
  Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

bool LocalAnalyticsService::Append(const std::string& line) {
  // One write of the whole line, so a line is never interleaved or cut by another of ours.
  std::FILE* f = std::fopen(_file.c_str(), "ab");
  bool ok = f && std::fwrite(line.data(), 1, line.size(), f) == line.size();
  int error = errno;
  // Bytes may sit in the stdio buffer until fclose, so a full disk can show up only here; if the
  // write had already failed, its errno is kept.
  if (f && std::fclose(f) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok) return true;
  if (!_writeFailureLogged) {
    _writeFailureLogged = true;
    spdlog::warn("analytics: cannot write {} ({}); events are dropped", _file.string(), std::strerror(error));
  }
  return false;
}

}  // namespace kw
