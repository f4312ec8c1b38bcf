// Buying upgrades: a level bought and saved, a purchase refused, a track at its top; the labels
// that show a track; the army list's names, badges and where it scrolls to.
#include "menus/army_menu_ui.h"
#include "menus/menu_test_support.h"
#include "menus/select_unit_button_ui.h"
#include "menus/unit_country_container_ui.h"
#include "menus/upgrade_menu_ui.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui/icons.h"

namespace kw::test {
namespace {

class UpgradeMenuTest : public MainMenuTest {
 protected:
  UpgradeMenuUI& Upgrade() { return *Navigator().UpgradeMenuUI(); }
  UnitData& Unit(size_t campaign, size_t i) { return *Campaign(campaign).Units()[i]; }
  const UpgradeMenuUI::UpgradeableStat& Track(int i) {
    const auto& v = Upgrade().GetView();
    return i == 0 ? v.damage : i == 1 ? v.health : v.accuracy;
  }
  void OpenArmyFromTitle() {
    ASSERT_TRUE(Click("Army"));
    h.Step(2);
    ASSERT_EQ(OpenMenuName(), "ArmyMenu");
  }
  const UnitSaveData& Saved(size_t campaign, size_t unit) {
    _saved = ReadSave();
    return _saved.Campaigns.at(campaign).Units.at(unit);
  }
  SaveData _saved;
};

TEST_F(UpgradeMenuTest, ALevelIsBoughtAndSavedARefusalChangesNothingAndTheTopSaysMax) {
  SaveData save;
  save.SpecialCurrencyAmount = 12;
  save.Campaigns.push_back({"Kingdom of Aldmark", 1, {}, {{"Rifleman", 0, 4, 0}}});
  WriteSave(save);
  OpenMainMenu();
  OpenArmyFromTitle();
  ASSERT_TRUE(Click("Unit Rifleman"));
  ASSERT_EQ(OpenMenuName(), "UpgradeMenu");
  UnitData& rifleman = Unit(0, 0);
  const int damagePrice = rifleman.DamageDB().Prices()[4];  // 16: more than 12
  const int healthPrice = rifleman.HealthDB().Prices()[0];  // 2

  // Damage costs more than the purse: red, not pressable, and a click does nothing.
  EXPECT_GT(damagePrice, 12);
  EXPECT_FALSE(Track(0).Button->Interactable());
  EXPECT_EQ(Track(0).Button->GetComponent<ui::Image>()->GetColor(), UpgradeMenuUI::CannotUpgradeColor);
  ASSERT_TRUE(Click("Upgrade"));  // the first track's button
  Upgrade().OnClickUpgrade(0);    // and asked directly, as a stray call would
  EXPECT_EQ(rifleman.DamageDB().CurrentUpgradeIndex, 4);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 12);

  // Health: bought, paid, shown and saved at once.
  ASSERT_TRUE(Track(1).Button->Interactable());
  Upgrade().OnClickUpgrade(1);
  EXPECT_EQ(rifleman.HealthDB().CurrentUpgradeIndex, 1);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 12 - healthPrice);
  EXPECT_EQ(Track(1).UpgradeBar->Sprite(), IconSprite(icons::UpgradeBar(1)));
  EXPECT_EQ(Saved(0, 0).HealthUpgradeIndex, 1);
  EXPECT_EQ(ReadSave().SpecialCurrencyAmount, 12 - healthPrice);

  // To the top: the last step leaves the track at MAX with the bare value.
  Game().SetSpecialCurrencyAmount(100);
  rifleman.DamageDB().CurrentUpgradeIndex = 4;
  Upgrade().SetUnitUI();
  Upgrade().OnClickUpgrade(0);
  EXPECT_EQ(rifleman.DamageDB().CurrentUpgradeIndex, UnitData::MaxUpgradeLevelIndex);
  EXPECT_FALSE(Track(0).Button->Interactable());
  EXPECT_EQ(Track(0).PriceLabel->GetText(), "MAX");
  EXPECT_EQ(Track(0).Button->GetComponent<ui::Image>()->GetColor(), UpgradeMenuUI::MaxUpgradeColor);
  EXPECT_FALSE(Track(0).SpecialCurrencyIcon->ActiveSelf());
  EXPECT_EQ(Track(0).AmountLabel->GetText(), UpgradeMenuUI::FormatNumber(rifleman.DamageDB().Values()[5]));
  EXPECT_EQ(Saved(0, 0).DamageUpgradeIndex, 5);
  Upgrade().OnClickUpgrade(0);
  EXPECT_EQ(rifleman.DamageDB().CurrentUpgradeIndex, 5);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 100 - damagePrice);
}

TEST_F(UpgradeMenuTest, SpendingTheLastMedalsTurnsTheOtherTracksRedAndHidesBadges) {
  SaveData save;
  save.SpecialCurrencyAmount = 2;
  save.Campaigns.push_back({"Kingdom of Aldmark", 1, {}, {}});
  WriteSave(save);
  OpenMainMenu();
  OpenArmyFromTitle();
  auto& group = *Navigator().ArmyMenuUI()->Groups().at(0);
  SelectUnitButtonUI& riflemanTile = *group.UnitButtons().at(0);
  EXPECT_TRUE(riflemanTile.ShowsUpgradeBadge());
  ASSERT_TRUE(Click("Unit Rifleman"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Track(i).Button->Interactable()) << i;
  Upgrade().OnClickUpgrade(2);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Track(i).Button->Interactable()) << i;
    EXPECT_EQ(Track(i).Button->GetComponent<ui::Image>()->GetColor(), UpgradeMenuUI::CannotUpgradeColor) << i;
  }
  ASSERT_TRUE(Click("Back"));
  h.Step(2);
  for (auto& tile : Navigator().ArmyMenuUI()->Groups().at(0)->UnitButtons()) EXPECT_FALSE(tile->ShowsUpgradeBadge());
}

TEST_F(UpgradeMenuTest, ALockedUnitOrAVehicleShowsWhatItLacks) {
  OpenMainMenu();
  OpenArmyFromTitle();
  UnitData& tank = Unit(0, 5);
  ASSERT_FALSE(tank.Unlocked);
  ASSERT_TRUE(Click("Unit " + tank.Name()));
  const auto& v = Upgrade().GetView();
  EXPECT_EQ(v.unlocksAtLevelLabel->GetText(), "Complete level " + std::to_string(tank.CompleteLevelToUnlock()) + " to unlock");
  EXPECT_FALSE(v.trenchBonusContainer->ActiveSelf());
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Track(i).Button->Interactable());
    EXPECT_TRUE(Track(i).LockedIcon->ActiveSelf());
    EXPECT_EQ(Track(i).PriceLabel->GetText(), "");
  }
  EXPECT_EQ(v.unitNameRT->AnchoredPosition().y, -12);
  ASSERT_TRUE(Click("Back"));
  ASSERT_TRUE(Click("Unit Rifleman"));
  EXPECT_TRUE(v.trenchBonusContainer->ActiveSelf());
  EXPECT_EQ(v.healthTrenchBonusLabel->GetText(), "Health +50%");
  EXPECT_EQ(v.rangeTrenchBonusLabel->GetText(), "Range +20%");
  EXPECT_EQ(v.rangeStatLabel->GetText(), "55");
  EXPECT_EQ(v.unitNameRT->AnchoredPosition().y, -22);
}

TEST(UpgradeLabels, TheStepToTheNextLevelRoundsHalvesToEven) {
  const std::vector<float> values = {25, 27.5f, 30, 33.5f, 37, 40};
  EXPECT_EQ(UpgradeMenuUI::AmountText(values, 0, true), "25 <color=#1A8900>+2");  // 2.5
  EXPECT_EQ(UpgradeMenuUI::AmountText(values, 1, true), "27.5 <color=#1A8900>+2");
  EXPECT_EQ(UpgradeMenuUI::AmountText(values, 2, true), "30 <color=#1A8900>+4");  // 3.5
  EXPECT_EQ(UpgradeMenuUI::AmountText(values, 4, true), "37 <color=#1A8900>+3");
  EXPECT_EQ(UpgradeMenuUI::AmountText(values, 5, true), "40");
  EXPECT_EQ(UpgradeMenuUI::AmountText(values, 2, false), "30");  // a locked unit
  EXPECT_EQ(UpgradeMenuUI::FormatNumber((1.2f - 1.0f) * 100.0f), "20");
}

// Every unit's name fits its tile's face at 720p, in at most two lines of at least 16 pixels:
// "Flamethrower" ran from rim to rim.
TEST_F(UpgradeMenuTest, EveryTileNameFitsInsideItsCardAt720p) {
  h.engine().System<RenderSystem>().SetDefaultOutputSize({1280, 720});
  OpenMainMenu();
  OpenArmyFromTitle();
  const float pixelsPerUnit = 720.0f / 1080;
  int tiles = 0;
  for (const auto& group : Navigator().ArmyMenuUI()->Groups()) {
    for (const auto& tile : group->UnitButtons()) {
      ++tiles;
      auto* label = tile->gameObject().GetComponentInChildren<ui::Text>();
      ASSERT_NE(label, nullptr);
      SCOPED_TRACE(tile->Unit()->Name() + " as \"" + label->GetText() + "\"");
      EXPECT_GE(label->FontSize() * pixelsPerUnit, 16.0f);
      const Vector2 used = label->PreferredSize();
      EXPECT_LE(used.y, label->rectTransform().GetRect().height);
      // Centred in its box, the text keeps 6 units clear of the card's rim: the tile's art
      // insets its face 3 units on the left and 7 on the right (its shadow).
      Vector2 tileCorners[4], boxCorners[4];
      tile->GetComponent<ui::RectTransform>()->GetWorldCorners(tileCorners);
      label->rectTransform().GetWorldCorners(boxCorners);
      const float unit = (tileCorners[2].x - tileCorners[0].x) / SelectUnitButtonUI::Width;
      const float middle = (boxCorners[0].x + boxCorners[2].x) / 2;
      EXPECT_GE((middle - used.x * unit / 2 - tileCorners[0].x) / unit, 3 + 6.0f);
      EXPECT_LE((middle + used.x * unit / 2 - tileCorners[0].x) / unit, SelectUnitButtonUI::Width - 7 - 6.0f);
    }
  }
  EXPECT_GT(tiles, 10);
}

// With ten units a letter and a line of 100: a too-wide word breaks after its own hyphens, its
// parts kept together while they fit, else with a hyphen added between a vowel and a consonant.
TEST(TileNames, AWordTooWideForALineBreaksAfterItsHyphensElseAtAJoint) {
  const auto widthOf = [](const std::string& s) { return 10.0f * static_cast<float>(s.size()); };
  const std::pair<const char*, const char*> cases[] = {
      {"Rifleman", "Rifleman"},
      {"Field Gun Crew", "Field Gun Crew"},  // whole words: the label wraps between them
      {"Machine-Gunner", "Machine-\nGunner"},
      {"Ostvald Machine-Gunner", "Ostvald Machine-\nGunner"},
      {"Anti-Air-Gun", "Anti-Air-\nGun"},
      {"Flamethrower", "Flame-\nthrower"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(SelectUnitButtonUI::TileName(name, widthOf, 100), shown) << name;
}

TEST_F(UpgradeMenuTest, FromACampaignsLevelsTheArmyScrollsToItFromTheTitleItStartsAtTheTop) {
  const SaveData save = EveryPlayableCampaignWon();
  WriteSave(save);
  OpenMainMenu();
  const CampaignData& last = Campaign(save.Campaigns.size() - 1);
  ASSERT_TRUE(last.Unlocked);
  ASSERT_TRUE(Click("Campaign"));
  ASSERT_TRUE(Click("Campaign " + last.Name()));
  ASSERT_TRUE(Click("Army"));
  h.Step(2);
  ui::ScrollRect& scroll = *Navigator().ArmyMenuUI()->Scroll();
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);  // the last group, at the bottom end
  ASSERT_TRUE(Click("Back"));
  EXPECT_EQ(OpenMenuName(), "LevelSelectionMenu");
  ASSERT_TRUE(Click("Back"));
  ASSERT_TRUE(Click("Back"));
  OpenArmyFromTitle();
  EXPECT_FLOAT_EQ(Navigator().ArmyMenuUI()->Scroll()->VerticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace kw::test
