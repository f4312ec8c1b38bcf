#pragma once
// How many soldiers hold a trench, on a small plate at the ditch's far end (above the heads of
// the men in it, clear of the trench panel at the near end), for whichever side holds it: a
// full trench reads as full even where its men stand close. Hidden while the trench is empty.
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
  // The plate's centre, in world units: just above the ditch's far end.
  static constexpr float PlateY = 4.32f;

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
