/*
 * Builds an engine on its own temporary data folder, drives it frame by frame and takes it all
 * down again. Frames run only through Step, which RunFor, RunUntil, DragTo and Click all come down
 * to. Press, MoveTo and Release just queue pointer input for a later Step, and _pointer keeps the
 * last position for DragTo and Release.
 */
#include "harness/game_harness.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "platform/random/random.h"
#include "platform/sprite/atlas_scale.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"

namespace kw {

GameHarness::GameHarness(uint64_t seed) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "kestrowan-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer.
  if (char* made = ::mkdtemp(tmpl.data())) _dataDir = made;
  Storage::SetDataDir(_dataDir);
  if (!Registries::Current()) _registries = std::make_unique<Registries>();
  _engine = std::make_unique<Engine>();
  _engine->System<RandomStreams>().Reseed(seed);
}

GameHarness::~GameHarness() {
  // Reverse of construction: the engine goes while the registries still exist.
  _engine.reset();
  _registries.reset();
  // A test that drew set the scale the process-wide atlases paint at; the next test's art starts
  // from the logical size again, as it would in a fresh process.
  AtlasScale::SetTarget(ArtSpace::World, 0);
  AtlasScale::SetTarget(ArtSpace::Canvas, 0);
  std::error_code ec;
  // With an error code, a failed delete does not throw out of the destructor.
  std::filesystem::remove_all(_dataDir, ec);
  PlayerPrefs::Reload();
}

void GameHarness::LoadScene(const std::string& name) { _engine->Scenes().LoadNow(*_engine, name); }

void GameHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Tick(FrameTime);
}

// Rounded, not truncated: 0.5 s is 30 frames even if the division lands just below.
void GameHarness::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameTime))); }

bool GameHarness::RunUntil(const std::function<bool()>& pred, double timeoutSeconds) {
  const int limit = static_cast<int>(std::ceil(timeoutSeconds / FrameTime));
  for (int i = 0; i < limit; ++i) {
    if (pred()) return true;
    Step();
  }
  return pred();
}

void GameHarness::Press(Vector2 p) {
  _pointer = p;
  _engine->Input().QueuePointerDown(p);
}
void GameHarness::MoveTo(Vector2 p) {
  _pointer = p;
  _engine->Input().QueuePointerMove(p);
}
void GameHarness::DragTo(Vector2 p, int steps) {
  // Copied first because MoveTo overwrites _pointer on every step.
  const Vector2 from = _pointer;
  for (int i = 1; i <= steps; ++i) {
    MoveTo(Vector2::Lerp(from, p, static_cast<float>(i) / static_cast<float>(steps)));
    Step();
  }
}
void GameHarness::Release() { _engine->Input().QueuePointerUp(_pointer); }
void GameHarness::Click(Vector2 p) {
  Press(p);
  Step();
  Release();
  Step();
}

}  // namespace kw
