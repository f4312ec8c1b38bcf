/*
 * Maps a progression status to its fixed text; a value outside the enumeration gives "Complete".
 */
#include "platform/analytics/analytics_service.h"

namespace kw {

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "Complete";
}

}  // namespace kw
