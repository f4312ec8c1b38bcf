/*
 * Converts save data and shared level files to JSON text and back. Writing uses ordered_json, so
 * properties stay in the order they are set. Reading walks the parsed tree with small typed
 * readers that pass a path along, such as /SandboxLevels/2/MapSize, and a value of the wrong kind
 * throws Malformed with that path. A missing property keeps its record's default. Slots in the
 * save and level files share one encoder and decoder, and whether indices fit the content is left
 * to CheckSandboxSlot.
 */
#include "core/save_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "base/narrow_to_float.h"

namespace kw {

namespace {

using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

// A float written with the fewest digits that read back as the same float (2.5, not 2.5000000).
// JSON has no infinity or NaN (the library would write null, which no longer loads), so such a
// value fails the save and the file keeps what it held.
ordered_json FloatValue(float v, const char* name) {
  if (!std::isfinite(v)) throw std::invalid_argument(std::string(name) + " is not a finite number");
  char buf[32];
  auto result = std::to_chars(buf, buf + sizeof buf, v);
  // The JSON library stores doubles, so the short text is parsed back as one. Widening 0.1f
  // directly would print 0.10000000149011612; going through "0.1" prints 0.1.
  double d = 0;
  std::from_chars(buf, result.ptr, d);
  return d;
}

ordered_json IntArray(const std::vector<int>& values) {
  // Made an array explicitly, because a default JSON value is null and an empty list would then be
  // written as null, which the reader refuses.
  ordered_json out = ordered_json::array();
  for (int v : values) out.push_back(v);
  return out;
}

ordered_json EncodeSelectable(const SandboxLevelSelectableSaveData& s) {
  ordered_json o = ordered_json::object();
  o["CampaignIndex"] = s.CampaignIndex;
  o["IndexInCampaign"] = s.IndexInCampaign;
  return o;
}

ordered_json EncodePlacedItem(const PlacedSandboxItem& item) {
  ordered_json o = ordered_json::object();
  o["ID"] = item.ID;
  o["PositionX"] = FloatValue(item.PositionX, "PositionX");
  o["PositionY"] = FloatValue(item.PositionY, "PositionY");
  o["IsFlipped"] = item.IsFlipped;
  return o;
}

// The property names must match those in DecodeSlot and in NoteUnknownSlotProperties. A new
// property belongs in all three, or it is lost on load or reported as unknown.
ordered_json EncodeSlot(const SandboxLevelSaveData& s) {
  ordered_json o = ordered_json::object();
  // Null keeps an absent name apart from an empty one; OptionalString turns it back.
  o["Name"] = s.Name ? ordered_json(*s.Name) : ordered_json(nullptr);
  o["Date"] = s.Date.ToIso8601();
  o["StartMoney"] = s.StartMoney;
  o["MoneyIncrease"] = s.MoneyIncrease;
  o["AIDifficulty"] = s.AIDifficulty;
  o["EnemyUnits"] = ordered_json::array();
  for (const auto& u : s.EnemyUnits) o["EnemyUnits"].push_back(EncodeSelectable(u));
  o["EnemyUnitsSpawnAmount"] = IntArray(s.EnemyUnitsSpawnAmount);
  o["PlayerUnits"] = ordered_json::array();
  for (const auto& u : s.PlayerUnits) o["PlayerUnits"].push_back(EncodeSelectable(u));
  o["PlayerSupportAttacks"] = IntArray(s.PlayerSupportAttacks);
  o["Weather"] = s.Weather;
  o["Terrain"] = s.Terrain;
  o["MapSize"] = s.MapSize;
  o["PlacedSandboxItems"] = ordered_json::array();
  for (const auto& item : s.PlacedSandboxItems) o["PlacedSandboxItems"].push_back(EncodePlacedItem(item));
  return o;
}

ordered_json EncodeCampaign(const CampaignSaveData& c) {
  ordered_json o = ordered_json::object();
  o["Name"] = c.Name;
  o["LevelsCompleted"] = c.LevelsCompleted;
  o["HardModeLevelsCompleted"] = IntArray(c.HardModeLevelsCompleted);
  o["Units"] = ordered_json::array();
  for (const auto& u : c.Units) {
    ordered_json unit = ordered_json::object();
    unit["Name"] = u.Name;
    unit["HealthUpgradeIndex"] = u.HealthUpgradeIndex;
    unit["DamageUpgradeIndex"] = u.DamageUpgradeIndex;
    unit["AccuracyUpgradeIndex"] = u.AccuracyUpgradeIndex;
    o["Units"].push_back(std::move(unit));
  }
  return o;
}

// --- reading ---

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  // An empty path means the document's root and is shown as "/".
  throw SaveFile::Malformed((where.empty() ? "/" : where) + ": " + what);
}

// Guards the decoders: find on a value that is not an object just finds nothing, so without this a
// number in place of a slot would load silently as a record of defaults.
const json& Object(const json& v, const std::string& where) {
  if (!v.is_object()) Fail(where, std::string("expected an object, got ") + v.type_name());
  return v;
}

// A whole document, an object at its top.
json ParseObject(std::string_view text) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    // Not only syntax: a number beyond the double range (1e400) is the library's out_of_range.
    throw SaveFile::Malformed(std::string("not JSON: ") + e.what());
  }
  Object(root, "");
  return root;
}

// Calls read(value, where) for the property when the object has it.
template <class Fn>
void Field(const json& o, const char* key, const std::string& where, Fn&& read) {
  // Only a missing key is skipped. A null that is present goes to the reader, so "StartMoney":
  // null is an error while leaving StartMoney out gives 0.
  auto it = o.find(key);
  if (it != o.end()) read(*it, where + "/" + key);
}

int Int(const json& v, const std::string& where) {
  if (v.is_number_integer()) {
    // The parser stores non-negative integers as unsigned. They are compared as unsigned, because
    // 18446744073709551615 read as a signed 64-bit value would turn into -1 and pass the range
    // test.
    if (v.is_number_unsigned()) {
      if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        Fail(where, "integer out of range");
      return static_cast<int>(v.get<std::uint64_t>());
    }
    // Reached by negative numbers from a parsed file; the 64-bit value is tested before it is
    // narrowed.
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) Fail(where, "integer out of range");
    return static_cast<int>(i);
  }
  // Whole numbers written with a point still count.
  if (v.is_number_float()) {
    // 3.0 reads as 3, while 3.5 fails the floor test and 3e9 the range test. Both then end in the
    // error below. The range is tested before the cast, which is undefined for a value that does
    // not fit.
    double d = v.get<double>();
    if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
        d <= std::numeric_limits<int>::max())
      return static_cast<int>(d);
  }
  Fail(where, std::string("expected an integer, got ") + v.type_name());
}

// Beyond the float range (or not finite) the value would become infinity and be written back as
// null, so it is an error of the record instead.
float Float(const json& v, const std::string& where) {
  if (!v.is_number()) Fail(where, std::string("expected a number, got ") + v.type_name());
  const std::optional<float> f = NarrowToFloat(v.get<double>());
  if (!f) Fail(where, "number outside the float range");
  return *f;
}

bool Bool(const json& v, const std::string& where) {
  // Strict: 0, 1 and "true" are errors, not booleans.
  if (!v.is_boolean()) Fail(where, std::string("expected true or false, got ") + v.type_name());
  return v.get<bool>();
}

// An absent string is written as null.
std::string String(const json& v, const std::string& where) {
  if (v.is_null()) return {};
  if (!v.is_string()) Fail(where, std::string("expected a string, got ") + v.type_name());
  return v.get<std::string>();
}

std::optional<std::string> OptionalString(const json& v, const std::string& where) {
  // Null has to be caught before String, which would turn it into an empty string.
  if (v.is_null()) return std::nullopt;
  return String(v, where);
}

DateTime Date(const json& v, const std::string& where) {
  std::string text = String(v, where);
  auto date = DateTime::Parse(text);
  if (!date) Fail(where, "not a date-time: \"" + text + "\"");
  return *date;
}

// Any reader taking a value and its path fits, so Int and the Decode functions are passed
// directly. Each element's index joins the path, as in /Campaigns/1/Units/0. One bad element
// throws and fails the whole list.
template <class T, class Fn>
std::vector<T> Array(const json& v, const std::string& where, Fn&& readElement) {
  if (!v.is_array()) Fail(where, std::string("expected an array, got ") + v.type_name());
  std::vector<T> out;
  for (std::size_t i = 0; i < v.size(); ++i) out.push_back(readElement(v[i], where + "/" + std::to_string(i)));
  return out;
}

std::vector<int> IntList(const json& v, const std::string& where) { return Array<int>(v, where, Int); }

// A missing index reads as 0, so an empty object means the first unit of the first campaign.
SandboxLevelSelectableSaveData DecodeSelectable(const json& v, const std::string& where) {
  Object(v, where);
  SandboxLevelSelectableSaveData s;
  Field(v, "CampaignIndex", where, [&](const json& x, const std::string& w) { s.CampaignIndex = Int(x, w); });
  Field(v, "IndexInCampaign", where, [&](const json& x, const std::string& w) { s.IndexInCampaign = Int(x, w); });
  return s;
}

PlacedSandboxItem DecodePlacedItem(const json& v, const std::string& where) {
  Object(v, where);
  PlacedSandboxItem item;
  Field(v, "ID", where, [&](const json& x, const std::string& w) { item.ID = Int(x, w); });
  Field(v, "PositionX", where, [&](const json& x, const std::string& w) { item.PositionX = Float(x, w); });
  Field(v, "PositionY", where, [&](const json& x, const std::string& w) { item.PositionY = Float(x, w); });
  Field(v, "IsFlipped", where, [&](const json& x, const std::string& w) { item.IsFlipped = Bool(x, w); });
  return item;
}

// Checks shape and type only. Each property present overwrites the default in s, so the order of
// the reads does not matter.
SandboxLevelSaveData DecodeSlot(const json& v, const std::string& where) {
  Object(v, where);
  SandboxLevelSaveData s;
  Field(v, "Name", where, [&](const json& x, const std::string& w) { s.Name = OptionalString(x, w); });
  Field(v, "Date", where, [&](const json& x, const std::string& w) { s.Date = Date(x, w); });
  Field(v, "StartMoney", where, [&](const json& x, const std::string& w) { s.StartMoney = Int(x, w); });
  Field(v, "MoneyIncrease", where, [&](const json& x, const std::string& w) { s.MoneyIncrease = Int(x, w); });
  Field(v, "AIDifficulty", where, [&](const json& x, const std::string& w) { s.AIDifficulty = Int(x, w); });
  Field(v, "EnemyUnits", where, [&](const json& x, const std::string& w) {
    s.EnemyUnits = Array<SandboxLevelSelectableSaveData>(x, w, DecodeSelectable);
  });
  // Any length is accepted here; CheckSpawnAmounts later brings the list to the number of slots.
  Field(v, "EnemyUnitsSpawnAmount", where,
        [&](const json& x, const std::string& w) { s.EnemyUnitsSpawnAmount = IntList(x, w); });
  Field(v, "PlayerUnits", where, [&](const json& x, const std::string& w) {
    s.PlayerUnits = Array<SandboxLevelSelectableSaveData>(x, w, DecodeSelectable);
  });
  Field(v, "PlayerSupportAttacks", where,
        [&](const json& x, const std::string& w) { s.PlayerSupportAttacks = IntList(x, w); });
  // The choices stay raw integers, so a Weather of 99 decodes without error and is replaced
  // afterwards by the slot check, which keeps the rest of the level.
  Field(v, "Weather", where, [&](const json& x, const std::string& w) { s.Weather = Int(x, w); });
  Field(v, "Terrain", where, [&](const json& x, const std::string& w) { s.Terrain = Int(x, w); });
  Field(v, "MapSize", where, [&](const json& x, const std::string& w) { s.MapSize = Int(x, w); });
  Field(v, "PlacedSandboxItems", where, [&](const json& x, const std::string& w) {
    s.PlacedSandboxItems = Array<PlacedSandboxItem>(x, w, DecodePlacedItem);
  });
  return s;
}

UnitSaveData DecodeUnit(const json& v, const std::string& where) {
  Object(v, where);
  UnitSaveData u;
  // A null name reads as an empty string here, unlike a slot's name, which stays absent.
  Field(v, "Name", where, [&](const json& x, const std::string& w) { u.Name = String(x, w); });
  Field(v, "HealthUpgradeIndex", where, [&](const json& x, const std::string& w) { u.HealthUpgradeIndex = Int(x, w); });
  Field(v, "DamageUpgradeIndex", where, [&](const json& x, const std::string& w) { u.DamageUpgradeIndex = Int(x, w); });
  Field(v, "AccuracyUpgradeIndex", where,
        [&](const json& x, const std::string& w) { u.AccuracyUpgradeIndex = Int(x, w); });
  return u;
}

CampaignSaveData DecodeCampaign(const json& v, const std::string& where) {
  Object(v, where);
  CampaignSaveData c;
  Field(v, "Name", where, [&](const json& x, const std::string& w) { c.Name = String(x, w); });
  Field(v, "LevelsCompleted", where, [&](const json& x, const std::string& w) { c.LevelsCompleted = Int(x, w); });
  Field(v, "HardModeLevelsCompleted", where,
        [&](const json& x, const std::string& w) { c.HardModeLevelsCompleted = IntList(x, w); });
  Field(v, "Units", where, [&](const json& x, const std::string& w) { c.Units = Array<UnitSaveData>(x, w, DecodeUnit); });
  return c;
}

// Expects an object that DecodeSlot has already accepted. It looks at the slot's own keys only,
// not inside its units or items, and adds paths such as "/Level/Colour".
void NoteUnknownSlotProperties(const json& slot, const std::string& where, std::vector<std::string>& out) {
  static constexpr std::string_view Known[] = {"Name",        "Date",    "StartMoney",           "MoneyIncrease",
                                               "AIDifficulty", "EnemyUnits", "EnemyUnitsSpawnAmount", "PlayerUnits",
                                               "PlayerSupportAttacks", "Weather", "Terrain", "MapSize",
                                               "PlacedSandboxItems"};
  for (const auto& [key, value] : slot.items())
    if (std::find(std::begin(Known), std::end(Known), key) == std::end(Known)) out.push_back(where + "/" + key);
}

int SlotNumber(const std::string& key, const std::string& where) {
  int slot = 0;
  auto result = std::from_chars(key.data(), key.data() + key.size(), slot);
  // The number must take up the whole key: "3" is slot 3, while "3a" stops early, an empty key has
  // no digits and a number too big for int sets the error code.
  if (key.empty() || result.ec != std::errc() || result.ptr != key.data() + key.size())
    Fail(where, "slot key \"" + key + "\" is not a number");
  return slot;
}

}  // namespace

std::string SaveFile::Encode(const SaveData& data) {
  ordered_json root = ordered_json::object();
  root["SpecialCurrencyAmount"] = data.SpecialCurrencyAmount;
  root["SandboxLevels"] = ordered_json::object();
  // JSON keys are strings, so the slot number is written as text and SlotNumber reads it back. The
  // map hands the slots over in ascending order.
  for (const auto& [slot, level] : data.SandboxLevels) root["SandboxLevels"][std::to_string(slot)] = EncodeSlot(level);
  root["Campaigns"] = ordered_json::array();
  for (const auto& c : data.Campaigns) root["Campaigns"].push_back(EncodeCampaign(c));
  ordered_json ad = ordered_json::object();
  ad["AmountWatched"] = data.FreeCoinsAd.AmountWatched;
  ad["DateWatched"] = data.FreeCoinsAd.DateWatched.ToIso8601();
  // The property's name differs from the field's, and Decode looks for this same spelling.
  root["FreeCoinsAdSaveData"] = std::move(ad);
  // A level name typed with broken UTF-8 must not make the whole save fail.
  return root.dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

// Either list may be null when the caller does not want those notes. Apart from the reward
// counter, any malformed part throws, so no half-read save is returned.
SaveData SaveFile::Decode(std::string_view text, std::vector<std::string>* repaired,
                          std::vector<std::string>* ignored) {
  const json root = ParseObject(text);
  SaveData data;
  // Empty for the root, so that paths built from it start with a single slash.
  const std::string where;
  Field(root, "SpecialCurrencyAmount", where,
        [&](const json& x, const std::string& w) { data.SpecialCurrencyAmount = Int(x, w); });
  Field(root, "SandboxLevels", where, [&](const json& x, const std::string& w) {
    Object(x, w);
    for (const auto& [key, value] : x.items()) {
      int slot = SlotNumber(key, w);
      // Decoding comes first because it verifies that the value is an object before its keys are
      // listed.
      data.SandboxLevels[slot] = DecodeSlot(value, w + "/" + key);
      if (ignored) NoteUnknownSlotProperties(value, w + "/" + key, *ignored);
    }
  });
  Field(root, "Campaigns", where, [&](const json& x, const std::string& w) {
    data.Campaigns = Array<CampaignSaveData>(x, w, DecodeCampaign);
  });
  Field(root, "FreeCoinsAdSaveData", where, [&](const json& x, const std::string& w) {
    // Errors in this section are caught here, so a broken counter costs only itself while
    // campaigns and slots still load.
    try {
      Object(x, w);
      Field(x, "AmountWatched", w, [&](const json& y, const std::string& v) { data.FreeCoinsAd.AmountWatched = Int(y, v); });
      Field(x, "DateWatched", w, [&](const json& y, const std::string& v) { data.FreeCoinsAd.DateWatched = Date(y, v); });
    } catch (const Malformed& e) {
      // Resets both fields, since the count may already have been stored when the date turns out
      // to be bad: a count of 3 with an unreadable date goes back to 0.
      data.FreeCoinsAd = {};
      if (repaired) repaired->push_back(std::string(e.what()) + "; the daily reward counter reads as none watched");
    }
  });
  return data;
}

}  // namespace kw

namespace kw {

// Wraps one slot record in a marker and a version, which DecodeLevelFile tests before it looks at
// the level.
std::string SaveFile::EncodeLevelFile(const SandboxLevelSaveData& level) {
  ordered_json root = ordered_json::object();
  root["Format"] = LevelFileFormat;
  root["Version"] = LevelFileVersion;
  root["Level"] = EncodeSlot(level);
  // Indents by two spaces and replaces invalid UTF-8 in a name, where the default handler would
  // throw.
  return root.dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

SandboxLevelSaveData SaveFile::DecodeLevelFile(std::string_view text, std::vector<std::string>* ignored) {
  const json root = ParseObject(text);
  auto format = root.find("Format");
  // Tested first, so that some other JSON file, a save file included, is reported as not being a
  // level file and not as lacking a version. The type is tested before get, which would throw the
  // library's own exception on a value that is not a string.
  if (format == root.end() || !format->is_string() || format->get<std::string>() != LevelFileFormat)
    Fail("/Format", std::string("not a level file (expected \"") + LevelFileFormat + "\")");
  auto version = root.find("Version");
  if (version == root.end()) Fail("/Version", "missing");
  // Read through Int, so 1.0 counts as 1 and a version written as text is an error.
  const int v = Int(*version, "/Version");
  // Refused before the level is decoded, so a file from a newer format is reported by its version
  // and not by some property it changed.
  if (v < 1 || v > LevelFileVersion)
    Fail("/Version", "version " + std::to_string(v) + "; this game reads up to " + std::to_string(LevelFileVersion));
  auto level = root.find("Level");
  if (level == root.end()) Fail("/Level", "missing");
  SandboxLevelSaveData out = DecodeSlot(*level, "/Level");
  // Covers the level's own properties; extra ones beside Format, Version and Level are not
  // reported.
  if (ignored) NoteUnknownSlotProperties(*level, "/Level", *ignored);
  return out;
}

}  // namespace kw
