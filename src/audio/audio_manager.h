#pragma once
// Plays every sound of the game. A persistent manager of the start-up scene, reached through
// Instance. Two families: battle effects (SoundFX) and interface sounds (SoundUI).
//
// - Battle one-shots go through the shared effects source; loops through the caller's own
//   source, which the caller stops when it leaves the state that started it and at death.
// - A new copy of a clip is refused once _maxOneShotSoundsPlaying (one-shots) or
//   _maxLoopingSoundsPlaying (loops) copies of that clip sound. Counts are per clip name, so
//   each variant of a sound ("StandardRifle_1", "StandardRifle_2") has its own; one-shots and
//   loops of one clip share a count. A one-shot's count is released after its clip's length in
//   game time, so counts stand still while the game is paused, and no sooner than its length in
//   real time, so a sped-up battle does not stack copies. Every scene change clears them.
// - Interface sounds go through a source that ignores the listener's pause, so they play while
//   the game is paused. They are never counted.
// - Sound on/off is the stored preference "AudioEnabled" acting on the listener's volume.
// - Who pauses: the game manager, the level and its pop-ups call SetAudioPaused; the manager
//   itself only sets the listener's volume.
//
// Variants are picked from the manager's own seeded stream, so which sounds play never shifts
// the battle's random numbers.
// In a headless run nothing is heard: nothing is made or played, and nothing is counted.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class AudioSource;

// One variant of a sound: its clip and the level and speed it plays at.
struct SoundVariant {
  AudioClipPtr Clip;
  float Volume = 1.0f;
  float Pitch = 1.0f;  // used by loops only
};

class AudioManager : public Component {
 public:
  struct SoundFX {
    enum class Sound {
      StandardRifle = 0,
      AssaultRifle = 1,
      Machinegun = 2,
      SniperRifle = 3,
      SoldierDeath = 4,
      SmallExplosion = 5,
      StandardExplosion = 6,
      VehicleExplosion = 7,
      Gas = 8,
      Flamethrower = 9,
      VehicleEngine = 10,
      Sandstorm = 11,
      Snowstorm = 12,
      Rain = 13,
      Thunder = 14,
    };
    static constexpr int Count = 15;
    Sound SoundType = Sound::StandardRifle;
    std::vector<SoundVariant> AudioSources;
  };

  struct SoundUI {
    enum class Sound {
      StandardClick = 0,
      BackClick = 1,
      ShopClick = 2,
      UpgradeClick = 3,
      ArmyClick = 4,
      ArmyUnitClick = 5,
      RewardRecieved = 6,
      LevelVictory = 7,
      LevelDefeat = 8,
      SpawnUnitClick = 9,
      TrenchAttackClick = 10,
      TrenchAttackUnitClick = 11,
      TrenchRetreatClick = 12,
      TrenchToggleLockClick = 13,
      TrenchToggleAttackMenuClick = 14,
      Error = 15,
      Morse = 16,
      PlaceItem = 17,
      SelectItem = 18,
    };
    static constexpr int Count = 19;
    Sound SoundType = Sound::StandardClick;
    std::vector<SoundVariant> AudioSources;
  };

  // Gives the variants of a sound by its name ("StandardRifle"). Asked once per sound, the first
  // time an entry without variants is played, so sounds are made only when first heard.
  using SoundLoader = std::function<std::vector<SoundVariant>(std::string_view soundName)>;

  static inline AudioManager* Instance = nullptr;

  // Indexed by the Sound value: entry i describes value i. Left empty, they are filled with one
  // entry per value whose variants come from the loader (by default the game's synthesised bank).
  std::vector<SoundFX> SoundsFX;
  std::vector<SoundUI> SoundsUI;

  void PlayOneShotSoundManaged(SoundFX::Sound sound);
  void PlayLoopingSoundManaged(SoundFX::Sound sound, AudioSource& unitLocalAudioSource);
  void StopLoopingSoundManaged(AudioSource& unitLocalAudioSource);
  void PlayOneShotSoundManaged(SoundUI::Sound sound);

  // The sound switch: the stored preference under AudioEnabledKey, acting on the listener's
  // volume. It needs no manager, so a scene started on its own (in a test) switches the same way.
  static constexpr const char* AudioEnabledKey = "AudioEnabled";
  static bool IsAudioEnabled();
  static void ToggleAudio();

  // Pauses every source but the interface's (the listener's pause).
  static void SetAudioPaused(bool paused);
  static bool AudioPaused();

  // Copies of the clip sounding now, as counted (0 when none).
  int ClipsPlaying(std::string_view clipName) const;

  int MaxOneShotSoundsPlaying() const { return _maxOneShotSoundsPlaying; }
  void SetMaxOneShotSoundsPlaying(int count) { _maxOneShotSoundsPlaying = count; }
  int MaxLoopingSoundsPlaying() const { return _maxLoopingSoundsPlaying; }
  void SetMaxLoopingSoundsPlaying(int count) { _maxLoopingSoundsPlaying = count; }
  // Set before the manager wakes; null keeps the game's bank.
  void SetSoundLoader(SoundLoader loader) { _soundLoader = std::move(loader); }
  AudioSource* AudioSourceFX() const { return _audioSourceFX; }
  AudioSource* AudioSourceUI() const { return _audioSourceUI; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool Unheard() const;
  template <class Entry>
  const SoundVariant* PickVariant(Entry& entry);
  template <class Entry, class SoundEnum>
  Entry* EntryFor(std::vector<Entry>& table, SoundEnum sound);
  void CountUp(const std::string& clipName);
  void CountDown(const std::string& clipName);
  Routine ReleaseAfter(std::string clipName, float seconds);
  void OnActiveSceneChanged();

  AudioSource* _audioSourceFX = nullptr;  // on this object
  AudioSource* _audioSourceUI = nullptr;  // on this object
  std::map<std::string, int, std::less<>> _audioClipsPlaying;
  int _maxOneShotSoundsPlaying = 4;
  int _maxLoopingSoundsPlaying = 2;
  SoundLoader _soundLoader;
  synth::Rng _variantRng{0x5EED50D};
  ScopedConnection _sceneChanged;
};

// The member's name, as the sound bank names the sound ("StandardRifle").
const char* ToString(AudioManager::SoundFX::Sound sound);
const char* ToString(AudioManager::SoundUI::Sound sound);

}  // namespace kw
