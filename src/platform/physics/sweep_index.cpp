/*
 * Keeps each group's narrow boxes ordered by left edge while entries come, move and go. New
 * entries wait in fresh and removed ones leave holes in sorted, until Flush merges and compacts
 * the marked groups before a query or sweep reads them. _where tells which list and position hold
 * an id, so a step that shifts an entry must also correct its record.
 */
#include "platform/physics/sweep_index.h"

namespace kw {
namespace {

// An entry that would have to pass more neighbours than this to reach its place is merged
// again instead: a jump across the field is cheaper that way.
constexpr int MaxShifts = 32;

}  // namespace

size_t SweepIndex::LowerBound(const std::vector<Entry>& v, float minX) {
  auto it = std::lower_bound(v.begin(), v.end(), minX, [](const Entry& e, float x) { return e.box.minX < x; });
  return static_cast<size_t>(it - v.begin());
}

void SweepIndex::MarkGroup(int g) {
  // The group for layers outside the range is number 64 and has no bit, as a shift by 64 is
  // undefined; its fresh entries are never merged.
  if (g < GroupCount) _toFlush |= uint64_t{1} << g;
}

void SweepIndex::Place(uint32_t id, const Aabb& box, int g) {
  Group& group = _groups[g];
  Where& w = _where[id];
  w.group = static_cast<uint8_t>(g);
  if (IsWide(box)) {
    w.list = Wide;
    w.pos = static_cast<uint32_t>(group.wide.size());
    group.wide.push_back({box, id});
  } else {
    w.list = Fresh;
    w.pos = static_cast<uint32_t>(group.fresh.size());
    group.fresh.push_back({box, id});
    group.maxNarrowWidth = std::max(group.maxNarrowWidth, box.maxX - box.minX);
    MarkGroup(g);
  }
  if (g < GroupCount) _occupied |= uint64_t{1} << g;
}

void SweepIndex::Unplace(uint32_t id) {
  Where& w = _where[id];
  Group& group = _groups[w.group];
  auto swapRemove = [&](std::vector<Entry>& v) {
    v[w.pos] = v.back();
    v.pop_back();
    // The former last entry now sits at w.pos; nothing to correct when the removed entry was
    // itself the last.
    if (w.pos < v.size()) _where[v[w.pos].id].pos = w.pos;
  };
  switch (w.list) {
    case Sorted:
      group.sorted[w.pos].id = None;  // keeps its edge, so the order holds
      // Holes are tolerated up to a quarter: in a list of 100 the 26th marks the group.
      if (++group.holes * 4 > group.sorted.size()) MarkGroup(w.group);
      break;
    case Fresh: swapRemove(group.fresh); break;
    case Wide: swapRemove(group.wide); break;
    case Nowhere: return;
  }
  w.list = Nowhere;
  if (w.group < GroupCount && group.Live() == 0) _occupied &= ~(uint64_t{1} << w.group);
}

void SweepIndex::Insert(uint32_t id, const Aabb& box, int layer, bool sensing) {
  if (Contains(id)) Remove(id);
  if (id >= _where.size()) _where.resize(id + 1);
  Place(id, box, GroupOf(layer, sensing));
  ++_count;
}

void SweepIndex::Remove(uint32_t id) {
  if (!Contains(id)) return;
  Unplace(id);
  --_count;
}

void SweepIndex::SetGroup(uint32_t id, int layer, bool sensing) {
  if (!Contains(id)) return;
  const int g = GroupOf(layer, sensing);
  if (g == _where[id].group) return;
  // Copied, like the box, because Unplace resets the record and may overwrite the entry with
  // another.
  const Where w = _where[id];
  const Group& from = _groups[w.group];
  const Aabb box = (w.list == Sorted ? from.sorted : w.list == Fresh ? from.fresh : from.wide)[w.pos].box;
  Unplace(id);
  Place(id, box, g);
}

void SweepIndex::Update(uint32_t id, const Aabb& box) {
  if (!Contains(id)) return;
  Where& w = _where[id];
  Group& group = _groups[w.group];
  const float width = box.maxX - box.minX;
  // ScanNarrow starts at the query's left edge minus maxNarrowWidth, so that must grow with the
  // entry: at 3, a query from 10 starts at 7 and would miss an entry from 6 to 11.
  if (w.list == Sorted && width <= WideWidth) {
    // Most moves keep an entry between its neighbours.
    group.maxNarrowWidth = std::max(group.maxNarrowWidth, width);
    auto& s = group.sorted;
    const size_t i = w.pos;
    if ((i == 0 || s[i - 1].box.minX <= box.minX) && (i + 1 == s.size() || box.minX <= s[i + 1].box.minX)) {
      s[i].box = box;
      return;
    }
    Slide(group, id, box);
    return;
  }
  const bool wide = IsWide(box);
  if (wide != (w.list == Wide)) {
    const int g = w.group;
    Unplace(id);
    Place(id, box, g);
    return;
  }
  (w.list == Wide ? group.wide : group.fresh)[w.pos].box = box;
  if (!wide) group.maxNarrowWidth = std::max(group.maxNarrowWidth, width);
}

void SweepIndex::Slide(Group& group, uint32_t id, const Aabb& box) {
  // Slide the entry to its place past the few neighbours it overtook.
  Where& w = _where[id];
  auto& s = group.sorted;
  size_t i = w.pos;
  int shifts = 0;
  while (i > 0 && s[i - 1].box.minX > box.minX && shifts < MaxShifts) {
    s[i] = s[i - 1];
    if (s[i].Live()) _where[s[i].id].pos = static_cast<uint32_t>(i);
    --i;
    ++shifts;
  }
  // Each neighbour passed moves one slot into the gap. With edges 1, 4, 6, 9, moving 4 to 7 shifts
  // 6 down and ends at slot 2.
  while (i + 1 < s.size() && s[i + 1].box.minX < box.minX && shifts < MaxShifts) {
    s[i] = s[i + 1];
    if (s[i].Live()) _where[s[i].id].pos = static_cast<uint32_t>(i);
    ++i;
    ++shifts;
  }
  // Exactly 32 shifts counts as too far, even if the place was just reached.
  if (shifts < MaxShifts) {
    s[i] = {box, id};
    w.pos = static_cast<uint32_t>(i);
    return;
  }
  // Too far: leave a hole whose edge keeps the order and merge the entry again.
  s[i] = {i > 0 ? s[i - 1].box : s[i + 1].box, None};
  // Unplace will not do here: w.pos still names the slot the entry started from, not the hole.
  w.list = Nowhere;
  ++group.holes;
  Place(id, box, w.group);
}

void SweepIndex::Rebuild(Group& g) const {
  auto byMinX = [](const Entry& a, const Entry& b) { return a.box.minX < b.box.minX; };
  // Holes go first, since the loop below indexes _where by id and None has no record.
  std::erase_if(g.sorted, [](const Entry& e) { return !e.Live(); });
  g.holes = 0;
  if (!g.fresh.empty()) {
    std::sort(g.fresh.begin(), g.fresh.end(), byMinX);
    const size_t middle = g.sorted.size();
    g.sorted.insert(g.sorted.end(), g.fresh.begin(), g.fresh.end());
    g.fresh.clear();
    std::inplace_merge(g.sorted.begin(), g.sorted.begin() + static_cast<std::ptrdiff_t>(middle), g.sorted.end(), byMinX);
  }
  // Measured afresh, because elsewhere it only grows and one removed broad entry would keep
  // lengthening scans.
  g.maxNarrowWidth = 0;
  for (size_t i = 0; i < g.sorted.size(); ++i) {
    const Entry& e = g.sorted[i];
    _where[e.id] = {static_cast<uint32_t>(i), _where[e.id].group, Sorted};
    g.maxNarrowWidth = std::max(g.maxNarrowWidth, e.box.maxX - e.box.minX);
  }
}

void SweepIndex::Flush() const {
  // Clearing the lowest set bit each turn visits just the marked groups: binary 1010 rebuilds
  // group 1, then 3.
  for (uint64_t m = _toFlush; m; m &= m - 1) Rebuild(_groups[std::countr_zero(m)]);
  _toFlush = 0;
}

}  // namespace kw
