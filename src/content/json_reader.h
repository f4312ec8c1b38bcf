#pragma once
// Reading authored JSON with a precise location for every complaint: each reader knows its file
// and its JSON pointer, and objects refuse fields they do not know (a typo is an error, not a
// silently ignored value). Failures throw ContentError, which only the content loader catches.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kw {

// Escapes a key for use inside a JSON pointer ("~" and "/").
std::string JsonPointerToken(std::string_view key);

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& pointer, const std::string& message);
};

class JsonValue {
 public:
  JsonValue(const nlohmann::json& value, std::string file, std::string pointer)
      : _value(&value), _file(std::move(file)), _pointer(std::move(pointer)) {}

  const nlohmann::json& Raw() const { return *_value; }
  const std::string& File() const { return _file; }
  // "/" for the document itself.
  std::string Pointer() const { return _pointer.empty() ? "/" : _pointer; }

  [[noreturn]] void Fail(const std::string& message) const;
  // The member or element under this value, located by its key or index.
  JsonValue Child(const nlohmann::json& value, std::string_view token) const {
    return JsonValue(value, _file, _pointer + "/" + JsonPointerToken(token));
  }

  int Int() const;
  // An integer in [lo, hi].
  int Int(int lo, int hi) const;
  float Float() const;
  float Float(float lo, float hi) const;
  bool Bool() const;
  std::string String() const;
  // A string that is not empty.
  std::string Name() const;
  bool IsNull() const { return _value->is_null(); }

  // The elements of an array, each with its own location.
  std::vector<JsonValue> Elements() const;
  // Picks the enumerator whose name equals the string.
  template <class E>
  E Enum(std::string_view kind, const std::vector<std::pair<std::string_view, E>>& names) const;

 private:
  const nlohmann::json* _value;
  std::string _file;
  std::string _pointer;
};

// An object whose fields are consumed one by one; Finish() rejects whatever was not asked for.
class JsonObject {
 public:
  explicit JsonObject(const JsonValue& value);

  const JsonValue& Self() const { return _self; }
  bool Has(std::string_view key) const;
  // A required field.
  JsonValue operator[](std::string_view key);
  // An optional field: empty when absent (a null counts as present).
  std::optional<JsonValue> Optional(std::string_view key);

  int Int(std::string_view key, int lo, int hi) { return (*this)[key].Int(lo, hi); }
  float Float(std::string_view key, float lo, float hi) { return (*this)[key].Float(lo, hi); }
  bool Bool(std::string_view key) { return (*this)[key].Bool(); }
  std::string Name(std::string_view key) { return (*this)[key].Name(); }
  std::string String(std::string_view key) { return (*this)[key].String(); }
  int Int(std::string_view key, int lo, int hi, int fallback);
  float Float(std::string_view key, float lo, float hi, float fallback);
  bool Bool(std::string_view key, bool fallback);

  void Finish() const;

 private:
  JsonValue _self;
  std::set<std::string, std::less<>> _consumed;
};

std::string JsonTypeName(const nlohmann::json& value);

template <class E>
E JsonValue::Enum(std::string_view kind, const std::vector<std::pair<std::string_view, E>>& names) const {
  std::string text = String();
  for (const auto& [name, value] : names)
    if (name == text) return value;
  std::string expected;
  for (const auto& [name, value] : names) {
    if (!expected.empty()) expected += ", ";
    expected += name;
  }
  Fail("unknown " + std::string(kind) + " \"" + text + "\" (expected one of " + expected + ")");
}

}  // namespace kw
