/*
 * Guards the rifleman's clips from two sides. Every country's real art must satisfy MissingClip
 * and keep its aim, shot and reload events in order, while a small controller built by hand, with
 * gaps in it, must have each gap reported by name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "units/art/soldier_art.h"
#include "units/unit_templates.h"

namespace kw {
namespace {

// The first event of that name counts; an absent one gives -1, which sorts before a real time in
// the clip.
float EventTime(const AnimationClip& clip, const std::string& name) {
  auto it = std::find_if(clip.events.begin(), clip.events.end(), [&](const AnimationEvent& e) { return e.function == name; });
  return it == clip.events.end() ? -1 : it->time;
}

TEST(RiflemanClipsTest, EveryCountrysRiflemanCarriesTheClipsAndEventsOfItsCycle) {
  for (const std::string& country : SoldierArtCountries()) {
    auto clips = SoldierAnimations(country, "rifleman");
    ASSERT_TRUE(clips) << country;
    EXPECT_EQ(MissingClip(*clips, "rifleman"), "") << country;
    const AnimationClip& shoot = *clips->FindState("Shoot")->clip;
    EXPECT_TRUE(shoot.loop) << country;
    // Aim, then fire, then the end of the reload, in that order within the loop.
    EXPECT_LT(EventTime(shoot, "OnAim"), EventTime(shoot, "OnShoot")) << country;
    EXPECT_LT(EventTime(shoot, "OnShoot"), EventTime(shoot, "OnReloadFinished")) << country;
  }
}

TEST(RiflemanClipsTest, AMissingClipOrEventIsNamed) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Shoot";
  clip->events = {{0.1f, "OnAim"}, {0.2f, "OnShoot"}};
  AnimatorController clips;
  // The states share one clip, DeathFire is left out and OnReloadFinished is absent. The missing
  // state is reported first, so the missing event shows only once DeathFire is added.
  for (const char* state : {"Idle", "Move", "Shoot", "Death", "DeathRetreat", "DeathGas"}) clips.AddState(state, clip);
  EXPECT_EQ(MissingClip(clips, "rifleman"), "no clip \"DeathFire\"");
  clips.AddState("DeathFire", clip);
  EXPECT_EQ(MissingClip(clips, "rifleman"), "clip \"Shoot\" has no event OnReloadFinished");
  EXPECT_EQ(MissingClip(clips, "tank"), "") << "kinds still to come are not checked";
}

}  // namespace
}  // namespace kw
