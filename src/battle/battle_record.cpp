/*
 * Turns a battle's record into JSON text and back, and moves that text to and from disk. Writing
 * goes from record to JSON tree, to text, to a temporary file, to the final name. Reading goes the
 * other way, field by field into a fresh record that is handed back once the checks have passed.
 * The helpers that read a field share one convention: on failure they put a line in the caller's
 * error string and return false, and the caller stops there, so the message describes the first
 * problem met.
 */
#include "battle/battle_record.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/save_file.h"

namespace kw {

namespace {

using Json = nlohmann::ordered_json;
constexpr const char* FormatName = "kestrowan-replay";
// The first frame sets the battle up; orders land from the next one on.
constexpr int FirstOrderStep = 1;
constexpr const char* SandboxLevelName = "sandbox";

// Writes just the fields the command's kind uses: a buy has a slot but no trench, a support attack
// has a slot and a position. ReadCommand demands the same fields under the same conditions, so the
// two must change together or written files will be refused on reading.
Json CommandJson(const RecordedCommand& recorded) {
  const BattleCommand& c = recorded.command;
  Json j;
  j["step"] = recorded.step;
  j["cmd"] = std::string(CommandName(c.kind));
  if (IsTrenchOrder(c.kind)) j["trench"] = c.trench;
  if (c.kind == BattleCommand::Kind::Buy || c.kind == BattleCommand::Kind::TrenchAttack ||
      c.kind == BattleCommand::Kind::SupportAttack)
    j["slot"] = c.slot;
  if (c.kind == BattleCommand::Kind::SupportAttack) {
    j["x"] = c.x;
    j["y"] = c.y;
  }
  return j;
}

// Returns false whatever happens, so a check can report and leave in one statement. Functions that
// return an optional write "Fail(...), std::nullopt", where the comma drops the false. A null
// error means the caller does not want the reason.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// A whole number at key, within [lo, hi].
bool ReadInt(const Json& j, const char* key, long long lo, long long hi, long long& out, std::string* error,
             const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return Fail(error, where + " has no \"" + key + "\"");
  if (!it->is_number_integer()) return Fail(error, where + ": \"" + key + "\" is not a whole number");
  // The JSON library keeps non-negative numbers as unsigned, and they are compared as unsigned
  // here: 18446744073709551615 read as long long would become -1 and could pass a range with a
  // negative lower end. With lo at or below 0 the lower test is skipped, since an unsigned number
  // cannot fail it. The cast of hi needs hi to be 0 or more.
  const bool inRange = it->is_number_unsigned()
                           ? it->get<uint64_t>() <= static_cast<uint64_t>(hi) && (lo <= 0 || it->get<uint64_t>() >= static_cast<uint64_t>(lo))
                           : it->get<long long>() >= lo && it->get<long long>() <= hi;
  if (!inRange) return Fail(error, where + ": \"" + key + "\" is out of range");
  out = it->get<long long>();
  return true;
}

// Whole numbers are accepted too, so an x of 3 reads as 3.0. A missing key and a value of the
// wrong kind give the same message.
bool ReadFloat(const Json& j, const char* key, float& out, std::string* error, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return Fail(error, where + " has no number \"" + key + "\"");
  out = it->get<float>();
  return true;
}

// Appends to out, so the caller passes an empty list. An empty array is accepted; if a later entry
// is not a string, the names before it stay in out and the caller must drop them.
bool ReadNames(const Json& j, const char* key, std::vector<std::string>& out, std::string* error) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return Fail(error, std::string("no list \"") + key + "\"");
  for (const Json& name : *it) {
    if (!name.is_string()) return Fail(error, std::string("\"") + key + "\" holds something other than names");
    out.push_back(name.get<std::string>());
  }
  return true;
}

// Reads one command and checks its place in the battle. index counts from 0 but messages count
// from 1. Steps may repeat, since several commands can land on one frame, but may not go down. In
// a battle of 10 frames the steps allowed are 1 to 9: after a command at 5, another at 5 passes
// and one at 4 is refused.
bool ReadCommand(const Json& j, int index, int frames, int previousStep, RecordedCommand& out, std::string* error) {
  const std::string where = "command " + std::to_string(index + 1);
  if (!j.is_object()) return Fail(error, where + " is not an object");
  long long step = 0;
  // The range is wide on purpose of the checks below: a step of 0 or -3 gets through here and is
  // then refused with a message that says what is wrong with it. A step that passes them lies
  // below frames, an int, so the narrowing at the end loses nothing.
  if (!ReadInt(j, "step", -(1ll << 31), 1ll << 31, step, error, where)) return false;
  if (step < FirstOrderStep) return Fail(error, where + " comes at step " + std::to_string(step) + ", before the battle takes orders");
  if (step < previousStep) return Fail(error, where + " comes at step " + std::to_string(step) + ", before the one ahead of it");
  if (step >= frames)
    return Fail(error, where + " comes at step " + std::to_string(step) + ", past the end of the battle (" +
                           std::to_string(frames) + " frames)");
  auto cmd = j.find("cmd");
  if (cmd == j.end() || !cmd->is_string()) return Fail(error, where + " has no \"cmd\"");
  auto kind = CommandKindNamed(cmd->get<std::string>());
  if (!kind) return Fail(error, where + ": no command is called \"" + cmd->get<std::string>() + "\"");
  BattleCommand c = BattleCommand::Of(*kind);
  long long v = 0;
  if (IsTrenchOrder(c.kind)) {
    // The limit of 1 << 20 (1048576) keeps the number well inside an int; it is not tied to how
    // many trenches the level has. The slot below has the same limit, likewise apart from the
    // length of the bar.
    if (!ReadInt(j, "trench", 0, 1 << 20, v, error, where)) return false;
    c.trench = static_cast<int>(v);
  }
  if (c.kind == BattleCommand::Kind::Buy || c.kind == BattleCommand::Kind::TrenchAttack ||
      c.kind == BattleCommand::Kind::SupportAttack) {
    if (!ReadInt(j, "slot", 0, 1 << 20, v, error, where)) return false;
    c.slot = static_cast<int>(v);
  }
  // The && stops at a bad x, so its message is not overwritten by one about y.
  if (c.kind == BattleCommand::Kind::SupportAttack &&
      !(ReadFloat(j, "x", c.x, error, where) && ReadFloat(j, "y", c.y, error, where)))
    return false;
  // Assigned last, so a refused command leaves out as it was.
  out = {static_cast<int>(step), c};
  return true;
}

}  // namespace

// May throw: the JSON library refuses to dump strings that are not valid UTF-8. WriteBattleRecord
// catches this.
std::string BattleRecordJson(const BattleRecord& record) {
  Json j;
  j["format"] = FormatName;
  j["version"] = BattleRecord::FormatVersion;
  j["level"] = record.level;
  j["seed"] = record.seed;
  j["units"] = record.units;
  j["upgrades"] = record.upgrades;
  j["supportAttacks"] = record.supportAttacks;
  j["briefing"] = record.briefing;
  j["frames"] = record.frames;
  j["digest"] = record.digest;
  Json commands = Json::array();
  for (const RecordedCommand& c : record.commands) commands.push_back(CommandJson(c));
  j["commands"] = std::move(commands);
  // The encoded level is text; parsing it nests the level as JSON instead of storing one long
  // escaped string.
  if (record.sandboxLevel) j["sandboxLevel"] = Json::parse(SaveFile::EncodeLevelFile(*record.sandboxLevel));
  return j.dump(1) + "\n";
}

std::optional<BattleRecord> ParseBattleRecord(const std::string& text, std::string* error) {
  // The last argument turns parse exceptions off; broken text comes back as a discarded value,
  // which the next line tests.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return Fail(error, "it is not whole JSON (empty, cut short or damaged)"), std::nullopt;
  if (!j.is_object() || j.value("format", std::string()) != FormatName)
    return Fail(error, "not a replay file"), std::nullopt;
  auto version = j.find("version");
  if (version == j.end() || !version->is_number_integer() || version->get<long long>() < 1 ||
      version->get<long long>() > BattleRecord::FormatVersion)
    return Fail(error, "a replay of another version (this game reads versions 1 to " +
                           std::to_string(BattleRecord::FormatVersion) + ")"),
           std::nullopt;
  BattleRecord r;
  auto level = j.find("level");
  if (level == j.end() || !level->is_string() || level->get<std::string>().empty())
    return Fail(error, "the replay names no level"), std::nullopt;
  r.level = level->get<std::string>();
  auto seed = j.find("seed");
  // Non-negative numbers parse as unsigned, so this refuses -1 and 1.5 while the full 64-bit range
  // of seeds still reads exactly.
  if (seed == j.end() || !seed->is_number_unsigned()) return Fail(error, "the replay has no seed"), std::nullopt;
  r.seed = seed->get<uint64_t>();
  auto briefing = j.find("briefing");
  if (briefing == j.end() || !briefing->is_boolean()) return Fail(error, "the replay does not say whether it opened with its briefing"), std::nullopt;
  r.briefing = briefing->get<bool>();
  long long frames = 0;
  if (!ReadInt(j, "frames", 1, 1ll << 31, frames, error, "the replay")) return std::nullopt;
  r.frames = static_cast<int>(frames);
  auto digest = j.find("digest");
  if (digest == j.end() || !digest->is_string()) return Fail(error, "the replay has no digest"), std::nullopt;
  r.digest = digest->get<std::string>();
  if (!ReadNames(j, "units", r.units, error) || !ReadNames(j, "supportAttacks", r.supportAttacks, error))
    return std::nullopt;
  auto upgrades = j.find("upgrades");
  // Upgrades are matched to units by position, so the units must be read before this: two units
  // need exactly two sets of levels, and an empty bar needs an empty list.
  if (upgrades == j.end() || !upgrades->is_array() || upgrades->size() != r.units.size())
    return Fail(error, "the replay does not give each unit on its bar its upgrade levels"), std::nullopt;
  for (const Json& levels : *upgrades) {
    if (!levels.is_array() || levels.size() != 3)
      return Fail(error, "a unit's upgrade levels are not its health, damage and accuracy levels"), std::nullopt;
    std::array<int, 3> three{};
    for (size_t i = 0; i < 3; ++i) {
      // Levels from 0 to 99 are accepted; 100 is refused with the same message as -1.
      if (!levels[i].is_number_integer() || levels[i].get<long long>() < 0 || levels[i].get<long long>() > 99)
        return Fail(error, "an upgrade level is not a whole number from 0"), std::nullopt;
      three[i] = levels[i].get<int>();
    }
    r.upgrades.push_back(three);
  }
  auto commands = j.find("commands");
  if (commands == j.end() || !commands->is_array()) return Fail(error, "the replay has no list of commands"), std::nullopt;
  // Starting at 0 puts no limit on the first command beyond FirstOrderStep; afterwards it holds
  // the step of the command just read.
  int previous = 0;
  for (size_t i = 0; i < commands->size(); ++i) {
    RecordedCommand c;
    if (!ReadCommand((*commands)[i], static_cast<int>(i), r.frames, previous, c, error)) return std::nullopt;
    previous = c.step;
    r.commands.push_back(c);
  }
  // The level name "sandbox" and the embedded level must come together. Either one without the
  // other is refused, whatever the file's version.
  auto sandbox = j.find("sandboxLevel");
  if (sandbox != j.end()) {
    if (r.level != SandboxLevelName) return Fail(error, "a replay of " + r.level + " that holds a sandbox level"), std::nullopt;
    try {
      // The decoder takes text, so this part of the tree is dumped again; an exception from it
      // becomes an ordinary error line.
      r.sandboxLevel = SaveFile::DecodeLevelFile(sandbox->dump());
    } catch (const std::exception& e) {
      return Fail(error, std::string("the replay's sandbox level is damaged: ") + e.what()), std::nullopt;
    }
  } else if (r.level == SandboxLevelName) {
    return Fail(error, "the replay of a sandbox battle does not hold its level"), std::nullopt;
  }
  return r;
}

// Adds the path in front of the parser's message, so a caller handling several files can tell
// which one was refused. An empty file gives empty text, which the parser turns down as not whole
// JSON.
std::optional<BattleRecord> LoadBattleRecord(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot read " + path.string()), std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  auto record = ParseBattleRecord(text.str(), error);
  if (!record && error) *error = path.string() + ": " + *error;
  return record;
}

bool WriteBattleRecord(const std::filesystem::path& path, const BattleRecord& record, std::string* error) {
  std::filesystem::path temporary = path;
  // Added to the whole name, so "a.json" becomes "a.json.tmp" in the same folder, and the rename
  // need not cross to another file system.
  temporary += ".tmp";
  {
    // The text is made before the file is opened, so a record that cannot be encoded creates no
    // temporary file. The enclosing block closes the stream before the rename, which matters where
    // an open file cannot be renamed.
    std::string text;
    try {
      text = BattleRecordJson(record);
    } catch (const std::exception& e) {
      return Fail(error, "cannot write " + path.string() + ": " + e.what());
    }
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes buffered text out so that a failed write shows in the stream's state, tested next,
    // before the old file is replaced.
    out.flush();
    if (!out) return Fail(error, "cannot write " + path.string());
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) return Fail(error, "cannot write " + path.string() + ": " + ec.message());
  return true;
}

}  // namespace kw
