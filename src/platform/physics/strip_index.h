#pragma once
// Broad phase for a world that is a long strip along x: a row of equal cells over the
// world bounds, each listing the entries whose x range touches it. Entries past the bounds
// land in the end cells, so the bounds only tune speed, never results. Entries wider than
// a few dozen cells live in a short side list that every query visits.
#include <cstdint>
#include <vector>

namespace kw {

class StripIndex {
 public:
  static constexpr int MaxCellsPerEntry = 32;

  StripIndex(float minX = -512.0f, float maxX = 512.0f, float cellSize = 2.0f);

  // Re-buckets every entry; cheap enough for a scene load, not for every frame.
  void SetBounds(float minX, float maxX, float cellSize);
  float MinX() const { return _minX; }
  float MaxX() const { return _maxX; }
  float CellSize() const { return _cellSize; }

  void Insert(uint32_t id, float minX, float maxX);
  void Update(uint32_t id, float minX, float maxX);
  void Remove(uint32_t id);
  bool Contains(uint32_t id) const { return id < _entries.size() && _entries[id].inserted; }

  // Calls f(id) once for every entry whose cells meet [minX, maxX]: a superset of the entries
  // whose x range overlaps it, in no particular order. f must not change the index.
  template <class F>
  void Query(float minX, float maxX, F&& f) const {
    for (uint32_t id : _oversize) f(id);
    int q0 = CellOf(minX), q1 = CellOf(maxX);
    for (int c = q0; c <= q1; ++c) {
      for (uint32_t id : _cells[c]) {
        // An entry spanning several cells is reported only from the first cell both share.
        int first = _entries[id].first;
        if (first == c || (c == q0 && first < q0)) f(id);
      }
    }
  }

 private:
  struct Entry {
    float minX = 0, maxX = 0;
    int first = 0, last = -1;  // cell range; empty while oversize
    bool inserted = false;
    bool oversize = false;
  };

  int CellOf(float x) const;
  void Place(uint32_t id);
  void Unplace(uint32_t id);

  float _minX, _maxX, _cellSize, _invCellSize;
  std::vector<std::vector<uint32_t>> _cells;
  std::vector<uint32_t> _oversize;
  std::vector<Entry> _entries;
};

}  // namespace kw
