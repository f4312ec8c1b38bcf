#pragma once
// Whether the UI as the frames left it is what a whole layout pass makes of it: every element's
// place and rectangle, read without syncing anything, before and after a pass that skips
// nothing. A difference names the first element that was left behind.
#include <gtest/gtest.h>

namespace kw {

::testing::AssertionResult LaidOutAsAWholePassWould();

}  // namespace kw
