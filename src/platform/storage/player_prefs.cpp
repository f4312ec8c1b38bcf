#include "platform/storage/player_prefs.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage/storage.h"

namespace kw {

namespace {
std::optional<std::map<std::string, int>>& Cache() {
  static std::optional<std::map<std::string, int>> cache;
  return cache;
}

std::filesystem::path PrefsPath() { return Storage::DataDir() / "preferences.json"; }

// A value outside 32 bits would wrap (4294967297 reads as 1 and turns a flag on), so it counts
// as absent, as does anything that is not an integer.
std::optional<int> StoredInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (!v.is_number_integer()) return std::nullopt;
  const auto i = v.get<std::int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(i);
}

std::map<std::string, int>& Values() {
  auto& cache = Cache();
  if (!cache) {
    cache.emplace();
    if (auto text = Storage::ReadAllText(PrefsPath())) {
      auto json = nlohmann::json::parse(*text, nullptr, false);
      if (json.is_object()) {
        for (auto& [k, v] : json.items()) {
          if (auto value = StoredInt(v)) (*cache)[k] = *value;
          else spdlog::warn("{}: \"{}\" is not a 32-bit integer; it reads as absent", PrefsPath().string(), k);
        }
      } else {
        spdlog::warn("{} is not a JSON object; preferences start empty", PrefsPath().string());
      }
    }
  }
  return *cache;
}

void Write() {
  nlohmann::json json = nlohmann::json::object();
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
