/*
 * Plays voices on SDL2_mixer channels. Play gets a chunk resampled to the wanted pitch and
 * converted to the device's format, takes the first idle channel and notes the new voice id
 * against it; later calls go from id to channel through ChannelOf. Open must succeed before Play
 * can give a voice. Chunks are cached by clip and pitch step, and their data must outlive
 * playback.
 */
#include "platform/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kw {
namespace {
constexpr int kPitchSteps = 100;  // pitch is matched to the nearest hundredth
constexpr int kPrunePeriod = 256;

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Steps through the input by pitch, blending neighbouring samples. Four samples at pitch 2 give
// two, read at 0 and 2. Two samples at pitch 0.5 give four, read at 0, 0.5, 1 and 1.5; the last
// repeats the final sample because both indices are capped.
std::vector<int16_t> Resampled(const AudioClip& clip, float pitch) {
  const auto in = clip.Samples();
  if (in.empty()) return {};
  const size_t outCount = std::max<size_t>(1, static_cast<size_t>(std::floor(in.size() / pitch)));
  std::vector<int16_t> out(outCount);
  for (size_t i = 0; i < outCount; ++i) {
    const double pos = i * static_cast<double>(pitch);
    const size_t a = std::min(static_cast<size_t>(pos), in.size() - 1);
    const size_t b = std::min(a + 1, in.size() - 1);
    const float t = static_cast<float>(pos - a);
    const float v = std::clamp(in[a] + (in[b] - in[a]) * t, -1.0f, 1.0f);
    out[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return out;
}
}  // namespace

struct SdlAudioBackend::Chunk {
  std::weak_ptr<const AudioClip> clip;
  std::vector<Uint8> data;
  Mix_Chunk* chunk = nullptr;
  // Mix_QuickLoad_RAW does not copy, so the chunk plays straight from data. This body runs before
  // the members are destroyed, so the chunk is freed while its samples still exist.
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

SdlAudioBackend::SdlAudioBackend() = default;
SdlAudioBackend::~SdlAudioBackend() { Close(); }

bool SdlAudioBackend::Open() {
  if (_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("audio: no audio subsystem: {}", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    spdlog::warn("audio: cannot open the device: {}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  // ChunkFor converts to what the device really uses, which may differ from what was asked for.
  Mix_QuerySpec(&_deviceRate, &_deviceFormat, &_deviceChannels);
  _channelVoice.assign(kChannels, kNoVoice);
  _open = true;
  spdlog::info("audio: {} Hz, {} channels out, {} voices", _deviceRate, _deviceChannels, kChannels);
  return true;
}

void SdlAudioBackend::Close() {
  if (!_open) return;
  Mix_HaltChannel(-1);
  // Chunks have to be freed while the mixer is still open.
  _chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  _open = false;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip, float pitch) {
  const int step = std::clamp(static_cast<int>(std::lround(pitch * kPitchSteps)), 1, 4 * kPitchSteps);
  // A step is at most 400 and fits the low 10 bits, so it cannot run into the id: clip 3 at pitch
  // 1.25 has step 125 and key 3 * 1024 + 125 = 3197.
  const uint64_t key = (clip->Id() << 10) | static_cast<uint64_t>(step);
  if (auto it = _chunks.find(key); it != _chunks.end()) return it->second->chunk;

  std::vector<int16_t> pcm = Resampled(*clip, static_cast<float>(step) / kPitchSteps);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, _deviceFormat,
                        static_cast<Uint8>(_deviceChannels), _deviceRate) < 0) {
    spdlog::warn("audio: cannot convert {}: {}", clip->Name(), SDL_GetError());
    return nullptr;
  }
  auto chunk = std::make_unique<Chunk>();
  chunk->clip = clip;
  const int bytes = static_cast<int>(pcm.size() * sizeof(int16_t));
  // Conversion works in place and may grow the data, so the buffer is len_mult times the input:
  // 1000 mono samples take 2000 bytes and become 4000 as 16-bit stereo at the same rate.
  chunk->data.resize(static_cast<size_t>(bytes) * std::max(cvt.len_mult, 1));
  std::memcpy(chunk->data.data(), pcm.data(), bytes);
  cvt.buf = chunk->data.data();
  cvt.len = bytes;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    spdlog::warn("audio: cannot convert {}: {}", clip->Name(), SDL_GetError());
    return nullptr;
  }
  const Uint32 converted = cvt.needed ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(bytes);
  chunk->chunk = Mix_QuickLoad_RAW(chunk->data.data(), converted);
  if (!chunk->chunk) return nullptr;
  Mix_Chunk* raw = chunk->chunk;
  _chunks.emplace(key, std::move(chunk));
  return raw;
}

void SdlAudioBackend::PruneChunks() {
  // Chunks of clips nobody holds any more (test or tool clips) are let go; the bank's stay.
  std::erase_if(_chunks, [](const auto& entry) { return entry.second->clip.expired(); });
}

VoiceId SdlAudioBackend::Play(const AudioClipPtr& clip, const VoiceParams& params) {
  if (!_open || !clip || clip->SampleCount() == 0) return kNoVoice;
  if (++_playsSincePrune >= kPrunePeriod) {
    _playsSincePrune = 0;
    PruneChunks();
  }
  Mix_Chunk* chunk = ChunkFor(clip, params.pitch);
  if (!chunk) return kNoVoice;
  int channel = -1;
  for (int c = 0; c < kChannels; ++c) {
    // Mix_Playing counts a paused channel as busy, so a held voice keeps its channel.
    if (!Mix_Playing(c)) {
      channel = c;
      break;
    }
  }
  if (channel < 0) return kNoVoice;
  // A voice that starts held is started silent and held at once, so not even the first mixer
  // buffer of it is heard.
  Mix_Volume(channel, params.paused ? 0 : MixVolume(params.volume));
  if (Mix_PlayChannel(channel, chunk, params.loop ? -1 : 0) < 0) return kNoVoice;
  if (params.paused) {
    Mix_Pause(channel);
    Mix_Volume(channel, MixVolume(params.volume));
  }
  const VoiceId id = _nextId++;
  // Overwriting the old id makes a late Stop for the channel's previous voice find nothing instead
  // of cutting this one off.
  _channelVoice[channel] = id;
  return id;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  // Unused channels are marked kNoVoice, so searching for it would match one of them.
  if (voice == kNoVoice) return -1;
  auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
  return it == _channelVoice.end() ? -1 : static_cast<int>(it - _channelVoice.begin());
}

void SdlAudioBackend::Stop(VoiceId voice) {
  const int c = ChannelOf(voice);
  if (c < 0) return;
  Mix_HaltChannel(c);
  _channelVoice[c] = kNoVoice;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (const int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixVolume(volume));
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
  const int c = ChannelOf(voice);
  if (c < 0) return;
  if (paused) Mix_Pause(c);
  else Mix_Resume(c);
}

void SdlAudioBackend::StopAll() {
  if (!_open) return;
  Mix_HaltChannel(-1);
  std::fill(_channelVoice.begin(), _channelVoice.end(), kNoVoice);
}

bool SdlAudioBackend::IsActive(VoiceId voice) const {
  const int c = ChannelOf(voice);
  // A finished voice keeps its entry until the channel is reused, so the mixer has to be asked
  // too.
  return c >= 0 && Mix_Playing(c);
}

}  // namespace kw
