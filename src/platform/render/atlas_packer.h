#pragma once
// Skyline bottom-left packing of rectangles into a fixed page: tight for the many small, similar
// sprites we paint, and fast enough to run at every start-up.
#include <optional>
#include <vector>

#include "platform/render/image.h"

namespace kw {

class SkylinePacker {
 public:
  SkylinePacker(int width, int height);

  // The place for a w x h rectangle (top-left corner, y down), or nullopt when it does not fit.
  std::optional<PixelRect> Insert(int w, int h);
  int Width() const { return _width; }
  int Height() const { return _height; }
  // The highest row used so far: pages can be cropped to it.
  int UsedHeight() const;

 private:
  struct Segment {
    int x, y, width;  // a run of the skyline at height y
  };
  // The lowest y at which a w-wide rectangle starting at segment i fits, or -1.
  int Fit(size_t i, int w, int h) const;
  void Place(size_t i, PixelRect r);

  int _width, _height;
  std::vector<Segment> _skyline;
};

}  // namespace kw
