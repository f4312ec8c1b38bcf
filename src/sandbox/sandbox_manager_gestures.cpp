// The editor's gestures: placing from the bar, the hold that picks an item up, the release that
// puts it down or deletes it, the eraser, and the flip and eraser buttons.
#include <limits>
#include <vector>

#include "audio/audio_manager.h"
#include "content/sandbox_item_data.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "sandbox/sandbox_item.h"
#include "sandbox/sandbox_item_art.h"
#include "sandbox/sandbox_manager.h"
#include "sandbox/sandbox_scroll_rect.h"
#include "util/my_extensions.h"
#include "world/camera_controller.h"

namespace kw {

namespace {

void PlaySound(AudioManager::SoundUI::Sound sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(sound);
}

// Null both when nothing is hit and when the object hit carries no SandboxItem.
SandboxItem* ItemAt(Vector2 point) {
  Collider2D* hit = Physics2D::OverlapPoint(point);
  return hit ? hit->gameObject().GetComponent<SandboxItem>() : nullptr;
}

}  // namespace

// Without a camera this gives the origin.
Vector3 SandboxManager::PointerWorld() const {
  if (!_camera) return {};
  const Vector2 screen = Input::PointerPosition();
  return _camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

// Compared in world units; a finger exactly on the bar's top edge counts as outside.
bool SandboxManager::FingerIsOutsideBar() const { return PointerWorld().y >= _topOfBuildBarWorldPosition; }

// Answers true when nothing is held. The held trench is left out, as it would otherwise be found
// at distance zero from itself, and so are trenches that no longer exist.
bool SandboxManager::CanPlaceTrench() const {
  SandboxItem* held = _selectedItem.Get();
  if (!held) return true;
  std::vector<float> others;
  others.reserve(_trenchesPlaced.size());
  for (const Ref<SandboxItem>& trench : _trenchesPlaced)
    if (SandboxItem* t = trench.Get(); t && t != held) others.push_back(t->transform().Position().x);
  return sandbox::CanPlaceTrench(held->transform().Position().x, others);
}

void SandboxManager::ShowTrenchEffect(SandboxItem& trench) {
  if (CanPlaceTrench()) trench.StartSelectedEffectGreen(_selectedItemMaterial);
  else trench.StartSelectedEffectRed(_selectedItemMaterial);
}

// Limits x and y only; the item keeps its depth.
void SandboxManager::ClampSelectedItem() {
  SandboxItem* item = _selectedItem.Get();
  if (!item) return;
  const Vector3 p = item->transform().Position();
  const Vector2 clamped = sandbox::Clamp({p.x, p.y}, _bounds);
  item->transform().SetPosition({clamped.x, clamped.y, p.z});
}

// Sweeps out dead references along the way. Calling it for an item that is no trench does no more
// than that sweep.
void SandboxManager::RemoveFromTrenchesPlaced(const SandboxItem& item) {
  std::erase_if(_trenchesPlaced, [&item](const Ref<SandboxItem>& t) { return t.Get() == &item || !t.Get(); });
}

void SandboxManager::SpawnItem(SandboxItemData& data) {
  // A new item hangs with its origin under the finger, so the grip left from an earlier pick-up is
  // dropped.
  _offset = {};
  const Vector3 p = PointerWorld();
  GameObject& copy = Instantiate(data.SandboxItemPrefab(), {p.x, p.y, 0}, Vector3{});
  SandboxItem* item = copy.GetComponent<SandboxItem>();
  if (!item) {  // not an editor item's template: nothing to hold
    Destroy(copy);
    return;
  }
  // Set before ShowTrenchEffect, because CanPlaceTrench judges whatever is selected and would
  // answer true with nothing there.
  _selectedItem = item;
  item->ID = data.ID;
  // Set where it will stand before the spacing is judged.
  if (_flipped && !item->IsTrench()) item->transform().SetLocalEulerAngles({0, 180, 0});
  if (item->LockedOnYAxis()) {
    const Vector3 q = item->transform().Position();
    item->transform().SetPosition({q.x, 0, q.z});
  }
  if (item->IsTrench()) ShowTrenchEffect(*item);
  else item->StartSelectedEffectGreen(_selectedItemMaterial);
}

void SandboxManager::HandleSandboxItemDrag() {
  // A press only starts the wait; HoldToSelect decides later whether it picks something up.
  // Presses on the screen's UI, or while an item is held, start none.
  if (Input::PointerDown() && !MyExtensions::TouchesScreenSpaceUI() && !_selectedItem) {
    const Vector3 p = PointerWorld();
    if (Physics2D::OverlapPoint({p.x, p.y})) _holdToSelect = StartRoutine(HoldToSelect(p.x));
  }

  if (Input::PointerHeld()) {
    if (ItemToSpawnData && FingerIsOutsideBar()) {
      // A bar still scrolling means the finger swiped along it: the request lapses.
      const ui::ScrollRect* bar = _parts.itemsScrollRect ? _parts.itemsScrollRect->ScrollRect() : nullptr;
      if (bar && !bar->Enabled()) SpawnItem(*ItemToSpawnData);
      // Cleared whether or not an item was made, so one press on a button creates one item at
      // most.
      ItemToSpawnData = nullptr;
      SetBarCancelEffect(true);
    }
    if (SandboxItem* item = _selectedItem.Get()) {
      if (FingerIsOutsideBar()) {
        // Undoes the hiding below when the finger comes back up out of the bar.
        item->gameObject().SetActive(true);
        const Vector3 pointer = PointerWorld();
        const Vector3 own = item->transform().Position();
        const float y = item->LockedOnYAxis() ? 0 : pointer.y + _offset.y;
        item->transform().SetPosition({pointer.x + _offset.x, y, own.z});
        if (item->IsTrench()) ShowTrenchEffect(*item);
        ClampSelectedItem();
      } else {
        // Hidden but still selected: a release here deletes the item, while moving back up shows
        // it again.
        item->gameObject().SetActive(false);
      }
    }
  }

  if (Input::PointerUp()) {
    if (SandboxItem* item = _selectedItem.Get()) {
      item->StopSelectedEffect();
      const bool outside = FingerIsOutsideBar();
      bool deleted = false;
      if (item->IsTrench() && outside) {
        if (CanPlaceTrench()) {
          // A trench joins the list only on release, so the list holds those that stand and not
          // the one in hand.
          _trenchesPlaced.emplace_back(item);
          PlaySound(AudioManager::SoundUI::Sound::PlaceItem);
        } else {
          Destroy(item->gameObject());
          deleted = true;
        }
      }
      if (!outside) {
        if (!deleted) Destroy(item->gameObject());
      } else if (!item->IsTrench()) {
        PlaySound(AudioManager::SoundUI::Sound::PlaceItem);
      }
    }
    // This clean-up runs on every release, even with nothing held, so a request whose finger never
    // left the bar lapses here.
    ItemToSpawnData = nullptr;
    _selectedItem.Reset();
    // Ends the wait of a press shorter than HoldToSelectSeconds, which would otherwise pick an
    // item up with no finger down.
    StopRoutine(_holdToSelect);
    SetCameraCanDrag(true);
    SetBarCancelEffect(false);
  }
}

Routine SandboxManager::HoldToSelect(float initialPositionX) {
  co_await Wait(HoldToSelectSeconds);
  const Vector3 p = PointerWorld();
  const float dt = Time::DeltaTime();
  // Divides the whole sideways movement since the press by the time of one frame. At 0.02 s a
  // shift of 0.01 gives 0.5 and counts as still, while 0.03 gives 1.5 and does not. A frame time
  // of zero gives infinity, so nothing is picked up.
  const float speed = dt > 0 ? std::fabs(p.x - initialPositionX) / dt : std::numeric_limits<float>::infinity();
  SandboxItem* item = speed < HoldStillSpeed ? ItemAt({p.x, p.y}) : nullptr;
  if (!item) co_return;
  _selectedItem = item;
  const Vector3 own = item->transform().Position();
  // Keeps the point of grip under the finger: an item at x 5 gripped at 4.6 gets an offset of 0.4
  // and stands at 7.4 when the finger is at 7.
  _offset = {own.x - p.x, own.y - p.y};
  if (item->IsTrench()) {
    // Taken off the list while held, since the release adds it again and it would then be listed
    // twice.
    RemoveFromTrenchesPlaced(*item);
    ShowTrenchEffect(*item);
  } else {
    item->StartSelectedEffectGreen(_selectedItemMaterial);
  }
  SetBarCancelEffect(true);
  SetCameraCanDrag(false);
  PlaySound(AudioManager::SoundUI::Sound::SelectItem);
}

void SandboxManager::HandleEraser() {
  // Over the UI nothing is erased, so a tap on a button does not also remove the item behind it.
  if (MyExtensions::TouchesScreenSpaceUI()) {
    if (_parts.eraserEffect) _parts.eraserEffect->SetActive(false);
    return;
  }
  if (Input::PointerHeld()) {
    const Vector3 p = PointerWorld();
    if (Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y})) {
      // Has to leave the list here, or the erased trench could still count in the spacing of
      // others.
      if (auto* item = hit->gameObject().GetComponent<SandboxItem>()) RemoveFromTrenchesPlaced(*item);
      // Gone from the queries at once, so the next frame meets what lies under it.
      hit->gameObject().SetActive(false);
      Destroy(hit->gameObject());
    }
    if (_parts.eraserEffect) {
      _parts.eraserEffect->SetActive(true);
      _parts.eraserEffect->transform().SetPosition({p.x, p.y, 0});
    }
  }
  if (Input::PointerUp() && _parts.eraserEffect) _parts.eraserEffect->SetActive(false);
}

void SandboxManager::OnClickEraser() {
  if (_eraserEnabled) {
    _eraserEnabled = false;
    if (_parts.eraserIcon) _parts.eraserIcon->SetSprite(SandboxToolIcon(SandboxTool::Eraser, false));
    return;
  }
  _eraserEnabled = true;
  if (_parts.eraserIcon) _parts.eraserIcon->SetSprite(SandboxToolIcon(SandboxTool::Eraser, true));
  // Stops a camera that is still gliding, and the next line locks dragging, so rubbing over items
  // does not move the view.
  if (CameraController::Instance) CameraController::Instance->Velocity = 0;
  SetCameraCanDrag(false);
}

// Puts everything in the off state whatever it was before, so callers need not check whether the
// eraser is on.
void SandboxManager::UnselectEraserButton() {
  _eraserEnabled = false;
  if (_parts.eraserIcon) _parts.eraserIcon->SetSprite(SandboxToolIcon(SandboxTool::Eraser, false));
  if (_parts.eraserEffect) _parts.eraserEffect->SetActive(false);
  SetCameraCanDrag(true);
}

void SandboxManager::OnClickFlip() {
  // Items already in the scene are not turned here; SpawnItem reads the mode for the next one.
  _flipped = !_flipped;
  OnFlipped.Invoke(_flipped);
  if (_parts.flipIcon) _parts.flipIcon->SetSprite(SandboxToolIcon(SandboxTool::Flip, _flipped));
  // Switching flip either way also ends erasing and gives the camera its dragging back.
  UnselectEraserButton();
}

}  // namespace kw
