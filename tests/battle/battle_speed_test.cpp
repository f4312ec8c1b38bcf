// The speed button beside pause: it cycles 1x, 2x, 4x, shows the speed and keeps the choice;
// a battle under a pop-up runs at 1x.
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/battle_speed.h"
#include "battle/battle_speed_button_ui.h"
#include "battle/level_manager_ui.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace kw::test {
namespace {

class BattleSpeedTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    BattleSpeed::Forget();
    OpenLevel("aldmark:1");
    button = FindObjectOfType<BattleSpeedButtonUI>();
    ASSERT_NE(button, nullptr);
  }
  void TearDown() override { BattleSpeed::Forget(); }

  std::string Shown() const { return button->Label->GetText(); }

  BattleSpeedButtonUI* button = nullptr;
};

TEST_F(BattleSpeedTest, TheButtonCyclesTheSpeedShowsItAndKeepsIt) {
  EXPECT_EQ(Shown(), "1\u00D7");
  const char* shown[] = {"2\u00D7", "4\u00D7", "1\u00D7"};
  const int stored[] = {2, 4, 1};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Tap(*button->GetComponent<ui::Button>()));
    EXPECT_EQ(Shown(), shown[i]);
    EXPECT_EQ(PlayerPrefs::GetInt(BattleSpeed::PreferenceKey), stored[i]);
    EXPECT_EQ(BattleSpeed::SpeedNow(), stored[i]);
  }
  ASSERT_TRUE(Tap(*button->GetComponent<ui::Button>()));
  // The next battle, or the next start of the game, begins at the speed chosen.
  BattleSpeed::Forget();
  EXPECT_EQ(BattleSpeed::Current(), 2);
}

TEST_F(BattleSpeedTest, ABattleUnderThePausePopupRunsAtOneTimes) {
  BattleSpeed::Set(4);
  LevelUI().OnClickPause();
  h.Step();
  ASSERT_TRUE(LevelUI().PauseMenu->ActiveSelf());
  EXPECT_EQ(BattleSpeed::SpeedNow(), 1);
  EXPECT_EQ(Shown(), "4\u00D7") << "the choice stands for when the battle goes on";
}

}  // namespace
}  // namespace kw::test
