#include "battle/level_manager_ui.h"

#include <string>

#include "battle/level_manager.h"
#include "battle/level_textbox_ui.h"
#include "combat/trigger_layer_filter.h"
#include "content/campaign_level_data.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_factory.h"
#include "scenes/screen_style.h"

namespace kw {

namespace {

constexpr Vector2 UnitBarSize{1920, 220};

std::string MoneyText(int money) { return "$ " + std::to_string(money); }

void GoBackToTheMenu() {
  if (LevelManager::Instance) LevelManager::Instance->BackToLevelSelection();
  else if (GameManager::Instance) GameManager::Instance->LoadMainMenuScene();
}

GameObject& BuildEndPopup(Transform& canvas, const std::string& name, const std::string& title, Color color) {
  ui::Image& panel = ui::CreatePanel(name, canvas, style::Backdrop, {900, 420});
  panel.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {900, 420}, {0, 60});
  ui::Text& label = ui::CreateText("Title", panel.transform(), title, 96, color, ui::TextAnchor::MiddleCenter, {860, 140});
  label.SetBold(true);
  label.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {860, 140}, {0, -110});
  ui::Button& back = ui::CreateButton("Back to the main menu", panel.transform(), "Back to the main menu", {640, 110},
                                      style::Olive);
  back.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {640, 110}, {0, 90});
  back.OnClick().AddListener([] { GoBackToTheMenu(); });
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

LevelTextboxUI& BuildBriefing(Transform& canvas) {
  // The whole screen takes the tap that turns the page.
  ui::Button& box = ui::CreateButton("Briefing", canvas, "", {1920, 1080}, Color(0, 0, 0, 0.55f));
  box.GetComponent<ui::RectTransform>()->Stretch();
  auto& textbox = box.gameObject().AddComponent<LevelTextboxUI>();
  ui::Image& panel = ui::CreatePanel("Page", box.transform(), style::Parchment, {1400, 420});
  panel.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {1400, 420}, {0, 40});
  ui::Text& title = ui::CreateText("Title", panel.transform(), "", 52, style::Ink, ui::TextAnchor::UpperLeft, {1300, 70});
  title.SetBold(true);
  title.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {1300, 70}, {0, -50});
  ui::Text& message = ui::CreateText("Message", panel.transform(), "", 40, style::Ink, ui::TextAnchor::UpperLeft, {1300, 260});
  message.SetWrap(true);
  message.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {1300, 260}, {0, -140});
  ui::Text& hint = ui::CreateText("Hint", panel.transform(), "Tap to continue", 30, style::Muted,
                                  ui::TextAnchor::MiddleRight, {600, 50});
  hint.GetComponent<ui::RectTransform>()->Place({1, 0}, {600, 50}, {-40, 40}, Vector2{1, 0});
  textbox.TitleLabel = &title;
  textbox.MessageLabel = &message;
  LevelTextboxUI* handler = &textbox;
  box.OnClick().AddListener([handler] { handler->OnClickTextboxCanvas(); });
  box.gameObject().SetActive(false);
  return textbox;
}

}  // namespace

LevelManagerUI& BuildLevelManagerUI() {
  GameObject& canvasObject = ui::CreateCanvas("LevelCanvas");
  Transform& canvas = canvasObject.transform();
  auto& levelUI = canvasObject.AddComponent<LevelManagerUI>();
  levelUI.UnitBarCanvas = canvasObject.GetComponent<ui::RectTransform>();

  ui::Image& bar = ui::CreateImage("UnitBar", canvas, {}, Color(0.08f, 0.09f, 0.10f, 0.55f), UnitBarSize);
  // Along the whole bottom edge, whatever the aspect.
  auto* barRect = bar.GetComponent<ui::RectTransform>();
  barRect->SetAnchors({0, 0}, {1, 0});
  barRect->SetPivot({0.5f, 0});
  barRect->SetSizeDelta({0, UnitBarSize.y});
  barRect->SetAnchoredPosition({0, 0});
  levelUI.UnitBar = barRect;

  ui::Text& money = ui::CreateText("Money", canvas, MoneyText(0), 56, style::Khaki, ui::TextAnchor::MiddleLeft, {500, 80});
  money.SetBold(true);
  money.SetShadow(Color(0, 0, 0, 0.6f), {3, -3});
  money.GetComponent<ui::RectTransform>()->Place({0, 1}, {500, 80}, {40, -30}, Vector2{0, 1});
  levelUI.MoneyLabel = &money;

  ui::Button& back = ui::CreateButton("Back to the main menu", canvas, "Menu", {220, 90}, style::Olive);
  back.GetComponent<ui::RectTransform>()->Place({1, 1}, {220, 90}, {-30, -25}, Vector2{1, 1});
  back.OnClick().AddListener([] { GoBackToTheMenu(); });

  levelUI.VictoryPopup = &BuildEndPopup(canvas, "VictoryPopup", "Victory", style::Khaki);
  levelUI.DefeatPopup = &BuildEndPopup(canvas, "DefeatPopup", "Defeat", style::Rust);
  levelUI.LevelTextbox = &BuildBriefing(canvas);
  return levelUI;
}

void LevelManagerUI::SetupUI() {
  LevelManager* level = LevelManager::Instance;
  if (!level) return;
  _onMoneyChanged = level->OnMoneyChanged.Subscribe([this](int before, int now) { _levelManager_OnMoneyChanged(before, now); });
  if (MoneyLabel) MoneyLabel->SetText(MoneyText(level->CurrentMoney()));
  // After the level manager's own handler, so progress is applied before the notice opens.
  if (auto* win = level->PlayerWinCollider())
    _onPlayerWin = win->TriggerEntered.Subscribe([this](GameObject&) { OnLevelEnded(VictoryPopup); });
  if (auto* lose = level->EnemyWinCollider())
    _onEnemyWin = lose->TriggerEntered.Subscribe([this](GameObject&) { OnLevelEnded(DefeatPopup); });
  auto* campaignLevel = level->CampaignLevelData();
  if (campaignLevel && campaignLevel->TextboxEnabled() && !SkipBriefing && !level->TestMode() && LevelTextbox)
    LevelTextbox->SetupUI(*campaignLevel);
}

void LevelManagerUI::_levelManager_OnMoneyChanged(int, int now) {
  if (MoneyLabel) MoneyLabel->SetText(MoneyText(now));
}

void LevelManagerUI::OnLevelEnded(GameObject* popup) {
  _onPlayerWin.Disconnect();
  _onEnemyWin.Disconnect();
  LevelManager* level = LevelManager::Instance;
  // The development skirmish keeps fighting whoever breaks through.
  if (!level || level->TestMode()) return;
  level->PauseGame();
  if (popup) popup->SetActive(true);
}

}  // namespace kw
