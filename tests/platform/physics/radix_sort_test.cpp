#include "platform/physics/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kw {
namespace {

struct Record {
  uint32_t key;
  uint32_t order;  // where it stood before: equal keys must keep it
  bool operator==(const Record&) const = default;
};

// Against a stable comparison sort: list lengths on both sides of the insertion-sort cut, keys
// that differ in no byte, in the low byte only, in the low two and in all four.
TEST(RadixSortByKey32, SortsStablyAsAComparisonSortDoes) {
  std::mt19937 random(5);
  for (size_t n : {0u, 1u, 63u, 64u, 65u, 300u, 5000u}) {
    for (uint32_t range : {1u, 200u, 60000u, 0xFFFFFFFFu}) {
      std::vector<Record> v, scratch;
      const uint32_t base = range == 1 ? 0x12345678u : 0x01000000u;
      for (uint32_t i = 0; i < n; ++i)
        v.push_back({range == 0xFFFFFFFFu ? static_cast<uint32_t>(random()) : base + static_cast<uint32_t>(random() % range), i});
      std::vector<Record> want = v;
      std::stable_sort(want.begin(), want.end(), [](const Record& a, const Record& b) { return a.key < b.key; });
      RadixSortByKey32(v, scratch, [](const Record& r) { return r.key; });
      EXPECT_EQ(v, want) << n << " records, keys over " << range;
    }
  }
}

}  // namespace
}  // namespace kw
