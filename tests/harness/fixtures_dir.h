#pragma once
// The test fixtures' folder in the source tree. Only fixtures_dir.cpp sees the build's path, so the
// other test objects do not depend on where the tree sits.
#include <string>

namespace kw {

std::string FixturesDir();

}  // namespace kw
