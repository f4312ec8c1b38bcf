/*
 * Packs rectangles by tracking only the upper outline of what is placed, as segments that run left
 * to right without gaps across the page. Insert asks Fit for the resting height at each segment,
 * keeps the best and has Place raise the outline there. Space buried under a placed rectangle is
 * not used again.
 */
#include "platform/render/atlas_packer.h"

#include <algorithm>
#include <climits>

namespace kw {

SkylinePacker::SkylinePacker(int width, int height) : _width(width), _height(height) {
  _skyline.push_back({0, 0, width});
}

int SkylinePacker::Fit(size_t i, int w, int h) const {
  int x = _skyline[i].x;
  if (x + w > _width) return -1;
  int remaining = w, y = 0;
  // The rectangle may span several segments and rests on the highest of them: over heights 4 and 9
  // it sits at 9.
  for (size_t j = i; remaining > 0; ++j) {
    if (j >= _skyline.size()) return -1;
    y = std::max(y, _skyline[j].y);
    if (y + h > _height) return -1;
    remaining -= _skyline[j].width;
  }
  return y;
}

std::optional<PixelRect> SkylinePacker::Insert(int w, int h) {
  if (w <= 0 || h <= 0 || w > _width || h > _height) return std::nullopt;
  size_t best = SIZE_MAX;
  int bestY = INT_MAX, bestWidth = INT_MAX;
  for (size_t i = 0; i < _skyline.size(); ++i) {
    int y = Fit(i, w, h);
    if (y < 0) continue;
    // Lowest top edge wins; ties go to the narrower segment, which wastes less.
    if (y + h < bestY || (y + h == bestY && _skyline[i].width < bestWidth)) {
      best = i;
      bestY = y + h;
      bestWidth = _skyline[i].width;
    }
  }
  if (best == SIZE_MAX) return std::nullopt;
  // bestY holds the bottom edge, so the height comes off again to get the top.
  PixelRect r{_skyline[best].x, bestY - h, w, h};
  Place(best, r);
  return r;
}

void SkylinePacker::Place(size_t i, PixelRect r) {
  _skyline.insert(_skyline.begin() + static_cast<std::ptrdiff_t>(i), {r.x, r.yMax(), r.width});
  // Trim the segments the new one covers.
  for (size_t j = i + 1; j < _skyline.size();) {
    // On a fresh page 100 wide, a rectangle 30 wide moves the old segment to x 30 and leaves it 70
    // wide.
    Segment& s = _skyline[j];
    const Segment& prev = _skyline[j - 1];
    int prevEnd = prev.x + prev.width;
    if (s.x >= prevEnd) break;
    int shrink = prevEnd - s.x;
    s.x += shrink;
    s.width -= shrink;
    if (s.width <= 0) {
      _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(j));
    } else {
      break;
    }
  }
  // Merge runs at the same height.
  for (size_t j = 0; j + 1 < _skyline.size();) {
    if (_skyline[j].y == _skyline[j + 1].y) {
      _skyline[j].width += _skyline[j + 1].width;
      _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(j + 1));
    } else {
      ++j;
    }
  }
}

int SkylinePacker::UsedHeight() const {
  int h = 0;
  for (const Segment& s : _skyline) h = std::max(h, s.y);
  return h;
}

}  // namespace kw
