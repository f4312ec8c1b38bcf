#pragma once
// How many soldiers hold a trench, on a small plate beside its far end, for whichever side
// holds it: a full trench reads as full even where its men stand close. It stands on the field
// just right of the ditch (over no man in it) and low enough to pass under the battle's corner
// plates (money, pause) wherever the trench is on the screen. Hidden while the trench is empty.
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Transform;
class Trench;
namespace ui {
class Image;
class Text;
}  // namespace ui

class TrenchGarrisonUI : public Component {
 public:
  // The plate's centre: its height in the world, and its distance right of the trench's centre.
  static constexpr float PlateY = 3.5f;
  static constexpr float PlateOffsetX = 1.12f;

  // Set by the builder.
  GameObject* Plate = nullptr;
  ui::Text* CountLabel = nullptr;

  bool IsShown() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Refresh();

  kw::Trench* _trench = nullptr;  // an ancestor: lives as long as the plate
  ScopedConnection _onSoldiersChanged;
  ScopedConnection _onOwnershipChanged;
};

// Builds the plate as a world canvas under the trench object.
TrenchGarrisonUI& BuildTrenchGarrisonUI(Transform& trench);

}  // namespace kw
