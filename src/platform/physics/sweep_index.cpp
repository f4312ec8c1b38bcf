#include "platform/physics/sweep_index.h"

#include <algorithm>
#include <limits>

namespace kw {

void SweepIndex::SetWide(Entry& e) const {
  // Also true for NaN or inverted boxes, which then never stretch the narrow width.
  e.wide = !(e.box.maxX - e.box.minX <= WideWidth);
}

void SweepIndex::Insert(uint32_t id, const Aabb& box, bool sensing) {
  if (Contains(id)) Remove(id);
  if (id >= _pos.size()) _pos.resize(id + 1, None);
  Entry e{box, id, sensing, false};
  SetWide(e);
  _pos[id] = static_cast<uint32_t>(_sorted.size());
  _sorted.push_back(e);
  ++_appended;
  ++_count;
  _sensingCount += sensing;
  _dirty = true;
}

void SweepIndex::Update(uint32_t id, const Aabb& box) {
  if (!Contains(id)) return;
  Entry& e = _sorted[_pos[id]];
  if (e.box.minX != box.minX) _dirty = true;
  e.box = box;
  bool wasWide = e.wide;
  SetWide(e);
  if (e.wide != wasWide) _dirty = true;
  // A narrow entry that grew still has to widen the query reach at once.
  if (!e.wide) _maxNarrowWidth = std::max(_maxNarrowWidth, box.maxX - box.minX);
}

void SweepIndex::SetSensing(uint32_t id, bool sensing) {
  if (!Contains(id)) return;
  Entry& e = _sorted[_pos[id]];
  _sensingCount += static_cast<size_t>(sensing) - static_cast<size_t>(e.sensing);
  e.sensing = sensing;
}

void SweepIndex::Remove(uint32_t id) {
  if (!Contains(id)) return;
  _sensingCount -= _sorted[_pos[id]].sensing;
  _sorted[_pos[id]].id = None;
  _pos[id] = None;
  ++_holes;
  --_count;
  _dirty = true;
}

void SweepIndex::Sort() const {
  if (!_dirty) return;
  if (_holes) {
    std::erase_if(_sorted, [](const Entry& e) { return e.id == None; });
    _holes = 0;
  }
  auto byMinX = [](const Entry& a, const Entry& b) { return a.box.minX < b.box.minX; };
  // NaN edges would break the ordering; they sort as if at minus infinity.
  for (Entry& e : _sorted)
    if (e.box.minX != e.box.minX) e.box.minX = -std::numeric_limits<float>::infinity();
  if (_appended > 32 && _appended * 8 > _sorted.size()) {
    std::sort(_sorted.begin(), _sorted.end(), byMinX);
  } else {
    for (size_t i = 1; i < _sorted.size(); ++i) {
      if (!byMinX(_sorted[i], _sorted[i - 1])) continue;
      Entry e = _sorted[i];
      size_t j = i;
      for (; j > 0 && byMinX(e, _sorted[j - 1]); --j) _sorted[j] = _sorted[j - 1];
      _sorted[j] = e;
    }
  }
  _appended = 0;
  _wide.clear();
  _maxNarrowWidth = 0;
  for (size_t i = 0; i < _sorted.size(); ++i) {
    const Entry& e = _sorted[i];
    _pos[e.id] = static_cast<uint32_t>(i);
    if (e.wide)
      _wide.push_back(e.id);
    else
      _maxNarrowWidth = std::max(_maxNarrowWidth, e.box.maxX - e.box.minX);
  }
  _dirty = false;
}

size_t SweepIndex::LowerBound(float minX) const {
  auto it = std::lower_bound(_sorted.begin(), _sorted.end(), minX,
                             [](const Entry& e, float x) { return e.box.minX < x; });
  return static_cast<size_t>(it - _sorted.begin());
}

}  // namespace kw
