/*
 * Plays sounds by enumeration value: the value indexes a table, the entry loads its variants on
 * first use, and one of them is drawn at random. Battle sounds are counted by clip name, one-shots
 * and loops in the same map, and a start beyond the limit is dropped. Each counted start needs its
 * release, from a timed routine for a one-shot and from StopLoopingSoundManaged for a loop, while
 * a scene change clears all counts. Interface sounds are not counted. Awake has to run first, as
 * it makes the sources and tables.
 */
#include "audio/audio_manager.h"

#include "audio/game_sound_levels.h"
#include "audio/sound_recipes.h"
#include "base/singleton.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"

namespace kw {

namespace {

// The recipe table lists the battle effects and then the interface sounds, each in the order
// the enumerations number them, under the names the bank gives them. Its names are literals,
// so they end as C strings do.
const char* RecipeName(size_t first, size_t count, size_t i) {
  const auto recipes = SoundRecipes();
  // The test against count keeps a value past its own enumeration from getting a name out of the
  // next group.
  return i < count && first + i < recipes.size() ? recipes[first + i].name.data() : "";
}

}  // namespace

const char* ToString(AudioManager::SoundFX::Sound sound) {
  return RecipeName(0, AudioManager::SoundFX::Count, static_cast<size_t>(sound));
}

const char* ToString(AudioManager::SoundUI::Sound sound) {
  // Interface sounds follow the battle effects, so interface sound 0 is the recipe at index
  // SoundFX::Count.
  return RecipeName(AudioManager::SoundFX::Count, AudioManager::SoundUI::Count, static_cast<size_t>(sound));
}

void AudioManager::Awake() {
  const bool isInstance = ClaimInstance(Instance, *this);  // the two steps below run for a duplicate too
  AudioListener::SetVolume(IsAudioEnabled() ? 1.0f : 0.0f);
  if (!isInstance) return;

  _audioSourceFX = &gameObject().AddComponent<AudioSource>();
  _audioSourceUI = &gameObject().AddComponent<AudioSource>();
  // Lets interface sounds go on while SetAudioPaused holds the listener.
  _audioSourceUI->SetIgnoreListenerPause(true);

  // A loader that is already set is kept, and so are tables that are already filled.
  if (!_soundLoader) _soundLoader = LoadGameSound;
  if (SoundsFX.empty()) {
    SoundsFX.resize(SoundFX::Count);
    // Each entry sits at the index of its enumeration value, which EntryFor relies on.
    for (int i = 0; i < SoundFX::Count; ++i) SoundsFX[i].SoundType = static_cast<SoundFX::Sound>(i);
  }
  if (SoundsUI.empty()) {
    SoundsUI.resize(SoundUI::Count);
    for (int i = 0; i < SoundUI::Count; ++i) SoundsUI[i].SoundType = static_cast<SoundUI::Sound>(i);
  }
}

void AudioManager::Start() {
  // The handler captures this, so the subscription must not outlive the manager.
  _sceneChanged = SceneManager::OnActiveSceneChanged().Subscribe(
      [this](const std::string&, const std::string&) { OnActiveSceneChanged(); });
}

void AudioManager::OnDestroy() { ReleaseInstance(Instance, *this); }

// Asked before anything else in the play methods, so a headless run loads no sounds, draws no
// random variant and counts nothing.
bool AudioManager::Unheard() const { return gameObject().engine().Headless(); }

void AudioManager::OnActiveSceneChanged() {
  // The pending releases go with the counts they would have lowered.
  StopAllRoutines();
  _audioClipsPlaying.clear();
}

template <class Entry, class SoundEnum>
Entry* AudioManager::EntryFor(std::vector<Entry>& table, SoundEnum sound) {
  // A negative value becomes a huge index here, so the one test below catches both ends.
  auto i = static_cast<size_t>(sound);
  if (i >= table.size()) return nullptr;
  Entry& entry = table[i];
  // An entry whose load gave nothing stays empty, so the next play asks the loader again.
  if (entry.AudioSources.empty() && _soundLoader) entry.AudioSources = _soundLoader(ToString(sound));
  return &entry;
}

template <class Entry>
const SoundVariant* AudioManager::PickVariant(Entry& entry) {
  if (entry.AudioSources.empty()) return nullptr;
  // With three variants r has to be 0, 1 or 2: the index relies on Range leaving out its upper
  // bound.
  const int r = _variantRng.Range(0, static_cast<int>(entry.AudioSources.size()));
  const SoundVariant& variant = entry.AudioSources[static_cast<size_t>(r)];
  // A variant without a clip counts as none, so callers can use Clip without a test of their own.
  return variant.Clip ? &variant : nullptr;
}

void AudioManager::CountUp(const std::string& clipName) { ++_audioClipsPlaying[clipName]; }

void AudioManager::CountDown(const std::string& clipName) {
  auto it = _audioClipsPlaying.find(clipName);
  // A missing name is normal: a scene change clears the counts, and a loop started before it may
  // be stopped after.
  if (it == _audioClipsPlaying.end()) return;
  if (--it->second <= 0) _audioClipsPlaying.erase(it);
}

int AudioManager::ClipsPlaying(std::string_view clipName) const {
  auto it = _audioClipsPlaying.find(clipName);
  return it == _audioClipsPlaying.end() ? 0 : it->second;
}

// Takes the name by value, since the routine lives on after the caller's reference may be gone.
Routine AudioManager::ReleaseAfter(std::string clipName, float seconds) {
  const double startedAt = Time::UnscaledTime();
  co_await Wait(seconds);
  // A sped-up battle gets there sooner than the clip does: the copy sounds on until its end,
  // so it still counts, and copies do not pile up at 2x and 4x.
  const double left = startedAt + seconds - Time::UnscaledTime();
  // For a 2 s clip at 2x, Wait ends after 1 s of real time, left is 1, and the count drops after 2
  // s in all. When Wait took as long as the clip or longer, nothing is left and the count drops at
  // once.
  if (left > 1e-4) co_await WaitRealtime(left);
  CountDown(clipName);
}

void AudioManager::PlayOneShotSoundManaged(SoundFX::Sound sound) {
  if (Unheard()) return;
  SoundFX* entry = EntryFor(SoundsFX, sound);
  const SoundVariant* variant = entry ? PickVariant(*entry) : nullptr;
  if (!variant || !_audioSourceFX) return;
  const std::string& name = variant->Clip->Name();
  // At the limit the sound is dropped, not queued.
  if (ClipsPlaying(name) >= _maxOneShotSoundsPlaying) return;
  CountUp(name);
  _audioSourceFX->PlayOneShot(variant->Clip, variant->Volume);
  StartRoutine(ReleaseAfter(name, variant->Clip->Length()));
}

void AudioManager::PlayLoopingSoundManaged(SoundFX::Sound sound, AudioSource& unitLocalAudioSource) {
  if (Unheard()) return;
  SoundFX* entry = EntryFor(SoundsFX, sound);
  const SoundVariant* variant = entry ? PickVariant(*entry) : nullptr;
  if (!variant) return;
  const std::string& name = variant->Clip->Name();
  if (ClipsPlaying(name) >= _maxLoopingSoundsPlaying) return;
  // No timer releases a loop: the caller has to pass the same source to StopLoopingSoundManaged.
  // The source must not already hold a counted loop, because SetClip would replace the name by
  // which that one is released.
  CountUp(name);
  unitLocalAudioSource.SetClip(variant->Clip);
  unitLocalAudioSource.SetLoop(true);
  unitLocalAudioSource.SetVolume(variant->Volume);
  unitLocalAudioSource.SetPitch(variant->Pitch);
  unitLocalAudioSource.Play();
}

void AudioManager::StopLoopingSoundManaged(AudioSource& unitLocalAudioSource) {
  // The clip marks a counted loop. A start that was refused set none, and a stop takes it away, so
  // stopping such a source lowers no count.
  if (!unitLocalAudioSource.Clip()) return;
  // Reads the name before the clip is taken away below.
  CountDown(unitLocalAudioSource.Clip()->Name());
  unitLocalAudioSource.SetClip(nullptr);
  unitLocalAudioSource.SetLoop(false);
  unitLocalAudioSource.SetVolume(1.0f);
  unitLocalAudioSource.SetPitch(1.0f);
}

void AudioManager::PlayOneShotSoundManaged(SoundUI::Sound sound) {
  if (Unheard()) return;
  SoundUI* entry = EntryFor(SoundsUI, sound);
  const SoundVariant* variant = entry ? PickVariant(*entry) : nullptr;
  if (!variant || !_audioSourceUI) return;
  // No limit applies here, so quick clicks may overlap.
  _audioSourceUI->PlayOneShot(variant->Clip, variant->Volume);
}

// Without a stored choice the audio is on.
bool AudioManager::IsAudioEnabled() { return PlayerPrefs::GetInt(AudioEnabledKey, 1) == 1; }

void AudioManager::ToggleAudio() {
  // Starts from the stored choice, not the listener's volume, then changes both so that they
  // agree.
  const bool on = !IsAudioEnabled();
  AudioListener::SetVolume(on ? 1.0f : 0.0f);
  PlayerPrefs::SetInt(AudioEnabledKey, on ? 1 : 0);
}

void AudioManager::SetAudioPaused(bool paused) { AudioListener::SetPause(paused); }

bool AudioManager::AudioPaused() { return AudioListener::Pause(); }

}  // namespace kw
