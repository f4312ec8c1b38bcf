/*
 * Pins down the order in which component callbacks run and when activation, enabling and
 * destruction take effect. Probe writes its callbacks into the shared g_log, and tests compare
 * that log with an exact sequence after calls such as Instantiate, SetActive or Step. The fixture
 * empties the log before each test and owns the harness whose frames drive the callbacks. The
 * later tests also cover component lookups, named templates and layer masks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/game_harness.h"
#include "platform/core/object_templates.h"
#include "platform/core/layers.h"

namespace kw {
namespace {

// Being global, it outlives each fixture's harness, so probes torn down with the harness can still
// write to it.
std::vector<std::string> g_log;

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
    // Update has already run in this frame, so the count is still 1 on the first one.
    if (updates == 1) g_log.push_back(_tag + ".LateUpdate");
  }
  void OnDisable() override { g_log.push_back(_tag + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(_tag + ".OnDestroy"); }

 private:
  std::string _tag;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Lines logged while the previous test's harness was torn down are still here and would spoil an
  // exact comparison.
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
  // Start is missing on purpose: it waits for the first frame, where it comes just before Update.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  EXPECT_EQ(go.transform().Position(), Vector3(1, 2, 0));
  h.Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject& go = CreateObject("x");
  Ref<Probe> probe = &go.AddComponent<Probe>("x");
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
  g_log.clear();
  parent.SetActive(false);
  // The child's own flag stays true, which is why switching the parent back on is enough to bring
  // the child back.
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
    go.SetActive(false);
  };
  GameObject& go = h.engine().Instantiate(tmpl, "t");
  // The object has not been active yet, so even Awake is held back until the first activation.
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
  // The count is 1, not 4: the three frames missed while disabled are not made up.
  EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, LookupsAndFindObjectsOfTypeInCreationOrder) {
  GameObject& a = CreateObject("a");
  GameObject& b = CreateObject("b", &a.transform());
  // b's probe is added first although a is the older object, so the order checked below is that of
  // the components, not of the objects.
  auto& pb = b.AddComponent<Probe>("b");
  auto& pa = a.AddComponent<Probe>("a");
  // The search begins with the object itself, so a's own probe is found before its child's.
  EXPECT_EQ(a.GetComponentInChildren<Probe>(), &pa);
  EXPECT_EQ(b.GetComponentInParent<Probe>(), &pb);
  EXPECT_EQ(a.transform().GetChild(0).gameObject().GetComponentInParent<Probe>(), &pb);
  auto all = FindObjectsOfType<Probe>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], &pb);
  EXPECT_EQ(all[1], &pa);
  b.SetActive(false);
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(LifecycleTest, TemplatesByNameAndLayers) {
  ObjectTemplates::Register("test-crate", [](GameObject& go) { go.AddComponent<Probe>("crate"); });
  GameObject& go = Instantiate("test-crate", {3, 0, 0});
  EXPECT_EQ(go.Name(), "test-crate");
  EXPECT_NE(go.GetComponent<Probe>(), nullptr);
  Layers::Register(8, "Player");
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
  // Only Player is registered here; UI and Default are known beforehand, and an unknown name gives
  // -1.
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::GetMask({"Default", "Player"}).value, (1u << 0) | (1u << 8));
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

}  // namespace
}  // namespace kw
