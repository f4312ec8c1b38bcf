/*
 * Registers one object template per table row, under "sandbox/" plus the row's key. A row holds
 * the item's flags, its box and a function that makes its picture. The registered callback hands
 * its row to a single builder, which puts the box, the sprite and a SandboxItem on the new root.
 * The builder has two shapes: a trench draws on a child object, the others on the root itself.
 */
#include "sandbox/sandbox_item_templates.h"

#include <string>

#include "battle/trench_template.h"
#include "combat/art/explosives_art.h"
#include "content/emplacement_footprint.h"
#include "platform/anim/animation_clip.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "sandbox/sandbox_item.h"
#include "sandbox/sandbox_item_art.h"
#include "units/art/emplacement_art.h"
#include "world/terrain_layout.h"

namespace kw {

namespace {

struct EditorItem {
  const char* item;
  bool lockedOnYAxis;
  bool isTrench;
  Vector2 boxSize;  // from the ground up
  // Called once for each object built, so registering the templates asks for no pictures.
  std::function<Sprite()> sprite;
};

// The picture an exploding item shows before it goes off.
Sprite FirstFrame(const std::shared_ptr<const AnimatorController>& controller) {
  // The controller must not be null. A controller with no state, or whose first state has no clip
  // or no frames, gives an empty sprite.
  const auto& states = controller->States();
  if (states.empty() || !states.front().clip || states.front().clip->frames.empty()) return {};
  return states.front().clip->frames.front();
}

void BuildEditorItem(GameObject& root, const EditorItem& item) {
  if (item.isTrench) {
    // The ditch runs the field's whole depth, and so does the box that picks it up.
    root.AddComponent<BoxCollider2D>(TrenchSize, Vector2{}, true);
    GameObject& ditch = CreateObject("Ditch", &root.transform());
    ditch.transform().SetLocalPosition({0, TrenchDitchBottomY, 0});
    auto& sr = ditch.AddComponent<SpriteRenderer>();
    sr.SetSprite(item.sprite());
    sr.SetSortingOrder(terrain::order::GroundShade + 5);
  } else {
    // Shifted up by half its height so that the box stands on the root: the mine's 0.45 box is
    // centred at 0.225 and spans 0 to 0.45.
    root.AddComponent<BoxCollider2D>(item.boxSize, Vector2{0, item.boxSize.y / 2}, true);
    root.AddComponent<SpriteRenderer>().SetSprite(item.sprite());
  }
  root.AddComponent<SandboxItem>(item.lockedOnYAxis, item.isTrench);
}

}  // namespace

void RegisterSandboxItemTemplates() {
  // The half widths are dereferenced while the table is built, so each name passed here needs a
  // footprint.
  const EditorItem items[] = {
      {"trench", true, true, TrenchSize, [] { return TrenchDitchSprite(); }},
      {"barbed_wire", false, false, {1.8f, 1.1f}, [] { return BarbedWireSprite(); }},
      {"mine", false, false, {0.7f, 0.45f}, [] { return FirstFrame(MineAnimations()); }},
      {"explosive_barrel", false, false, {0.6f, 0.8f}, [] { return FirstFrame(ExplosiveBarrelAnimations()); }},
      // The fixed weapons as they stand in the battle, as wide as the ground they take there.
      {"machinegun_nest", false, false, {2 * *EmplacementHalfWidth("machinegun_nest"), 1.0f},
       [] { return EmplacementIdleSprite("machinegun_nest"); }},
      {"rifle_post", false, false, {2 * *EmplacementHalfWidth("rifle_post"), 2.0f}, [] { return EmplacementIdleSprite("rifle_post"); }},
      {"artillery_cannon", false, false, {2 * *EmplacementHalfWidth("artillery_cannon"), 1.2f},
       [] { return EmplacementIdleSprite("artillery_cannon"); }},
      {"armoured_train", true, false, {2 * *EmplacementHalfWidth("armoured_train"), 2.2f},
       [] { return EmplacementIdleSprite("armoured_train"); }},
  };
  // The row is captured by value, since the table is a local that is gone by the time a template
  // is built.
  for (const EditorItem& item : items)
    ObjectTemplates::Register(std::string("sandbox/") + item.item, [item](GameObject& root) { BuildEditorItem(root, item); });
}

}  // namespace kw
