#pragma once
// Loads and checks the shipped content. Every record, reference and template name is checked
// here, once, so the game can trust its content afterwards; the first fault found comes back as
// one line naming the file and the JSON path, for example
//   assets/units.json: /units/3/upgrades/health/values: expected 6 values, got 5
//
// Files, relative to the content folder:
//   units.json              {"units": [...]}           unit types (soldiers and vehicles)
//   support_attacks.json    {"supportAttacks": [...]}  support-attack types
//   sandbox.json            the sandbox item catalogue, its support attacks and level record
//   battlefields/*.json     {"battlefields": [...]}    campaign battlefields
//   chapters/*.json         {"chapters": [...]}        chapters with their levels
//   campaigns.json          {"campaigns": [...]}       campaigns in menu order
// Files of a folder are read in name order.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/content_catalog.h"

namespace kw {

struct ContentLoadResult {
  std::unique_ptr<ContentCatalog> Catalog;
  // Empty on success; otherwise the one line that says what is wrong and where.
  std::string Error;

  explicit operator bool() const { return Catalog != nullptr; }
};

class ContentLoader {
 public:
  // Answers whether a template of that name exists (or will, for placeholders).
  using TemplatePredicate = std::function<bool(std::string_view)>;
  // Relative file name ("units.json", "chapters/aldmark.json") to its text.
  using Files = std::map<std::string, std::string>;

  // `label` prefixes file names in errors; by default the folder's own name ("assets").
  static ContentLoadResult LoadDirectory(const std::filesystem::path& folder, const TemplatePredicate& isTemplate,
                                         std::string label = {});
  static ContentLoadResult Load(const Files& files, const TemplatePredicate& isTemplate,
                                const std::string& label = "assets");
  // The folder's own name ("assets"), also when the path ends in a separator.
  static std::string FolderLabel(const std::filesystem::path& folder);
  // Reads the files a content folder holds, as Load expects them; a folder that cannot be
  // read gives an empty map.
  static Files ReadDirectory(const std::filesystem::path& folder);
  // Accepts every name; for tools and tests that check the data alone.
  static bool AnyTemplate(std::string_view) { return true; }

 private:
  class Impl;
};

}  // namespace kw
