/*
 * Turns one view of the field into orders: trenches first, support only without counter-battery
 * fire, purchases last.
 */
#include "bot/planner_bot.h"

#include "bot/planner.h"

namespace kw {

void DecidePlanner(LevelManager& level, PlannerMemory& memory, int step) {
  FieldView view = LookAtField(level);
  FrontPlan plan = PlannerTrenches(view, memory, step);
  if (!PlannerCounterBattery(view, plan)) PlannerSupportOnGroups(view, plan);
  PlannerBuys(view, plan);
}

}  // namespace kw
