/*
 * Checks how a campaign turns a count of completed levels into progress: level numbers, the level
 * and chapter reached, hard mode wins and the unlocking of the next campaign. The fixture loads a
 * catalogue and flattens the first campaign's chapters into one list, so a test can name a level
 * by its index across chapters. Tests set LevelsCompleted directly and then ask the campaign.
 * Unlocking also needs the list of campaigns, because the next one is found by its place there.
 */
#include <gtest/gtest.h>

#include "content/campaign_data.h"
#include "content_test_support.h"

namespace kw {
namespace {

// The fixture's first campaign has chapters of 3 and 4 levels; it unlocks the next at 3.
class CampaignDataTest : public testing::Test {
 protected:
  void SetUp() override {
    catalog = test::LoadFixtureContent();
    ASSERT_TRUE(catalog);
    alpha = catalog->Campaigns()[0];
    beta = catalog->Campaigns()[1];
    gamma = catalog->Campaigns()[2];
    for (ChapterData* chapter : alpha->Chapters())
      for (CampaignLevelData* level : chapter->Levels()) levels.push_back(level);
    // Indexes 0 to 2 belong to the first chapter and 3 to 6 to the second. The tests below rely on
    // that split.
    ASSERT_EQ(levels.size(), 7u);
  }

  std::span<CampaignData* const> Campaigns() const { return catalog->Campaigns(); }

  std::unique_ptr<ContentCatalog> catalog;
  CampaignData* alpha = nullptr;
  CampaignData* beta = nullptr;
  CampaignData* gamma = nullptr;
  std::vector<CampaignLevelData*> levels;
};

TEST_F(CampaignDataTest, LevelsAreNumberedThroughTheChapters) {
  EXPECT_EQ(alpha->TotalLevelsInCampaign(), 7);
  EXPECT_EQ(alpha->GetLevelNumber(levels[3]), 4);
  EXPECT_EQ(alpha->GetLevelIndex(levels[3]), 3);
  EXPECT_EQ(alpha->GetLevelNumber(levels[0]), 1);
  EXPECT_EQ(alpha->GetLevelIndex(levels[6]), 6);
  EXPECT_EQ(alpha->GetChapterOfCampaignLevel(levels[2]), alpha->Chapters()[0]);
  EXPECT_EQ(alpha->GetChapterOfCampaignLevel(levels[3]), alpha->Chapters()[1]);
}

TEST_F(CampaignDataTest, ALevelOfAnotherCampaignCountsAsPastTheEnd) {
  CampaignLevelData* foreign = beta->Chapters()[0]->Levels()[0];
  // Number and index both come out as 7 here, though for a real level the number is the index plus
  // 1. An index of 7 is one past the last level, so callers must check it before using it.
  EXPECT_EQ(alpha->GetLevelNumber(foreign), 7);
  EXPECT_EQ(alpha->GetLevelIndex(foreign), 7);
  EXPECT_EQ(alpha->GetChapterOfCampaignLevel(foreign), alpha->Chapters()[1]);
  EXPECT_EQ(alpha->GetLevelNumber(nullptr), 7);
}

TEST_F(CampaignDataTest, ProgressPicksTheNextLevelAndItsChapter) {
  struct Case {
    int completed;
    int reachedIndex;
    int chapter;
    int lastUnlockedNumber;
  };
  // With 2 completed, the level reached is index 2, which is number 3 and still in the first
  // chapter; a third win moves on to the second chapter. With all 7 completed, the level reached
  // stays at the last, index 6, instead of running past the end.
  const Case cases[] = {{0, 0, 0, 1}, {2, 2, 0, 3}, {3, 3, 1, 4}, {6, 6, 1, 7}, {7, 6, 1, 7}};
  for (const Case& c : cases) {
    alpha->LevelsCompleted = c.completed;
    EXPECT_EQ(alpha->GetCampaignLevelReached(), levels[c.reachedIndex]) << c.completed;
    EXPECT_EQ(alpha->GetChapterReached(), alpha->Chapters()[c.chapter]) << c.completed;
    for (int n = 1; n <= 7; ++n)
      EXPECT_EQ(alpha->IsLevelUnlocked(levels[n - 1]), n <= c.lastUnlockedNumber) << c.completed << " " << n;
    EXPECT_EQ(alpha->CampaignCompleted(), c.completed == 7);
  }
}

TEST_F(CampaignDataTest, HardModeWinsAreKeptByIndex) {
  // The second argument lists zero-based level indexes, in no particular order. Levels 0 to 3 are
  // completed, but 1 and 2 are not in the list.
  alpha->Populate(4, {3, 0});
  EXPECT_EQ(alpha->LevelsCompleted, 4);
  EXPECT_TRUE(alpha->LevelCompletedOnHardMode(levels[3]));
  EXPECT_TRUE(alpha->LevelCompletedOnHardMode(levels[0]));
  EXPECT_FALSE(alpha->LevelCompletedOnHardMode(levels[1]));  // won in normal mode only
}

TEST_F(CampaignDataTest, EnoughProgressUnlocksTheNextCampaignWithItsOpeningTypes) {
  alpha->LevelsCompleted = 2;
  alpha->ShouldUnlockNextCampaign(Campaigns());
  EXPECT_FALSE(beta->Unlocked);

  alpha->LevelsCompleted = 3;
  alpha->ShouldUnlockNextCampaign(Campaigns());
  EXPECT_TRUE(beta->Unlocked);
  EXPECT_TRUE(beta->Units()[0]->Unlocked);            // unlocks at 0
  EXPECT_FALSE(beta->Units()[1]->Unlocked);           // unlocks at 1
  EXPECT_TRUE(beta->SupportAttacks()[0]->Unlocked);   // unlocks at 0

  // The next campaign's own progress decides what of it opens.
  beta->LevelsCompleted = 1;
  // The call is repeated on a campaign that is already open, and must still bring its units up to
  // date with that campaign's progress.
  alpha->ShouldUnlockNextCampaign(Campaigns());
  EXPECT_TRUE(beta->Units()[1]->Unlocked);
}

TEST_F(CampaignDataTest, NoUnlockIntoComingSoonOrPastTheLast) {
  beta->LevelsCompleted = 1;
  beta->ShouldUnlockNextCampaign(Campaigns());
  EXPECT_FALSE(gamma->Unlocked);

  gamma->LevelsCompleted = 1;
  gamma->ShouldUnlockNextCampaign(Campaigns());  // the last campaign: nothing follows
  // The first campaign is open from the start, so it alone may be unlocked after both calls.
  for (CampaignData* c : Campaigns()) EXPECT_EQ(c->Unlocked, c == alpha);

  // A list that does not hold the campaign changes nothing either.
  alpha->LevelsCompleted = 7;
  // The span starts at the second campaign and so leaves out the one being asked, which then has
  // no place from which to find a next.
  alpha->ShouldUnlockNextCampaign(std::span<CampaignData* const>(Campaigns().data() + 1, 2));
  EXPECT_FALSE(beta->Unlocked);
}

}  // namespace
}  // namespace kw
