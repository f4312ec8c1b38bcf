#pragma once
// The machine-gunner: the "Shoot" clip sets the gun up, then fires bursts, each round an
// OnShoot frame (the Shooting component beside this controller resolves it, the controller
// counts it off the magazine). An empty magazine sends him into the "Reload" clip, refilled from
// its first frame; he looks again only when the reload clip is over, or at once on a retreat.
// The gunfire loops on the soldier's own audio source while he shoots. All of that is
// SoldierMagazineController's, which he shares with the assault trooper.
#include "units/soldier_magazine_controller.h"

namespace kw {

struct SoldierParts;

class SoldierMachinegunnerController : public SoldierMagazineController {
 public:
  // His own parts of a soldier's template (soldier_template_parts.h): aimed fire, the gun's
  // audio source and this controller.
  static void BuildTemplate(GameObject& root, const SoldierParts& parts);
};

}  // namespace kw
