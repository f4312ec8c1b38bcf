/*
 * Shows the number of soldiers in a trench on a small plate beside it, coloured by the owner.
 * Changes to the soldiers or the owner lead to Refresh, which reads both from the trench again
 * instead of relying on what the event carries. BuildTrenchGarrisonUI puts the canvas under the
 * trench, and Awake finds the trench from there.
 */
#include "battle/trench_garrison_ui.h"

#include <string>

#include "battle/trench.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/palette.h"

namespace kw {

namespace {

// 100 canvas units to a world unit, as the trench panel: the figures are 26 pixels tall at 720p.
constexpr float CanvasScale = 0.01f;
// At CanvasScale the plate measures 0.84 by 0.5 world units.
constexpr Vector2 PlateSize{84, 50};
constexpr float FontSize = 40;
// Warm for the player's khaki, cool for the enemy's field grey, light to read on the dark plate.
constexpr Color PlayerColor = palette::Cream;
constexpr Color EnemyColor = Color::Hex(0xBFCBD6);

}  // namespace

// Stays null when no parent has a trench; Refresh then treats the garrison as empty.
void TrenchGarrisonUI::Awake() { _trench = gameObject().GetComponentInParent<kw::Trench>(); }

void TrenchGarrisonUI::Start() {
  if (auto* canvas = GetComponent<ui::Canvas>()) canvas->SetWorldCamera(Camera::Main());
  // Put by the ditch's far end whatever y the trench's centre has.
  const Vector3 p = transform().Position();
  transform().SetPosition({p.x + PlateOffsetX, PlateY, p.z});
  if (_trench) {
    _onSoldiersChanged = _trench->SoldiersInTrench.CollectionChanged.Subscribe(
        [this](CollectionChange, SoldierController*) { Refresh(); });
    _onOwnershipChanged = _trench->OnOwnershipChanged.Subscribe([this] { Refresh(); });
  }
  // Soldiers may have settled before the subscriptions were made, so the first state is read
  // directly.
  Refresh();
}

// Also false when the plate is active itself but a parent is not.
bool TrenchGarrisonUI::IsShown() const { return Plate && Plate->ActiveInHierarchy(); }

void TrenchGarrisonUI::Refresh() {
  const size_t count = _trench ? _trench->SoldiersInTrench.Count() : 0;
  // An empty trench hides the plate; the label keeps its old text until someone settles again.
  if (Plate) Plate->SetActive(count > 0);
  if (count == 0 || !CountLabel) return;
  CountLabel->SetText(std::to_string(count));
  // The number counts both sides, the colour follows the owner: three player soldiers and one
  // enemy in a player trench show 4 in the player's colour. A trench without an owner also gets
  // that colour.
  CountLabel->SetColor(_trench->CurrentOwnership() == Trench::Ownership::ENEMY ? EnemyColor : PlayerColor);
}

TrenchGarrisonUI& BuildTrenchGarrisonUI(Transform& trench) {
  GameObject& canvasObject = ui::CreateCanvas("TrenchGarrisonCanvas", ui::RenderMode::WorldSpace);
  // Parented before the component is added, because Awake searches the parents for the trench.
  canvasObject.transform().SetParent(&trench, false);
  canvasObject.transform().SetLocalScale({CanvasScale, CanvasScale, 1});
  canvasObject.GetComponent<ui::RectTransform>()->SetSizeDelta(PlateSize);
  auto& garrison = canvasObject.AddComponent<TrenchGarrisonUI>();
  ui::Image& plate = ui::CreatePanel("Plate", canvasObject.transform(), palette::DarkPanel, PlateSize);
  plate.rectTransform().Place({0.5f, 0.5f}, PlateSize, {0, 0});
  // The plate and its label ignore the pointer, so they do not catch clicks meant for what lies
  // behind them.
  plate.SetRaycastTarget(false);
  ui::Text& count = ui::CreateText("Count", plate.transform(), "0", FontSize, PlayerColor, ui::TextAnchor::MiddleCenter,
                                   PlateSize);
  count.rectTransform().Stretch();
  count.SetBold(true);
  count.SetRaycastTarget(false);
  garrison.Plate = &plate.gameObject();
  garrison.CountLabel = &count;
  // Hidden until the first Refresh finds soldiers, so the "0" it was built with does not show.
  plate.gameObject().SetActive(false);
  return garrison;
}

}  // namespace kw
