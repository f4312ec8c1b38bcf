#include "audio/game_sounds.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/sound_recipes.h"

namespace kw {

namespace {

// One small bank per sound: making all of them at once costs about a tenth of a second, which
// start-up must not pay on its own thread.
class SoundStore {
 public:
  ~SoundStore() {
    _stop = true;  // the program is ending: the thread finishes the sound in hand and no more
    if (_ahead.valid()) _ahead.wait();
  }

  std::span<const AudioClipPtr> Variants(std::string_view sound) {
    if (const SoundBank* bank = Find(sound)) return bank->Variants(sound);
    const SoundRecipe* recipe = FindSoundRecipe(sound);
    if (!recipe) return {};
    return Make(*recipe).Variants(sound);
  }

  void StartAhead() {
    std::lock_guard lock(_mutex);
    if (_ahead.valid()) return;
    _ahead = std::async(std::launch::async, [this] {
      const auto start = std::chrono::steady_clock::now();
      std::vector<const SoundRecipe*> order;
      for (const SoundRecipe& r : SoundRecipes())
        if (r.family == SoundFamily::Interface) order.push_back(&r);
      for (const SoundRecipe& r : SoundRecipes())
        if (r.family != SoundFamily::Interface) order.push_back(&r);
      int made = 0;
      for (const SoundRecipe* recipe : order) {
        if (_stop) return;
        if (!Find(recipe->name)) {
          Make(*recipe);
          ++made;
        }
      }
      spdlog::info("sounds: all made, {} of them ahead in {:.0f} ms", made,
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
  }

  bool AllMade() {
    std::lock_guard lock(_mutex);
    return _banks.size() == SoundRecipes().size();
  }

 private:
  const SoundBank* Find(std::string_view sound) {
    std::lock_guard lock(_mutex);
    auto it = _banks.find(sound);
    return it == _banks.end() ? nullptr : it->second.get();
  }

  // Synthesised outside the lock, so a sound asked for on the main thread never waits for the
  // one the background thread is making. Should both make the same sound, the first one kept
  // wins; a bank once kept is never replaced, so the spans handed out stay valid.
  const SoundBank& Make(const SoundRecipe& recipe) {
    auto bank = std::make_unique<SoundBank>(std::span(&recipe, 1));
    std::lock_guard lock(_mutex);
    return *_banks.try_emplace(std::string(recipe.name), std::move(bank)).first->second;
  }

  std::mutex _mutex;
  std::map<std::string, std::unique_ptr<SoundBank>, std::less<>> _banks;
  std::atomic<bool> _stop{false};
  std::future<void> _ahead;
};

SoundStore& Store() {
  static SoundStore store;
  return store;
}

}  // namespace

const SoundBank& GameSounds() {
  static const SoundBank bank(SoundRecipes());
  return bank;
}

std::span<const AudioClipPtr> GameSoundVariants(std::string_view sound) { return Store().Variants(sound); }

void MakeGameSoundsAhead() { Store().StartAhead(); }

bool GameSoundsMade() { return Store().AllMade(); }

}  // namespace kw
