#pragma once
// The planner's parts: what it buys, and how it holds, storms and supports from its trenches.
#include "bot/field_view.h"
#include "bot/planner_bot.h"

namespace kw {

// The front's situation at one look, for the buys.
struct FrontPlan {
  // Money kept back for the support attack of a storm being massed.
  int reserve = 0;
  // The enemy outguns us at the front: buy what holds, now.
  bool pressed = false;
};

// Trench orders and support attacks for this look; step is the battle's frame.
FrontPlan PlannerTrenches(FieldView& view, PlannerMemory& memory, int step);
// A support attack on an enemy gun that outreaches our men, or money kept for one.
bool PlannerCounterBattery(FieldView& view, FrontPlan& plan);
// A support attack on the densest enemy group when no storm wants the money.
void PlannerSupportOnGroups(FieldView& view, const FrontPlan& plan);
void PlannerBuys(FieldView& view, const FrontPlan& plan);

}  // namespace kw
