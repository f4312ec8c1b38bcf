/*
 * Takes soldiers into a trench, keeps track of who holds it and sends them out again. The trigger
 * links a soldier to the trench and either starts his walk to a free spot or settles him at once
 * through TrenchEntered. Changes to SoldiersInTrench call ReviewOwnership through a subscription,
 * so deaths and departures can hand the trench over without the code that removes a man asking for
 * it. Men who leave to attack go into SoldiersInBattlefield by way of TrenchExited, from where
 * they can be recalled.
 */
#include "battle/trench.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/trigger_layer_filter.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "units/soldier_controller.h"

namespace kw {

namespace {

Trench::Ownership SideOf(const SoldierController& soldier) {
  return soldier.IsPlayer ? Trench::Ownership::PLAYER : Trench::Ownership::ENEMY;
}

}  // namespace

const char* ToString(Trench::Ownership ownership) {
  switch (ownership) {
    case Trench::Ownership::NONE: return "NONE";
    case Trench::Ownership::PLAYER: return "PLAYER";
    case Trench::Ownership::ENEMY: return "ENEMY";
  }
  return "?";
}

void Trench::Awake() {
  _collider = GetComponent<kw::Collider2D>();
  _triggerLayerFilter = GetComponent<TriggerLayerFilter>();
  if (_triggerLayerFilter)
    _onTriggerEntered =
        _triggerLayerFilter->TriggerEntered.Subscribe([this](GameObject& other) { _triggerLayerFilter_TriggerEntered(other); });
  _onSoldiersChanged = SoldiersInTrench.CollectionChanged.Subscribe([this](CollectionChange, SoldierController*) {
    ReviewOwnership();
  });
}

void Trench::_triggerLayerFilter_TriggerEntered(GameObject& other) {
  // The body collider sits on a child of the soldier's root.
  Transform* parent = other.transform().Parent();
  SoldierController* soldier = parent ? parent->gameObject().GetComponent<SoldierController>() : nullptr;
  if (!soldier) return;
  if (!soldier->IsRetreating()) {
    // Has to come before SetTrench, which replaces the link to the earlier trench. A man who
    // advances to a new trench can then no longer be called back by the old one.
    if (Trench* earlier = soldier->Trench()) earlier->SoldiersInBattlefield.Remove(soldier);
  }
  soldier->SetTrench(this);
  // Beyond the band he still has to walk in; within it he counts as arrived.
  const float gap = std::fabs(soldier->transform().Position().x - _collider->Bounds().center.x);
  if (gap > SoldierController::TrenchCentreBand) {
    soldier->StartEnterTrench();
    const Vector3 end = soldier->TrenchEnterExitEndPosition();
    // The spot is chosen before he joins _arriving, so he is not weighed as his own neighbour.
    soldier->SetTrenchSpotX(SpreadSpotX(*soldier, end.x, end.y));
    _arriving.emplace_back(*soldier);
  } else {
    TrenchEntered(*soldier);
  }
}

float Trench::SpreadSpotX(const SoldierController& soldier, float drawnX, float y) {
  // How far two men must be apart, across and in height, for both heads to show.
  constexpr float ClearX = 2 * SoldierController::TrenchCentreBand, ClearY = 0.45f;
  // Drops men who are gone, who now belong to another trench or who are no longer walking in, and
  // any older entry of this soldier.
  std::erase_if(_arriving, [&](const Ref<SoldierController>& s) {
    return !s || s.Get() == &soldier || s->Trench() != this || s->CurrentState() != SoldierController::STATE_ENTER_TRENCH;
  });
  std::vector<Vector2> others;
  for (const SoldierController* s : SoldiersInTrench) {
    const Vector3 p = s->transform().Position();
    others.push_back({p.x, p.y});
  }
  for (const Ref<SoldierController>& s : _arriving) {
    // Men on their way count at the spot they are heading for, not where they are now.
    const Vector3 p = s->TrenchEnterExitEndPosition();
    others.push_back({p.x, p.y});
  }
  // Clearness of a spot: 1 when no one is near, less the closer the nearest man.
  auto clearness = [&](float x) {
    float least = 1;
    for (const Vector2& o : others) {
      // Distances are scaled so that 1 means clear. At equal height, men on opposite edges are
      // exactly one ClearX apart and score 1; a man on the edge and one in the middle score 0.5.
      const float dx = (x - o.x) / ClearX, dy = (y - o.y) / ClearY;
      least = std::min(least, std::sqrt(dx * dx + dy * dy));
    }
    return least;
  };
  // The band's two edges first, the side he drew nearer first, then its middle, then between:
  // a later spot has to be clearer to win.
  const float c = _collider->Bounds().center.x, band = SoldierController::TrenchCentreBand;
  const float side = drawnX < c ? -1.0f : 1.0f;
  const float spots[] = {c + side * band, c - side * band, c, c + side * band / 2, c - side * band / 2};
  float best = spots[0], bestClearness = -1;
  for (float x : spots) {
    const float clear = clearness(x);
    // The small margin keeps rounding from upsetting the order of the spots. If he drew the left
    // side and a man stands on that edge at his height, left scores 0 and right scores 1, so right
    // wins. In an empty trench the first spot stays.
    if (clear > bestClearness + 1e-4f) {
      best = x;
      bestClearness = clear;
    }
  }
  return best;
}

void Trench::TrenchEntered(SoldierController& soldier) {
  const Ownership side = SideOf(soldier);
  // At a lock he climbs straight out again without joining the list or touching the ownership.
  if (side == Ownership::PLAYER && !soldier.IsRetreating() && Locked) {
    soldier.StartExitTrench();
    return;
  }
  // ReviewOwnership does nothing for a trench without an owner, so its first capture happens here.
  if (_currentOwnership != side && !HoldersRemain()) SetOwnership(side);
  // The retreat ends here. Were the flag left set, TrenchExited would not list him when he next
  // attacks.
  if (soldier.IsRetreating()) soldier.SetIsRetreating(false);
  Settle(soldier);
  if (side == Ownership::ENEMY) OnEnemyEntered.Invoke(*this);
}

void Trench::Settle(SoldierController& soldier) {
  // Comes before Add, whose listeners then find him already settled.
  soldier.EnteredTrench();
  SoldiersInTrench.Add(&soldier);
}

void Trench::TrenchExited(SoldierController& soldier) {
  if (soldier.IsPlayer && !soldier.IsRetreating()) SoldiersInBattlefield.Add(&soldier);
}

void Trench::SetOwnership(Ownership ownership) {
  _currentOwnership = ownership;
  // A lock does not survive capture by the enemy, and it is lifted before the event is raised.
  if (ownership == Ownership::ENEMY) Locked = false;
  OnOwnershipChanged.Invoke();
}

bool Trench::HoldersRemain() const {
  if (_currentOwnership == Ownership::NONE) return false;
  for (SoldierController* s : SoldiersInTrench)
    if (SideOf(*s) == _currentOwnership) return true;
  return false;
}

// In a player trench holding one player and one enemy soldier, the player's leaving hands it to
// the enemy. If nobody is left, the loop finds no one and the owner stays.
void Trench::ReviewOwnership() {
  if (_currentOwnership == Ownership::NONE || HoldersRemain()) return;
  for (SoldierController* s : SoldiersInTrench) {
    if (SideOf(*s) != _currentOwnership) {
      SetOwnership(SideOf(*s));
      return;
    }
  }
}

void Trench::RetreatFromTrench() {
  // Works on a copy, so that a change to the collection during the calls cannot disturb the loop.
  const std::vector<SoldierController*> soldiers = SoldiersInTrench.Items();
  for (SoldierController* s : soldiers) {
    // With this flag set, TrenchExited does not add the men to SoldiersInBattlefield.
    s->SetIsRetreating(true);
    s->StartExitTrench();
  }
  SoldiersInTrench.Clear();
}

void Trench::Attack(int trenchAttackMenuIndex) {
  // Gathers the men first, because removing them while walking the collection would upset the
  // walk. Each Remove can also change the owner.
  std::vector<SoldierController*> leaving;
  for (SoldierController* s : SoldiersInTrench)
    if (s->TrenchAttackMenuIndex == trenchAttackMenuIndex) leaving.push_back(s);
  for (SoldierController* s : leaving) {
    s->StartExitTrench();
    SoldiersInTrench.Remove(s);
  }
}

void Trench::Attack() {
  const std::vector<SoldierController*> soldiers = SoldiersInTrench.Items();
  for (SoldierController* s : soldiers) s->StartExitTrench();
  SoldiersInTrench.Clear();
}

void Trench::RetreatFromBattlefield() {
  const std::vector<SoldierController*> soldiers = SoldiersInBattlefield.Items();
  for (SoldierController* s : soldiers) {
    s->SetIsRetreating(true);
    // Cuts the link to this trench; the next trench whose trigger he enters sets it anew.
    s->SetTrench(nullptr);
  }
  SoldiersInBattlefield.Clear();
}

}  // namespace kw
