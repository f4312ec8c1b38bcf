#pragma once
// The scale atlases paint their recipes at, so sprites reach the screen 1:1 instead of being
// stretched every frame. Two spaces: world art follows the main camera (screen pixels per world
// unit, over each sprite's own pixels per unit); interface art follows the screen canvas (screen
// pixels per canvas unit). The render system and the UI set the targets as they draw.
//
// A target that moves by more than a hair (a resize, another camera size) makes every atlas of
// that space repaint what it has painted so far; what it never drew stays unpainted until first
// use. With background repaints on (the window), the repaint runs on a painting thread while
// the old pixels are still drawn, a little stretched, and is put in place at the start of a
// later frame; off (screenshots, tests), the atlas repaints each picture on its next use.
// Everything here is for the drawing thread.
#include <cstdint>

namespace kw {

enum class ArtSpace { World, Canvas };

class AtlasScale {
 public:
  // 0 (the start) paints at logical size. Puts finished background repaints in place first.
  static void SetTarget(ArtSpace space, float scale);
  static float Target(ArtSpace space);

  static void SetBackgroundRepaint(bool on);
  static bool BackgroundRepaint();
  // Atlases repainting in the background, or waiting for a painting thread to do so. At most
  // Painters() paint at once, and two finished repaints are put in place per target update,
  // so uploading the new pages is spread over frames.
  static int RepaintsPending();
  // Half the cores, one to four: the frame keeps the rest.
  static int Painters();
  // Waits for every repaint, pending or in flight, and puts it in place.
  static void FinishRepaints();

  struct Stats {
    int repaints = 0;            // atlas repaints finished, background or not
    int spritesPainted = 0;      // pictures painted so far, lazily or by repaints
    double lastRepaintMs = 0;    // painting time of the last background repaint, on its thread
    double paintMs = 0;          // painting time of every picture so far
  };
  static const Stats& Statistics();

  // Relative change of a target below which nothing is repainted.
  static constexpr float kTolerance = 0.005f;
  // Whether two scales are the same within kTolerance (0, the logical size, only matches 0).
  static bool SameScale(float a, float b);
};

}  // namespace kw
