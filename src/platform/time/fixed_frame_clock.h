#pragma once
// Turns drawn frames of any length into game frames of one fixed length, so that what runs in
// them plays the same at any display rate: each drawn frame asks how many game frames are due
// for the real time it took (times a speed), runs that many, and the rest of the time waits for
// the next drawn frame. A display a little off its rate (vsync jitter) is rounded to whole
// frames rather than alternating between none and two; a very long drawn frame (a stall, a
// debugger) runs no more than MaxRealSecondsPerFrame of it, so the game slows down instead of
// bursting through seconds at once.
namespace kw {

class FixedFrameClock {
 public:
  static constexpr double FrameSeconds = 1.0 / 60.0;
  static constexpr double MaxRealSecondsPerFrame = 0.25;

  // Game frames to run for a drawn frame of realSeconds at `speed` game frames per frame of
  // game time (1, 2 or 4).
  int FramesDue(double realSeconds, int speed = 1);

 private:
  double _owed = 0;  // game seconds not yet run, in [-Slack, FrameSeconds - Slack)
};

}  // namespace kw
