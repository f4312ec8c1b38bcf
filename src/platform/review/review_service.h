#pragma once
// The platform's in-app review prompt, as the game needs it: the store's own sheet on a phone,
// the game's own dialog on the desktop, a scripted one in tests.
//
// Contract: everything runs on the main thread. Both calls are asynchronous: their callbacks
// come from a later Update (never from inside the call), which the owner calls once a frame with
// the real time that passed. A request ends with an error code (0 for none) and, without an
// error, a prepared prompt; launching shows the prompt and ends when it is gone, whatever the
// player did with it (the platform tells the game nothing more).
#include <cstdint>
#include <functional>

namespace kw {

class ReviewService {
 public:
  // A prepared prompt, as the platform hands it back; a token of 0 is none.
  struct ReviewInfo {
    uint64_t token = 0;
    explicit operator bool() const { return token != 0; }
  };
  using RequestDone = std::function<void(int error, ReviewInfo info)>;

  virtual ~ReviewService() = default;
  virtual void RequestReviewFlow(RequestDone done) = 0;
  virtual void LaunchReviewFlow(ReviewInfo info, std::function<void()> done) = 0;
  virtual void Update(float realSeconds) = 0;
};

}  // namespace kw
