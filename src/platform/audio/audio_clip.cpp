/*
 * Gives clips an id unique within the process and converts their float samples to 16-bit PCM on
 * request.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace kw {
namespace {
std::atomic<uint64_t> g_nextClipId{1};
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, bool loopable)
    : _name(std::move(name)), _samples(std::move(samples)), _loopable(loopable), _id(g_nextClipId++) {}

std::vector<int16_t> AudioClip::ToPcm16() const {
  std::vector<int16_t> out(_samples.size());
  for (size_t i = 0; i < _samples.size(); ++i) {
    const float v = std::clamp(_samples[i], -1.0f, 1.0f);
    // Scaling both signs by 32767 keeps the range symmetric: -1 gives -32767 and 0.5 gives 16384.
    out[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return out;
}

}  // namespace kw
