/*
 * Moves a step counter through the tutorial, with the click handlers acting only in their own
 * step, so a tap out of turn changes nothing. Awake wires up the camera, the win line and the
 * commands, hides the lesson parts and queues the first box. ShowAfter waits, stops time and shows
 * a box; doing what the lesson asks for starts time again. LayoutRoutine measures where new
 * soldiers may appear. Awake reads the parts, so SetParts has to come first.
 */
#include "tutorial/tutorial_manager.h"

#include <string>

#include "audio/audio_manager.h"
#include "base/singleton.h"
#include "battle/battle_command.h"
#include "battle/battle_commands.h"
#include "battle/trench.h"
#include "combat/trigger_layer_filter.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_templates.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/storage/player_prefs.h"
#include "platform/tilemap/tilemap.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "units/soldier_controller.h"
#include "units/unit_controller.h"
#include "world/camera_controller.h"
#include "world/weather_system.h"

namespace kw {

namespace {

// The layout's reference when the scene has no bar: the bar's share of a 1080 canvas.
constexpr float DefaultUnitBarCanvasHeight = 1080;
constexpr float DefaultUnitBarHeight = 180;

// A named function, so that OnDestroy can compare the camera's Ground with its address. It looks
// the manager up on each call and gives null when there is none.
Tilemap* TutorialGround() { return TutorialManager::Instance ? TutorialManager::Instance->Tilemap() : nullptr; }

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(Component* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void TutorialManager::Awake() {
  // When the claim fails nothing below runs, so this copy leaves the camera, the parts and the
  // commands alone.
  if (!ClaimInstance(Instance, *this)) return;
  CameraController::Ground = &TutorialGround;
  if (auto* weather = FindObjectOfType<WeatherSystem>()) weather->SetWeather(WeatherSystem::WEATHER::Rain);
  StartRoutine(LayoutRoutine());
  if (kw::Tilemap* map = _parts.tilemap) {
    map->CompressBounds();
    // The bounds are local, so each edge goes through TransformPoint. With centre 0 and extent 20
    // on an unscaled map at the origin, soldiers enter at x -20 and the win line stands at x 20.
    const Bounds b = map->LocalBounds();
    _spawnPointX = map->transform().TransformPoint({b.center.x - b.extents.x, 0, 0}).x;
    if (_parts.playerWinCollider)
      _parts.playerWinCollider->transform().SetPosition(
          map->transform().TransformPoint({b.center.x + b.extents.x, 0, 0}));
  }
  if (_parts.playerWinCollider)
    _onWin = _parts.playerWinCollider->TriggerEntered.Subscribe(
        [this](GameObject& other) { _playerWinCollider_TriggerEntered(other); });
  ShowMoney();
  if (CameraController::Instance) CameraController::Instance->SetCanDrag(false);
  SetShown(_parts.textboxStep1, false);
  SetShown(_parts.textboxStep3, false);
  SetShown(_parts.textboxStep5, false);
  SetShown(_parts.textboxWon, false);
  SetShown(_parts.clickUnitButtonIndicatorStep2, false);
  SetShown(_parts.trenchCanvasStep4, false);
  SetShown(_parts.dragIndicatorStep5, false);
  SetShown(_parts.spawnUnitButtonPriceLabelStep2, false);
  if (_parts.spawnUnitButtonStep2) _parts.spawnUnitButtonStep2->SetInteractable(false);
  if (_parts.spawnUnitIconStep2) _parts.spawnUnitIconStep2->SetMaterial(Material::Grayscale());
  // The taps come back here as the battle's commands.
  auto& commands = gameObject().AddComponent<BattleCommands>();
  commands.Records = false;
  _onApplied = commands.OnApplied.Subscribe([this](const BattleCommand& c) { _battleCommands_OnApplied(c); });
  StartRoutine(ShowAfter(FirstBoxDelay, Step::Step1));
}

void TutorialManager::OnDestroy() {
  KillPointer();
  // Has to come before ReleaseInstance, since it tests Instance. A copy that isn't the instance
  // must not take the ground from the one that is.
  if (Instance == this && CameraController::Ground == &TutorialGround) CameraController::Ground = nullptr;
  ReleaseInstance(Instance, *this);
}

Routine TutorialManager::LayoutRoutine() {
  co_await EndOfFrame();
  Camera* camera = Camera::Main();
  if (!camera) co_return;
  const float screenHeight = static_cast<float>(camera->OutputSize().height);
  float canvasHeight = DefaultUnitBarCanvasHeight, barHeight = DefaultUnitBarHeight;
  if (_parts.unitBarCanvas && _parts.unitBar) {
    canvasHeight = _parts.unitBarCanvas->Height();
    barHeight = _parts.unitBar->Height();
  }
  // The bar's height in pixels: on a 720-pixel screen a 180-unit bar on a 1080-unit canvas takes
  // 720 / 1080 * 180 = 120. A canvas without height gives 0 instead of a division by zero.
  const float barPixels = canvasHeight > 0 ? screenHeight / canvasHeight * barHeight : 0;
  // Screen points run down from the top; the bar's top edge is barPixels above the bottom.
  const float barTop = camera->ScreenToWorldPoint({0, screenHeight - barPixels, 0}).y;
  if (_parts.trenchCanvas && _parts.trench && canvasHeight > 0 && screenHeight > 0) {
    // The trench's panel is drawn on the screen's canvas, so it is put where the trench stands.
    const Vector3 at = camera->WorldToScreenPoint({_parts.trench->transform().Position().x, barTop + 0.2f, 0});
    // Screen y runs down from the top and canvas y up from the bottom, hence the flip. On that
    // 720-pixel screen one pixel is 1.5 units, so a point at y 590 lands (720 - 590) * 1.5 = 195
    // units up.
    const float unitsPerPixel = canvasHeight / screenHeight;
    _parts.trenchCanvas->SetAnchoredPosition({at.x * unitsPerPixel, (screenHeight - at.y) * unitsPerPixel});
  }
  // Soldiers appear between a quarter unit above the bar and 1.25 units below the top of the
  // screen. Without a main camera both limits stay 0.
  _unitSpawnPointMinY = barTop + 0.25f;
  _soldierSpawnPointMaxY = camera->ScreenToWorldPoint({0, 0, 0}).y - 1.25f;
}

Routine TutorialManager::ShowAfter(double seconds, Step step) {
  co_await Wait(seconds);
  _step = step;
  Pause();
  switch (step) {
    case Step::Step1: SetShown(_parts.textboxStep1, true); break;
    case Step::Step3: SetShown(_parts.textboxStep3, true); break;
    case Step::Step5:
      SetShown(_parts.textboxStep5, true);
      if (CameraController::Instance) CameraController::Instance->SetCanDrag(true);
      if (_parts.dragIndicatorStep5) {
        SetShown(_parts.dragIndicatorStep5, true);
        SlideX(*_parts.dragIndicatorStep5, -80, 1.5f);
      }
      StartRoutine(DragCheck());
      break;
    default: break;
  }
}

void TutorialManager::OnClickStep1Complete() {
  if (_step != Step::Step1) return;
  SetShown(_parts.textboxStep1, false);
  StartStep2();
}

// Time is still stopped by the first box and stays so until the first soldier is bought.
void TutorialManager::StartStep2() {
  _step = Step::Step2;
  if (_parts.spawnUnitButtonStep2) _parts.spawnUnitButtonStep2->SetInteractable(true);
  if (ui::Text* price = _parts.spawnUnitButtonPriceLabelStep2) {
    price->SetText(std::to_string(UnitPrice));
    SetShown(price, true);
  }
  if (_parts.spawnUnitIconStep2) _parts.spawnUnitIconStep2->SetMaterial(Material());
  if (ui::RectTransform* pointer = _parts.clickUnitButtonIndicatorStep2) {
    SetShown(pointer, true);
    Bounce(*pointer, 70, 50, 0.4f);
  }
}

void TutorialManager::OnClickSpawnUnitStep2(const UnitData& unit) {
  if (_step != Step::Step2 || _unitsSpawned >= UnitsToDeploy) return;
  // The copy is made 1000 units left of the entry, gets its side there, and only then goes to its
  // place half a unit outside the map's edge.
  GameObject& copy = Instantiate(unit.UnitPrefab(), {_spawnPointX - 1000, 0, 0});
  if (auto* controller = copy.GetComponent<UnitController>()) controller->IsPlayer = true;
  const float y = LogicRandom().Range(_unitSpawnPointMinY, _soldierSpawnPointMaxY);
  copy.transform().SetPosition({_spawnPointX - 0.5f, y, 0});
  _levelMoney -= UnitPrice;
  ++_unitsSpawned;
  ShowMoney();
  KillPointer();
  SetShown(_parts.clickUnitButtonIndicatorStep2, false);
  Resume();
  if (_unitsSpawned < UnitsToDeploy) {
    StartRoutine(Reminder());
    return;
  }
  if (_parts.spawnUnitButtonStep2) _parts.spawnUnitButtonStep2->SetInteractable(false);
  SetShown(_parts.spawnUnitButtonPriceLabelStep2, false);
  if (_parts.spawnUnitIconStep2) _parts.spawnUnitIconStep2->SetMaterial(Material::Grayscale());
  _step = Step::Step3;
  StartRoutine(ShowAfter(TrenchBoxDelay, Step::Step3));
}

Routine TutorialManager::Reminder() {
  co_await Wait(ReminderDelay);
  // If the second soldier was bought during the wait, time must not be stopped here: no Buy would
  // be left to start it again.
  if (_unitsSpawned != 1 || _step != Step::Step2) co_return;
  Pause();
  if (ui::RectTransform* pointer = _parts.clickUnitButtonIndicatorStep2) {
    // KillPointer may have stopped the last bounce anywhere between 50 and 70.
    pointer->SetAnchoredPositionY(50);
    SetShown(pointer, true);
    Bounce(*pointer, 70, 50, 0.4f);
  }
}

void TutorialManager::OnClickStep3Complete() {
  // The step is already Step3 during the wait before the box, so the step alone doesn't tell that
  // the box is up.
  if (_step != Step::Step3 || !_parts.textboxStep3 || !_parts.textboxStep3->ActiveSelf()) return;
  SetShown(_parts.textboxStep3, false);
  StartStep4();
}

void TutorialManager::StartStep4() {
  _step = Step::Step4;
  SetShown(_parts.trenchCanvasStep4, true);
  if (_parts.trenchAttackIndicatorStep4) Bounce(*_parts.trenchAttackIndicatorStep4, 70, 100, 0.4f);
}

// The trench command itself sent the soldiers out (Trench::Attack).
void TutorialManager::OnClickStep4Complete() {
  if (_step != Step::Step4) return;
  Resume();
  KillPointer();
  SetShown(_parts.trenchCanvasStep4, false);
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundUI::Sound::TrenchAttackClick);
  _step = Step::Step5;
  StartRoutine(ShowAfter(DragBoxDelay, Step::Step5));
}

// After every other update of the frame, so the camera's drag state is this frame's.
Routine TutorialManager::DragCheck() {
  // This box has no button, so the drag itself is polled for. Time is stopped meanwhile, and the
  // loop goes by frames rather than seconds.
  for (;;) {
    co_await EndOfFrame();
    const bool boxShown = _parts.textboxStep5 && _parts.textboxStep5->ActiveSelf();
    if (!boxShown || !CameraController::Instance || !CameraController::Instance->IsDragging()) continue;
    Resume();
    KillPointer();
    SetShown(_parts.dragIndicatorStep5, false);
    SetShown(_parts.textboxStep5, false);
    _step = Step::Step6;
    SetShown(_parts.soldier1Step6, true);
    SetShown(_parts.soldier2Step6, true);
    co_return;
  }
}

// Any later arrival repeats this harmlessly.
void TutorialManager::_playerWinCollider_TriggerEntered(GameObject&) {
  KillPointer();
  _step = Step::Won;
  Pause();
  SetShown(_parts.textboxWon, true);
  PlayerPrefs::SetInt(GameManager::TutorialCompletedKey, 1);
}

void TutorialManager::TutorialCompletedClick() {
  if (_step != Step::Won) return;
  // Time has been stopped since the win; without this the main menu would be loaded with a time
  // scale of 0.
  Resume();
  if (GameManager::Instance) GameManager::Instance->LoadMainMenuScene();
}

void TutorialManager::_battleCommands_OnApplied(const BattleCommand& command) {
  using Kind = BattleCommand::Kind;
  if (command.kind == Kind::Buy && _parts.unit) OnClickSpawnUnitStep2(*_parts.unit);
  if (command.kind == Kind::TrenchForward) OnClickStep4Complete();
}

void TutorialManager::Pause() {
  Time::SetTimeScale(0);
  // The camera's remaining speed is dropped too, so a glide begun before the stop doesn't carry on
  // after it.
  if (CameraController::Instance) CameraController::Instance->Velocity = 0;
}

void TutorialManager::Resume() { Time::SetTimeScale(1); }

// Bounce and SlideX share one handle and call this first, so at most one pointer moves at a time.
void TutorialManager::KillPointer() {
  if (_currentSequence.IsActive()) _currentSequence.Kill();
  _currentSequence = {};
}

void TutorialManager::Bounce(ui::RectTransform& pointer, float first, float second, float seconds) {
  KillPointer();
  Sequence s = Tweens::NewSequence();
  s.Append(ui::TweenAnchorPosY(pointer, first, seconds)).Append(ui::TweenAnchorPosY(pointer, second, seconds));
  // Without SetUpdate(true) the pointer would stand still, as its lessons hold the time scale at
  // 0.
  s.SetLoops(-1).SetUpdate(true).SetLink(pointer.gameObject());
  _currentSequence = s;
}

void TutorialManager::SlideX(ui::RectTransform& pointer, float endX, float seconds) {
  KillPointer();
  _currentSequence = ui::TweenAnchorPosX(pointer, endX, seconds);
  _currentSequence.SetLoops(-1).SetUpdate(true);
}

void TutorialManager::ShowMoney() {
  if (_parts.levelMoneyLabel) _parts.levelMoneyLabel->SetText(std::to_string(_levelMoney));
}

}  // namespace kw
