#pragma once
// Logging: spdlog's default logger, to stderr and <data dir>/<program>.log.
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include <spdlog/spdlog.h>

namespace kw {

// Sets up the default logger, named after the program; the file sink is added when a data dir
// is given. The previous run's log is kept beside it as <program>.log.1.
void InitLogging(const std::string& program, const std::string& dataDir, bool toStderr = true);

// Collects what is logged while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::string Text() const;
  bool Contains(const std::string& fragment) const { return Text().find(fragment) != std::string::npos; }

 private:
  std::shared_ptr<std::ostringstream> _stream;
  spdlog::sink_ptr _sink;
};

}  // namespace kw
