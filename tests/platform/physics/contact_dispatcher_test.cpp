#include "platform/physics/contact_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace kw {
namespace {

// Records what each side hears; an action may run when a given side hears a given phase.
class Recorder : public ContactListener {
 public:
  explicit Recorder(PhysicsWorld& w) : world(w) {}
  void OnContact(ContactPhase phase, ShapeId self, ShapeId other) override {
    const char* p = phase == ContactPhase::Enter ? "enter" : phase == ContactPhase::Stay ? "stay" : "exit";
    std::string line = names[self] + " " + p + " " + names[other];
    log.push_back(line);
    auto it = actions.find(line);
    if (it != actions.end()) {
      auto action = std::move(it->second);
      actions.erase(it);  // once
      action();
    }
  }
  PhysicsWorld& world;
  std::map<ShapeId, std::string, bool (*)(ShapeId, ShapeId)> names{
      [](ShapeId a, ShapeId b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; }};
  std::map<std::string, std::function<void()>> actions;
  std::vector<std::string> log;
};

class ContactDispatcherTest : public ::testing::Test {
 protected:
  ShapeId Add(const std::string& name, float x, bool trigger, uint32_t body) {
    ShapeId id = world.Create({ShapeGeometry::Box({x, 0}, {1, 1}), 0, trigger, true, body, nullptr});
    recorder.names[id] = name;
    return id;
  }
  std::vector<std::string> Step() {
    recorder.log.clear();
    dispatcher.Step();
    return recorder.log;
  }
  using Lines = std::vector<std::string>;

  PhysicsWorld world;
  Recorder recorder{world};
  ContactDispatcher dispatcher{world, recorder};
};

TEST_F(ContactDispatcherTest, BothSidesHearEachPhaseOlderFirst) {
  ShapeId zone = Add("zone", 0, true, 0);
  ShapeId unit = Add("unit", 5, false, 1);
  EXPECT_EQ(Step(), Lines{});
  world.SetGeometry(unit, ShapeGeometry::Box({0.5f, 0}, {1, 1}));
  EXPECT_EQ(Step(), (Lines{"zone enter unit", "unit enter zone"}));
  EXPECT_EQ(Step(), (Lines{"zone stay unit", "unit stay zone"}));
  world.SetGeometry(unit, ShapeGeometry::Box({5, 0}, {1, 1}));
  EXPECT_EQ(Step(), (Lines{"zone exit unit", "unit exit zone"}));
  (void)zone;
}

TEST_F(ContactDispatcherTest, SwitchingOffSendsExitsAtOnceAndOnlyOnce) {
  Add("zone", 0, true, 0);
  ShapeId unit = Add("unit", 0.5f, false, 1);
  Step();
  recorder.log.clear();
  dispatcher.SetEnabled(unit, false);
  EXPECT_EQ(recorder.log, (Lines{"zone exit unit", "unit exit zone"}));
  EXPECT_EQ(Step(), Lines{});
  dispatcher.SetEnabled(unit, true);
  EXPECT_EQ(Step(), (Lines{"zone enter unit", "unit enter zone"}));
}

TEST_F(ContactDispatcherTest, ReceiverSwitchingOffTheOtherSideMidDelivery) {
  Add("mine", 0, true, 0);
  ShapeId unit = Add("unit", 0.5f, false, 1);
  // The mine's handler switches the unit's collider off before the unit hears the enter.
  recorder.actions["mine enter unit"] = [&] { dispatcher.SetEnabled(unit, false); };
  EXPECT_EQ(Step(), (Lines{"mine enter unit", "mine exit unit"}));
  EXPECT_EQ(Step(), Lines{});
}

TEST_F(ContactDispatcherTest, PairEndedBeforeItsEnterWentOutIsNeverHeard) {
  Add("wire", 0, true, 0);
  ShapeId a = Add("a", 0.2f, false, 1);
  ShapeId b = Add("b", 0.4f, false, 2);
  Step();
  world.SetGeometry(a, ShapeGeometry::Box({0.3f, 0}, {1, 1}));
  ShapeId late = Add("late", 0.6f, false, 3);
  // While the stays of older pairs go out, the newest unit is switched off: its enter is
  // still queued, so neither its enter nor an exit may be heard.
  recorder.actions["wire stay a"] = [&] { dispatcher.SetEnabled(late, false); };
  EXPECT_EQ(Step(), (Lines{"wire stay a", "a stay wire", "wire stay b", "b stay wire"}));
  (void)b;
}

TEST_F(ContactDispatcherTest, DestroyWhileInsideAndDuringDelivery) {
  Add("zone", 0, true, 0);
  ShapeId u1 = Add("u1", 0.2f, false, 1);
  ShapeId u2 = Add("u2", 0.4f, false, 2);
  Step();
  // u1 hears its stay and destroys u2, which was due to hear stays next.
  recorder.actions["u1 stay zone"] = [&] { dispatcher.Destroy(u2); };
  EXPECT_EQ(Step(), (Lines{"zone stay u1", "u1 stay zone", "zone exit u2", "u2 exit zone"}));
  EXPECT_FALSE(world.Alive(u2));
  EXPECT_EQ(Step(), (Lines{"zone stay u1", "u1 stay zone"}));

  // Two units leave in one step; the first exit's handler destroys the second unit, whose
  // exit is still queued: it goes out before the unit is gone, and only once.
  ShapeId u3 = Add("u3", 0.3f, false, 3);
  Step();
  world.SetGeometry(u1, ShapeGeometry::Box({9, 0}, {1, 1}));
  world.SetGeometry(u3, ShapeGeometry::Box({-9, 0}, {1, 1}));
  recorder.actions["zone exit u1"] = [&] { dispatcher.Destroy(u3); };
  EXPECT_EQ(Step(), (Lines{"zone exit u1", "zone exit u3", "u3 exit zone", "u1 exit zone"}));
  EXPECT_EQ(Step(), Lines{});
}

TEST_F(ContactDispatcherTest, StepFromInsideAHandlerIsIgnored) {
  Add("zone", 0, true, 0);
  Add("unit", 0.5f, false, 1);
  recorder.actions["zone enter unit"] = [&] { dispatcher.Step(); };
  EXPECT_EQ(Step(), (Lines{"zone enter unit", "unit enter zone"}));
  EXPECT_EQ(Step(), (Lines{"zone stay unit", "unit stay zone"}));
}

}  // namespace
}  // namespace kw
