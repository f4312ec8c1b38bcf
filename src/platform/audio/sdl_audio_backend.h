#pragma once
// The real device through SDL2_mixer. Clips become mixer chunks on first use, one per pitch
// (pitch is played by resampling, the mixer has no speed control).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace kw {

class SdlAudioBackend final : public AudioBackend {
 public:
  // Enough for a busy scene: dozens of sources at once besides the interface's.
  static constexpr int kChannels = 64;

  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // Opens the default device; false (and logged) when there is none.
  bool Open();
  void Close();
  bool IsOpen() const { return _open; }

  VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void StopAll() override;
  bool IsActive(VoiceId voice) const override;

 private:
  struct Chunk;
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
  int ChannelOf(VoiceId voice) const;
  void PruneChunks();

  bool _open = false;
  int _deviceRate = 0;
  uint16_t _deviceFormat = 0;
  int _deviceChannels = 0;
  std::unordered_map<uint64_t, std::unique_ptr<Chunk>> _chunks;  // key: clip id and pitch step
  std::vector<VoiceId> _channelVoice;  // which voice each channel last started
  VoiceId _nextId = 1;
  int _playsSincePrune = 0;
};

}  // namespace kw
