/*
 * Loads the minimal fixture content from disk into a new catalog on each call, so a test may
 * change its units without affecting another test.
 */
#pragma once
// Loading the small fixture content set the content tests share.
#include "harness/fixtures_dir.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content_loader.h"

namespace kw::test {

inline std::string FixtureContentDir() { return FixturesDir() + "/content/minimal"; }

inline ContentLoader::Files FixtureContentFiles() { return ContentLoader::ReadDirectory(FixtureContentDir()); }

inline std::unique_ptr<ContentCatalog> LoadFixtureContent() {
  auto result = ContentLoader::Load(FixtureContentFiles(), ContentLoader::AnyTemplate);
  // A failure is recorded here but does not stop the caller.
  EXPECT_TRUE(result) << result.Error;
  return std::move(result.Catalog);
}

}  // namespace kw::test
