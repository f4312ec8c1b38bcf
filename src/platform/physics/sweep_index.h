#pragma once
// Broad phase for a world that is a long strip along x: entries kept sorted by their left
// edge (sort and sweep). Moves between steps barely change the order, so re-sorting is an
// insertion sort over nearly sorted data; a pair sweep then only looks right of each entry
// as far as its own right edge. Entries far wider than the rest (ground, win lines that span
// the field) would stretch every range query, so queries visit them from a short side list.
#include <cstdint>
#include <vector>

#include "platform/physics/shape_geometry.h"

namespace kw {

class SweepIndex {
 public:
  static constexpr uint32_t None = ~0u;
  // Entries wider than this are "wide" for range queries.
  static constexpr float WideWidth = 16.0f;

  // sensing: only pairs with at least one sensing entry are swept.
  void Insert(uint32_t id, const Aabb& box, bool sensing);
  void Update(uint32_t id, const Aabb& box);
  void SetSensing(uint32_t id, bool sensing);
  void Remove(uint32_t id);
  bool Contains(uint32_t id) const { return id < _pos.size() && _pos[id] != None; }
  size_t Count() const { return _count; }

  // Brings the order up to date; queries and sweeps do it themselves.
  void Sort() const;

  // Calls f(a, b) once for every pair of entries whose boxes overlap (edges included) and
  // of which at least one is sensing. f must not change the index.
  template <class F>
  void SweepPairs(F&& f) const {
    Sort();
    const size_t n = _sorted.size();
    if (_sensingCount * 4 < n) {
      // Few sensors among many bodies: look around each sensor only.
      for (size_t i = 0; i < n; ++i) {
        const Entry& e = _sorted[i];
        if (!e.sensing) continue;
        auto visit = [&](const Entry& o) {
          // Two sensors see each other; the lower id reports.
          if (o.id != e.id && (!o.sensing || e.id < o.id) && o.box.Overlaps(e.box)) f(e.id, o.id);
        };
        for (uint32_t id : _wide) visit(_sorted[_pos[id]]);
        for (size_t k = LowerBound(e.box.minX - _maxNarrowWidth); k < n && _sorted[k].box.minX <= e.box.maxX; ++k)
          if (!_sorted[k].wide) visit(_sorted[k]);
      }
      return;
    }
    for (size_t i = 0; i < n; ++i) {
      const Entry& e = _sorted[i];
      for (size_t j = i + 1; j < n && _sorted[j].box.minX <= e.box.maxX; ++j) {
        const Entry& o = _sorted[j];
        if ((e.sensing | o.sensing) && e.box.minY <= o.box.maxY && o.box.minY <= e.box.maxY) f(e.id, o.id);
      }
    }
  }

  // Calls f(id) once for every entry whose box overlaps box (edges included), in no
  // particular order. f must not change the index.
  template <class F>
  void Query(const Aabb& box, F&& f) const {
    Sort();
    for (uint32_t id : _wide)
      if (_sorted[_pos[id]].box.Overlaps(box)) f(id);
    for (size_t i = LowerBound(box.minX - _maxNarrowWidth); i < _sorted.size(); ++i) {
      const Entry& e = _sorted[i];
      if (e.box.minX > box.maxX) break;
      if (!e.wide && e.box.Overlaps(box)) f(e.id);
    }
  }

 private:
  struct Entry {
    Aabb box;
    uint32_t id;
    bool sensing;
    bool wide;
  };

  size_t LowerBound(float minX) const;
  void SetWide(Entry& e) const;

  // Sorting is a cache refresh, so it happens behind const queries.
  mutable std::vector<Entry> _sorted;  // by box.minX once sorted; removed entries have id None
  mutable std::vector<uint32_t> _pos;  // id -> position in _sorted, or None
  mutable std::vector<uint32_t> _wide;
  mutable float _maxNarrowWidth = 0;
  mutable bool _dirty = false;
  mutable size_t _holes = 0;     // removed entries not yet compacted
  mutable size_t _appended = 0;  // inserted since the last sort
  size_t _count = 0;
  size_t _sensingCount = 0;
};

}  // namespace kw
