#pragma once
// A sound held in memory: mono float samples at one fixed rate, shared by every source playing it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kw {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<float> samples, bool loopable = false);

  const std::string& Name() const { return _name; }
  std::span<const float> Samples() const { return _samples; }
  int SampleRate() const { return kSampleRate; }
  int SampleCount() const { return static_cast<int>(_samples.size()); }
  float Length() const { return static_cast<float>(_samples.size()) / kSampleRate; }
  // Made to be played looping: its end flows into its start.
  bool Loopable() const { return _loopable; }
  // Unique per clip for the life of the process; back-ends key their converted copies on it.
  uint64_t Id() const { return _id; }

  // Samples as 16-bit PCM, rounded and clamped.
  std::vector<int16_t> ToPcm16() const;

 private:
  std::string _name;
  std::vector<float> _samples;
  bool _loopable;
  uint64_t _id;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace kw
