/*
 * Hands the fixtures path, a build-time macro, to callers as a string.
 */
#include "harness/fixtures_dir.h"

namespace kw {

std::string FixturesDir() { return KW_FIXTURES_DIR; }

}  // namespace kw
