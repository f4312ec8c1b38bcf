#pragma once
// The one listener of the current engine: a master volume and a pause for every source that
// does not ignore it.
namespace kw {

class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);  // 0..1
  static bool Pause();
  static void SetPause(bool paused);
};

}  // namespace kw
