/*
 * Feeds a small fixture of JSON files to ContentLoader and checks both the catalog a good set
 * yields and the one-line error a broken set gives. The fixture is a map from file name to JSON
 * text; a test takes a fresh copy, damages it and calls Load. Most faults are rows of a table,
 * which Patched applies one at a time. Load answers with a single error, so a row has to trip its
 * own rule before any other. The remaining tests read the loaded catalog, or damage files in ways
 * a single JSON pointer cannot express.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/campaign_data.h"
#include "content/content_loader.h"
#include "content_test_support.h"

namespace kw {
namespace {

using nlohmann::json;

// One hand-broken variant of the fixture and the line the loader must answer with.
struct BrokenCase {
  // Key into the fixture map, relative to the content folder. It has no "assets/" in front,
  // although the error text does.
  const char* file;
  // JSON Pointer to the spot to change, with array positions counted from 0. To remove something,
  // the spot must exist in the fixture; to add a field, only its parent has to.
  const char* pointer;
  // Replaces (or adds) the value at the pointer; a discarded value removes it.
  json value;
  // The whole expected text, compared exactly. It can name another file than the patched one,
  // because a rule that spans files is reported where the reference stands: raising a unit's
  // completeLevelToUnlock to 9 in units.json is reported against the campaign that lists the unit.
  const char* error;
};

// Builds a complete set of files in which just one spot of one file differs from the fixture. Each
// call starts from a new copy, so rows cannot affect each other.
ContentLoader::Files Patched(const BrokenCase& c) {
  auto files = test::FixtureContentFiles();
  json doc = json::parse(files.at(c.file));
  json::json_pointer ptr(c.pointer);
  if (c.value.is_discarded()) {
    // A JSON pointer can reach a value but not erase it, so the erasing is done on its parent. The
    // checked at() throws if the parent is absent, which exposes a row whose pointer no longer
    // fits the fixture.
    json& parent = doc.at(ptr.parent_pointer());
    // Arrays erase by position and objects by key, so the last token is turned into a number only
    // for an array. For "/level/waves/0/units/4" that is index 4, leaving 4 of the 5 slots; for
    // "/units/2/name" the key "name" goes.
    if (parent.is_array()) parent.erase(std::stoul(ptr.back()));
    else parent.erase(ptr.back());
  } else {
    // Indexing by pointer creates a missing object member instead of failing. The unknown-field
    // row relies on this: "/units/0/levelprice" is added beside the correctly spelled levelPrice.
    doc[ptr] = c.value;
  }
  files[c.file] = doc.dump(2);
  return files;
}

// Marks a row that deletes its spot. A JSON null could not serve, since null is a real content
// value: one row sets a wave's unit to null and expects the complaint that the waves name no unit.
const json Removed = json::value_t::discarded;

class ContentLoaderBrokenTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(ContentLoaderBrokenTest, StopsWithOneLineNamingFileAndPath) {
  const BrokenCase& c = GetParam();
  // AnyTemplate keeps template names out of the result, so the error comes from the content rule
  // that the row breaks.
  auto result = ContentLoader::Load(Patched(c), ContentLoader::AnyTemplate);
  EXPECT_FALSE(result);
  // Equality rather than a search for part of the text also pins the file label, the pointer and
  // the wording, so changing a message in the loader means changing its row here.
  EXPECT_EQ(result.Error, c.error);
  EXPECT_EQ(result.Error.find('\n'), std::string::npos);
}

// Several rows sit just past a limit. 16 men x 100 is 1600, above the 1500 cap; 1000 + 501 is
// 1501, with the 9000 of the null unit left out. An emplacement 1.6 wide at x = 13.5 reaches 14.3,
// past the edge at 14, and at 8.5 it starts at 7.7 and covers the trench at 8. The train, 6.4 wide
// at -3.5, ends at -0.3 and is still refused for the trench at 0, so room around the trench's
// centre counts too.
INSTANTIATE_TEST_SUITE_P(
    ContentLoader, ContentLoaderBrokenTest,
    testing::Values(
        BrokenCase{"units.json", "/units/0/upgrades/health/values", json::array({1, 2, 3, 4, 5}),
                   "assets/units.json: /units/0/upgrades/health/values: expected 6 values, got 5"},
        BrokenCase{"units.json", "/units/1/upgrades/accuracy/prices", json::array({1, 2, 3, 4, 5, 6}),
                   "assets/units.json: /units/1/upgrades/accuracy/prices: expected 5 prices, got 6"},
        BrokenCase{"units.json", "/units/0/upgrades/accuracy/values/2", 120,
                   "assets/units.json: /units/0/upgrades/accuracy/values/2: expected a value in 0..100, got 120"},
        BrokenCase{"units.json", "/units/2/name", Removed, "assets/units.json: /units/2: missing field \"name\""},
        BrokenCase{"units.json", "/units/0/levelprice", 5, "assets/units.json: /units/0/levelprice: unknown field"},
        BrokenCase{"units.json", "/units/0/levelPrice", "50",
                   "assets/units.json: /units/0/levelPrice: expected an integer, got string"},
        BrokenCase{"units.json", "/units/4/id", "a_rifleman",
                   "assets/units.json: /units/4/id: duplicate unit id \"a_rifleman\""},
        BrokenCase{"units.json", "/units/0/kind", "horse",
                   "assets/units.json: /units/0/kind: unknown unit kind \"horse\" (expected one of soldier, vehicle)"},
        BrokenCase{"units.json", "/units/0/trench", Removed, "assets/units.json: /units/0: missing field \"trench\""},
        BrokenCase{"units.json", "/units/2/completeLevelToUnlock", 9,
                   "assets/campaigns.json: /campaigns/0/units/2: unit \"a_tank\" unlocks after 9 levels but the "
                   "campaign has 7"},
        BrokenCase{"support_attacks.json", "/supportAttacks/0/levelPrice", -5,
                   "assets/support_attacks.json: /supportAttacks/0/levelPrice: expected a value in 0..1000000, got -5"},
        BrokenCase{"campaigns.json", "/campaigns/0/units/1", "nobody",
                   "assets/campaigns.json: /campaigns/0/units/1: unknown unit \"nobody\""},
        BrokenCase{"campaigns.json", "/campaigns/1/chapters/0", "alpha_1",
                   "assets/campaigns.json: /campaigns/1/chapters/0: chapter \"alpha_1\" already belongs to a campaign"},
        BrokenCase{"campaigns.json", "/campaigns/0/unlocked", false,
                   "assets/campaigns.json: /campaigns/0: the first campaign must be unlocked"},
        BrokenCase{"campaigns.json", "/campaigns/2/unlocked", true,
                   "assets/campaigns.json: /campaigns/2: a coming-soon campaign cannot be unlocked"},
        BrokenCase{"campaigns.json", "/campaigns/0/completeLevelToUnlockNextCampaign", 8,
                   "assets/campaigns.json: /campaigns/0/completeLevelToUnlockNextCampaign: the next campaign unlocks "
                   "after 8 levels but the campaign has 7"},
        BrokenCase{"campaigns.json", "/campaigns/1/chapters", json::array(),
                   "assets/campaigns.json: /campaigns/1/chapters: a campaign needs at least one chapter"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/0/waves/0/units/0/unit", "ghost",
                   "assets/chapters/alpha.json: /chapters/0/levels/0/waves/0/units/0/unit: unknown unit \"ghost\""},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/1/battlefield", "nowhere",
                   "assets/chapters/alpha.json: /chapters/0/levels/1/battlefield: unknown battlefield \"nowhere\""},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/1/name", Removed,
                   "assets/chapters/alpha.json: /chapters/0/levels/1: missing field \"name\""},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/0/enemyLevel", 6,
                   "assets/chapters/alpha.json: /chapters/0/levels/0/enemyLevel: expected a value in 0..5, got 6"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/0/weather", "Sunny",
                   "assets/chapters/alpha.json: /chapters/0/levels/0/weather: unknown weather \"Sunny\" (expected one "
                   "of Cloudy, Night, Fog, Rain, Thunderstorm, Snow, Snowstorm, Sandstorm)"},
        BrokenCase{"chapters/alpha.json", "/chapters/1/levels", json::array(),
                   "assets/chapters/alpha.json: /chapters/1/levels: a chapter needs at least one level"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/0/enemySupportAttacksEnabled", true,
                   "assets/chapters/alpha.json: /chapters/0/levels/0: enemySupportAttacksEnabled needs at least one "
                   "of enemySupportAttacks"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/1/waves", json::array(),
                   "assets/chapters/alpha.json: /chapters/0/levels/1/waves: a level needs at least one wave"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/1/waves/0/units/0/unit", nullptr,
                   "assets/chapters/alpha.json: /chapters/0/levels/1/waves: the waves name no unit"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/1/waves/0",
                   json::parse(R"({"spawnRate": 0, "timeBeforeNextWave": 0, "units": [{"unit": "e_rifleman", "amount": 2}]})"),
                   "assets/chapters/alpha.json: /chapters/0/levels/1/waves: every spawnRate and timeBeforeNextWave of "
                   "the waves is 0"},
        BrokenCase{"sandbox.json", "/level/waves/0",
                   json::parse(R"({"spawnRate": 0, "timeBeforeNextWave": 0, "units": [{"unit": null, "amount": 1},
                     {"unit": null, "amount": 1}, {"unit": null, "amount": 1}, {"unit": null, "amount": 1},
                     {"unit": null, "amount": 1}]})"),
                   "assets/sandbox.json: /level/waves: every spawnRate and timeBeforeNextWave of the waves is 0"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/1/waves/0/units/0/amount", 1501,
                   "assets/chapters/alpha.json: /chapters/0/levels/1/waves/0: the wave can field 1501 men (amount x "
                   "the hard-mode multiplier), more than the 1500 a side is built for"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/1/waves/0/units",
                   json::parse(R"([{"unit": "e_rifleman", "amount": 1000}, {"unit": null, "amount": 9000},
                                   {"unit": "e_rifleman", "amount": 501}])"),
                   "assets/chapters/alpha.json: /chapters/0/levels/1/waves/0: the wave can field 1501 men (amount x "
                   "the hard-mode multiplier), more than the 1500 a side is built for"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/1",
                   json::parse(R"({"name": "Alpha Two", "battlefield": "field_a", "weather": "Cloudy", "startMoney": 300,
                                   "moneyIncrease": 12, "aiDifficulty": "Balanced", "enemyLevel": 0,
                                   "timeBeforeFirstWave": 0, "firstTimeReward": 6,
                                   "waves": [{"spawnRate": 2, "timeBeforeNextWave": 10,
                                              "units": [{"unit": "e_rifleman", "amount": 16}]},
                                             {"spawnRate": 0, "timeBeforeNextWave": 1,
                                              "units": [{"unit": "e_rifleman", "amount": 10000}]}],
                                   "hardMode": {"firstTimeReward": 12, "enemyLevel": 2, "spawnAmountMultiplier": 100}})"),
                   "assets/chapters/alpha.json: /chapters/0/levels/1/waves/0: the wave can field 1600 men (amount x "
                   "the hard-mode multiplier), more than the 1500 a side is built for"},
        BrokenCase{"sandbox.json", "/level/waves/0/units/0", json::parse(R"({"unit": "e_rifleman", "amount": 1501})"),
                   "assets/sandbox.json: /level/waves/0: the wave can field 1501 men (amount x the hard-mode "
                   "multiplier), more than the 1500 a side is built for"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/1/waves",
                   json::parse(R"([{"spawnRate": 2, "timeBeforeNextWave": 10, "units": [{"unit": "e_rifleman", "amount": 3}]},
                                   {"spawnRate": 2, "timeBeforeNextWave": 10, "units": []}])"),
                   "assets/chapters/alpha.json: /chapters/0/levels/1/waves/1: the wave sends nobody (no unit with an "
                   "amount above 0)"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/1/waves/0/units/0/amount", 0,
                   "assets/chapters/alpha.json: /chapters/0/levels/1/waves/0: the wave sends nobody (no unit with an "
                   "amount above 0)"},
        BrokenCase{"chapters/alpha.json", "/chapters/1/levels/2/enemySupportAttacks/0", "nowhere",
                   "assets/chapters/alpha.json: /chapters/1/levels/2/enemySupportAttacks/0: unknown support attack "
                   "\"nowhere\""},
        BrokenCase{"campaigns.json", "/campaigns/1/supportAttacks/0", "nowhere",
                   "assets/campaigns.json: /campaigns/1/supportAttacks/0: unknown support attack \"nowhere\""},
        BrokenCase{"support_attacks.json", "/supportAttacks/0/completeLevelToUnlock", 8,
                   "assets/campaigns.json: /campaigns/0/supportAttacks/0: support attack \"a_barrage\" unlocks after 8 "
                   "levels but the campaign has 7"},
        // Unlocks that cannot be reached by playing the campaigns in order.
        BrokenCase{"campaigns.json", "/campaigns/1/units/1", "a_rifleman",
                   "assets/campaigns.json: /campaigns/1/units/1: unit \"a_rifleman\" already belongs to campaign \"alpha\""},
        BrokenCase{"campaigns.json", "/campaigns/1/supportAttacks/0", "a_barrage",
                   "assets/campaigns.json: /campaigns/1/supportAttacks/0: support attack \"a_barrage\" already belongs "
                   "to campaign \"alpha\""},
        BrokenCase{"units.json", "/units/3/completeLevelToUnlock", 1,
                   "assets/campaigns.json: /campaigns/1/units: no unit is there for the first level (one needs "
                   "completeLevelToUnlock 0)"},
        BrokenCase{"campaigns.json", "/campaigns",
                   json::parse(R"([{"id": "alpha", "name": "Alpha", "icon": "campaign/alpha", "flag": "flag/alpha",
                                    "units": ["a_rifleman"], "supportAttacks": [], "chapters": ["alpha_1", "alpha_2"],
                                    "unlocked": true, "completeLevelToUnlockNextCampaign": 3},
                                   {"id": "gamma", "name": "Gamma", "icon": "campaign/gamma", "flag": "flag/gamma",
                                    "units": [], "supportAttacks": [], "chapters": ["gamma_1"], "comingSoon": true,
                                    "unlocked": false, "completeLevelToUnlockNextCampaign": 1},
                                   {"id": "beta", "name": "Beta", "icon": "campaign/beta", "flag": "flag/beta",
                                    "units": ["b_rifleman"], "supportAttacks": [], "chapters": ["beta_1"],
                                    "unlocked": false, "completeLevelToUnlockNextCampaign": 1}])"),
                   "assets/campaigns.json: /campaigns/2: a playable campaign after the coming-soon \"Gamma\" can never "
                   "be unlocked"},
        BrokenCase{"chapters/alpha.json", "/chapters/0/levels/2/hardMode", Removed,
                   "assets/chapters/alpha.json: /chapters/0/levels/2: missing field \"hardMode\""},
        BrokenCase{"chapters/beta.json", "/chapters/0/id", "alpha_1",
                   "assets/chapters/beta.json: /chapters/0/id: duplicate chapter id \"alpha_1\""},
        BrokenCase{"chapters/gamma.json", "/chapters/1",
                   json::parse(R"({"id": "spare", "name": "Spare", "date": "1918", "icon": "chapter/spare",
                                   "levels": [{"name": "Spare", "battlefield": "field_b", "weather": "Fog", "startMoney": 1,
                                               "moneyIncrease": 1, "aiDifficulty": "Defensive", "enemyLevel": 0,
                                               "timeBeforeFirstWave": 1, "firstTimeReward": 1,
                                               "waves": [{"spawnRate": 1, "timeBeforeNextWave": 5,
                                                          "units": [{"unit": "e_rifleman", "amount": 1}]}],
                                               "hardMode": {"firstTimeReward": 2, "enemyLevel": 1}}]})"),
                   "assets/chapters/gamma.json: /chapters/1: chapter \"spare\" belongs to no campaign"},
        BrokenCase{"sandbox.json", "/level/waves/0/units/4", Removed,
                   "assets/sandbox.json: /level/waves/0/units: expected 5 slots, got 4"},
        BrokenCase{"sandbox.json", "/level/waves", json::array(),
                   "assets/sandbox.json: /level: the sandbox level needs a wave for the enemy loadout"},
        BrokenCase{"battlefields/fields.json", "/battlefields/0/trenches/1/x", -2.1,
                   "assets/battlefields/fields.json: /battlefields/0/trenches/1: trench stands within 5.9 of another "
                   "trench"},
        BrokenCase{"battlefields/fields.json", "/battlefields/0/items/0/x", 15,
                   "assets/battlefields/fields.json: /battlefields/0/items/0/x: expected a value in -14..14, got 15"},
        BrokenCase{"battlefields/fields.json", "/battlefields/0/items/1/x", 13.5,
                   "assets/battlefields/fields.json: /battlefields/0/items/1/x: an emplacement 1.6 wide at x = 13.5 "
                   "reaches outside the map (-14..14)"},
        BrokenCase{"battlefields/fields.json", "/battlefields/0/items/1/x", 8.5,
                   "assets/battlefields/fields.json: /battlefields/0/items/1/x: an emplacement 1.6 wide at x = 8.5 "
                   "stands on the trench at x = 8"},
        BrokenCase{"battlefields/fields.json", "/battlefields/0/items/1",
                   json::parse(R"({"item": "armoured_train", "x": -3.5, "y": -2, "flipped": true})"),
                   "assets/battlefields/fields.json: /battlefields/0/items/1/x: an emplacement 6.4 wide at x = -3.5 "
                   "stands on the trench at x = 0"},
        BrokenCase{"battlefields/fields.json", "/battlefields/0/items/0/item", "tree",
                   "assets/battlefields/fields.json: /battlefields/0/items/0/item: unknown sandbox item \"tree\""},
        BrokenCase{"battlefields/fields.json", "/battlefields/0/trenches/0/owner", "ALLY",
                   "assets/battlefields/fields.json: /battlefields/0/trenches/0/owner: unknown trench owner \"ALLY\" "
                   "(expected one of NONE, PLAYER, ENEMY)"}));

TEST(ContentLoaderTest, FixtureLoads) {
  auto catalog = test::LoadFixtureContent();
  ASSERT_TRUE(catalog);
  EXPECT_EQ(catalog->Campaigns().size(), 3u);
  EXPECT_EQ(catalog->AllUnits().size(), 6u);
  EXPECT_NE(dynamic_cast<SoldierData*>(catalog->FindUnit("a_rifleman")), nullptr);
  // The cast gives null for an absent unit as well as for one that is not a soldier. The UnitId
  // check that follows tells the two apart by showing that the tank is in the catalog.
  EXPECT_EQ(dynamic_cast<SoldierData*>(catalog->FindUnit("a_tank")), nullptr);
  EXPECT_EQ(catalog->UnitId(catalog->FindUnit("a_tank")), "a_tank");
}

// The edge of the wave check: a wave of exactly a side's capacity in hard mode is fine.
TEST(ContentLoaderTest, AWaveOfASidesFullCapacityLoads) {
  auto files = test::FixtureContentFiles();
  json doc = json::parse(files.at("chapters/alpha.json"));
  json& level = doc["chapters"][0]["levels"][2];
  // The waves are replaced as a whole so that no other wave adds to the sum. A spawnRate of 0 is
  // accepted here because timeBeforeNextWave is 1; a level is refused only when both are 0 in
  // every wave.
  level["waves"] = json::parse(R"([{"spawnRate": 0, "timeBeforeNextWave": 1,
                                    "units": [{"unit": "e_rifleman", "amount": 15}]}])");
  // 15 men x 100 is exactly 1500, the highest number a side can field. One more man, or a check
  // written as "at least" instead of "more than", would turn this into an error. Only the
  // multiplier is set, so the other hardMode fields stay as they are in the fixture.
  level["hardMode"]["spawnAmountMultiplier"] = 100;
  files["chapters/alpha.json"] = doc.dump();
  auto result = ContentLoader::Load(files, ContentLoader::AnyTemplate);
  EXPECT_TRUE(result) << result.Error;
}

// The expected numbers are those of the fixture files, so an edit there has to be matched here.
// Reading goes from the catalog to the campaign, its chapters and their levels, and the positions
// follow the order in the JSON arrays.
TEST(ContentLoaderTest, ReadsEveryFieldOfAUnitAndALevel) {
  auto catalog = test::LoadFixtureContent();
  ASSERT_TRUE(catalog);
  auto* rifleman = dynamic_cast<SoldierData*>(catalog->FindUnit("a_rifleman"));
  ASSERT_NE(rifleman, nullptr);
  EXPECT_EQ(rifleman->UnitPrefab(), "unit/a/rifleman");
  EXPECT_EQ(rifleman->Name(), "Rifleman");
  EXPECT_EQ(rifleman->LevelPrice(), 50);
  EXPECT_TRUE(rifleman->Unlocked);
  // An upgrade has six values but five prices, one for each step between neighbouring values.
  // Index 5 is therefore the last value, and index 0 of the prices is the cost of the first step
  // up.
  EXPECT_EQ(rifleman->DamageDB().Values()[5], 35);
  EXPECT_EQ(rifleman->AccuracyDB().Prices()[0], 4);
  EXPECT_FLOAT_EQ(rifleman->RangeDistance(), 5.5f);
  EXPECT_EQ(rifleman->FiringRateDescription(), UnitData::SpeedTempEnum::Slow);
  EXPECT_FLOAT_EQ(rifleman->HealthInTrenchMultiplier(), 1.5f);

  CampaignData* alpha = catalog->Campaigns()[0];
  CampaignLevelData* first = alpha->Chapters()[0]->Levels()[0];
  EXPECT_EQ(first->LevelPrefab, "battlefield/field_a");
  EXPECT_TRUE(first->TextboxEnabled());
  EXPECT_EQ(first->TextboxMessages().size(), 1u);
  EXPECT_FALSE(first->OverwriteAI);
  EXPECT_FLOAT_EQ(first->DurationBetweenEnemySupportAttacks, 90);
  EXPECT_FLOAT_EQ(first->HardModeSpawnAmountMultiplier, 1);
  ASSERT_EQ(first->Waves.size(), 1u);
  // Compares pointers, not contents: the wave must refer to the very unit object that the catalog
  // hands out for that id, not to an equal copy.
  EXPECT_EQ(first->Waves[0].Units[0].Unit, catalog->FindUnit("e_rifleman"));
  EXPECT_EQ(first->Waves[0].Units[0].AmountToSpawn, 3);
  // The first chapter has three levels, so the first level of the second chapter is the campaign's
  // fourth. It is the counterpart of the level above: this one overrides the AI and carries its
  // own unit counts.
  CampaignLevelData* fourth = alpha->Chapters()[1]->Levels()[0];
  EXPECT_TRUE(fourth->OverwriteAI);
  EXPECT_EQ(fourth->AmountOfUnitsNeededToAttack, 6);
  EXPECT_EQ(fourth->AmountOfUnitsToStayInTrench, 1);
  // The attack is also resolved to the catalog's own object. at() throws if the list is empty, so
  // a lost entry fails the test instead of reading past the end.
  EXPECT_EQ(alpha->Chapters()[1]->Levels()[2]->EnemySupportAttacks.at(0), catalog->FindSupportAttack("e_barrage"));
}

TEST(ContentLoaderTest, BattlefieldsResolveItemsAndUnits) {
  auto catalog = test::LoadFixtureContent();
  ASSERT_TRUE(catalog);
  // The lookup takes the name with its "battlefield/" prefix, the same form that a level holds in
  // LevelPrefab, although the level's JSON gives only the short name.
  const BattlefieldData* field = catalog->FindBattlefield("battlefield/field_a");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->MapSize, SandboxLevelData::MAP_SIZE::Small);
  ASSERT_EQ(field->Trenches.size(), 3u);
  EXPECT_EQ(field->Trenches[0].InitialOwnership, BattlefieldData::Ownership::PLAYER);
  ASSERT_EQ(field->PlacedItems.size(), 2u);
  // A placed item keeps the numeric ID of its sandbox item, resolved at load time from the name in
  // the JSON. The index follows the order of the items in the battlefield file.
  EXPECT_EQ(field->PlacedItems[1].ID, catalog->FindSandboxItem("machinegun_nest")->ID);
  EXPECT_TRUE(field->PlacedItems[1].IsFlipped);
  ASSERT_EQ(field->Units.size(), 1u);
  EXPECT_FALSE(field->Units[0].IsPlayer);
  // Each item's ID equals its position in SandboxItemsDB, so an ID stored in a placed item can be
  // used as an index. Numbering the items in any other way would break that.
  for (std::size_t i = 0; i < catalog->SandboxItemsDB().size(); ++i)
    EXPECT_EQ(catalog->SandboxItemsDB()[i]->ID, static_cast<int>(i));
}

// The loader asks the predicate about template names and stops at one that is refused. Each lambda
// refuses a single name, so the error must point at the field where that name is used.
TEST(ContentLoaderTest, ChecksTemplateNamesAgainstThePredicate) {
  auto refuseTank = [](std::string_view name) { return name != "unit/a/tank"; };
  auto result = ContentLoader::Load(test::FixtureContentFiles(), refuseTank);
  EXPECT_EQ(result.Error, "assets/units.json: /units/2/template: unknown template \"unit/a/tank\"");

  // The bare name "trench" comes from an item's levelPrefab. This shows that names in sandbox.json
  // go through the predicate too, and not just those of the units.
  auto refuseTrench = [](std::string_view name) { return name != "trench"; };
  result = ContentLoader::Load(test::FixtureContentFiles(), refuseTrench);
  EXPECT_EQ(result.Error, "assets/sandbox.json: /items/0/levelPrefab: unknown template \"trench\"");

  auto catalog = test::LoadFixtureContent();
  ASSERT_TRUE(catalog);
  // The catalog collects the names it met while loading. The list below samples units, support
  // attacks, sandbox items, item prefabs and battlefields; it tests for presence only, so further
  // names do not fail it.
  const auto& names = catalog->TemplateNames();
  for (const char* name : {"unit/a/rifleman", "unit/e/rifleman", "support/gas_attack/chlorine", "sandbox/trench",
                           "trench", "machinegun_nest", "battlefield/field_a", "battlefield/field_b"})
    EXPECT_TRUE(names.count(name)) << name;
}

// Covers faults of a file as a whole, where there is often no JSON pointer to report. The fixture
// is copied anew before each fault, because Load would otherwise answer with an earlier one.
TEST(ContentLoaderTest, FileFaultsNameTheFile) {
  auto files = test::FixtureContentFiles();
  files["units.json"] = "{\"units\": [";
  auto result = ContentLoader::Load(files, ContentLoader::AnyTemplate);
  // rfind with position 0 only matches at the start, so this is a prefix test. What follows the
  // prefix is the JSON library's own wording, which is left open here, apart from the ban on line
  // breaks below.
  EXPECT_EQ(result.Error.rfind("assets/units.json: invalid JSON: ", 0), 0u) << result.Error;
  EXPECT_EQ(result.Error.find('\n'), std::string::npos);

  // A number beyond the double range is the library's out_of_range, not a parse error: it still
  // gives the one line that names the file.
  files = test::FixtureContentFiles();
  // The reference points into the map, so it has to be taken after files has been assigned afresh;
  // one taken earlier would refer to the old contents.
  std::string& units = files["units.json"];
  const std::string price = "\"levelPrice\": 50";
  // Works on the raw text, because a double in a parsed document cannot hold 1e400. The search
  // depends on the exact spacing in the fixture: if it finds nothing, replace gets npos and
  // throws.
  units.replace(units.find(price), price.size(), "\"levelPrice\": 1e400");
  result = ContentLoader::Load(files, ContentLoader::AnyTemplate);
  EXPECT_EQ(result.Error.rfind("assets/units.json: invalid JSON: ", 0), 0u) << result.Error;
  EXPECT_NE(result.Error.find("1e400"), std::string::npos) << result.Error;

  files = test::FixtureContentFiles();
  files.erase("sandbox.json");
  EXPECT_EQ(ContentLoader::Load(files, ContentLoader::AnyTemplate).Error, "assets/sandbox.json: file is missing");

  files = test::FixtureContentFiles();
  // Chapters are found by their folder prefix and not by fixed names, so with all of them gone the
  // error names the folder instead of a file.
  std::erase_if(files, [](const auto& f) { return f.first.rfind("chapters/", 0) == 0; });
  EXPECT_EQ(ContentLoader::Load(files, ContentLoader::AnyTemplate).Error, "assets/chapters/: no .json files");

  files = test::FixtureContentFiles();
  // This is valid JSON with the wrong kind of root, so it passes the parser and fails the
  // structure check. The root itself is written as "/" in the message.
  files["campaigns.json"] = "[]";
  EXPECT_EQ(ContentLoader::Load(files, ContentLoader::AnyTemplate).Error,
            "assets/campaigns.json: /: expected an object, got array");
}

TEST(ContentLoaderTest, RefusesACampaignWithMoreUnitsThanTheBarHasButtons) {
  auto files = test::FixtureContentFiles();
  json units = json::parse(files.at("units.json"));
  json campaigns = json::parse(files.at("campaigns.json"));
  json& alpha = campaigns["campaigns"][0]["units"];
  // Adds units until the list is one longer than the limit: the loop still runs at 7 and ends at
  // 8. Starting from three units, for example, it would add a_extra_0 to a_extra_4. Counting from
  // the current size keeps the test valid when the fixture gains or loses a unit.
  for (int i = 0; static_cast<int>(alpha.size()) <= CampaignData::MaxUnits; ++i) {
    // A copy of a unit that already loads stays valid in its other fields, and the new id avoids
    // the duplicate-id error. It has to be added to both files, since a campaign entry without a
    // matching unit would be reported as unknown instead.
    json extra = units["units"][0];
    extra["id"] = "a_extra_" + std::to_string(i);
    units["units"].push_back(extra);
    alpha.push_back(extra["id"]);
  }
  files["units.json"] = units.dump();
  files["campaigns.json"] = campaigns.dump();
  auto result = ContentLoader::Load(files, ContentLoader::AnyTemplate);
  EXPECT_FALSE(result);
  // The 7 and 8 are written out, so a change of CampaignData::MaxUnits needs a change of this
  // text, although the loop above adapts by itself.
  EXPECT_EQ(result.Error, "assets/campaigns.json: /campaigns/0/units: the battle's unit bar has 7 buttons, the campaign "
                          "lists 8 units");
}

// When reading from disk, the label in front of the file name is the last part of the given path,
// not a fixed "assets". A folder that does not exist gets no message of its own: it shows up as
// units.json missing.
TEST(ContentLoaderTest, LoadDirectoryLabelsErrorsWithTheFolderName) {
  auto result = ContentLoader::LoadDirectory(test::FixtureContentDir(), ContentLoader::AnyTemplate);
  EXPECT_TRUE(result) << result.Error;
  result = ContentLoader::LoadDirectory(test::FixtureContentDir() + "/does-not-exist", ContentLoader::AnyTemplate);
  EXPECT_EQ(result.Error, "does-not-exist/units.json: file is missing");
}

}  // namespace
}  // namespace kw
