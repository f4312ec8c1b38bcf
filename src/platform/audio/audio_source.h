#pragma once
// A component that plays clips: one main clip (Play / Stop, optionally looping) and any number
// of overlapping one-shots. The listener's pause holds it unless it ignores the pause, as the
// interface's source does.
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace kw {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AudioClipPtr& Clip() const { return _clip; }
  // A different clip silences the main clip; one-shots carry on.
  void SetClip(AudioClipPtr clip);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }  // from the next Play
  float Volume() const { return _volume; }
  void SetVolume(float volume);  // 0..1, at once
  float Pitch() const { return _pitch; }
  // Playback speed, 0.05..3, from the next Play (the mixer cannot retune a sounding voice).
  void SetPitch(float pitch);
  bool IgnoreListenerPause() const { return _ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore);

  // Starts the main clip from its beginning (restarting it if it sounds). Refused on a
  // disabled source or inactive object, and without a clip.
  void Play();
  // Silences the main clip and every one-shot.
  void Stop();
  // Holds and releases everything this source plays.
  void Pause();
  void UnPause();
  bool Paused() const { return _paused; }
  // Plays `clip` once over whatever sounds, at Volume() * volumeScale.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  // The main clip or a one-shot is sounding or held by the listener's pause; false once a
  // one-shot's length has passed, after Stop and while the source itself is paused.
  bool IsPlaying() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioSystem* System();

  AudioSystem* _system = nullptr;
  AudioClipPtr _clip;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _ignoreListenerPause = false;
  bool _paused = false;
};

}  // namespace kw
