/*
 * Buckets ids by the cells their x range covers, so a range query reads a few lists instead of
 * every entry. Each entry records its own cell range, which must match the lists holding its id,
 * because Unplace finds them through it. Re-bucketing therefore runs Unplace before Place.
 */
#include "platform/physics/strip_index.h"

#include <algorithm>
#include <cmath>

namespace kw {
namespace {

void EraseValue(std::vector<uint32_t>& v, uint32_t id) {
  auto it = std::find(v.begin(), v.end(), id);
  if (it == v.end()) return;
  *it = v.back();
  v.pop_back();
}

}  // namespace

StripIndex::StripIndex(float minX, float maxX, float cellSize) : _minX(0), _maxX(0), _cellSize(1), _invCellSize(1) {
  SetBounds(minX, maxX, cellSize);
}

void StripIndex::SetBounds(float minX, float maxX, float cellSize) {
  // Nonsense bounds fall back to something usable rather than an empty or huge table.
  if (!std::isfinite(minX) || !std::isfinite(maxX) || maxX <= minX) {
    minX = -512.0f;
    maxX = 512.0f;
  }
  if (!std::isfinite(cellSize) || cellSize <= 0) cellSize = 2.0f;
  constexpr float MaxCells = 1 << 16;
  // Widens the cells to keep the table near 65536: a range of 1000000 with cell size 2 would need
  // 500000 cells, so the size becomes about 15.26.
  cellSize = std::max(cellSize, (maxX - minX) / MaxCells);

  // Must come before _cells is replaced, while the recorded ranges still fit it.
  for (uint32_t id = 0; id < _entries.size(); ++id)
    if (_entries[id].inserted) Unplace(id);
  _minX = minX;
  _maxX = maxX;
  _cellSize = cellSize;
  _invCellSize = 1.0f / cellSize;
  int count = std::max(1, static_cast<int>(std::ceil((maxX - minX) * _invCellSize)));
  _cells.assign(count, {});
  _oversize.clear();
  for (uint32_t id = 0; id < _entries.size(); ++id)
    if (_entries[id].inserted) Place(id);
}

int StripIndex::CellOf(float x) const {
  float f = (x - _minX) * _invCellSize;
  if (!(f >= 0)) return 0;  // also NaN
  int last = static_cast<int>(_cells.size()) - 1;
  // Compared as floats, since casting a value too large for int is undefined.
  if (f >= static_cast<float>(last)) return last;
  return static_cast<int>(f);
}

void StripIndex::Place(uint32_t id) {
  Entry& e = _entries[id];
  int c0 = CellOf(e.minX), c1 = CellOf(e.maxX);
  if (c1 < c0) c1 = c0;  // inverted ranges still get a home
  // Cells 10 to 41 make 32 and are bucketed; 10 to 42 goes to the side list.
  if (c1 - c0 + 1 > MaxCellsPerEntry) {
    e.oversize = true;
    e.first = 0;
    e.last = -1;
    _oversize.push_back(id);
    return;
  }
  e.oversize = false;
  e.first = c0;
  e.last = c1;
  for (int c = c0; c <= c1; ++c) _cells[c].push_back(id);
}

void StripIndex::Unplace(uint32_t id) {
  Entry& e = _entries[id];
  if (e.oversize) {
    EraseValue(_oversize, id);
  } else {
    for (int c = e.first; c <= e.last; ++c) EraseValue(_cells[c], id);
  }
  e.first = 0;
  e.last = -1;
  e.oversize = false;
}

void StripIndex::Insert(uint32_t id, float minX, float maxX) {
  if (id >= _entries.size()) _entries.resize(id + 1);
  Entry& e = _entries[id];
  if (e.inserted) Unplace(id);
  e.minX = minX;
  e.maxX = maxX;
  e.inserted = true;
  Place(id);
}

void StripIndex::Update(uint32_t id, float minX, float maxX) {
  if (!Contains(id)) {
    Insert(id, minX, maxX);
    return;
  }
  Entry& e = _entries[id];
  // Stored even if the cells stay the same, as SetBounds places entries again from these edges.
  e.minX = minX;
  e.maxX = maxX;
  int c0 = CellOf(minX), c1 = std::max(CellOf(maxX), c0);
  bool oversize = c1 - c0 + 1 > MaxCellsPerEntry;
  // Most moves stay within the same cells: nothing to re-bucket.
  if (oversize == e.oversize && (oversize || (c0 == e.first && c1 == e.last))) return;
  Unplace(id);
  Place(id);
}

void StripIndex::Remove(uint32_t id) {
  if (!Contains(id)) return;
  Unplace(id);
  _entries[id].inserted = false;
}

}  // namespace kw
