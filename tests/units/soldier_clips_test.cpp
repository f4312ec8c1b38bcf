/*
 * Holds the painted soldier animations against what the soldier controllers need, first directly
 * for the listed countries and kinds, then through the check of the unit templates. The second
 * test hands that check a clip source that passes the painted clips on but drops one event from
 * one template, and compares the whole error text. The content must be loaded and its templates
 * registered before the check runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_templates.h"
#include "battle/game_content.h"
#include "harness/game_harness.h"
#include "units/art/soldier_art.h"
#include "units/unit_templates.h"

namespace kw {
namespace {

TEST(SoldierClipsTest, EveryCountrysClipsOfEveryKindCarryWhatItsControllerNeeds) {
  for (const std::string& kind : SoldierArtKinds()) {
    for (const std::string& country : SoldierArtCountries()) {
      auto clips = SoldierAnimations(country, kind);
      ASSERT_TRUE(clips) << country << " " << kind;
      EXPECT_EQ(MissingClip(*clips, kind), "") << country << " " << kind;
    }
  }
}

// The painted clips, but for one template's, which lose a clip event.
ClipSource Without(std::string_view brokenCountry, std::string_view brokenKind, std::string state, std::string event) {
  // The country and kind are captured as views, so their text must outlive the returned source;
  // the string literals in the cases do.
  return [=](std::string_view country, std::string_view kind) -> std::shared_ptr<const AnimatorController> {
    auto painted = SoldierAnimations(country, kind);
    if (country != brokenCountry || kind != brokenKind) return painted;
    // Controller and clip are both copied, since the painted ones are shared and const. The named
    // state has to exist in the painted controller, because its clip is dereferenced on the next
    // line.
    auto broken = std::make_shared<AnimatorController>(*painted);
    auto clip = std::make_shared<AnimationClip>(*painted->FindState(state)->clip);
    std::erase_if(clip->events, [&](const AnimationEvent& e) { return e.function == event; });
    broken->AddState(state, clip);
    return broken;
  };
}

TEST(SoldierClipsTest, TheStartUpCheckRefusesATemplateWhoseClipLacksAnEventItsControllerNeeds) {
  GameHarness h;
  auto loaded = LoadGameContent();
  ASSERT_TRUE(loaded) << loaded.Error;
  RegisterBattleTemplates(*loaded.Catalog);
  const int painted = PaintedSoldierFrames();
  EXPECT_EQ(CheckUnitTemplates(*loaded.Catalog, "assets"), "");
  EXPECT_EQ(PaintedSoldierFrames(), painted) << "the check paints nothing";
  // The line names the first unit row of that template, wherever the shipped file puts it.
  auto rowOf = [&](const std::string& id) {
    const auto& units = loaded.Catalog->AllUnits();
    for (size_t i = 0; i < units.size(); ++i)
      if (loaded.Catalog->UnitId(units[i].get()) == id) return std::to_string(i);
    return std::string("?");
  };
  // The expected text is the file, the row and the rest: were ostvald_flamethrower in row 12, it
  // would begin "assets/units.json: /units/12/template: template".
  const struct {
    const char *country, *kind, *state, *event, *id, *rest;
  } cases[] = {
      {"aldmark", "machinegunner", "Shoot", "OnShoot", "aldmark_machinegunner",
       "/template: template \"unit/aldmark/machinegunner\": clip \"Shoot\" has no event OnShoot"},
      {"ostvald", "flamethrower", "Move", "OnMove7", "ostvald_flamethrower",
       "/template: template \"unit/ostvald/flamethrower\": clip \"Move\" has no event OnMove7"},
      {"verenne", "sentry", "ShootAndMove", "OnShoot", "verenne_sentry",
       "/template: template \"unit/verenne/sentry\": clip \"ShootAndMove\" has no event OnShoot"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckUnitTemplates(*loaded.Catalog, "assets", Without(c.country, c.kind, c.state, c.event)),
              "assets/units.json: /units/" + rowOf(c.id) + c.rest);
}

}  // namespace
}  // namespace kw
