#pragma once
// Loads a save file exactly as the game does at start-up and says what it found, writing nothing.
// It builds its own engine, game manager and save manager, so call it outside a running game
// (the command line's --check-save): the content records it is given take the loaded progress.
#include <filesystem>
#include <string>
#include <vector>

#include "content/content_catalog.h"

namespace kw {

struct SaveCheckResult {
  // Each problem as the log gave it; empty when the file loaded cleanly.
  std::vector<std::string> Problems;
  // What was loaded: campaigns with their completed levels, special currency, used slots.
  std::vector<std::string> Summary;
  bool Clean() const { return Problems.empty(); }
};

SaveCheckResult CheckSaveFile(ContentCatalog& content, const std::filesystem::path& file);

}  // namespace kw
