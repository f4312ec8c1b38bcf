#pragma once
// A trench as a soldier sees it: the one he is entering, sits in, or has left to attack from.
// The battle's Trench is one; the soldier reaches it only through these calls.
#include "platform/core/component.h"

namespace kw {

class Collider2D;
class SoldierController;

class SoldierTrench : public Component {
 public:
  // Its area: a soldier walks to a point near the centre to settle, past the edge to leave.
  virtual Collider2D* Collider() const = 0;
  // While locked, advancing player soldiers walk on through it.
  virtual bool IsLocked() const = 0;
  // The soldier has arrived at the centre: he settles, or walks on at a lock.
  virtual void TrenchEntered(SoldierController& soldier) = 0;
  // The soldier has finished climbing out.
  virtual void TrenchExited(SoldierController& soldier) = 0;
  // The soldier is gone (dead or removed): he leaves whichever of the trench's lists holds him.
  virtual void ForgetSoldier(SoldierController& soldier) = 0;
};

}  // namespace kw
