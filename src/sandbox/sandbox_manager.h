#pragma once
// The sandbox editor's controller, in the "Sandbox" scene: builds the scene from the working
// level record when the editor opens, turns the finger into placing, moving and erasing items,
// holds the trench spacing rule and the map's bounds, and writes the scene back into the record
// when the level is played or saved.
//
// Gestures (one pointer; pressed, held and released as the frame sees them):
//   place  press an item button and pull up out of the bar: the item appears under the finger
//          and follows it; released above the bar it stays.
//   move   press on an item and hold still for HoldToSelectSeconds: it flashes and follows.
//   delete release a held item over the bar; or rub over items with the eraser on.
//   flip   flip mode mirrors every new item but trenches.
// A trench released within TrenchSpacing (in x) of another is deleted, new or moved; while held
// it flashes red there and green elsewhere.
//
// The record changes only in PopulateSandboxLevelData (Play, saving); the items in the scene are
// the editor's own and die with it. Leaving by the exit writes nothing.
//
// Set-up order: the scene builder creates the manager and hands it the scene's parts
// (SetParts) before the build ends; the manager finds the record, the ground and the camera in
// Awake, builds the placed items and the bar at its first frame and measures the bar's top at
// the end of that frame.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "platform/render/material.h"
#include "platform/routine/routine.h"
#include "platform/routine/routine_scheduler.h"
#include "sandbox/sandbox_placement.h"

namespace kw {

class Camera;
class GameObject;
class SandboxItem;
class SandboxItemData;
class SandboxLevelData;
class SandboxScrollRect;
class SandboxTilemapsDB;
class SandboxItemButtonUI;
class Tilemap;
class ToastUI;
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui

class SandboxManager final : public Component {
 public:
  static inline SandboxManager* Instance = nullptr;

  static constexpr float HoldToSelectSeconds = 0.2f;
  // A held press counts as still below this speed, in world units per frame time.
  static constexpr float HoldStillSpeed = 1.0f;

  // The build bar's contents, in order; the name is for the authors, never shown.
  struct SandboxItemDatabaseCategory {
    std::string Name;
    std::vector<SandboxItemData*> Items;
  };

  // What the scene builder authors.
  struct Parts {
    kw::SandboxTilemapsDB* tilemapsDB = nullptr;
    ToastUI* itemDragHintToast = nullptr;
    ui::RectTransform* mainCanvas = nullptr;
    ui::RectTransform* bar = nullptr;
    GameObject* barCancelEffect = nullptr;
    ui::Image* flipIcon = nullptr;
    ui::Image* eraserIcon = nullptr;
    GameObject* eraserEffect = nullptr;
    kw::SandboxScrollRect* itemsScrollRect = nullptr;
    ui::RectTransform* itemsLayout = nullptr;
    std::vector<SandboxItemDatabaseCategory> itemCategories;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  // The set-up pop-up; its component implements SandboxConfigPopup.
  void SetConfigPopup(Component& popup) { _configPopup = popup; }

  // Set by an item button when it is pressed: the item to create once the finger leaves the bar.
  SandboxItemData* ItemToSpawnData = nullptr;
  ToastUI* ItemDragHintToast() const { return _parts.itemDragHintToast; }
  // Raised by an item button when it is pressed (the eraser goes off).
  Event<> OnSandboxItemButtonPointerDown;
  // The new flip mode, each time it changes.
  Event<bool> OnFlipped;

  kw::Tilemap* Tilemap() const { return _tilemap; }
  kw::SandboxScrollRect* SandboxScrollRect() const { return _parts.itemsScrollRect; }
  SandboxLevelData* Record() const { return _record; }

  // Switches the ground of terrain `index` for the record's map size on / off; the terrain switch
  // calls UnsetTerrain(old) and then SetTerrain(new).
  void SetTerrain(int index);
  void UnsetTerrain(int index);

  // Writes the pop-up's choices and every item in the scene into the record.
  void PopulateSandboxLevelData();
  // Writes the record and opens the battle of it.
  void Play();

  void OnClickFlip();
  void OnClickEraser();
  void OnClickExitSandbox();

  bool Flipped() const { return _flipped; }
  bool EraserEnabled() const { return _eraserEnabled; }
  SandboxItem* SelectedItem() const;
  float TopOfBuildBarWorldPosition() const { return _topOfBuildBarWorldPosition; }
  const sandbox::PlacementBounds& Bounds() const { return _bounds; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine ComputeLimits();
  void PlaceRecordedItems();
  void SetupSandboxItemsScrollRect();
  void HandleSandboxItemDrag();
  void HandleEraser();
  Routine HoldToSelect(float initialPositionX);
  void SpawnItem(SandboxItemData& data);
  bool CanPlaceTrench() const;
  void ShowTrenchEffect(SandboxItem& trench);
  void ClampSelectedItem();
  bool FingerIsOutsideBar() const;
  Vector3 PointerWorld() const;
  void UnselectEraserButton();
  void RemoveFromTrenchesPlaced(const SandboxItem& item);
  void SetCameraCanDrag(bool canDrag);
  void SetBarCancelEffect(bool shown);

  Camera* _camera = nullptr;
  SandboxLevelData* _record = nullptr;
  Parts _parts;
  Ref<Component> _configPopup;
  Ref<SandboxItem> _selectedItem;
  Material _selectedItemMaterial = Material::Flash();
  Vector2 _offset;
  RoutineHandle _holdToSelect;
  std::vector<Ref<SandboxItem>> _trenchesPlaced;
  float _topOfBuildBarWorldPosition = -1e9f;
  sandbox::PlacementBounds _bounds{-1e9f, 1e9f, 1e9f};
  kw::Tilemap* _tilemap = nullptr;
  bool _flipped = false;
  bool _eraserEnabled = false;
  ScopedConnection _onButtonPointerDown;
};

}  // namespace kw
