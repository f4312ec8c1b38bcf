/*
 * Checks template names from three sides: which names are well formed, which ones the game builds
 * itself, and whether everything a loaded catalog asks for can be instantiated. Content is loaded
 * first, since the catalog supplies the names; templates or placeholders are then registered, and
 * the object registry is asked for each name.
 */
#include "core/game_run.h"
#include "harness/fixtures_dir.h"
#include <gtest/gtest.h>

#include "battle/battle_templates.h"
#include "battle/game_content.h"
#include "battle/template_names.h"
#include "content/content_loader.h"
#include "../content/content_test_support.h"
#include "harness/game_harness.h"
#include "platform/core/game_object.h"
#include "platform/core/object_templates.h"

namespace kw {
namespace {

TEST(TemplateNamesTest, TheShippedContentLoadsWithEveryTemplateAtHand) {
  GameRun run;
  auto result = LoadGameContent();
  ASSERT_TRUE(result) << result.Error;
  RegisterBattleTemplates(*result.Catalog);
  for (const std::string& name : result.Catalog->TemplateNames()) EXPECT_TRUE(ObjectTemplates::Has(name)) << name;
  EXPECT_EQ(CheckBattleTemplates(*result.Catalog, "assets"), "");
  // The error names the file relative to the content folder's parent, so the message does not
  // depend on where the fixtures lie.
  EXPECT_EQ(LoadGameContent(FixturesDir() + "/content/none").Error, "none/units.json: file is missing");
}

TEST(TemplateNamesTest, NamesOutsideTheFamiliesAreRefused) {
  // The middle part of a unit name need not be a known one: "x2" passes, digit included.
  for (const char* good : {"unit/aldmark/rifleman", "unit/x2/camel_rider", "support/artillery_strike/naval",
                           "support/gas_attack/chlorine", "trench", "sandbox/armoured_train", "battlefield/mons"})
    EXPECT_TRUE(IsKnownTemplateName(good)) << good;
  // Near misses: misspelt kinds, empty or missing parts, capitals, a variant from the other
  // support family, and a battlefield with one part too many.
  for (const char* bad : {"unit/aldmark/rifelman", "unit/aldmark/hovercraft", "unit//rifleman", "unit/Aldmark/rifleman", "unit/aldmark",
                          "support/artillery/field", "support/gas_attack/", "support/artillery_strike/feild",
                          "support/gas_attack/naval", "sandbox/tree", "Trench", "",
                          "battlefield/", "battlefield/a/b"})
    EXPECT_FALSE(IsKnownTemplateName(bad)) << bad;
}

TEST(TemplateNamesTest, PlaceholdersFillTheGapsAndKeepRealFactories) {
  GameHarness harness;
  auto catalog = test::LoadFixtureContent();
  ASSERT_TRUE(catalog);
  bool realFactoryRan = false;
  // Registered before the placeholders, so the test can show that they leave an existing factory
  // alone.
  ObjectTemplates::Register("unit/a/rifleman", [&](GameObject&) { realFactoryRan = true; });

  // The registry is the process's: other tests may have filled some of these names already.
  int missing = 0;
  // A name counts as missing when it is neither registered nor built by the game. The count has to
  // be taken before the call below, which fills those gaps.
  for (const std::string& name : catalog->TemplateNames())
    missing += ObjectTemplates::Has(name) || IsBuiltTemplateName(name) ? 0 : 1;
  EXPECT_EQ(RegisterPlaceholderTemplates(*catalog), missing);
  for (const std::string& name : catalog->TemplateNames())
    EXPECT_TRUE(IsBuiltTemplateName(name) || ObjectTemplates::Has(name)) << name;
  // A second call finds no gaps left, so it adds nothing.
  EXPECT_EQ(RegisterPlaceholderTemplates(*catalog), 0);

  GameObject& wire = Instantiate("barbed_wire");
  EXPECT_EQ(wire.Name(), "barbed_wire");
  // Runs whichever factory now holds the name; had a placeholder replaced it, the flag would stay
  // false.
  Instantiate("unit/a/rifleman");
  EXPECT_TRUE(realFactoryRan);
}

TEST(TemplateNamesTest, TheNamesTheGameBuildsGetNoPlaceholder) {
  for (const char* built : {"trench", "barbed_wire", "mine", "explosive_barrel", "machinegun_nest", "armoured_train",
                            "battlefield/mons", "unit/aldmark/rifleman", "unit/x2/rifleman", "unit/aldmark/tank",
                            "unit/sarkan/camel_rider", "support/gas_attack/chlorine", "support/artillery_strike/naval"})
    EXPECT_TRUE(IsBuiltTemplateName(built)) << built;
  // The whole name decides, not its last part: "trench" is built, "sandbox/trench" is not.
  for (const char* later : {"sandbox/machinegun_nest", "sandbox/trench", "unit/aldmark/hovercraft"})
    EXPECT_FALSE(IsBuiltTemplateName(later)) << later;
}

}  // namespace
}  // namespace kw
