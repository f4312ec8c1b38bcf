#pragma once
// Reading preferences.json member by member: a value that is not a 32-bit integer, or not even
// readable JSON (1e400, a typo), reads as absent on its own and every other preference stands.
#include <map>
#include <string>
#include <string_view>

namespace kw {

// The preferences in `text`; each entry left out is logged once by key, naming `where`.
std::map<std::string, int> ReadPreferences(std::string_view text, const std::string& where);

}  // namespace kw
