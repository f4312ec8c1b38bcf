#pragma once
// The planner bot's look at the battle: its parts are in bot/planner.h.
namespace kw {

class LevelManager;

// What it keeps between two looks: the storm it prepared with a support attack.
struct PlannerMemory {
  int stormTrench = -1;
  int supportStep = 0;
};

// One look at the battle and its orders; step is the battle's frame.
void DecidePlanner(LevelManager& level, PlannerMemory& memory, int step);

}  // namespace kw
