/*
 * Builds the machine-gunner's template: aimed fire with a trace on 15 percent of shots, and the
 * audio source his gunfire loops on.
 */
#include "units/soldier_machinegunner_controller.h"

#include "platform/audio/audio_source.h"
#include "units/soldier_template_parts.h"

namespace kw {

void SoldierMachinegunnerController::BuildTemplate(GameObject& root, const SoldierParts& parts) {
  AddAimedFire(root, parts, 15);
  root.AddComponent<AudioSource>();
  AddSoldierController<SoldierMachinegunnerController>(root, parts);
}

}  // namespace kw
