/*
 * Runs one look in a fixed order: trench orders set the plan first, counter-battery may raise its
 * reserve, group support follows only if that fired nothing, and buys come last.
 */
#include "bot/mixed_planner.h"

#include "bot/planner.h"

namespace kw {

void DecideMixed(LevelManager& level, PlannerMemory& memory, int step) {
  FieldView view = LookAtField(level);
  FrontPlan plan = PlannerTrenches(view, memory, step);
  if (!PlannerCounterBattery(view, plan)) PlannerSupportOnGroups(view, plan);
  PlannerBuys(view, plan);
}

}  // namespace kw
