#include "platform/storage/player_prefs_file.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace kw {

namespace {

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

// JSON's whitespace.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Walks the top-level object by hand: a whole-document parse gives up on the first value it
// cannot hold, and would take every other preference with it.
class Members {
 public:
  explicit Members(std::string_view text) : _text(text) {}

  void SkipSpace() {
    while (_at < _text.size() && IsSpace(_text[_at])) ++_at;
  }
  bool Take(char c) {
    SkipSpace();
    if (_at >= _text.size() || _text[_at] != c) return false;
    ++_at;
    return true;
  }
  // Where reading stopped, for the log.
  std::string_view Rest() {
    SkipSpace();
    return _text.substr(std::min(_at, _text.size()), 40);
  }
  // A JSON string, escapes decoded.
  std::optional<std::string> Key() {
    SkipSpace();
    if (_at >= _text.size() || _text[_at] != '"') return std::nullopt;
    const size_t start = _at++;
    while (_at < _text.size() && _text[_at] != '"') _at += _text[_at] == '\\' ? 2 : 1;
    if (_at >= _text.size()) return std::nullopt;
    ++_at;
    auto key = nlohmann::json::parse(_text.substr(start, _at - start), nullptr, false);
    if (!key.is_string()) return std::nullopt;
    return key.get<std::string>();
  }
  // The raw text of one value: up to the comma or brace that ends it outside strings and nesting.
  std::optional<std::string_view> Value() {
    SkipSpace();
    const size_t start = _at;
    // A bare number or word ends at the first space too, so a missing comma is not taken for
    // part of it.
    const bool bare = _at < _text.size() && _text[_at] != '{' && _text[_at] != '[' && _text[_at] != '"';
    int depth = 0;
    bool inString = false;
    for (; _at < _text.size(); ++_at) {
      const char c = _text[_at];
      if (inString) {
        if (c == '\\') ++_at;
        else if (c == '"') inString = false;
      } else if (c == '"') {
        inString = true;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth == 0) break;
        --depth;
      } else if ((c == ',' && depth == 0) || (bare && IsSpace(c))) {
        break;
      }
    }
    if (_at >= _text.size()) return std::nullopt;
    size_t end = _at;
    while (end > start && IsSpace(_text[end - 1])) --end;
    return _text.substr(start, end - start);
  }

 private:
  std::string_view _text;
  size_t _at = 0;
};

}  // namespace

std::map<std::string, int> ReadPreferences(std::string_view text, const std::string& where) {
  std::map<std::string, int> values;
  Members in(text);
  if (!in.Take('{')) {
    spdlog::warn("{} is not a JSON object; preferences start empty", where);
    return values;
  }
  if (in.Take('}')) return values;
  while (true) {
    auto key = in.Key();
    if (!key || !in.Take(':')) {
      spdlog::warn("{} breaks off after {} preferences at '{}'; the rest reads as absent", where, values.size(),
                   in.Rest());
      return values;
    }
    auto raw = in.Value();
    if (!raw) {
      spdlog::warn("{}: \"{}\" has no end; it and anything after it read as absent", where, *key);
      return values;
    }
    const auto value = nlohmann::json::parse(*raw, nullptr, false);
    const auto stored = value.is_discarded() ? std::nullopt : StoredInt(value);
    if (stored) {
      values[*key] = *stored;
    } else {
      values.erase(*key);
      spdlog::warn("{}: \"{}\" is not a 32-bit integer; it reads as absent", where, *key);
    }
    if (in.Take(',')) {
      if (in.Take('}')) return values;  // a trailing comma costs nothing
      continue;
    }
    if (in.Take('}')) return values;
    spdlog::warn("{} breaks off after \"{}\" at '{}'; the rest reads as absent", where, *key, in.Rest());
    return values;
  }
}

}  // namespace kw
