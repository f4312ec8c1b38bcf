#include "battle/level_manager_ui.h"

#include <string>

#include "battle/level_manager.h"
#include "battle/level_textbox_ui.h"
#include "battle/lose_popup_ui.h"
#include "battle/pause_popup_ui.h"
#include "battle/win_popup_ui.h"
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
  LevelManagerUI* handler = &levelUI;
  back.OnClick().AddListener([handler] { handler->OnClickPause(); });

  levelUI.VictoryPopup = &BuildWinPopupUI(canvas).gameObject();
  levelUI.DefeatPopup = &BuildDefeatPopupUI(canvas).gameObject();
  levelUI.PauseMenu = &BuildPausePopupUI(canvas).gameObject();
  levelUI.LevelTextbox = &BuildLevelTextboxUI(canvas);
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

void LevelManagerUI::OnClickPause() {
  LevelManager* level = LevelManager::Instance;
  if (!level || !PauseMenu || !AcceptsOrders()) return;
  PauseMenu->SetActive(true);
  level->PauseGame();
}

bool LevelManagerUI::AcceptsOrders() const {
  if (_ended || (PauseMenu && PauseMenu->ActiveSelf())) return false;
  return !(LevelTextbox && LevelTextbox->gameObject().ActiveSelf());
}

void LevelManagerUI::_levelManager_OnMoneyChanged(int, int now) {
  if (MoneyLabel) MoneyLabel->SetText(MoneyText(now));
}

void LevelManagerUI::OnLevelEnded(GameObject* popup) {
  _onPlayerWin.Disconnect();
  _onEnemyWin.Disconnect();
  LevelManager* level = LevelManager::Instance;
  _ended = level && !level->TestMode();
  // The development skirmish keeps fighting whoever breaks through.
  if (!level || level->TestMode()) return;
  level->PauseGame();
  if (popup) popup->SetActive(true);
}

}  // namespace kw
