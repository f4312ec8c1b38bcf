#pragma once
// A fixed position soldiers of either side occupy. Soldiers walking forward drop into the first
// trench they reach and leave only when ordered (the player's trench panel, the enemy's AI).
// A trench belongs to the side that last took it; a player trench can be locked so advancing
// player soldiers pass through. It also keeps the player soldiers that left it to attack and are
// still out on the field, so they can be called back.
//
// Spots: a soldier walking in comes to rest within the band about the centre line, on the spot
// of the band that keeps him clearest of the men already there or on their way, so that men who
// come down the same lane stand side by side rather than on one another: the band's edges
// first (the side of the spot he drew at random), then its middle, then between.
//
// Taking hands: a soldier settling in a trench takes it for his side unless soldiers of the
// holding side still sit in it; then the trench changes hands once the last of them has died
// or left. An empty trench keeps its owner.
#include <cstdint>
#include <vector>

#include "battle/observable_collection.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"

namespace kw {

class Collider2D;
class GameObject;
class SoldierController;
class TriggerLayerFilter;

class Trench : public Component {
 public:
  enum class Ownership : std::int32_t { NONE = 0, PLAYER = 1, ENEMY = 2 };

  Ownership CurrentOwnership() const { return _currentOwnership; }
  // The side holding it at the start, authored by whoever builds the trench; raises nothing.
  void SetInitialOwnership(Ownership ownership) { _currentOwnership = ownership; }
  // After every change of CurrentOwnership.
  Event<> OnOwnershipChanged;
  // Each time an enemy soldier settles in it.
  Event<Trench&> OnEnemyEntered;
  // While set, advancing (not retreating) player soldiers do not stop here.
  bool Locked = false;
  // Soldiers occupying the trench, in order of arrival.
  ObservableCollection<SoldierController*> SoldiersInTrench;
  // Player soldiers that left this trench to attack and have not reached another.
  ObservableCollection<SoldierController*> SoldiersInBattlefield;

  kw::Collider2D* Collider() const { return _collider; }

  // A soldier has arrived at the centre: he settles, or walks on at a lock.
  void TrenchEntered(SoldierController& soldier);
  // A soldier has finished climbing out.
  void TrenchExited(SoldierController& soldier);
  void RetreatFromTrench();
  void ToggleLock() { Locked = !Locked; }
  // The soldiers whose TrenchAttackMenuIndex is the index leave forward; the others stay.
  void Attack(int trenchAttackMenuIndex);
  void Attack();
  // The player soldiers out on the field from this trench turn back.
  void RetreatFromBattlefield();

 protected:
  void Awake() override;

 private:
  void _triggerLayerFilter_TriggerEntered(GameObject& other);
  void SetOwnership(Ownership ownership);
  // Hands the trench over when its holders are gone and the other side sits in it.
  void ReviewOwnership();
  void Settle(SoldierController& soldier);
  bool HoldersRemain() const;
  // The x in the band for a soldier walking in to (drawnX, y).
  float SpreadSpotX(const SoldierController& soldier, float drawnX, float y);

  Ownership _currentOwnership = Ownership::NONE;
  TriggerLayerFilter* _triggerLayerFilter = nullptr;
  kw::Collider2D* _collider = nullptr;
  ScopedConnection _onTriggerEntered;
  ScopedConnection _onSoldiersChanged;
  // Soldiers sent walking in, until they settle; pruned as spots are chosen.
  std::vector<Ref<SoldierController>> _arriving;
};

const char* ToString(Trench::Ownership ownership);

}  // namespace kw
