/*
 * Fills a screen with the scene's name, a note and a button for each entry of ActionsFor, which
 * pairs a label with a function taking the GameManager. The button and Escape run the same
 * function, so both ways out have the same effects. The manager is looked up when the action runs,
 * not when the screen is built, and without one nothing happens.
 */
#include "scenes/placeholder_scene.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/ui_factory.h"
#include "ui/palette.h"

namespace kw {

namespace {

using Action = std::pair<const char*, std::function<void(GameManager&)>>;

// Escape takes the screen's way back, as on every other screen (not while the terms prompt
// holds the game).
class EscapeRunsAction final : public Component {
 public:
  explicit EscapeRunsAction(std::function<void(GameManager&)> action) : _action(std::move(action)) {}

 protected:
  void Update() override {
    GameManager* game = GameManager::Instance;
    if (!game || !Input::KeyPressed(Key::Escape)) return;
    // A prompt that is missing or hidden lets the key through.
    if (const GameObject* terms = game->TermsOfServicePopup(); terms && terms->ActiveInHierarchy()) return;
    _action(*game);
  }

 private:
  std::function<void(GameManager&)> _action;
};

std::vector<Action> ActionsFor(const std::string& scene) {
  if (scene == GameManager::TutorialSceneName) {
    // Until the tutorial is played for real, leaving it counts as having done it, so the next
    // start goes to the title menu.
    return {{"Back to the main menu", [](GameManager& g) {
               // Set before the load is asked for, so that anything the load runs finds the mark
               // in place.
               PlayerPrefs::SetInt(GameManager::TutorialCompletedKey, 1);
               g.LoadMainMenuScene();
             }}};
  }
  return {{"Back to the main menu", [](GameManager& g) { g.LoadMainMenuScene(); }}};
}

}  // namespace

void BuildPlaceholderScene(const std::string& sceneName) {
  GameObject& canvasObject = ui::CreateCanvas(sceneName + "Canvas");
  Transform& canvas = canvasObject.transform();
  ui::Image& back = ui::CreateImage("Backdrop", canvas, {}, palette::Backdrop);
  back.GetComponent<ui::RectTransform>()->Stretch();

  ui::Text& title = ui::CreateText("Title", canvas, sceneName, 110, palette::Parchment, ui::TextAnchor::MiddleCenter,
                                   {1600, 160});
  title.SetBold(true);
  title.SetShadow(Color(0, 0, 0, 0.6f), {4, -4});
  title.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {1600, 160}, {0, -170});
  ui::Text& note = ui::CreateText("Note", canvas, "This screen is still being dug.", 40, palette::Muted,
                                  ui::TextAnchor::MiddleCenter, {1400, 70});
  note.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {1400, 70}, {0, -330});

  const auto actions = ActionsFor(sceneName);
  // Offset from the screen's centre: the first button sits at 20 and a second would sit at -150,
  // the step of 170 leaving a gap of 50 between buttons 120 high.
  float y = 20.0f;
  for (const auto& [label, action] : actions) {
    ui::Button& b = ui::CreateButton(label, canvas, label, {720, 120}, palette::Olive);
    b.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {720, 120}, {0, y});
    // The listener outlives the local list of actions, so it needs a copy of its own.
    auto run = action;
    b.OnClick().AddListener([run] {
      if (GameManager::Instance) run(*GameManager::Instance);
    });
    y -= 170;
  }
  // Escape gets the first action, so the way back must stay at the front of the list.
  if (!actions.empty()) canvasObject.AddComponent<EscapeRunsAction>(actions.front().second);
}

}  // namespace kw
