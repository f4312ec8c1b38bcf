#pragma once
// Stored integer preferences by key, kept in <data dir>/preferences.json and written on change.
#include <string>

namespace kw {

class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Forgets the cache; the next read loads the file of the current data dir.
  static void Reload();
};

}  // namespace kw
