// Start-up cost of synthesising the whole sound bank.
#include <benchmark/benchmark.h>

#include "audio/sound_recipes.h"
#include "platform/audio/sound_bank.h"

namespace {
// Builds a fresh bank from the recipes each iteration, so its destruction and the length sum are
// timed too; the counters report the last bank.
void BM_BuildSoundBank(benchmark::State& state) {
  size_t clips = 0;
  double seconds = 0;
  for (auto _ : state) {
    kw::SoundBank bank(kw::SoundRecipes());
    clips = bank.AllClips().size();
    // Reset each pass, so audio_s covers one bank rather than growing with the iteration count.
    seconds = 0;
    for (const auto& c : bank.AllClips()) seconds += c->Length();
    benchmark::DoNotOptimize(bank);
  }
  state.counters["clips"] = static_cast<double>(clips);
  state.counters["audio_s"] = seconds;
}
BENCHMARK(BM_BuildSoundBank)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace
