#pragma once
// The mixed planner: a planner that buys a mixed army by role and storms by strength rather than
// head count, calling a support attack on the trench it storms just before the men go.
namespace kw {

class LevelManager;

// What it keeps between two looks: the storm it prepared with a support attack.
struct PlannerMemory {
  int stormTrench = -1;
  int supportStep = 0;
};

// One look at the battle and its orders; step is the battle's frame.
void DecideMixed(LevelManager& level, PlannerMemory& memory, int step);

}  // namespace kw
