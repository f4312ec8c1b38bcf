#pragma once
// Stable LSD radix sort of records by a 64-bit key, for the per-step pair lists: thousands
// of records whose keys use only a few of their bytes, so most passes are skipped.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kw {

// Small lists: an insertion sort beats the histograms. Stable, as the radix passes are.
template <class T, class KeyOf>
void InsertionSortByKey(std::vector<T>& v, KeyOf keyOf) {
  for (size_t i = 1; i < v.size(); ++i) {
    T x = v[i];
    size_t j = i;
    for (; j > 0 && keyOf(x) < keyOf(v[j - 1]); --j) v[j] = v[j - 1];
    v[j] = x;
  }
}

template <class T, class KeyOf>
void RadixSortByKey(std::vector<T>& v, std::vector<T>& scratch, KeyOf keyOf) {
  if (v.size() < 64) return InsertionSortByKey(v, keyOf);
  std::array<std::array<uint32_t, 256>, 8> counts{};
  for (const T& x : v) {
    uint64_t k = keyOf(x);
    for (int d = 0; d < 8; ++d) ++counts[d][(k >> (8 * d)) & 0xFF];
  }
  scratch.resize(v.size());
  for (int d = 0; d < 8; ++d) {
    auto& c = counts[d];
    uint64_t first = (keyOf(v[0]) >> (8 * d)) & 0xFF;
    if (c[first] == v.size()) continue;  // every key shares this byte
    uint32_t sum = 0;
    for (uint32_t& n : c) {
      uint32_t t = n;
      n = sum;
      sum += t;
    }
    for (const T& x : v) scratch[c[(keyOf(x) >> (8 * d)) & 0xFF]++] = x;
    std::swap(v, scratch);
  }
}

// The same by a 32-bit key, for lists of a few hundred (a query's finds): only the bytes in
// which the keys differ get a histogram and a pass.
template <class T, class KeyOf>
void RadixSortByKey32(std::vector<T>& v, std::vector<T>& scratch, KeyOf keyOf) {
  if (v.size() < 64) return InsertionSortByKey(v, keyOf);
  const uint32_t first = keyOf(v[0]);
  uint32_t differ = 0;
  for (const T& x : v) differ |= keyOf(x) ^ first;
  scratch.resize(v.size());
  for (int shift = 0; shift < 32; shift += 8) {
    if (!((differ >> shift) & 0xFF)) continue;
    std::array<uint32_t, 256> counts{};
    for (const T& x : v) ++counts[(keyOf(x) >> shift) & 0xFF];
    uint32_t sum = 0;
    for (uint32_t& n : counts) {
      const uint32_t t = n;
      n = sum;
      sum += t;
    }
    for (const T& x : v) scratch[counts[(keyOf(x) >> shift) & 0xFF]++] = x;
    std::swap(v, scratch);
  }
}

}  // namespace kw
