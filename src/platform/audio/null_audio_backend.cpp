/*
 * Records each requested voice instead of sounding it. Play appends records with rising ids; the
 * other calls look a record up and change it, ignoring ids that are not there. No voice ends by
 * itself: it stays active until Stop or StopAll, whatever its length.
 */
#include "platform/audio/null_audio_backend.h"

#include <algorithm>
#include <utility>

namespace kw {

namespace {
// A long headless run starts thousands of one-shots; finished ones are dropped past this.
constexpr size_t kHistoryLimit = 4096;
}  // namespace

VoiceId NullAudioBackend::Play(const AudioClipPtr& clip, const VoiceParams& params) {
  if (!clip) return kNoVoice;
  // Only stopped voices are dropped, so active ones can push the list past the limit. With 10
  // active among 4096, those 10 stay and the new voice makes 11.
  if (_voices.size() >= kHistoryLimit) ClearHistory();
  Voice v;
  v.id = _nextId++;
  v.clip = clip;
  v.clipName = clip->Name();
  v.volume = params.volume;
  v.pitch = params.pitch;
  v.loop = params.loop;
  v.paused = params.paused;
  _voices.push_back(std::move(v));
  return _voices.back().id;
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = FindMutable(voice)) v->active = false;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = FindMutable(voice)) v->volume = volume;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (Voice* v = FindMutable(voice)) v->paused = paused;
}

void NullAudioBackend::StopAll() {
  for (Voice& v : _voices) v.active = false;
}

bool NullAudioBackend::IsActive(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->active;
}

std::vector<NullAudioBackend::Voice> NullAudioBackend::ActiveVoices() const {
  std::vector<Voice> out;
  std::copy_if(_voices.begin(), _voices.end(), std::back_inserter(out), [](const Voice& v) { return v.active; });
  return out;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  // Ids rise with the history, so a binary search finds them.
  auto it = std::lower_bound(_voices.begin(), _voices.end(), voice,
                             [](const Voice& v, VoiceId id) { return v.id < id; });
  // The search can land on a later voice: with ids 1 and 3 left, looking for 2 finds 3, hence the
  // equality check.
  return it != _voices.end() && it->id == voice ? &*it : nullptr;
}

NullAudioBackend::Voice* NullAudioBackend::FindMutable(VoiceId voice) {
  return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

void NullAudioBackend::ClearHistory() {
  // Erasing keeps the order that Find's search relies on, but pointers from Find do not survive
  // it.
  std::erase_if(_voices, [](const Voice& v) { return !v.active; });
}

}  // namespace kw
