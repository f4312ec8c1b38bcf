// What the player is told when the save file cannot be read or written.
#include <fstream>

#include "core/game_manager.h"
#include "menus/menu_test_support.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"
#include "util/toast_ui.h"

namespace kw::test {
namespace {

// Damages, omits or blocks the save file in the data folder and checks which notice the player
// gets. Loading trouble is reported by a notice on the title screen and failed saving by a
// separate toast. Both are found by object name, and their running state is compared before and
// after the event.
class SaveNoticeTest : public MainMenuTest {
 protected:
  // Idle toasts must be found too, as the tests check that they are not running. An unknown name
  // gives null, so callers assert the pointer first.
  ToastUI* Toast(const std::string& name) {
    for (ToastUI* toast : FindObjectsOfType<ToastUI>(true))
      if (toast->gameObject().Name() == name) return toast;
    return nullptr;
  }
  std::string TextOf(ToastUI& toast) { return toast.gameObject().GetComponentInChildren<ui::Text>(true)->GetText(); }
};

TEST_F(SaveNoticeTest, AnUnreadableSaveIsToldOnTheTitleOnceAndKeptAtOnce) {
  // JSON cut off in the middle of an object. The temporary stream closes at the end of the
  // statement, so the text is on disk before the menu opens.
  std::ofstream(h.DataDir() / SaveManager::SaveKey) << R"({"Campaigns": [{"LevelsCompleted": 3, )";
  OpenMainMenu();
  ToastUI* notice = Toast("LoadFailureNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->IsRunning());
  EXPECT_EQ(TextOf(*notice), "Your progress could not be read. The file was kept as KestrowanSave.broken.");
  EXPECT_TRUE(std::filesystem::exists(h.DataDir() / "KestrowanSave.broken"));

  ReturnToMainMenu();
  // Looked up again after the return to the menu, as the earlier pointer may belong to a toast
  // that is gone.
  ASSERT_NE(Toast("LoadFailureNotice"), nullptr);
  EXPECT_FALSE(Toast("LoadFailureNotice")->IsRunning());
}

// When the preferences went with the save, the terms prompt comes first: the notice waits for it.
TEST_F(SaveNoticeTest, TheNoticeWaitsForTheTermsPromptToGo) {
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 0);
  std::ofstream(h.DataDir() / SaveManager::SaveKey) << "{broken";
  OpenMainMenu();
  ToastUI* notice = Toast("LoadFailureNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->IsRunning());
  // A long wait with the prompt still up: the notice must not use up its time unseen, and has to
  // start only after the acceptance.
  h.RunFor(8);
  GameManager::Instance->OnClickTermsOfServiceAccept();
  h.Step();
  EXPECT_TRUE(notice->IsRunning());
}

TEST_F(SaveNoticeTest, AGoodOrMissingSaveShowsNoNotice) {
  OpenMainMenu();
  ASSERT_NE(Toast("LoadFailureNotice"), nullptr);
  EXPECT_FALSE(Toast("LoadFailureNotice")->IsRunning());
}

TEST_F(SaveNoticeTest, ASaveThatFailsIsToldByAToast) {
  OpenMainMenu();
  ToastUI* toast = Toast("SaveFailedToast");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(TextOf(*toast), "Progress could not be saved");
  EXPECT_FALSE(toast->IsRunning());
  // A folder with something in it now sits at the save file's own path, so no file can be written
  // or moved there and Save() has to fail.
  std::filesystem::create_directories(h.DataDir() / SaveManager::SaveKey / "in-the-way");
  EXPECT_FALSE(SaveManager::Instance->Save());
  EXPECT_TRUE(toast->IsRunning());
}

}  // namespace
}  // namespace kw::test
