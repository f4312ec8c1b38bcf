/*
 * Opens and closes the sandbox editor and carries its state between the level record and the
 * scene. Awake finds the record, shows its ground and starts the measuring that finishes at the
 * end of the frame; Start sets the weather, rebuilds the recorded items and fills the bar. From
 * then on Update gives each frame either to the eraser or to dragging, not to both. Play stores
 * the scene in the record and then loads the level from it.
 */
#include "sandbox/sandbox_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "base/singleton.h"
#include "content/sandbox_item_data.h"
#include "content/sandbox_level_data.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tilemap/tilemap.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/sandbox_config_popup.h"
#include "sandbox/sandbox_item.h"
#include "world/camera_controller.h"
#include "world/sandbox_tilemaps_db.h"
#include "world/weather_system.h"

namespace kw {

namespace {

// Asks the manager at each call instead of keeping a tilemap, so the camera's hook stays right
// after a terrain switch.
kw::Tilemap* CurrentSandboxGround() { return SandboxManager::Instance ? SandboxManager::Instance->Tilemap() : nullptr; }

}  // namespace

void SandboxManager::Awake() {
  if (!ClaimInstance(Instance, *this)) return;
  if (GameManager::Instance) _record = &GameManager::Instance->SandboxLevelData();
  CameraController::Ground = &CurrentSandboxGround;
  // Sets _tilemap, so it has to come before the bounds are compressed below.
  if (_record) SetTerrain(static_cast<int>(_record->Terrain));
  if (_tilemap) _tilemap->CompressBounds();
  _camera = Camera::Main();
  StartRoutine(ComputeLimits());
}

void SandboxManager::OnDestroy() {
  // The hook is cleared only if it is still this manager's own. The test needs Instance, so it
  // runs before the instance is released.
  if (Instance == this && CameraController::Ground == &CurrentSandboxGround) CameraController::Ground = nullptr;
  ReleaseInstance(Instance, *this);
}

Routine SandboxManager::ComputeLimits() {
  // Until this resumes, the bar's top keeps its very low starting value and every point on the
  // screen counts as outside the bar.
  co_await EndOfFrame();
  if (_camera && _parts.mainCanvas && _parts.bar) {
    // Converts the bar's height from canvas units to screen pixels. With a screen 720 high, a
    // canvas of 1080 and a bar of 270, that is 720 / 1080 * 270 = 180, so the bar's top lies at
    // screen y 540.
    const float screenHeight = static_cast<float>(_camera->OutputSize().height);
    const float barTopFromBottom = screenHeight / _parts.mainCanvas->Height() * _parts.bar->Height();
    // Screen y runs down from the top.
    _topOfBuildBarWorldPosition = _camera->ScreenToWorldPoint({0, screenHeight - barTopFromBottom, 0}).y;
    const float screenTopY = _camera->ScreenToWorldPoint({0, 0, 0}).y;
    if (_tilemap) {
      _tilemap->CompressBounds();
      const kw::Bounds b = _tilemap->LocalBounds();
      _bounds = sandbox::BoundsFor(b.center.x - b.extents.x, b.center.x + b.extents.x, screenTopY);
    } else {
      // Without a ground only the upper limit is known; the sides keep their wide starting values.
      _bounds.maxY = screenTopY - sandbox::ScreenTopInset;
    }
  }
}

void SandboxManager::Start() {
  if (auto* popup = dynamic_cast<SandboxConfigPopup*>(_configPopup.Get())) popup->SetupUI();
  if (_record) {
    if (auto* weather = FindObjectOfType<WeatherSystem>()) weather->SetWeather(_record->Weather);
  }
  PlaceRecordedItems();
  SetupSandboxItemsScrollRect();
}

void SandboxManager::SetTerrain(int index) {
  if (!_parts.tilemapsDB || !_record) return;
  _tilemap = &_parts.tilemapsDB->Get(static_cast<SandboxLevelData::TERRAIN>(index), _record->MapSize);
  _tilemap->gameObject().SetActive(true);
}

// Leaves _tilemap pointing at the hidden ground until SetTerrain runs. The order matters when old
// and new are the same index: unsetting last would leave the ground hidden.
void SandboxManager::UnsetTerrain(int index) {
  if (!_parts.tilemapsDB || !_record) return;
  _parts.tilemapsDB->Get(static_cast<SandboxLevelData::TERRAIN>(index), _record->MapSize).gameObject().SetActive(false);
}

void SandboxManager::PlaceRecordedItems() {
  if (!_record || !GameManager::Instance) return;
  const auto& catalogue = GameManager::Instance->SandboxItemsDB();
  for (const PlacedSandboxItem& placed : _record->PlacedSandboxItems) {
    // The record is checked where it is read (content, save slots); an entry that still names
    // no item is passed by rather than trusted.
    if (placed.ID < 0 || static_cast<size_t>(placed.ID) >= catalogue.size()) {
      spdlog::warn("sandbox editor: skipped a placed item of unknown id {}", placed.ID);
      continue;
    }
    // The id is used as the index into the catalogue, so an item's ID must equal its position
    // there.
    GameObject& copy = Instantiate(catalogue[static_cast<size_t>(placed.ID)]->SandboxItemPrefab(),
                                   {placed.PositionX, placed.PositionY, 0}, placed.GetRotation());
    auto* item = copy.GetComponent<SandboxItem>();
    if (!item) continue;
    // Carried over so that PopulateSandboxLevelData writes the same id back.
    item->ID = placed.ID;
    // Recorded trenches must be listed too, or CanPlaceTrench would not measure new ones against
    // them.
    if (item->IsTrench()) _trenchesPlaced.emplace_back(item);
  }
}

void SandboxManager::Update() {
  // Escape takes the exit, as on every screen, but not from under the terms prompt.
  if (Input::KeyPressed(Key::Escape) && GameManager::Instance) {
    const GameObject* terms = GameManager::Instance->TermsOfServicePopup();
    if (!terms || !terms->ActiveInHierarchy()) {
      OnClickExitSandbox();
      return;
    }
  }
  if (_eraserEnabled) HandleEraser();
  else HandleSandboxItemDrag();
}

void SandboxManager::PopulateSandboxLevelData() {
  if (auto* popup = dynamic_cast<SandboxConfigPopup*>(_configPopup.Get())) popup->PopulateSandboxLevelData();
  if (!_record) return;
  // Rebuilt from the scene on each call; without the clear, a second call would store everything
  // twice.
  _record->PlacedSandboxItems.clear();
  for (SandboxItem* item : FindObjectsOfType<SandboxItem>()) {
    const Vector3 p = item->transform().Position();
    _record->PlacedSandboxItems.push_back({item->ID, p.x, p.y, item->IsFlipped()});
  }
}

void SandboxManager::Play() {
  // Must come first, because the level is loaded from this same record.
  PopulateSandboxLevelData();
  if (GameManager::Instance && _record) GameManager::Instance->LoadLevelScene(_record);
}

void SandboxManager::OnClickExitSandbox() {
  if (GameManager::Instance) GameManager::Instance->LoadMainMenuScene();
}

SandboxItem* SandboxManager::SelectedItem() const { return _selectedItem.Get(); }

void SandboxManager::SetCameraCanDrag(bool canDrag) {
  if (CameraController::Instance) CameraController::Instance->SetCanDrag(canDrag);
}

void SandboxManager::SetBarCancelEffect(bool shown) {
  if (_parts.barCancelEffect) _parts.barCancelEffect->SetActive(shown);
}

}  // namespace kw
