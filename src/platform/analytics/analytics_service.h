#pragma once
// An analytics service, as the game needs one: a remote one on a phone, a local file on the
// desktop, a scripted one in tests. The game sends progression events only.
//
// Contract: everything runs on the main thread and nothing here blocks for long or throws. The
// owner calls Initialize once, when the player has allowed it; events sent before that are the
// owner's to drop, never the service's to queue. A service that cannot deliver an event says so
// in the log (once, not per event) and carries on.
#include <string>
#include <vector>

namespace kw {

enum class ProgressionStatus { Start, Complete, Fail };

// "Start", "Complete", "Fail".
const char* ProgressionStatusName(ProgressionStatus status);

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void Initialize() = 0;
  // names: one to three, from the widest (a campaign) to the narrowest (a mode).
  virtual void SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names) = 0;
};

}  // namespace kw
