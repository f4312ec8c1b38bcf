#pragma once
// A trench's command panel: a world canvas above the unit bar at the trench's x (the level
// manager puts it there) through which the player orders the soldiers of a player-held trench.
// It shows only what makes sense now:
//
//   trench not the player's    nothing
//   the player's, empty        lock; recall while attackers from here are out
//   the player's, occupied     lock, attack, attack menu toggle, retreat (not on the leftmost
//                              trench), recall while attackers are out; the menu's non-empty
//                              entries while it is open
//
// The menu lays its entries out when it opens and keeps them in place while it stays open, so a
// finger that taps twice lands on the same type: an entry that empties stays, greyed and deaf,
// and a type that arrives takes the next place on the right. Closing it forgets the places.
//
// The lock first shows when the trench changes hands to the player, so a trench that is the
// player's from the start offers no lock until it has been lost and taken back.
//
// Near a screen edge the panel slides along so that what it shows stays inside the view, but
// never so far that it leaves its trench: one whose trench goes off the screen goes with it.
//
// The panel follows the trench's ownership and its two soldier lists from its first frame; the
// builder (BuildTrenchUI) makes it under the trench object and fills the references.
#include <vector>

#include "battle/battle_command.h"
#include "battle/observable_collection.h"
#include "platform/core/component.h"
#include "platform/event/event.h"
#include "platform/sprite/sprite.h"

namespace kw {

class GameObject;
class SoldierController;
class Trench;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// One entry of the attack menu: the icon of a unit-bar position and how many of its soldiers sit
// in the trench. Entry i's click sends them out (TrenchUI::OnClickAttack(i)).
class TrenchAttackButtonUI : public Component {
 public:
  // Set by the builder.
  ui::Image* Icon = nullptr;
  ui::Text* AmountLabel = nullptr;

  void SetIcon(const Sprite& icon);
  void SetAmountLabelText(int amount);
  // Greyed and deaf to taps while none of its soldiers are left in the trench.
  void SetAvailable(bool available);
};

class TrenchUI : public Component {
 public:
  // Set by the level manager on the panel of the trench with the smallest x.
  bool IsLeftmostTrench = false;

  // --- set by the builder ---
  ui::RectTransform* CanvasRectTransform = nullptr;
  ui::Button* RetreatFromTrenchButton = nullptr;
  ui::Button* ToggleLockButton = nullptr;
  ui::Image* LockIconImage = nullptr;
  Sprite LockedSprite, UnlockedSprite;
  ui::Button* ToggleAttackMenuButton = nullptr;
  ui::Image* AttackMenuIconImage = nullptr;
  // Shown while the menu is closed, and while it is open.
  Sprite ExpandedSprite, RetractedSprite;
  GameObject* TrenchAttackMenu = nullptr;
  std::vector<TrenchAttackButtonUI*> TrenchAttackMenuButtons;
  // Centre to centre of two neighbouring entries, in canvas units.
  float AttackMenuEntryPitch = 0;
  ui::Button* AttackButton = nullptr;
  ui::Button* RetreatFromBattlefieldButton = nullptr;

  kw::Trench* Trench() const { return _trench; }
  bool IsAttackMenuOpen() const;

  // The panel's buttons issue trench orders (BattleCommands); ToggleLock applies the lock's.
  void OnClickAttack();
  void OnClickAttack(int trenchMenuAttackIndex);
  void OnClickRetreatFromTrench();
  void OnClickRetreatFromBattlefield();
  void OnClickToggleLockButton();
  void OnClickToggleAttackMenu();
  // Locks or unlocks the trench, its icon and click with it.
  void ToggleLock();

 protected:
  void Awake() override;
  void Start() override;
  // After the camera has moved (its controller comes first in the scene).
  void LateUpdate() override;

 private:
  void IssueOrder(BattleCommand::Kind order, int slot = 0) const;
  void _trench_OnOwnershipChanged();
  void _soldiersInTrench_CollectionChanged();
  void _soldiersInBattlefield_CollectionChanged();
  void RefreshAttackMenu();
  void KeepInsideTheView();
  // Shows entry i at the next free place of the open menu.
  void PlaceAttackMenuEntry(TrenchAttackButtonUI& entry);
  void CloseAttackMenu();
  // Every button, the menu and its entries hidden.
  void HideAll();
  bool HeldByPlayer() const;

  kw::Trench* _trench = nullptr;  // an ancestor: lives as long as the panel
  // What the last placing saw: the interface's layout, where the panel's parts stood and the
  // view. None of them moved, nothing to do.
  struct Placed {
    uint64_t layoutEpoch = 0;
    unsigned versions = 0;  // the parts' Transform versions, added: any move raises it
    float viewLeft = 0, viewRight = 0;
    bool leftmost = false;
    bool operator==(const Placed&) const = default;
  };
  Placed _placed;
  // Places of the open menu: how many it opened with (they centre on the panel) and the next.
  int _entriesAtOpening = 0;
  int _nextEntryPlace = 0;
  ScopedConnection _onOwnershipChanged;
  ScopedConnection _onSoldiersInTrenchChanged;
  ScopedConnection _onSoldiersInBattlefieldChanged;
};

// Builds a trench's panel as a child of the trench object: entryCount menu entries, enough for
// every unit a level's bar can hold.
TrenchUI& BuildTrenchUI(Transform& trench, int entryCount);

}  // namespace kw
