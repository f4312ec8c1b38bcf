// The level manager's drag of a support attack from its button onto the field.
#include "battle/level_manager.h"

#include <algorithm>

#include "battle/battle_commands.h"
#include "battle/level_manager_ui.h"
#include "content/level_data.h"
#include "content/support_attack_data.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/draggable.h"
#include "world/camera_controller.h"

namespace kw {

// The marker now being dragged over the field, despite the name; null when there is no drag or the
// pointer has not brought one onto the field.
Draggable* LevelManager::DraggableSupportAttackPrefab() const { return _draggableSupportAttackPrefab.Get(); }

void LevelManager::BeginSupportAttackDrag(SupportAttackData& attack) {
  // A drag still under way is ended without placing, so its marker does not stay behind when the
  // new attack takes over.
  if (CurrentSupportAttackData) EndSupportAttackDrag(false);
  CurrentSupportAttackData = &attack;
  // A camera that kept moving would change which point of the field lies under the pointer.
  if (CameraController::Instance) CameraController::Instance->Velocity = 0;
}

void LevelManager::Update() {
  if (CurrentSupportAttackData) DragSupportAttack();
}

// True when the pointer is inside the output and its world point is above the unit bar and between
// the terrain's edges. The caller must have checked _camera. The upper screen limits are
// exclusive: at a width of 1280, x = 1280 is already outside. Without a tilemap the terrain's
// edges are not tested.
bool LevelManager::OnField(Vector2 screen, Vector3 world) const {
  const PixelSize size = _camera->OutputSize();
  if (screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(size.width) || screen.y >= static_cast<float>(size.height))
    return false;
  if (world.y < _topOfUnitBarInWorldPositionY) return false;
  return !_tilemap || (world.x >= TerrainLeftEdge() && world.x <= TerrainRightEdge());
}

void LevelManager::DragSupportAttack() {
  // A drag the level's end or a pop-up cuts short places nothing.
  if (_levelManagerUI && !_levelManagerUI->AcceptsOrders()) {
    EndSupportAttackDrag(false);
    return;
  }
  const bool released = Input::PointerUp();
  // With the pointer neither held nor just released, the drag stays current and waits.
  if (!Input::PointerHeld() && !released) return;
  // The release's own position counts too, so a flick back onto the bar that ends in the same
  // frame still cancels.
  const Vector2 screen = Input::PointerPosition();
  const Vector3 p = _camera ? _camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{};
  Draggable* marker = _draggableSupportAttackPrefab.Get();
  // _camera is tested first because OnField uses it unchecked.
  if (_camera && OnField(screen, p)) {
    if (!marker) {
      GameObject& copy = Instantiate(CurrentSupportAttackData->SupportAttackPrefab(), {p.x, p.y, 0}, Vector3{});
      marker = copy.GetComponent<Draggable>();
      if (!marker) {  // not a support attack's template: nothing to drop
        Destroy(copy);
        EndSupportAttackDrag(false);
        return;
      }
      // The template already shows the attack's icon.
      _draggableSupportAttackPrefab = marker;
      if (_levelManagerUI && _levelManagerUI->UnitBarCancelEffect) _levelManagerUI->UnitBarCancelEffect->SetActive(true);
    }
    marker->transform().SetPosition({p.x, marker->LockedOnYAxis() ? Draggable::LockedY : p.y, 0});
  } else if (marker) {
    // Leaving the field removes the marker but not the drag: coming back makes a new marker, while
    // a release out here finds none and places nothing.
    Destroy(marker->gameObject());
    _draggableSupportAttackPrefab.Reset();
  }
  if (released) EndSupportAttackDrag(true);
}

// Ends the drag whether or not it places anything. The marker and attack are copied out first,
// then the shared state is cleared, so by the time a command is issued no drag is current.
void LevelManager::EndSupportAttackDrag(bool place) {
  Draggable* marker = _draggableSupportAttackPrefab.Get();
  SupportAttackData* attack = CurrentSupportAttackData;
  CurrentSupportAttackData = nullptr;
  _draggableSupportAttackPrefab.Reset();
  if (_levelManagerUI && _levelManagerUI->UnitBarCancelEffect) _levelManagerUI->UnitBarCancelEffect->SetActive(false);
  if (!marker) return;
  Destroy(marker->gameObject());
  if (!place || !attack || !LevelData) return;
  const auto& attacks = LevelData->PlayerSupportAttacks;
  // The command carries the attack's position in the level's list, not a pointer: the third entry
  // gives slot 2. An attack that is not in the list is dropped without a command.
  const auto slot = std::find(attacks.begin(), attacks.end(), attack);
  if (slot == attacks.end()) return;
  const Vector3 at = marker->transform().Position();
  BattleCommands::Issue(BattleCommand::Support(static_cast<int>(slot - attacks.begin()), at.x, at.y));
}

// Places the attack of a slot and takes its price. Slot, orders and money are checked here again,
// independently of the drag. Money equal to the price is enough: 100 buys an attack for 100 and
// leaves 0.
void LevelManager::DropSupportAttack(int slot, Vector3 at) {
  if (!LevelData || slot < 0 || slot >= static_cast<int>(LevelData->PlayerSupportAttacks.size())) return;
  if (_levelManagerUI && !_levelManagerUI->AcceptsOrders()) return;
  SupportAttackData& attack = *LevelData->PlayerSupportAttacks[static_cast<size_t>(slot)];
  if (attack.LevelPrice() > CurrentMoney()) return;
  GameObject& copy = Instantiate(attack.SupportAttackPrefab(), at, Vector3{});
  auto* marker = copy.GetComponent<Draggable>();
  if (!marker) {  // not a support attack's template
    Destroy(copy);
    return;
  }
  if (marker->LockedOnYAxis()) copy.transform().SetPosition({at.x, Draggable::LockedY, 0});
  // Raised after the height is locked, so listeners find the marker at its final place. The price
  // comes off last, so none of the early returns costs money.
  marker->OnPlaced.Invoke();
  SetCurrentMoney(CurrentMoney() - attack.LevelPrice());
}

}  // namespace kw
