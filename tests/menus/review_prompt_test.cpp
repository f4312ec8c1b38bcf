// The review prompt in the game: prepared by the fifth first-campaign win's flag, shown in the
// game's own dialog on the next return to the menus, once; its rate button opens the game's page
// as every link does, and says so when nothing took it.
#include "menus/menu_test_support.h"
#include "menus/policy_links.h"
#include "menus/review_dialog.h"
#include "platform/device/device_services.h"
#include "platform/ui/text.h"
#include "services/in_app_review_manager.h"

namespace kw::test {
namespace {

struct Browser : DeviceServices {
  explicit Browser(bool opens) : opens(opens) {}
  std::string Platform() const override { return "Linux"; }
  int SystemMemoryMB() const override { return 8000; }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return opens;
  }
  bool opens;
  std::vector<std::string> opened;
};

class ReviewPromptTest : public MainMenuTest {
 protected:
  void TearDown() override { DeviceServices::Install(nullptr); }
  Browser& InstallBrowser(bool opens) {
    auto owned = std::make_unique<Browser>(opens);
    Browser& browser = *owned;
    DeviceServices::Install(std::move(owned));
    return browser;
  }
  // Back from a won level of the first campaign.
  void ReturnFromAWin() {
    Game().SelectedCampaign = &Campaign(0);
    Game().SelectedLevel = Campaign(0).Chapters()[0]->Levels()[0];
    Game().WonCampaignLevel = true;
    ReturnToMainMenu();
    h.Step(3);
  }
  std::string Caption() {
    ReviewDialog* dialog = ReviewDialog::Open();
    return dialog ? dialog->transform().Find("ReviewPanel")->Find("Caption")->gameObject().GetComponent<ui::Text>()->GetText() : "";
  }
};

TEST_F(ReviewPromptTest, APreparedPromptShowsOnTheNextReturnOnlyAndRateOpensTheGamesPage) {
  Browser& browser = InstallBrowser(true);
  OpenMainMenu();
  ReturnFromAWin();
  EXPECT_EQ(ReviewDialog::Open(), nullptr) << "nothing prepared";

  InAppReviewManager::Instance->StartRequestReviewFlow();
  h.Step(2);
  ASSERT_EQ(PlayerPrefs::GetInt(InAppReviewManager::ShouldPromptUserForReviewKey), 1);
  ReturnFromAWin();
  ASSERT_NE(ReviewDialog::Open(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt(InAppReviewManager::ShouldPromptUserForReviewKey), 0);
  EXPECT_EQ(OpenMenuName(), "LevelSelectionMenu") << "over the menu the return opened";

  ASSERT_TRUE(Click("Rate"));
  EXPECT_EQ(browser.opened, (std::vector<std::string>{ProjectPageLink}));
  EXPECT_EQ(ReviewDialog::Open(), nullptr);
  h.Step(2);
  EXPECT_FALSE(InAppReviewManager::Instance->HasPreparedPrompt());

  ReturnFromAWin();
  EXPECT_EQ(ReviewDialog::Open(), nullptr) << "shown once";
}

TEST_F(ReviewPromptTest, WithoutABrowserTheDialogNamesThePageAndEscapeIsNotNow) {
  InstallBrowser(false);
  OpenMainMenu();
  InAppReviewManager::Instance->StartRequestReviewFlow();
  h.Step(2);
  ReturnFromAWin();
  ASSERT_NE(ReviewDialog::Open(), nullptr);
  ASSERT_TRUE(Click("Rate"));
  ASSERT_NE(ReviewDialog::Open(), nullptr) << "left open, so the address can be read";
  EXPECT_NE(Caption().find(ProjectPageLink), std::string::npos) << Caption();
  PressEscape();
  EXPECT_EQ(ReviewDialog::Open(), nullptr);
  EXPECT_EQ(OpenMenuName(), "LevelSelectionMenu") << "Escape closed the prompt only";
}

}  // namespace
}  // namespace kw
