/*
 * Serves integer preferences from one in-memory map, filled from the file on first use. Changes go
 * into the map first, and Write then saves the whole map.
 */
#include "platform/storage/player_prefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage/player_prefs_file.h"
#include "platform/storage/storage.h"

namespace kw {

namespace {
std::optional<std::map<std::string, int>>& Cache() {
  static std::optional<std::map<std::string, int>> cache;
  return cache;
}

std::filesystem::path PrefsPath() { return Storage::DataDir() / "preferences.json"; }

std::map<std::string, int>& Values() {
  auto& cache = Cache();
  if (!cache) {
    // The cache counts as loaded even when no file can be read, so later calls don't try the disk
    // again until Reload.
    cache.emplace();
    if (auto text = Storage::ReadAllText(PrefsPath())) *cache = ReadPreferences(*text, PrefsPath().string());
  }
  return *cache;
}

void Write() {
  nlohmann::json json = nlohmann::json::object();
  // The map replaces the file's whole content, so an entry that ReadPreferences left out is gone
  // after the next write.
  for (auto& [k, v] : Values()) json[k] = v;
  Storage::WriteAllTextAtomic(PrefsPath(), json.dump(2) + "\n");
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  auto& v = Values();
  auto it = v.find(key);
  return it == v.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  auto& v = Values();
  auto it = v.find(key);
  // Setting the value already stored costs no disk write.
  if (it != v.end() && it->second == value) return;
  v[key] = value;
  Write();
}

bool PlayerPrefs::HasKey(const std::string& key) { return Values().count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Values().erase(key) != 0) Write();
}

void PlayerPrefs::DeleteAll() {
  Values().clear();
  Write();
}

void PlayerPrefs::Reload() { Cache().reset(); }

}  // namespace kw
