#pragma once
// Common base of every content record. It carries nothing: records are authored in assets/,
// loaded once at start-up and live, with their run-time state, until the process ends.

namespace kw {

class AutoResettingAsset {
 public:
  virtual ~AutoResettingAsset() = default;

 protected:
  AutoResettingAsset() = default;
  AutoResettingAsset(const AutoResettingAsset&) = default;
  AutoResettingAsset& operator=(const AutoResettingAsset&) = default;
};

}  // namespace kw
