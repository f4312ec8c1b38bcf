/*
 * Checks that broken content and impossible level requests are refused with an exact message. The
 * first two tests read the source tree's assets into memory, change one template name and load the
 * altered set, so the files on disk stay as they are. A wrong name can be stopped at two stages:
 * by the loader, through IsKnownTemplateName, or after a successful load by CheckBattleTemplates.
 * The last test leaves the content whole and gives ParseLevelLaunch texts it must refuse, then two
 * it must accept.
 */
#include <gtest/gtest.h>
#include "core/game_run.h"
#include "content/assets_location.h"

#include <nlohmann/json.hpp>

#include "battle/battle_templates.h"
#include "battle/game_content.h"
#include "battle/template_names.h"
#include "content/content_loader.h"
#include "harness/game_harness.h"
#include "scenes/level_launch.h"

namespace kw {
namespace {

TEST(BadContentTest, ARiflemanOfACountryWithoutArtStopsTheStartUpNamingTheUnit) {
  GameHarness h;
  ContentLoader::Files files = ContentLoader::ReadDirectory(SourceTreeAssetsDir());
  auto units = nlohmann::json::parse(files.at("units.json"));
  // Only the country is wrong here. The name still passes IsKnownTemplateName, so the load below
  // succeeds and the complaint has to come from CheckBattleTemplates.
  units["units"][3]["template"] = "unit/nowhere/rifleman";
  files["units.json"] = units.dump();
  auto loaded = ContentLoader::Load(files, IsKnownTemplateName);
  ASSERT_TRUE(loaded) << loaded.Error;
  RegisterBattleTemplates(*loaded.Catalog);
  EXPECT_EQ(CheckBattleTemplates(*loaded.Catalog, "assets"),
            "assets/units.json: /units/3/template: no unit art for \"nowhere\"");
}

// A kind or variant the game has no row for must not start up as some other one.
TEST(BadContentTest, AMisspeltKindOrVariantStopsTheLoadNamingTheFileAndPath) {
  // The list and index choose the entry to spoil and come back in the expected path: "units" and 3
  // give /units/3/template.
  const struct {
    const char *file, *list;
    int index;
    const char *name, *line;
  } cases[] = {
      {"units.json", "units", 3, "unit/aldmark/rifelman",
       "assets/units.json: /units/3/template: unknown template \"unit/aldmark/rifelman\""},
      // A kind no controller fights for.
      {"units.json", "units", 3, "unit/aldmark/hovercraft",
       "assets/units.json: /units/3/template: unknown template \"unit/aldmark/hovercraft\""},
      {"support_attacks.json", "supportAttacks", 0, "support/artillery_strike/feild",
       "assets/support_attacks.json: /supportAttacks/0/template: unknown template \"support/artillery_strike/feild\""},
      {"support_attacks.json", "supportAttacks", 1, "support/gas_attack/chlorin",
       "assets/support_attacks.json: /supportAttacks/1/template: unknown template \"support/gas_attack/chlorin\""},
      {"support_attacks.json", "supportAttacks", 1, "support/gas_attack/field",
       "assets/support_attacks.json: /supportAttacks/1/template: unknown template \"support/gas_attack/field\""},
  };
  for (const auto& c : cases) {
    // Read afresh for each case, so one row's misspelling cannot carry over into the next and be
    // reported in its place.
    ContentLoader::Files files = ContentLoader::ReadDirectory(SourceTreeAssetsDir());
    auto doc = nlohmann::json::parse(files.at(c.file));
    doc[c.list][c.index]["template"] = c.name;
    files[c.file] = doc.dump();
    auto loaded = ContentLoader::Load(files, IsKnownTemplateName);
    EXPECT_FALSE(loaded) << c.name;
    EXPECT_EQ(loaded.Error, c.line);
  }
}

TEST(BadContentTest, TheLevelFlagRefusesWhatTheContentDoesNotHold) {
  GameRun run;
  auto loaded = LoadGameContent();
  ASSERT_TRUE(loaded) << loaded.Error;
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"nowhere:1", "--level: no campaign \"nowhere\""},
      {"liria:1", "--level: campaign \"liria\" is coming soon and cannot be played yet"},
      {"aldmark:0", "--level: campaign \"aldmark\" has levels 1 to 12, not 0"},
      {"aldmark:13", "--level: campaign \"aldmark\" has levels 1 to 12, not 13"},
      {"aldmark:two", "--level: \"two\" is not a level number"},
      {"aldmark", "--level expects CAMPAIGN:N or CAMPAIGN:N:hard, got \"aldmark\""},
      {"aldmark:1:easy", "--level: the third part may only be \"hard\", got \"easy\""},
      {"sandbox:0", "--level: \"0\" is not a sandbox slot number (1 and up)"},
  };
  for (const Case& c : cases) {
    LevelLaunchRequest request;
    std::string error;
    EXPECT_FALSE(ParseLevelLaunch(*loaded.Catalog, c.text, request, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
  // One request serves both accepted texts, so the null level expected at the end also shows that
  // the sandbox parse leaves nothing of the campaign level behind.
  LevelLaunchRequest request;
  std::string error;
  ASSERT_TRUE(ParseLevelLaunch(*loaded.Catalog, "aldmark:12:hard", request, error)) << error;
  EXPECT_EQ(request.number, 12);
  EXPECT_TRUE(request.hard);
  // The lookup is checked both ways: number 12 to its level, and that level back to 12.
  EXPECT_EQ(request.level, CampaignLevelByNumber(*request.campaign, 12));
  EXPECT_EQ(request.campaign->GetLevelNumber(request.level), 12);
  ASSERT_TRUE(ParseLevelLaunch(*loaded.Catalog, "sandbox:12", request, error)) << error;
  // Slots are counted from 1 in the text and from 0 in the request, so "sandbox:12" becomes 11.
  EXPECT_EQ(request.sandboxSlot, 11);
  EXPECT_EQ(request.level, nullptr);
}

}  // namespace
}  // namespace kw
