#include "battle/trench.h"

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
    if (auto* earlier = dynamic_cast<Trench*>(soldier->Trench())) earlier->SoldiersInBattlefield.Remove(soldier);
  }
  soldier->SetTrench(this);
  const float gap = std::fabs(soldier->transform().Position().x - _collider->Bounds().center.x);
  if (gap > SoldierController::TrenchCentreBand) soldier->StartEnterTrench();
  else TrenchEntered(*soldier);
}

void Trench::TrenchEntered(SoldierController& soldier) {
  const Ownership side = SideOf(soldier);
  if (side == Ownership::PLAYER && !soldier.IsRetreating() && Locked) {
    soldier.StartExitTrench();
    return;
  }
  if (_currentOwnership != side && !HoldersRemain()) SetOwnership(side);
  if (soldier.IsRetreating()) soldier.SetIsRetreating(false);
  Settle(soldier);
  if (side == Ownership::ENEMY) OnEnemyEntered.Invoke(*this);
}

void Trench::Settle(SoldierController& soldier) {
  soldier.EnteredTrench();
  SoldiersInTrench.Add(&soldier);
}

void Trench::TrenchExited(SoldierController& soldier) {
  if (soldier.IsPlayer && !soldier.IsRetreating()) SoldiersInBattlefield.Add(&soldier);
}

void Trench::ForgetSoldier(SoldierController& soldier) {
  if (soldier.IsInTrench) SoldiersInTrench.Remove(&soldier);
  else SoldiersInBattlefield.Remove(&soldier);
}

void Trench::SetOwnership(Ownership ownership) {
  _currentOwnership = ownership;
  if (ownership == Ownership::ENEMY) Locked = false;
  OnOwnershipChanged.Invoke();
}

bool Trench::HoldersRemain() const {
  if (_currentOwnership == Ownership::NONE) return false;
  for (SoldierController* s : SoldiersInTrench)
    if (SideOf(*s) == _currentOwnership) return true;
  return false;
}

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
  const std::vector<SoldierController*> soldiers = SoldiersInTrench.Items();
  for (SoldierController* s : soldiers) {
    s->SetIsRetreating(true);
    s->StartExitTrench();
  }
  SoldiersInTrench.Clear();
}

void Trench::Attack(int trenchAttackMenuIndex) {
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
    s->SetTrench(nullptr);
  }
  SoldiersInBattlefield.Clear();
}

}  // namespace kw
