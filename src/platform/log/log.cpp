/*
 * Builds spdlog's default logger from an optional stderr sink and an optional file sink, and lets
 * a capture hang an in-memory sink on the logger that is default when it is made. InitLogging
 * replaces that logger outright, so it has to run before a capture is made. An earlier capture
 * stays on the old logger and misses what goes through the new one.
 */
#include "platform/log/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <filesystem>

namespace kw {

void InitLogging(const std::string& program, const std::string& dataDir, bool toStderr) {
  std::vector<spdlog::sink_ptr> sinks;
  if (toStderr) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  if (!dataDir.empty()) {
    try {
      const std::filesystem::path path = std::filesystem::path(dataDir) / (program + ".log");
      // The last run's log is what tells why it crashed: it moves aside rather than being cut.
      std::error_code ec;
      if (std::filesystem::exists(path, ec)) {
        // The rename replaces an older .1 file, so just one earlier run is kept.
        std::filesystem::rename(path, path.string() + ".1", ec);
        if (ec) fprintf(stderr, "%s: cannot keep the previous log: %s\n", program.c_str(), ec.message().c_str());
      }
      sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), true));
    } catch (const spdlog::spdlog_ex& e) {
      fprintf(stderr, "%s: cannot open the log file: %s\n", program.c_str(), e.what());
    }
  }
  // With neither sink the logger is still valid and drops its messages.
  auto logger = std::make_shared<spdlog::logger>(program, sinks.begin(), sinks.end());
  logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
  logger->flush_on(spdlog::level::warn);
  spdlog::set_default_logger(logger);
}

LogCapture::LogCapture() : _stream(std::make_shared<std::ostringstream>()) {
  // The sink holds a reference to the stream, so _stream must outlive it.
  _sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(*_stream);
  _sink->set_pattern("[%l] %v");
  spdlog::default_logger()->sinks().push_back(_sink);
}

LogCapture::~LogCapture() {
  auto& sinks = spdlog::default_logger()->sinks();
  std::erase(sinks, _sink);
}

std::string LogCapture::Text() const { return _stream->str(); }

}  // namespace kw
