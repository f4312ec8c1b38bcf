/*
 * Turns parsed JSON into checked C++ values and throws ContentError, with file and pointer, at the
 * first mismatch. JsonValue checks the type and range of one value; JsonObject wraps an object and
 * records each key looked up through operator[]. Finish has to come after the last lookup, since
 * it rejects each key not recorded by then. A JsonValue holds only a pointer to its JSON node, so
 * the parsed document must outlive it.
 */
#include "content/json_reader.h"

#include <limits>
#include <optional>

#include "base/narrow_to_float.h"

namespace kw {

ContentError::ContentError(const std::string& file, const std::string& pointer, const std::string& message)
    : std::runtime_error(file + ": " + pointer + ": " + message) {}

std::string JsonTypeName(const nlohmann::json& value) {
  if (value.is_number_integer()) return "integer";
  if (value.is_number_float()) return "number";
  return value.type_name();
}

// Escapes in a single pass, so the "~" of an inserted "~1" is not escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string JsonPointerToken(std::string_view key) {
  std::string token;
  for (char c : key) {
    if (c == '~') token += "~0";
    else if (c == '/') token += "~1";
    else token += c;
  }
  return token;
}

void JsonValue::Fail(const std::string& message) const { throw ContentError(_file, Pointer(), message); }

int JsonValue::Int() const {
  if (!_value->is_number_integer()) Fail("expected an integer, got " + JsonTypeName(*_value));
  // Unsigned values are compared as unsigned first: read as a signed 64-bit number,
  // 18446744073709551615 would turn into -1 and pass the range check.
  if (_value->is_number_unsigned()) {
    auto v = _value->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Fail("integer out of range");
    return static_cast<int>(v);
  }
  auto v = _value->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail("integer out of range");
  return static_cast<int>(v);
}

int JsonValue::Int(int lo, int hi) const {
  int v = Int();
  if (v < lo || v > hi)
    Fail("expected a value in " + std::to_string(lo) + ".." + std::to_string(hi) + ", got " + std::to_string(v));
  return v;
}

float JsonValue::Float() const {
  if (!_value->is_number()) Fail("expected a number, got " + JsonTypeName(*_value));
  const std::optional<float> v = NarrowToFloat(_value->get<double>());
  if (!v) Fail("number out of range");
  return *v;
}

namespace {
std::string FormatNumber(float v) {
  // std::to_string gives six decimals, so 0.5 arrives as "0.500000" and leaves as "0.5". For 100
  // the zeros are stripped only back to the point, which goes next, leaving "100".
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

float JsonValue::Float(float lo, float hi) const {
  float v = Float();
  if (v < lo || v > hi)
    Fail("expected a value in " + FormatNumber(lo) + ".." + FormatNumber(hi) + ", got " + FormatNumber(v));
  return v;
}

bool JsonValue::Bool() const {
  if (!_value->is_boolean()) Fail("expected true or false, got " + JsonTypeName(*_value));
  return _value->get<bool>();
}

std::string JsonValue::String() const {
  if (!_value->is_string()) Fail("expected a string, got " + JsonTypeName(*_value));
  return _value->get<std::string>();
}

std::string JsonValue::Name() const {
  std::string s = String();
  if (s.empty()) Fail("must not be empty");
  return s;
}

std::vector<JsonValue> JsonValue::Elements() const {
  if (!_value->is_array()) Fail("expected an array, got " + JsonTypeName(*_value));
  std::vector<JsonValue> out;
  out.reserve(_value->size());
  for (std::size_t i = 0; i < _value->size(); ++i)
    out.push_back(Child((*_value)[i], std::to_string(i)));
  return out;
}

JsonObject::JsonObject(const JsonValue& value) : _self(value) {
  if (!value.Raw().is_object()) value.Fail("expected an object, got " + JsonTypeName(value.Raw()));
}

bool JsonObject::Has(std::string_view key) const { return _self.Raw().contains(key); }

JsonValue JsonObject::operator[](std::string_view key) {
  auto it = _self.Raw().find(key);
  if (it == _self.Raw().end()) _self.Fail("missing field \"" + std::string(key) + "\"");
  // Recorded before the caller checks the value's type. Has alone records nothing, so a field
  // merely tested for still counts as unknown in Finish.
  _consumed.emplace(key);
  return _self.Child(*it, key);
}

std::optional<JsonValue> JsonObject::Optional(std::string_view key) {
  if (!Has(key)) return std::nullopt;
  return (*this)[key];
}

int JsonObject::Int(std::string_view key, int lo, int hi, int fallback) {
  // The fallback stands in only for an absent key and is not checked against lo and hi; a present
  // null goes on to Int and fails there.
  auto v = Optional(key);
  return v ? v->Int(lo, hi) : fallback;
}

float JsonObject::Float(std::string_view key, float lo, float hi, float fallback) {
  auto v = Optional(key);
  return v ? v->Float(lo, hi) : fallback;
}

bool JsonObject::Bool(std::string_view key, bool fallback) {
  auto v = Optional(key);
  return v ? v->Bool() : fallback;
}

void JsonObject::Finish() const {
  for (const auto& [key, value] : _self.Raw().items()) {
    // Fail throws, so only the first unrecorded key is reported, located at the field itself.
    if (_consumed.count(key)) continue;
    _self.Child(value, key).Fail("unknown field");
  }
}

}  // namespace kw
