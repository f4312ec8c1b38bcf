/*
 * Pins down when the engine wakes, starts, updates, disables and destroys components, and what
 * lookups find in the meantime. Probe components write their callbacks to one shared log, which
 * the fixture clears before a test and the test compares with an exact sequence. Stepping the
 * harness runs frames, and destroyed objects leave only at the end of one. The later tests cover
 * templates, layers, world-space rotation on Instantiate, and Start running ahead of trigger
 * callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "harness/game_harness.h"
#include "platform/core/layers.h"
#include "platform/core/object_templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace kw {
namespace {

// Shared by the probes of a test, so it shows the order between components as well as within one.
// Tests that care only about a later phase clear it again themselves.
std::vector<std::string> g_log;

// Logs its callbacks as tag.Name. Update and LateUpdate write only around the first update, so
// logs do not grow with the number of frames, while updates keeps the full count.
class Probe : public Component {
 public:
  explicit Probe(std::string tag = "p") : _tag(std::move(tag)) {}
  int updates = 0;

 protected:
  void Awake() override { g_log.push_back(_tag + ".Awake"); }
  void OnEnable() override { g_log.push_back(_tag + ".OnEnable"); }
  void Start() override { g_log.push_back(_tag + ".Start"); }
  void Update() override {
    ++updates;
    if (updates == 1) g_log.push_back(_tag + ".Update");
  }
  void LateUpdate() override {
    // Relies on Update having run earlier in the same frame: with updates still at 0 nothing is
    // logged.
    if (updates == 1) g_log.push_back(_tag + ".LateUpdate");
  }
  void OnDisable() override { g_log.push_back(_tag + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(_tag + ".OnDestroy"); }

 private:
  std::string _tag;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  GameHarness h;
};

TEST_F(LifecycleTest, InstantiateWakesInsideTheCallAndStartsBeforeFirstUpdate) {
  ObjectTemplate tmpl = [](GameObject& go) {
    go.AddComponent<Probe>("a");
    // Fields set by the template are in place before Awake.
    EXPECT_TRUE(g_log.empty());
  };
  GameObject& go = h.engine().Instantiate(tmpl, "thing", {1, 2, 0});
  // Start is missing here on purpose: it waits for the next frame, which gives the caller time to
  // set fields after Instantiate returns.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  EXPECT_EQ(go.transform().Position(), Vector3(1, 2, 0));
  h.Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject& go = CreateObject("x");
  Ref<Probe> probe = &go.AddComponent<Probe>("x");
  // A Ref tests false once its object is gone, so it can be asked after the destroy, when a plain
  // pointer or reference could not.
  Ref<GameObject> ref = go;
  h.Step();
  g_log.clear();
  Destroy(go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  // The frame still ran it once; then it was taken down.
  EXPECT_EQ(g_log, (std::vector<std::string>{"x.OnDisable", "x.OnDestroy"}));
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsParentsAndDrivesEnableDisable) {
  GameObject& parent = CreateObject("parent");
  GameObject& child = CreateObject("child", &parent.transform());
  child.AddComponent<Probe>("c");
  // Drops whatever adding the probe logged, so that only the effect of SetActive is compared.
  g_log.clear();
  parent.SetActive(false);
  // The child's own flag is untouched by its parent. Being active in the hierarchy needs both,
  // which is why reactivating the parent is enough to bring the child back.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
  parent.SetActive(true);
  EXPECT_TRUE(child.ActiveInHierarchy());
  EXPECT_EQ(g_log.back(), "c.OnEnable");
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
  ObjectTemplate tmpl = [](GameObject& go) {
    go.AddComponent<Probe>("late");
    // Switched off inside the template, before anything has woken, so no callback runs at all, not
    // even OnDisable.
    go.SetActive(false);
  };
  GameObject& go = h.engine().Instantiate(tmpl, "t");
  EXPECT_TRUE(g_log.empty());
  go.SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsItsAwake) {
  GameObject& go = CreateObject("x");
  auto& p = go.AddComponent<Probe>("x");
  p.SetEnabled(false);
  h.Step(3);
  EXPECT_EQ(p.updates, 0);
  EXPECT_FALSE(p.IsActiveAndEnabled());
  p.SetEnabled(true);
  h.Step();
  EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, LookupsAndFindObjectsOfTypeInCreationOrder) {
  GameObject& a = CreateObject("a");
  GameObject& b = CreateObject("b", &a.transform());
  auto& pb = b.AddComponent<Probe>("b");
  auto& pa = a.AddComponent<Probe>("a");
  // The search begins at the object itself, so a's own probe wins over the one on its child,
  // although the child's was added first.
  EXPECT_EQ(a.GetComponentInChildren<Probe>(), &pa);
  EXPECT_EQ(b.GetComponentInParent<Probe>(), &pb);
  EXPECT_EQ(a.transform().GetChild(0).gameObject().GetComponentInParent<Probe>(), &pb);
  auto all = FindObjectsOfType<Probe>();
  ASSERT_EQ(all.size(), 2u);
  // The order is that in which the components were added, not that of their objects: b's probe
  // came first, though a is older and is the parent.
  EXPECT_EQ(all[0], &pb);
  EXPECT_EQ(all[1], &pa);
  b.SetActive(false);
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
  // Passing true includes components on inactive objects.
  EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
}

// A class reached through a second base sits at an offset from its Component: every lookup,
// the first and those answered from what the first learned, must land on it.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 0;
};
class TaggedProbe : public Component, public Tagged {};
// Gets its Tagged part after a whole Probe, while TaggedProbe has it after a bare Component. The
// two offsets therefore differ, and one learned for the first class would be wrong for the second.
class MoreTaggedProbe : public Probe, public Tagged {
 public:
  MoreTaggedProbe() : Probe("more") {}
};

TEST_F(LifecycleTest, LookupsThroughAnyBaseFindTheRightObjectEveryTime) {
  GameObject& root = CreateObject("root");
  GameObject& child = CreateObject("child", &root.transform());
  root.AddComponent<Probe>("r");
  auto& tagged = root.AddComponent<TaggedProbe>();
  auto& more = child.AddComponent<MoreTaggedProbe>();
  GameObject& plain = CreateObject("plain");
  plain.AddComponent<Probe>("plain");
  // The rounds repeat the misses as well as the hits, so a remembered "not found" is checked too.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(root.GetComponent<Tagged>(), static_cast<Tagged*>(&tagged));
    EXPECT_EQ(child.GetComponent<Tagged>(), static_cast<Tagged*>(&more));
    EXPECT_EQ(child.GetComponent<Probe>(), static_cast<Probe*>(&more));
    EXPECT_EQ(child.GetComponent<TaggedProbe>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(plain.GetComponentInParent<Tagged>(), nullptr);
    // TaggedProbe derives from Component directly and is no Probe, so only the plain one counts.
    EXPECT_EQ(root.GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(root.GetComponents<Component>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Tagged>(), (std::vector<Tagged*>{&tagged, &more}));
  }
  // Written through the base pointer and read back through a lookup: with a wrong offset the read
  // would land on other memory and not give 7.
  static_cast<Tagged*>(&more)->tag = 7;
  EXPECT_EQ(child.GetComponentInParent<Tagged>()->tag, 7);
}

// Removing a component from the middle of an object leaves the lookups right for the ones after
// it, and one already being destroyed is passed over for the next of its class.
TEST_F(LifecycleTest, LookupsStayRightAsComponentsAreRemovedFromTheMiddle) {
  GameObject& go = CreateObject("go");
  auto& first = go.AddComponent<TaggedProbe>();
  auto& probe = go.AddComponent<Probe>("p");
  auto& second = go.AddComponent<MoreTaggedProbe>();
  Destroy(first);
  EXPECT_EQ(go.GetComponent<Tagged>(), static_cast<Tagged*>(&second));  // first is being destroyed
  h.Step();
  // Only now has first left the list. Until the step it was still there, merely passed over by
  // lookups.
  EXPECT_EQ(go.Components().size(), 2u);
  EXPECT_EQ(go.GetComponent<Tagged>(), static_cast<Tagged*>(&second));
  EXPECT_EQ(go.GetComponent<Probe>(), &probe);
  // A MoreTaggedProbe is also a Probe, so both are found, in the order they were added.
  EXPECT_EQ(go.GetComponents<Probe>(), (std::vector<Probe*>{&probe, static_cast<Probe*>(&second)}));
  auto& third = go.AddComponent<TaggedProbe>();
  Destroy(probe);
  h.Step();
  // With probe gone the object holds second and third, each moved down from where it was added. A
  // position remembered from before would miss.
  EXPECT_EQ(go.GetComponent<TaggedProbe>(), &third);
  EXPECT_EQ(go.GetComponent<Tagged>(), static_cast<Tagged*>(&second));
  EXPECT_EQ(go.GetComponents<Tagged>().size(), 2u);
}

// Destroyed objects leave gaps in the registries that are closed only now and then: lookups
// skip them and keep creation order all the while.
TEST_F(LifecycleTest, FindObjectsOfTypeKeepsCreationOrderWhileDestroysLeaveGaps) {
  std::vector<Probe*> alive;
  // Whatever the harness itself created is counted first, so the checks below do not depend on how
  // much that is.
  const size_t others = h.engine().ObjectCount();
  for (int i = 0; i < 60; ++i) alive.push_back(&CreateObject("o" + std::to_string(i)).AddComponent<Probe>("o"));
  for (int frame = 0; frame < 12; ++frame) {
    // A few each frame, too few to close the gaps at once; later ones more.
    const size_t count = frame < 6 ? 1 : 4;
    for (size_t k = 0; k < count && alive.size() > 2; ++k) {
      // Spreads the removals over the list without random numbers: frame 1 takes index 7 % 60 = 7.
      // The size is read afresh each time because the list shrinks within the loop.
      auto it = alive.begin() + static_cast<std::ptrdiff_t>((frame * 7 + k * 3) % alive.size());
      // Must come before the erase, which leaves the iterator pointing at another entry. The probe
      // itself lives on until the step.
      Destroy((*it)->gameObject());
      alive.erase(it);
    }
    // Appending keeps alive in creation order, which is the order the lookup has to return.
    if (frame % 3 == 0) alive.push_back(&CreateObject("new").AddComponent<Probe>("n"));
    h.Step();
    ASSERT_EQ(FindObjectsOfType<Probe>(), alive) << "frame " << frame;
    ASSERT_EQ(h.engine().ObjectCount(), others + alive.size());
  }
}

TEST_F(LifecycleTest, TemplatesByNameAndLayers) {
  ObjectTemplates::Register("test-crate", [](GameObject& go) { go.AddComponent<Probe>("crate"); });
  GameObject& go = Instantiate("test-crate", {3, 0, 0});
  // The object takes the template's registered name, as no other was given.
  EXPECT_EQ(go.Name(), "test-crate");
  EXPECT_NE(go.GetComponent<Probe>(), nullptr);
  Layers::Register(8, "Player");
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
  // UI and Default resolve without being registered in this test, and an unknown name gives -1,
  // which must not be used as a shift count.
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  // One bit per layer: 1 for layer 0 plus 256 for layer 8, so 257.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Player"}).value, (1u << 0) | (1u << 8));
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

// Never returns, so it ends only when something stops it. It keeps the reference across its waits,
// so the caller's int must outlive the routine.
Routine CountFrames(int& frames) {
  for (;;) {
    ++frames;
    co_await NextFrame();
  }
}

TEST_F(LifecycleTest, DeactivatingAnObjectOrComponentBeingDestroyedDisablesItAtOnce) {
  GameObject& go = CreateObject("x");
  auto& p = go.AddComponent<Probe>("x");
  int frames = 0;
  RoutineHandle routine = p.StartRoutine(CountFrames(frames));
  GameObject& other = CreateObject("y");
  auto& q = other.AddComponent<Probe>("y");
  h.Step();
  g_log.clear();

  Destroy(go);
  // Without this, OnDisable would wait for the end of the frame, as in the plain destroy test
  // above. Switching the object off brings it forward and stops the routines of its component at
  // once.
  go.SetActive(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"x.OnDisable"}));
  EXPECT_FALSE(h.engine().Routines().IsRunning(routine));
  // The same for a single component: here only q is destroyed, and its object y stays.
  Destroy(q);
  q.SetEnabled(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"x.OnDisable", "y.OnDisable"}));

  const int framesBefore = frames;
  h.Step();
  EXPECT_EQ(frames, framesBefore);
  // OnDisable is not repeated during the teardown. The lone component y goes before object x,
  // although x was destroyed first.
  EXPECT_EQ(g_log, (std::vector<std::string>{"x.OnDisable", "y.OnDisable", "y.OnDestroy", "x.OnDestroy"}));
}

TEST_F(LifecycleTest, InstantiateKeepsTheTemplateRotationUnlessGivenOneInWorldSpace) {
  // The template's own half turn makes it visible whether Instantiate kept or replaced its
  // rotation.
  ObjectTemplate facingLeft = [](GameObject& go) { go.transform().SetLocalEulerAngles({0, 180, 0}); };
  GameObject& mirrored = CreateObject("mirrored");
  mirrored.transform().SetLocalEulerAngles({0, 180, 0});
  GameObject& mirroredAndTurned = CreateObject("mirrored and turned");
  mirroredAndTurned.transform().SetLocalEulerAngles({0, 180, 30});
  // The scale makes sure it does not leak into the rotation worked out for the child.
  mirroredAndTurned.transform().SetLocalScale({2, 2, 1});
  GameObject& turned = CreateObject("turned");
  turned.transform().SetLocalEulerAngles({0, 0, 30});
  GameObject& turnedUnderAMirror = CreateObject("turned under a mirror", &mirrored.transform());
  turnedUnderAMirror.transform().SetLocalEulerAngles({0, 0, 30});
  struct Case {
    const char* name;
    // Empty keeps the template's rotation as a local one, so under a half-turned parent it comes
    // to 180 + 180 = 360, that is 0. A given value replaces it and is meant in world space, so
    // asking for 0 under the same parent needs a local half turn.
    std::optional<Vector3> rotation;
    Transform* parent;
    Vector3 worldEuler;
  };
  const Case cases[] = {
      {"none given", std::nullopt, nullptr, {0, 180, 0}},
      {"none given, under a parent", std::nullopt, &mirrored.transform(), {0, 0, 0}},
      {"a zero rotation", Vector3{0, 0, 0}, nullptr, {0, 0, 0}},
      {"a turn", Vector3{0, 0, 30}, nullptr, {0, 0, 30}},
      {"a zero rotation under a mirrored parent", Vector3{0, 0, 0}, &mirrored.transform(), {0, 0, 0}},
      {"a mirror under a mirrored parent", Vector3{0, 180, 0}, &mirrored.transform(), {0, 180, 0}},
      {"a turn under a mirrored, turned and scaled parent", Vector3{0, 0, 45}, &mirroredAndTurned.transform(), {0, 0, 45}},
      {"a mirrored turn under a mirrored, turned and scaled parent", Vector3{0, 180, 45},
       &mirroredAndTurned.transform(), {0, 180, 45}},
      {"a turn under a turned child of a mirror", Vector3{0, 0, 45}, &turnedUnderAMirror.transform(), {0, 0, 45}},
      {"a mirrored turn under a turned parent", Vector3{0, 180, 20}, &turned.transform(), {0, 180, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& go = h.engine().Instantiate(facingLeft, "soldier", {2, 0, 0}, c.rotation, c.parent);
    const Vector3 e = go.transform().EulerAngles();
    EXPECT_NEAR(e.x, c.worldEuler.x, 1e-3f);
    // Brings y into 0 to 360, so that -180 and 180, the same turn, compare equal.
    EXPECT_NEAR(std::fmod(e.y + 360, 360), c.worldEuler.y, 1e-3f);
    EXPECT_NEAR(e.z, c.worldEuler.z, 1e-3f);
    // Several sets of angles can describe one turn, so the directions are compared as well,
    // against a rotation built from the expected angles alone.
    const Matrix3x4 asked = Matrix3x4::TRS({}, c.worldEuler, {1, 1, 1});
    // Two axes are enough, since in a rotation they fix the third.
    for (Vector3 axis : {Vector3{1, 0, 0}, Vector3{0, 1, 0}}) {
      const Vector3 want = asked.MultiplyVector(axis), got = go.transform().TransformDirection(axis);
      EXPECT_NEAR(got.x, want.x, 1e-4f);
      EXPECT_NEAR(got.y, want.y, 1e-4f);
    }
    // The position is in world space too: read as local under the half-turned parent, x would come
    // out as -2.
    EXPECT_NEAR(go.transform().Position().x, 2, 1e-5f);
    EXPECT_NEAR(go.transform().Position().y, 0, 1e-5f);
  }
}

// Start sets what trigger handlers read (a unit's side and layer), so wherever a unit is created,
// it has started before the fixed step that can first report its contacts.
class TriggerProbe : public Component {
 public:
  void Start() override { g_log.push_back("unit.Start"); }
  void OnTriggerEnter2D(Collider2D& /*other*/) override { g_log.push_back("unit.Enter"); }
};

// Creates one unit from the callback it is told to use, so the same scene can be run with the unit
// appearing at different points of the frame.
class Spawner : public Component {
 public:
  enum class Where { Update, FixedUpdate, TriggerCallback };
  explicit Spawner(Where where) : _where(where) {}
  void OnTriggerEnter2D(Collider2D& /*other*/) override {
    if (_where == Where::TriggerCallback) Spawn();
  }

 protected:
  void Update() override {
    if (_where == Where::Update) Spawn();
  }
  void FixedUpdate() override {
    if (_where == Where::FixedUpdate) Spawn();
  }

 private:
  void Spawn() {
    // These callbacks can run many times, and a second unit would add its own entries to the log.
    if (_spawned) return;
    _spawned = true;
    ObjectTemplate unit = [](GameObject& go) {
      go.AddComponent<Rigidbody2D>();
      go.AddComponent<BoxCollider2D>(Vector2{1, 1});
      go.AddComponent<TriggerProbe>();
    };
    // This is the middle of the zone, so the unit overlaps it from the moment it exists and its
    // contact is due at the earliest possible step.
    gameObject().engine().Instantiate(unit, "unit", {10, 0, 0});
  }
  Where _where;
  bool _spawned = false;
};

TEST_F(LifecycleTest, StartRunsBeforeTheFirstTriggerCallbackWhereverTheObjectIsCreated) {
  using Where = Spawner::Where;
  for (Where where : {Where::Update, Where::FixedUpdate, Where::TriggerCallback}) {
    SCOPED_TRACE(static_cast<int>(where));
    // A new engine for each case keeps earlier units out of the scene. It must be made before the
    // CreateObject calls, which take no engine and have to land in this one.
    GameHarness harness;
    // SetUp clears the log once per test, not per case, and an old entry would satisfy the search
    // below.
    g_log.clear();
    GameObject& zone = CreateObject("zone");  // where the unit appears
    zone.transform().SetPosition({10, 0, 0});
    zone.AddComponent<BoxCollider2D>(Vector2{2, 2}, Vector2{}, true);
    GameObject& ground = CreateObject("ground");
    ground.transform().SetPosition({-20, 0, 0});
    ground.AddComponent<BoxCollider2D>(Vector2{2, 2});
    GameObject& mine = CreateObject("mine");  // touches the ground from the first step
    mine.transform().SetPosition({-20, 0, 0});
    mine.AddComponent<Rigidbody2D>();
    mine.AddComponent<BoxCollider2D>(Vector2{1, 1}, Vector2{}, true);
    mine.AddComponent<Spawner>(where);
    // With two steps in a frame, a unit created in the first can meet the zone in the second,
    // before another frame begins. Start therefore cannot simply wait for the next frame.
    for (int i = 0; i < 3; ++i) harness.engine().Tick(0.04);  // two fixed steps a frame
    const auto start = std::find(g_log.begin(), g_log.end(), "unit.Start");
    const auto enter = std::find(g_log.begin(), g_log.end(), "unit.Enter");
    // Needed before the comparison: if Enter were missing, its iterator would be the end and any
    // Start would seem to come earlier. A missing Start fails the comparison by itself.
    ASSERT_NE(enter, g_log.end());
    EXPECT_LT(start, enter);
  }
}

}  // namespace
}  // namespace kw
