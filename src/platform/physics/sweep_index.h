#pragma once
// Broad phase for a world that is a long strip along x. Entries are grouped by layer and by
// whether they sense (triggers); each group keeps its entries sorted by left edge (sort and
// sweep), moved in place as they move a little. Pairs are swept only between groups whose
// layers the collision matrix lets touch and of which one senses, so pairs the matrix rules
// out cost nothing however closely the armies bunch. Entries far wider than the rest (ground,
// lines across the field) sit in a short side list of their group, so they never stretch the
// reach of a range scan.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/physics/layer_collision_matrix.h"
#include "platform/physics/shape_geometry.h"

namespace kw {

class SweepIndex {
 public:
  static constexpr uint32_t None = ~0u;
  // Entries wider than this are "wide".
  static constexpr float WideWidth = 16.0f;

  // Entries on layers outside 0..31 are kept but never paired or found.
  void Insert(uint32_t id, const Aabb& box, int layer, bool sensing);
  void Update(uint32_t id, const Aabb& box);
  void SetGroup(uint32_t id, int layer, bool sensing);
  void Remove(uint32_t id);
  bool Contains(uint32_t id) const { return id < _where.size() && _where[id].list != Nowhere; }
  size_t Count() const { return _count; }

  // Calls f(a, b) once for every pair of entries whose boxes overlap (edges included), of which
  // at least one senses and whose layers the matrix lets touch. f must not change the index.
  template <class F>
  void SweepPairs(const LayerCollisionMatrix& matrix, F&& f) const;

  // Calls f(id) once for every entry on the mask's layers whose box overlaps box (edges
  // included), sensing ones only when asked, in no particular order. f must not change the index.
  template <class F>
  void Query(const Aabb& box, uint32_t layerMask, bool includeSensing, F&& f) const;

 private:
  static constexpr int GroupCount = 64;  // 32 layers, sensing or not
  static constexpr int OffLayers = GroupCount;
  enum List : uint8_t { Sorted, Fresh, Wide, Nowhere };
  struct Entry {
    Aabb box;
    uint32_t id;
    bool Live() const { return id != None; }
  };
  struct Where {
    uint32_t pos = 0;
    uint8_t group = 0;
    List list = Nowhere;
  };
  struct Group {
    std::vector<Entry> sorted;  // narrow entries by box.minX; removed ones stay as holes (id None)
    std::vector<Entry> fresh;   // narrow entries not merged into sorted yet
    std::vector<Entry> wide;
    float maxNarrowWidth = 0;   // of sorted and fresh; may be stale high, never low
    size_t holes = 0;
    size_t Live() const { return sorted.size() - holes + fresh.size() + wide.size(); }
  };

  static int GroupOf(int layer, bool sensing) {
    return layer >= 0 && layer < LayerCollisionMatrix::LayerCount ? layer * 2 + (sensing ? 1 : 0) : OffLayers;
  }
  static bool IsWide(const Aabb& b) { return !(b.maxX - b.minX <= WideWidth); }  // NaN boxes too
  static bool YOverlap(const Aabb& a, const Aabb& b) { return a.minY <= b.maxY && b.minY <= a.maxY; }
  static size_t LowerBound(const std::vector<Entry>& v, float minX);

  void Place(uint32_t id, const Aabb& box, int group);
  void Unplace(uint32_t id);
  void MarkGroup(int g);
  void Slide(Group& group, uint32_t id, const Aabb& box);
  // Merges fresh entries and drops holes where needed; queries and sweeps do it first.
  void Flush() const;
  void Rebuild(Group& g) const;

  // f(id of a, id of b) for overlapping narrow entries of a and b (a != b).
  template <class F>
  static void SweepBetween(const Group& a, const Group& b, F& f);
  template <class F>
  static void SweepWithin(const Group& a, F& f);
  // f(id) for live narrow entries of g overlapping box.
  template <class F>
  static void ScanNarrow(const Group& g, const Aabb& box, F&& f);

  // Sorting is a cache refresh, so it happens behind const queries.
  mutable std::array<Group, GroupCount + 1> _groups;
  mutable std::vector<Where> _where;  // by id
  mutable uint64_t _toFlush = 0;      // groups with fresh entries or many holes
  uint64_t _occupied = 0;             // groups with live entries
  size_t _count = 0;
};

template <class F>
void SweepIndex::ScanNarrow(const Group& g, const Aabb& box, F&& f) {
  const auto& s = g.sorted;
  for (size_t i = LowerBound(s, box.minX - g.maxNarrowWidth); i < s.size() && s[i].box.minX <= box.maxX; ++i)
    if (s[i].Live() && s[i].box.Overlaps(box)) f(s[i].id);
}

template <class F>
void SweepIndex::SweepWithin(const Group& a, F& f) {
  const auto& s = a.sorted;
  const size_t n = s.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry& e = s[i];
    if (!e.Live()) continue;
    for (size_t j = i + 1; j < n && s[j].box.minX <= e.box.maxX; ++j)
      if (s[j].Live() && YOverlap(e.box, s[j].box)) f(e.id, s[j].id);
  }
}

template <class F>
void SweepIndex::SweepBetween(const Group& a, const Group& b, F& f) {
  const auto& sa = a.sorted;
  const auto& sb = b.sorted;
  const size_t na = sa.size(), nb = sb.size();
  // A handful of entries against many (mines against an army): look each up instead of
  // walking the long list.
  const size_t small = std::min(na, nb), large = std::max(na, nb);
  if (small * 4 * (std::bit_width(large) + 1) < large) {
    const bool aSmall = na <= nb;
    const Group& probes = aSmall ? a : b;
    const Group& other = aSmall ? b : a;
    for (const Entry& p : probes.sorted) {
      if (!p.Live()) continue;
      ScanNarrow(other, p.box, [&](uint32_t id) { f(p.id, id); });
    }
    return;
  }
  // Both long: one merged walk; whichever entry starts first looks right over the other list.
  size_t i = 0, j = 0;
  while (i < na && j < nb) {
    if (sa[i].box.minX <= sb[j].box.minX) {
      const Entry& e = sa[i++];
      if (!e.Live()) continue;
      for (size_t k = j; k < nb && sb[k].box.minX <= e.box.maxX; ++k)
        if (sb[k].Live() && YOverlap(e.box, sb[k].box)) f(e.id, sb[k].id);
    } else {
      const Entry& e = sb[j++];
      if (!e.Live()) continue;
      for (size_t k = i; k < na && sa[k].box.minX <= e.box.maxX; ++k)
        if (sa[k].Live() && YOverlap(e.box, sa[k].box)) f(sa[k].id, e.id);
    }
  }
}

template <class F>
void SweepIndex::SweepPairs(const LayerCollisionMatrix& matrix, F&& f) const {
  Flush();
  for (uint64_t m1 = _occupied; m1; m1 &= m1 - 1) {
    const int g1 = std::countr_zero(m1);
    const Group& a = _groups[g1];
    const uint32_t touches = matrix.Mask(g1 / 2);
    for (uint64_t m2 = m1; m2; m2 &= m2 - 1) {
      const int g2 = std::countr_zero(m2);
      if (!((g1 | g2) & 1) || !((touches >> (g2 / 2)) & 1u)) continue;
      const Group& b = _groups[g2];
      if (g1 == g2) {
        SweepWithin(a, f);
        for (size_t i = 0; i < a.wide.size(); ++i) {
          const Entry& w = a.wide[i];
          ScanNarrow(a, w.box, [&](uint32_t id) { f(w.id, id); });
          for (size_t k = i + 1; k < a.wide.size(); ++k)
            if (a.wide[k].box.Overlaps(w.box)) f(w.id, a.wide[k].id);
        }
        continue;
      }
      SweepBetween(a, b, f);
      for (const Entry& w : a.wide) {
        ScanNarrow(b, w.box, [&](uint32_t id) { f(w.id, id); });
        for (const Entry& o : b.wide)
          if (o.box.Overlaps(w.box)) f(w.id, o.id);
      }
      for (const Entry& w : b.wide) ScanNarrow(a, w.box, [&](uint32_t id) { f(w.id, id); });
    }
  }
}

template <class F>
void SweepIndex::Query(const Aabb& box, uint32_t layerMask, bool includeSensing, F&& f) const {
  Flush();
  for (uint64_t m = _occupied; m; m &= m - 1) {
    const int g = std::countr_zero(m);
    if (!((layerMask >> (g / 2)) & 1u) || ((g & 1) && !includeSensing)) continue;
    const Group& group = _groups[g];
    for (const Entry& w : group.wide)
      if (w.box.Overlaps(box)) f(w.id);
    ScanNarrow(group, box, f);
  }
}

}  // namespace kw
