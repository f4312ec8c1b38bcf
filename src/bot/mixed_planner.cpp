#include "bot/mixed_planner.h"

#include "bot/planner.h"

namespace kw {

void DecideMixed(LevelManager& level, PlannerMemory& memory, int step) {
  FieldView view = LookAtField(level);
  const FrontPlan plan = PlannerTrenches(view, memory, step);
  PlannerSupportOnGroups(view, plan);
  PlannerBuys(view, plan);
}

}  // namespace kw
