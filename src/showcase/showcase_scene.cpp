#include "showcase/showcase_scene.h"

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/screen_grade_volume.h"
#include "showcase/showcase_art.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"

namespace kw {
namespace {

// Walks its object along its facing and wraps around, so the window shows motion.
class ShowcaseWalker final : public Component {
 public:
  float speed = 0.6f;
  float minX = -10, maxX = 10;

 protected:
  void Update() override {
    Vector3 p = transform().Position();
    p.x += transform().Right().x * speed * Time::DeltaTime();
    if (p.x > maxX) p.x = minX;
    if (p.x < minX) p.x = maxX;
    transform().SetPosition(p);
  }
};

// Pulses a flash material, as a hit does.
class ShowcaseFlasher final : public Component {
 protected:
  void Awake() override { _renderer = GetComponent<SpriteRenderer>(); }
  void Update() override {
    float t = static_cast<float>(Time::Now());
    _renderer->Material().SetFlashAmount(0.35f + 0.35f * std::sin(t * 6));
  }

 private:
  SpriteRenderer* _renderer = nullptr;  // on this object
};

GameObject& Soldier(const std::string& side, Vector3 position, const std::string& state, float startAt) {
  GameObject& go = CreateObject(side + " soldier");
  go.transform().SetPosition(position);
  // The enemy is the same picture mirrored: a turn of 180 about the vertical axis.
  if (side == "enemy") go.transform().SetEulerAngles({0, 180, 0});
  go.transform().SetLocalScale({1.4f, 1.4f, 1});
  go.AddComponent<SpriteRenderer>();
  Animator& animator = go.AddComponent<Animator>();
  animator.SetController(ShowcaseSoldierClips(side));
  animator.Play(state, 0, startAt);
  return go;
}

void BuildShowcase() {
  GameObject& cam = CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0.5f, -10});
  Camera& camera = cam.AddComponent<Camera>();
  camera.SetBackgroundColor(Color::Hex(0x1B2A44));
  cam.AddComponent<CameraNoise>();

  ShowcaseBackdrop({5.5f, 3.6f, 0}, 60);
  ShowcaseProp("crater", {-1.2f, -2.05f, 0}, -9);
  ShowcaseProp("wire", {0.6f, -2.1f, 0}, 1);
  ShowcaseProp("sandbags", {-7.2f, -2.15f, 0}, 2);
  ShowcaseProp("sandbags", {7.4f, -2.15f, 0}, 2);

  // Player soldiers walking right; lower ones stand in front.
  const float ys[] = {-2.0f, -2.25f, -2.1f, -2.35f};
  for (int i = 0; i < 4; ++i) {
    GameObject& s = Soldier("player", {-5.5f + i * 1.1f, ys[i], 0}, "Move", i * 0.23f);
    s.AddComponent<ShowcaseWalker>().speed = 0.5f + 0.07f * i;
    if (i == 1) {
      s.GetComponent<SpriteRenderer>()->SetMaterial(Material::Flash(Color::Hex(0xFF5030), 0.55f));
      s.AddComponent<ShowcaseFlasher>();
    }
  }
  // A reserve soldier shown in grayscale, like a locked unit.
  Soldier("player", {2.3f, -2.4f, 0}, "Shoot", 0).GetComponent<SpriteRenderer>()->SetMaterial(Material::Grayscale());

  // Their mirrored copies: the enemy, firing from the right, one walking in.
  for (int i = 0; i < 3; ++i) Soldier("enemy", {3.4f + i * 1.2f, ys[i + 1], 0}, "Shoot", i * 0.3f);
  GameObject& runner = Soldier("enemy", {6.8f, -2.05f, 0}, "Move", 0.5f);
  runner.AddComponent<ShowcaseWalker>().speed = 0.4f;
  runner.GetComponent<SpriteRenderer>()->SetMaterial(Material::Flash(Color::white(), 0.6f));

  // Rain in screen space: it covers the view wherever the camera goes.
  GameObject& rainObject = CreateObject("Rain");
  rainObject.transform().SetPosition({0, 0, 0});
  ParticleSystem& rain = rainObject.AddComponent<ParticleSystem>();
  ParticleSettings& s = rain.Settings();
  s.space = ParticleSpace::Screen;
  s.emissionRate = 450;
  s.lifetimeMin = 0.7f;
  s.lifetimeMax = 0.9f;
  s.velocityMin = {-3.5f, -17};
  s.velocityMax = {-2.5f, -13};
  s.sizeMin = {0.025f, 0.3f};
  s.sizeMax = {0.035f, 0.5f};
  s.colorStart = Color(0.75f, 0.82f, 0.95f, 0.55f);
  s.colorEnd = Color(0.75f, 0.82f, 0.95f, 0.35f);
  s.emitterOffset = {1.5f, 6.5f};
  s.emitterSize = {22, 0.5f};
  s.alignToVelocity = true;
  s.prewarm = true;
  rain.SetSquareParticles();
  rain.SetSortingOrder(50);

  // Night.
  auto night = std::make_shared<ScreenGrade>();
  night->name = "Night";
  night->multiply = Color(0.55f, 0.62f, 0.85f);
  night->add = Color(0.02f, 0.03f, 0.08f, 1);
  night->desaturation = 0.35f;
  night->vignette = 0.65f;
  night->vignetteRadius = 0.45f;
  CreateObject("Global Volume").AddComponent<ScreenGradeVolume>().SetProfile(night);
}

}  // namespace

void RegisterShowcaseScene() {
  if (!SceneManager::HasScene("Showcase")) SceneManager::RegisterScene("Showcase", BuildShowcase);
}

}  // namespace kw
