#pragma once
// The object templates of the units the game builds, registered under the names the content
// gives them ("unit/<country>/<kind>").
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kw {

class ContentCatalog;
class AnimatorController;
class GameObject;
class UnitData;

// Registers a template for every unit of the content whose kind the game builds.
void RegisterUnitTemplates(const ContentCatalog& content);

// The clips a unit template of a country and kind plays (SoldierClips or VehicleClips unless a
// test says).
using ClipSource = std::function<std::shared_ptr<const AnimatorController>(std::string_view country, std::string_view kind)>;

// The first fault of the unit templates (a kind no row holds, so no controller would fight for
// it; a kind with no template, of a country without art, or whose clips lack a clip or a clip
// event its controller needs), as
// "<file>: <JSON path>: <what>", naming the template and the clip; empty when all is well.
std::string CheckUnitTemplates(const ContentCatalog& content, const std::string& label, const ClipSource& clips = {});

// What the clips lack of the states and clip events the kind's controller needs ("no clip
// \"Shoot\"", "clip \"Shoot\" has no event OnAim"); empty when nothing, or for a kind not built.
std::string MissingClip(const AnimatorController& clips, std::string_view kind);

}  // namespace kw
