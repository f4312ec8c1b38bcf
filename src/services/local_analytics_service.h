#pragma once
// The desktop's analytics service: nothing leaves the machine. Each event becomes one line of
// JSON appended to a file (the data dir's analytics.jsonl), for example
//   {"time":"2027-01-04T18:40:02.5+01:00","event":"progression","status":"Complete","names":["Campaign_1","Level_3","Normal"]}
// A file that cannot be written (a read-only folder, a full disk) is logged once; the events are
// dropped and the game goes on. Each event is tried again, so a folder that comes back is used.
#include <filesystem>
#include <functional>

#include "platform/analytics/analytics_service.h"
#include "platform/storage/date_time.h"

namespace kw {

class LocalAnalyticsService final : public AnalyticsService {
 public:
  static constexpr const char* FileName = "analytics.jsonl";

  // now: the clock the lines are stamped with (the local one unless a test gives another).
  explicit LocalAnalyticsService(std::filesystem::path file, std::function<DateTime()> now = DateTime::Now);

  void Initialize() override;
  void SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names) override;

  const std::filesystem::path& File() const { return _file; }

 private:
  bool Append(const std::string& line);

  std::filesystem::path _file;
  std::function<DateTime()> _now;
  bool _writeFailureLogged = false;
};

}  // namespace kw
