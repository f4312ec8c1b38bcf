/*
 * Drives the order panel of one trench: which buttons show, what the attack menu lists and where
 * the panel stands across the view. Changes of ownership and of the trench's two soldier lists
 * arrive as events and switch the buttons, while LateUpdate places the panel. Clicks that give an
 * order only issue a battle command; opening and closing the menu happens here at once. The active
 * flags of buttons, menu and entries double as state, which the menu code and the placing code
 * both read back.
 */
#include "battle/trench_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/audio_manager.h"
#include "battle/battle_commands.h"
#include "battle/level_manager.h"
#include "battle/trench.h"
#include "content/level_data.h"
#include "content/unit_data.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "units/art/soldier_art.h"
#include "units/soldier_controller.h"

namespace kw {

namespace {

// Switches the button's whole object, whose active flag KeepInsideTheView later reads to learn
// what shows. A null button is skipped.
void Show(ui::Button* button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

}  // namespace

void TrenchAttackButtonUI::SetIcon(const Sprite& icon) {
  if (Icon) Icon->SetSprite(icon);
}

void TrenchAttackButtonUI::SetAmountLabelText(int amount) {
  if (AmountLabel) AmountLabel->SetText(std::to_string(amount));
}

void TrenchAttackButtonUI::SetAvailable(bool available) {
  if (auto* button = GetComponent<ui::Button>()) button->SetInteractable(available);
  if (Icon) Icon->SetMaterial(available ? Material::Default() : Material::Grayscale());
}

void TrenchUI::Awake() { _trench = gameObject().GetComponentInParent<kw::Trench>(); }

// Hides everything before subscribing, so the panel stays blank until the trench reports a change;
// one that is already the player's gets its buttons only with the next event.
void TrenchUI::Start() {
  if (auto* canvas = GetComponent<ui::Canvas>()) canvas->SetWorldCamera(Camera::Main());
  HideAll();
  const LevelManager* level = LevelManager::Instance;
  if (level && level->LevelData) {
    const auto& units = level->LevelData->PlayerUnits;
    for (size_t i = 0; i < units.size() && i < TrenchAttackMenuButtons.size(); ++i)
      TrenchAttackMenuButtons[i]->SetIcon(UnitArt(units[i]->Icon()));
  }
  if (!_trench) return;
  _onOwnershipChanged = _trench->OnOwnershipChanged.Subscribe([this] { _trench_OnOwnershipChanged(); });
  _onSoldiersInTrenchChanged = _trench->SoldiersInTrench.CollectionChanged.Subscribe(
      [this](CollectionChange, SoldierController*) { _soldiersInTrench_CollectionChanged(); });
  _onSoldiersInBattlefieldChanged = _trench->SoldiersInBattlefield.CollectionChanged.Subscribe(
      [this](CollectionChange, SoldierController*) { _soldiersInBattlefield_CollectionChanged(); });
}

void TrenchUI::LateUpdate() { KeepInsideTheView(); }

namespace {
constexpr float MinMove = 1e-4f;  // world units
}  // namespace

// Starts from the trench's x, not from where the panel stands now, so a slide made for an earlier
// view is undone once there is room again. The menu's row is slid separately at the end.
void TrenchUI::KeepInsideTheView() {
  const Camera* camera = Camera::Main();
  if (!camera || !_trench) return;
  const Vector3 p = transform().Position();
  const float trenchX = _trench->transform().Position().x;
  // Spans about the panel's x: widened by each part given.
  struct Span {
    float lo = INFINITY, hi = -INFINITY;
    bool Empty() const { return lo > hi; }
  };
  // Kept as offsets from the panel's x, the corners can be tested against any x the panel might
  // take. A missing part, or one without a RectTransform, leaves the span as it was.
  auto widen = [&](Span& span, const Component* part) {
    const auto* rect = part ? part->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect) return;
    Vector2 corners[4];
    rect->GetWorldCorners(corners);
    for (const Vector2& c : corners) {
      span.lo = std::min(span.lo, c.x - p.x);
      span.hi = std::max(span.hi, c.x - p.x);
    }
  };
  const float halfWidth = camera->OrthographicSize() * camera->Aspect();
  const float viewLeft = camera->transform().Position().x - halfWidth, viewRight = viewLeft + 2 * halfWidth;
  // Resizing, showing or hiding any of the interface moves the layout's epoch; moving a part of
  // the panel (or the panel) raises its Transform's version.
  unsigned versions = transform().Version();
  for (const ui::Button* b : {RetreatFromTrenchButton, ToggleLockButton, ToggleAttackMenuButton, AttackButton,
                              RetreatFromBattlefieldButton})
    if (b) versions += b->transform().Version();
  if (TrenchAttackMenu) versions += TrenchAttackMenu->transform().Version();
  for (const TrenchAttackButtonUI* entry : TrenchAttackMenuButtons) versions += entry->transform().Version();
  const Placed now{ui::RectTransform::LayoutEpoch(), versions, viewLeft, viewRight, IsLeftmostTrench};
  if (ui::RectTransform::SkipUnchanged() && now == _placed) return;
  _placed = now;  // what this moves now moves the epoch too: it looks once more next frame
  // Inside the view, the left edge first when it cannot be both.
  auto inView = [&](float x, const Span& span) { return std::max(std::min(x, viewRight - span.hi), viewLeft - span.lo); };
  // ... and still over the point it belongs to.
  auto fit = [&](float x, const Span& span, float anchorX) {
    // The clamp wins over the view. With a span of -2 to 2, a view from -8 to 8 and an anchor at
    // 11, inView gives 6 and the clamp to 9..13 makes it 9. The span must not be empty, or the
    // bounds would be infinite and reversed.
    return std::clamp(inView(x, span), anchorX - span.hi, anchorX - span.lo);
  };
  // Kept inside by every order's place, shown or not, the panel moves with the view only, not
  // when a button comes or goes under the finger; what shows keeps it over its trench.
  Span places, shown;
  for (const ui::Button* b : {RetreatFromTrenchButton, ToggleLockButton, ToggleAttackMenuButton, AttackButton,
                              RetreatFromBattlefieldButton}) {
    if (b == RetreatFromTrenchButton && IsLeftmostTrench) continue;  // never offered there
    widen(places, b);
    if (b && b->gameObject().ActiveSelf()) widen(shown, b);
  }
  float x = trenchX;
  // On an unscaled trench that is not the leftmost, the five places reach from -3.3 to 2.18 about
  // the panel's x. With the view from -8 to 8 and the trench at 7, x becomes 5.82.
  if (!places.Empty()) x = inView(x, places);
  if (!shown.Empty()) x = fit(x, shown, trenchX);
  // Through the trench's matrix the x read back may miss the one set by a bit; moving for less
  // than a hundredth of a canvas unit would only lay the panel out again every frame.
  if (std::abs(x - p.x) > MinMove) transform().SetPosition({x, p.y, p.z});

  // The open menu's row slides on its own, within reach of the toggle under it.
  auto* menu = TrenchAttackMenu ? TrenchAttackMenu->GetComponent<ui::RectTransform>() : nullptr;
  if (!menu || !IsAttackMenuOpen()) return;
  const float scale = transform().LossyScale().x;
  const float shiftNow = menu->AnchoredPositionX() * scale;
  Span entries;
  for (const TrenchAttackButtonUI* entry : TrenchAttackMenuButtons)
    if (entry->gameObject().ActiveSelf()) widen(entries, entry);
  if (entries.Empty() || scale == 0) return;
  // Takes the row's present slide out of the measured span, so the shift found below counts from
  // the row's rest position. Left in, a row already slid into view would seem to need no slide and
  // would jump back.
  entries.lo -= shiftNow;
  entries.hi -= shiftNow;
  const float shift = fit(x, entries, x) - x;
  if (std::abs(shift - shiftNow) > MinMove) menu->SetAnchoredPositionX(shift / scale);
}

bool TrenchUI::HeldByPlayer() const { return _trench && _trench->CurrentOwnership() == Trench::Ownership::PLAYER; }

bool TrenchUI::IsAttackMenuOpen() const { return TrenchAttackMenu && TrenchAttackMenu->ActiveSelf(); }

void TrenchUI::HideAll() {
  Show(RetreatFromTrenchButton, false);
  Show(ToggleLockButton, false);
  Show(ToggleAttackMenuButton, false);
  Show(AttackButton, false);
  Show(RetreatFromBattlefieldButton, false);
  if (AttackMenuIconImage) AttackMenuIconImage->SetSprite(ExpandedSprite);
  CloseAttackMenu();
}

// Clearing the entries' active flags is what forgets their places: the next opening counts and
// places them afresh. The row's own slide goes back to zero too.
void TrenchUI::CloseAttackMenu() {
  if (TrenchAttackMenu) TrenchAttackMenu->SetActive(false);
  if (auto* row = TrenchAttackMenu ? TrenchAttackMenu->GetComponent<ui::RectTransform>() : nullptr)
    row->SetAnchoredPositionX(0);
  for (TrenchAttackButtonUI* entry : TrenchAttackMenuButtons) entry->gameObject().SetActive(false);
}

void TrenchUI::_trench_OnOwnershipChanged() {
  if (HeldByPlayer()) {
    Show(ToggleLockButton, true);
    // Taken with soldiers already inside: their orders show at once.
    _soldiersInTrench_CollectionChanged();
    _soldiersInBattlefield_CollectionChanged();
    return;
  }
  // The trench clears its own lock when the enemy takes it.
  if (LockIconImage) LockIconImage->SetSprite(UnlockedSprite);
  HideAll();
}

void TrenchUI::_soldiersInTrench_CollectionChanged() {
  if (!HeldByPlayer()) return;
  if (!_trench->SoldiersInTrench.Empty()) {
    Show(RetreatFromTrenchButton, !IsLeftmostTrench);
    Show(ToggleAttackMenuButton, true);
    Show(AttackButton, true);
    if (IsAttackMenuOpen()) RefreshAttackMenu();
    return;
  }
  Show(RetreatFromTrenchButton, false);
  Show(ToggleAttackMenuButton, false);
  if (AttackMenuIconImage) AttackMenuIconImage->SetSprite(ExpandedSprite);
  CloseAttackMenu();
  Show(AttackButton, false);
}

void TrenchUI::_soldiersInBattlefield_CollectionChanged() {
  if (!HeldByPlayer()) return;
  Show(RetreatFromBattlefieldButton, !_trench->SoldiersInBattlefield.Empty());
}

// Serves both the opening and an update while open, told apart by the menu's active flag. Needs a
// non-null _trench.
void TrenchUI::RefreshAttackMenu() {
  const bool opening = !IsAttackMenuOpen();
  if (opening) {
    _entriesAtOpening = 0;
    // Counts types, not soldiers: the break leaves after the first match, so five soldiers of two
    // types give 2. The row is centred on this number.
    for (size_t i = 0; i < TrenchAttackMenuButtons.size(); ++i)
      for (const SoldierController* soldier : _trench->SoldiersInTrench)
        if (soldier->TrenchAttackMenuIndex == static_cast<int>(i)) {
          ++_entriesAtOpening;
          break;
        }
    _nextEntryPlace = 0;
  }
  for (size_t i = 0; i < TrenchAttackMenuButtons.size(); ++i) {
    int count = 0;
    for (const SoldierController* soldier : _trench->SoldiersInTrench)
      if (soldier->TrenchAttackMenuIndex == static_cast<int>(i)) ++count;
    TrenchAttackButtonUI& entry = *TrenchAttackMenuButtons[i];
    const bool shown = !opening && entry.gameObject().ActiveSelf();
    // An empty type that is not yet on show takes no place; one already on show falls through and
    // is greyed with a count of 0.
    if (count == 0 && !shown) {
      entry.gameObject().SetActive(false);
      continue;
    }
    if (!shown) PlaceAttackMenuEntry(entry);
    entry.SetAmountLabelText(count);
    entry.SetAvailable(count > 0);
  }
}

void TrenchUI::PlaceAttackMenuEntry(TrenchAttackButtonUI& entry) {
  // Two entries at opening get places -0.5 and 0.5, which at a pitch of 116 puts them at -58 and
  // 58. A type arriving later gets 1.5, so 174, without moving the others.
  const float place = static_cast<float>(_nextEntryPlace++) - static_cast<float>(_entriesAtOpening - 1) / 2;
  auto* rect = entry.GetComponent<ui::RectTransform>();
  if (rect) rect->SetAnchoredPosition({place * AttackMenuEntryPitch, rect->AnchoredPosition().y});
  entry.gameObject().SetActive(true);
}

void TrenchUI::OnClickToggleAttackMenu() {
  if (IsAttackMenuOpen()) {
    CloseAttackMenu();
    if (AttackMenuIconImage) AttackMenuIconImage->SetSprite(ExpandedSprite);
    return;
  }
  if (!_trench) return;
  // Must run before the menu is activated, or it would be taken for an update and the places would
  // not be counted.
  RefreshAttackMenu();
  if (TrenchAttackMenu) TrenchAttackMenu->SetActive(true);
  if (AttackMenuIconImage) AttackMenuIconImage->SetSprite(RetractedSprite);
}

// The command names the trench by its index. Only the attack by type passes a slot; the other
// orders leave it at 0.
void TrenchUI::IssueOrder(BattleCommand::Kind order, int slot) const {
  if (_trench) BattleCommands::Issue(BattleCommand::Trench(order, BattleCommands::TrenchIndex(*_trench), slot));
}

void TrenchUI::OnClickToggleLockButton() { IssueOrder(BattleCommand::Kind::TrenchLock); }

void TrenchUI::ToggleLock() {
  if (!_trench) return;
  // The icon is chosen from the state before the flip, so a locked trench gets the unlocked icon;
  // calling the trench's own ToggleLock first would show the opposite one.
  if (LockIconImage) LockIconImage->SetSprite(_trench->Locked ? UnlockedSprite : LockedSprite);
  if (AudioManager::Instance)
    AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundUI::Sound::TrenchToggleLockClick);
  _trench->ToggleLock();
}

void TrenchUI::OnClickAttack() { IssueOrder(BattleCommand::Kind::TrenchForward); }

void TrenchUI::OnClickAttack(int trenchMenuAttackIndex) { IssueOrder(BattleCommand::Kind::TrenchAttack, trenchMenuAttackIndex); }

void TrenchUI::OnClickRetreatFromTrench() { IssueOrder(BattleCommand::Kind::TrenchBack); }

void TrenchUI::OnClickRetreatFromBattlefield() { IssueOrder(BattleCommand::Kind::TrenchRecall); }

}  // namespace kw
