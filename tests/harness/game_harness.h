#pragma once
// Runs real scenes with the null back-ends at a fixed 1/60 s frame, with a scripted pointer and a
// fresh temporary data dir for every test. Without a run alive (GameRun, or the engine tests'
// own Registries) it keeps the test's registries itself, so no scene or template outlives it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/registries.h"

namespace kw {

class GameHarness {
 public:
  static constexpr double FrameTime = 1.0 / 60.0;

  explicit GameHarness(uint64_t seed = 1);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  Engine& engine() { return *_engine; }
  const std::filesystem::path& DataDir() const { return _dataDir; }

  // Loads a registered scene at once, outside any frame.
  void LoadScene(const std::string& name);
  void Step(int frames = 1);
  void RunFor(double seconds);
  // Steps until pred holds (checked after each frame); false on timeout (game-independent seconds).
  bool RunUntil(const std::function<bool()>& pred, double timeoutSeconds);

  // The scripted pointer: each call is seen by the next frame.
  void Press(Vector2 screen);
  void MoveTo(Vector2 screen);
  // Moves in `steps` frames from the current position to `screen`, the pointer held.
  void DragTo(Vector2 screen, int steps = 10);
  void Release();
  // Press, one frame, release, one frame.
  void Click(Vector2 screen);

 private:
  std::filesystem::path _dataDir;
  std::unique_ptr<Registries> _registries;
  std::unique_ptr<Engine> _engine;
  Vector2 _pointer;
};

}  // namespace kw
