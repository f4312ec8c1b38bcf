#include <gtest/gtest.h>
#include "core/game_run.h"
#include "content/assets_location.h"

#include <nlohmann/json.hpp>

#include "battle/battle_templates.h"
#include "content/content_loader.h"
#include "content/game_content.h"
#include "content/template_names.h"
#include "harness/game_harness.h"
#include "scenes/level_launch.h"

namespace kw {
namespace {

TEST(BadContentTest, ARiflemanOfACountryWithoutArtStopsTheStartUpNamingTheUnit) {
  GameHarness h;
  ContentLoader::Files files = ContentLoader::ReadDirectory(SourceTreeAssetsDir());
  auto units = nlohmann::json::parse(files.at("units.json"));
  units["units"][3]["template"] = "unit/nowhere/rifleman";
  files["units.json"] = units.dump();
  auto loaded = ContentLoader::Load(files, IsKnownTemplateName);
  ASSERT_TRUE(loaded) << loaded.Error;
  RegisterBattleTemplates(*loaded.Catalog);
  EXPECT_EQ(CheckBattleTemplates(*loaded.Catalog, "assets"),
            "assets/units.json: /units/3/template: no soldier art for \"nowhere\"");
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
      {"aldmark:0", "--level: campaign \"aldmark\" has levels 1 to 8, not 0"},
      {"aldmark:9", "--level: campaign \"aldmark\" has levels 1 to 8, not 9"},
      {"aldmark:two", "--level: \"two\" is not a level number"},
      {"aldmark", "--level expects CAMPAIGN:N or CAMPAIGN:N:hard, got \"aldmark\""},
      {"aldmark:1:easy", "--level: the third part may only be \"hard\", got \"easy\""},
  };
  for (const Case& c : cases) {
    LevelLaunchRequest request;
    std::string error;
    EXPECT_FALSE(ParseLevelLaunch(*loaded.Catalog, c.text, request, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
  LevelLaunchRequest request;
  std::string error;
  ASSERT_TRUE(ParseLevelLaunch(*loaded.Catalog, "aldmark:8:hard", request, error)) << error;
  EXPECT_EQ(request.number, 8);
  EXPECT_TRUE(request.hard);
  EXPECT_EQ(request.level, CampaignLevelByNumber(*request.campaign, 8));
  EXPECT_EQ(request.campaign->GetLevelNumber(request.level), 8);
}

}  // namespace
}  // namespace kw
