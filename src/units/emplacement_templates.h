#pragma once
// The object templates of the fixed weapons, under the names battlefields and the sandbox place
// them by ("artillery_cannon", "machinegun_nest", "rifle_post", "armoured_train"). Each carries
// its own health, damage, accuracy and reach; the body is as wide as the footprint content keeps
// clear for it (content/emplacement_footprint.h).
namespace kw {

void RegisterEmplacementTemplates();

}  // namespace kw
