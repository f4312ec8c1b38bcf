#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "audio/game_sounds.h"
#include "audio/sound_recipes.h"
#include "platform/core/engine.h"
#include "platform/random/random.h"

namespace kw {
namespace {

TEST(GameSounds, MadeAheadWhileAskedForTheSoundsAreTheBanksOwnAndTheGameRandomSourceIsUntouched) {
  Engine engine;
  LogicRandom().Seed(77);
  std::vector<float> expected;
  for (int i = 0; i < 4; ++i) expected.push_back(LogicRandom().Value());
  LogicRandom().Seed(77);

  MakeGameSoundsAhead();
  MakeGameSoundsAhead();  // once only
  // Asked for from here, last first, while the thread works from the other end.
  const auto recipes = SoundRecipes();
  for (auto it = recipes.rbegin(); it != recipes.rend(); ++it) {
    const auto variants = GameSoundVariants(it->name);
    ASSERT_EQ(variants.size(), static_cast<size_t>(it->variants)) << it->name;
    // Whoever made it, it is kept: the same clips every time.
    EXPECT_EQ(GameSoundVariants(it->name).data(), variants.data()) << it->name;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!GameSoundsMade() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(GameSoundsMade());
  EXPECT_TRUE(GameSoundVariants("NoSuchSound").empty());

  // Each variant has its own seed: the same samples as the whole bank's, wherever it was made.
  for (const SoundRecipe& recipe : recipes) {
    const auto mine = GameSoundVariants(recipe.name);
    const auto whole = GameSounds().Variants(recipe.name);
    ASSERT_EQ(mine.size(), whole.size());
    for (size_t v = 0; v < mine.size(); ++v) {
      EXPECT_EQ(mine[v]->Name(), whole[v]->Name());
      EXPECT_TRUE(std::ranges::equal(mine[v]->Samples(), whole[v]->Samples())) << mine[v]->Name();
    }
  }

  std::vector<float> after;
  for (int i = 0; i < 4; ++i) after.push_back(LogicRandom().Value());
  EXPECT_EQ(after, expected);
}

}  // namespace
}  // namespace kw
