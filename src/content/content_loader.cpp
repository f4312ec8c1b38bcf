/*
 * Turns the text of a set of JSON files into one ContentCatalog of linked game records, or into a
 * single error message. Loading runs in dependency order: a record names others by id, and an id
 * resolves only against what has been loaded already. The catalog owns the records, while links
 * between them are raw pointers into it. The first bad value throws, which abandons the half-built
 * catalog, and Load turns the exception into text. The directory functions at the end only gather
 * files into memory and pass them to that same path.
 */
#include "content/content_loader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "content/emplacement_footprint.h"
#include "content/json_reader.h"

namespace kw {

namespace {

using WEATHER = LevelData::WEATHER;
using AIDIFFICULTY = LevelData::AIDIFFICULTY;
using TERRAIN = SandboxLevelData::TERRAIN;
using MAP_SIZE = SandboxLevelData::MAP_SIZE;
using SpeedTempEnum = UnitData::SpeedTempEnum;
using Ownership = BattlefieldData::Ownership;

// These tables map the words written in the JSON to enum values, so renaming an entry here also
// means changing the content files that use it.
const std::vector<std::pair<std::string_view, WEATHER>> WeatherNames = {
    {"Cloudy", WEATHER::Cloudy}, {"Night", WEATHER::Night},         {"Fog", WEATHER::Fog},
    {"Rain", WEATHER::Rain},     {"Thunderstorm", WEATHER::Thunderstorm}, {"Snow", WEATHER::Snow},
    {"Snowstorm", WEATHER::Snowstorm}, {"Sandstorm", WEATHER::Sandstorm}};
const std::vector<std::pair<std::string_view, AIDIFFICULTY>> AIDifficultyNames = {
    {"Defensive", AIDIFFICULTY::Defensive}, {"Balanced", AIDIFFICULTY::Balanced},
    {"Aggresive", AIDIFFICULTY::Aggresive}};
const std::vector<std::pair<std::string_view, TERRAIN>> TerrainNames = {
    {"Mud", TERRAIN::Mud},   {"Grass", TERRAIN::Grass}, {"Snow", TERRAIN::Snow},
    {"Sand", TERRAIN::Sand}, {"Swamp", TERRAIN::Swamp}, {"Beach", TERRAIN::Beach}};
const std::vector<std::pair<std::string_view, MAP_SIZE>> MapSizeNames = {
    {"Small", MAP_SIZE::Small}, {"Medium", MAP_SIZE::Medium}, {"Large", MAP_SIZE::Large}, {"XL", MAP_SIZE::XL}};
const std::vector<std::pair<std::string_view, SpeedTempEnum>> SpeedNames = {
    {"Slow", SpeedTempEnum::Slow}, {"Medium", SpeedTempEnum::Medium}, {"Fast", SpeedTempEnum::Fast}};
const std::vector<std::pair<std::string_view, Ownership>> OwnershipNames = {
    {"NONE", Ownership::NONE}, {"PLAYER", Ownership::PLAYER}, {"ENEMY", Ownership::ENEMY}};
// The value answers "is it a soldier?"; LoadUnits uses it to choose between SoldierData and plain
// UnitData.
const std::vector<std::pair<std::string_view, bool>> UnitKindNames = {{"soldier", true}, {"vehicle", false}};

// This is an index, not a count. If it were 5, an upgrade would hold 6 values (levels 0 to 5) and
// 5 prices, one for each step between levels.
constexpr int MaxLevel = UnitData::MaxUpgradeLevelIndex;
constexpr int MaxMoney = 1'000'000;
constexpr float MaxSeconds = 3600;
// The playable band runs between the unit bar and the top of the screen, inside a 10-unit view.
constexpr float MinItemY = BattlefieldData::MinItemY;
constexpr float MaxItemY = BattlefieldData::MaxItemY;

// Where a record came from, for complaints found after the record was read.
struct Origin {
  std::string file;
  std::string pointer;
  [[noreturn]] void Fail(const std::string& message) const { throw ContentError(file, pointer, message); }
};

}  // namespace

// Holds the state of one load. It keeps references to the caller's files and predicate, so both
// must outlive it, and it works once, because Run gives the catalog away.
class ContentLoader::Impl {
 public:
  Impl(const Files& files, const TemplatePredicate& isTemplate, std::string label)
      : _files(files), _isTemplate(isTemplate), _label(std::move(label)), _c(std::make_unique<ContentCatalog>()) {}

  // The order of the steps matters. Sandbox waves name units and support attacks, battlefields
  // place units and sandbox items, campaign levels name battlefields, and campaigns list chapters.
  // Moving a step ahead of one it depends on makes valid ids fail as unknown.
  std::unique_ptr<ContentCatalog> Run() {
    LoadUnits();
    LoadSupportAttacks();
    LoadSandbox();
    ForEachFileIn("battlefields/", [&](const JsonValue& doc) { LoadBattlefields(doc); });
    ForEachFileIn("chapters/", [&](const JsonValue& doc) { LoadChapters(doc); });
    LoadCampaigns();
    // LoadCampaigns sets the used flags, so this check can only run after it.
    for (const auto& [id, chapter] : _chapters)
      if (!chapter.used) chapter.origin.Fail("chapter \"" + id + "\" belongs to no campaign");
    // Leaves _c null, so nothing may be loaded through this object afterwards.
    return std::move(_c);
  }

 private:
  // What must be remembered about a chapter between reading its file and its being claimed by a
  // campaign.
  struct ChapterEntry {
    // Not owned: the record belongs to the catalog's chapter list.
    ChapterData* data = nullptr;
    Origin origin;
    bool used = false;
  };

  // --- documents ---

  std::string Label(const std::string& relative) const { return _label.empty() ? relative : _label + "/" + relative; }

  // For problems with a file or folder as a whole, where there is no place inside the JSON to
  // point at.
  [[noreturn]] void FailFile(const std::string& relative, const std::string& message) const {
    throw std::runtime_error(Label(relative) + ": " + message);
  }

  // Parses one file and keeps the result in _documents for the rest of the load. Adding entries to
  // a std::map does not move the existing ones, so the returned reference stays valid while other
  // files are parsed.
  nlohmann::json& Parse(const std::string& relative) {
    auto it = _files.find(relative);
    if (it == _files.end()) FailFile(relative, "file is missing");
    auto& doc = _documents[relative];
    try {
      doc = nlohmann::json::parse(it->second);
    } catch (const nlohmann::json::exception& e) {  // out_of_range too, for a number like 1e400
      std::string what = e.what();
      auto start = what.find("] ");
      FailFile(relative, "invalid JSON: " + (start == std::string::npos ? what : what.substr(start + 2)));
    }
    return doc;
  }

  // The lookup uses the bare relative name, while the value carries the labelled one, so errors
  // read "label/units.json" when a label is set.
  JsonValue Document(const std::string& relative) { return JsonValue(Parse(relative), Label(relative), ""); }

  // Calls fn with the parsed document of each .json file whose name starts with folder. At least
  // one must exist, so an empty or absent folder stops the load.
  template <class Fn>
  void ForEachFileIn(const std::string& folder, Fn&& fn) {
    bool any = false;
    for (const auto& [name, text] : _files) {
      // rfind with position 0 is a "starts with" test. The size test keeps name.size() - 5 from
      // wrapping round on a short name. Only the start and end are compared, so a key such as
      // "chapters/extra/one.json" matches too.
      if (name.rfind(folder, 0) != 0 || name.size() < 5 || name.compare(name.size() - 5, 5, ".json") != 0) continue;
      any = true;
      fn(Document(name));
    }
    if (!any) FailFile(folder, "no .json files");
  }

  // --- references ---

  std::string Template(const JsonValue& value) {
    // Asks the caller's predicate whether the template exists, then records the name in the
    // catalog, which so gathers the template names its content uses.
    std::string name = value.Name();
    if (!_isTemplate(name)) value.Fail("unknown template \"" + name + "\"");
    _c->_templateNames.insert(name);
    return name;
  }

  // Finds only units that LoadUnits has already indexed. The result is a borrowed pointer that
  // lives as long as the catalog.
  UnitData* UnitRef(const JsonValue& value) {
    std::string id = value.Name();
    UnitData* unit = _c->FindUnit(id);
    if (!unit) value.Fail("unknown unit \"" + id + "\"");
    return unit;
  }

  SupportAttackData* SupportAttackRef(const JsonValue& value) {
    std::string id = value.Name();
    SupportAttackData* attack = _c->FindSupportAttack(id);
    if (!attack) value.Fail("unknown support attack \"" + id + "\"");
    return attack;
  }

  SandboxItemData* SandboxItemRef(const JsonValue& value) {
    // Battlefields refer to placed items through this, which is why LoadSandbox comes before them.
    std::string id = value.Name();
    SandboxItemData* item = _c->FindSandboxItem(id);
    if (!item) value.Fail("unknown sandbox item \"" + id + "\"");
    return item;
  }

  // Files a record under its id. emplace leaves an existing entry alone and reports false, so a
  // duplicate is blamed on the second record. The index stores a bare pointer, so the caller must
  // go on to hand the record to the catalog; if reading fails in between, the exception discards
  // the index as well.
  template <class T>
  static void AddUnique(std::map<std::string, T*, std::less<>>& index, const JsonValue& idValue,
                        const std::string& kind, T* record) {
    std::string id = idValue.Name();
    if (!index.emplace(id, record).second) idValue.Fail("duplicate " + kind + " id \"" + id + "\"");
  }

  // --- units and support attacks ---

  UnitData::UpgradeDB ReadUpgrade(const JsonValue& value, bool isAccuracy) {
    JsonObject o(value);
    JsonValue valuesJson = o["values"];
    JsonValue pricesJson = o["prices"];
    o.Finish();
    // The counts are checked before any number is read, so a table of the wrong length is reported
    // as such and never reaches UpgradeDB.
    auto values = valuesJson.Elements();
    if (values.size() != MaxLevel + 1)
      valuesJson.Fail("expected " + std::to_string(MaxLevel + 1) + " values, got " + std::to_string(values.size()));
    auto prices = pricesJson.Elements();
    if (prices.size() != MaxLevel)
      pricesJson.Fail("expected " + std::to_string(MaxLevel) + " prices, got " + std::to_string(prices.size()));
    std::vector<float> v;
    // Accuracy stops at 100, while health and damage may go up to 1,000,000.
    for (const auto& e : values) v.push_back(isAccuracy ? e.Float(0, 100) : e.Float(0, 1e6f));
    std::vector<int> p;
    for (const auto& e : prices) p.push_back(e.Int(0, MaxMoney));
    return UnitData::UpgradeDB(std::move(v), std::move(p));
  }

  // Reads units.json into the catalog. Each record is indexed under its id first, then filled, and
  // handed over to the catalog last.
  void LoadUnits() {
    JsonObject root(Document("units.json"));
    JsonValue list = root["units"];
    root.Finish();
    for (const JsonValue& entry : list.Elements()) {
      JsonObject o(entry);
      bool isSoldier = o["kind"].Enum("unit kind", UnitKindNames);
      std::unique_ptr<UnitData> unit;
      // Stays null for a vehicle. It keeps the derived type within reach once the owner below is
      // only a UnitData pointer.
      SoldierData* soldier = nullptr;
      if (isSoldier) {
        auto s = std::make_unique<SoldierData>();
        // Taken before the move, which leaves s empty.
        soldier = s.get();
        unit = std::move(s);
      } else {
        unit = std::make_unique<UnitData>();
      }
      JsonValue id = o["id"];
      AddUnique(_c->_unitIndex, id, "unit", unit.get());
      // The reverse of the index: from a unit's address back to its id.
      _c->_unitIds[unit.get()] = id.String();
      unit->_unitPrefab = Template(o["template"]);
      unit->_name = o.Name("name");
      unit->_description = o.String("description");
      unit->_levelPrice = o.Int("levelPrice", 0, MaxMoney);
      unit->_icon = o.Name("icon");
      unit->_picture = o.Name("picture");
      unit->Unlocked = o.Bool("unlocked");
      // Only a coarse limit. Whether the campaign really has that many levels is checked in
      // LoadCampaigns, once its chapters are known.
      unit->_completeLevelToUnlock = o.Int("completeLevelToUnlock", 0, 10000);
      {
        JsonObject upgrades(o["upgrades"]);
        unit->_healthDB = ReadUpgrade(upgrades["health"], false);
        unit->_damageDB = ReadUpgrade(upgrades["damage"], false);
        unit->_accuracyDB = ReadUpgrade(upgrades["accuracy"], true);
        upgrades.Finish();
      }
      unit->_rangeDistance = o.Float("rangeDistance", 0, 100);
      unit->_speed = o.Float("speed", 0, 100);
      unit->_speedDescription = o["speedDescription"].Enum("speed description", SpeedNames);
      unit->_firingRateDescription = o["firingRateDescription"].Enum("firing rate description", SpeedNames);
      if (soldier) {
        // Factors that divide back out when the soldier leaves, so they must not be 0.
        JsonObject trench(o["trench"]);
        soldier->_healthInTrenchMultiplier = trench.Float("health", 0.1f, 10);
        soldier->_accuracyInTrenchMultiplier = trench.Float("accuracy", 0.1f, 10);
        soldier->_rangeDistanceInTrenchMultiplier = trench.Float("rangeDistance", 0.1f, 10);
        trench.Finish();
      }
      o.Finish();
      // Moving the unique_ptr does not move the unit itself, so the addresses already stored in
      // the index and in _unitIds stay correct.
      _c->_units.push_back(std::move(unit));
    }
  }

  // Follows the same steps as LoadUnits, without upgrades, trench factors or a reverse id map.
  void LoadSupportAttacks() {
    JsonObject root(Document("support_attacks.json"));
    JsonValue list = root["supportAttacks"];
    root.Finish();
    for (const JsonValue& entry : list.Elements()) {
      JsonObject o(entry);
      auto attack = std::make_unique<SupportAttackData>();
      AddUnique(_c->_supportAttackIndex, o["id"], "support attack", attack.get());
      attack->_supportAttackPrefab = Template(o["template"]);
      attack->_name = o.Name("name");
      attack->_description = o.String("description");
      attack->_levelPrice = o.Int("levelPrice", 0, MaxMoney);
      attack->_icon = o.Name("icon");
      attack->Unlocked = o.Bool("unlocked");
      attack->_completeLevelToUnlock = o.Int("completeLevelToUnlock", 0, 10000);
      o.Finish();
      _c->_supportAttacks.push_back(std::move(attack));
    }
  }

  // --- levels ---

  EnemySpawnerWave ReadWave(const JsonValue& value) {
    JsonObject o(value);
    EnemySpawnerWave wave;
    wave.SpawnRate = o.Float("spawnRate", 0, MaxSeconds);
    wave.TimeBeforeNextWave = o.Float("timeBeforeNextWave", 0, MaxSeconds);
    for (const JsonValue& entry : o["units"].Elements()) {
      JsonObject u(entry);
      EnemySpawnerWaveUnit slot;
      JsonValue unit = u["unit"];
      // A JSON null makes an empty slot, kept with a null Unit instead of dropped. The slot count
      // therefore matches the file, which LoadSandbox relies on when it compares it with the
      // loadout size. Code that walks the slots has to test for null.
      slot.Unit = unit.IsNull() ? nullptr : UnitRef(unit);
      slot.AmountToSpawn = u.Int("amount", 0, 10000);
      u.Finish();
      wave.Units.push_back(slot);
    }
    o.Finish();
    return wave;
  }

  // Keeps the file's order and any repeats. An empty list is accepted here, and callers that need
  // an entry check for themselves.
  std::vector<SupportAttackData*> SupportAttackList(const JsonValue& value) {
    std::vector<SupportAttackData*> out;
    for (const JsonValue& e : value.Elements()) out.push_back(SupportAttackRef(e));
    return out;
  }

  // A campaign level must send someone; the sandbox's slots are filled from its loadout. Waves
  // with no time at all would come without end in one frame, and give the enemy's command an
  // infinite rate of units to plan with.
  static void CheckWaves(const JsonValue& json, const std::vector<EnemySpawnerWave>& waves, bool campaign) {
    if (campaign) {
      if (waves.empty()) json.Fail("a level needs at least one wave");
      // Asks only for a named unit somewhere in the level, whatever its amount, so a level made
      // wholly of empty slots gets one message about the waves as a whole.
      const bool namesAUnit = std::any_of(waves.begin(), waves.end(), [](const EnemySpawnerWave& w) {
        return std::any_of(w.Units.begin(), w.Units.end(), [](const EnemySpawnerWaveUnit& u) { return u.Unit != nullptr; });
      });
      if (!namesAUnit) json.Fail("the waves name no unit");
      // A wave that sends nobody only stretches the pause before the next: that is what
      // timeBeforeNextWave is for, and such a wave is an authoring slip.
      for (size_t i = 0; i < waves.size(); ++i) {
        // Stricter than the test above: a wave whose only slot names a unit with amount 0 passes
        // that one and fails here.
        const bool sends = std::any_of(waves[i].Units.begin(), waves[i].Units.end(),
                                       [](const EnemySpawnerWaveUnit& u) { return u.Unit && u.AmountToSpawn > 0; });
        if (!sends) json.Elements()[i].Fail("the wave sends nobody (no unit with an amount above 0)");
      }
    }
    // One positive time anywhere is enough. Two waves, the first with both times 0 and the second
    // with a pause of 5, pass. An empty list passes as well, and LoadSandbox rejects that case
    // itself.
    const bool timed = std::any_of(waves.begin(), waves.end(), [](const EnemySpawnerWave& w) {
      return w.SpawnRate > 0 || w.TimeBeforeNextWave > 0;
    });
    if (!waves.empty() && !timed) json.Fail("every spawnRate and timeBeforeNextWave of the waves is 0");
  }

  // Each wave at its largest (hard mode's multiplier, in the spawner's single-precision product)
  // stays within what a side is built for.
  static void CheckWaveSizes(const JsonValue& json, const std::vector<EnemySpawnerWave>& waves,
                             float hardModeMultiplier) {
    for (size_t i = 0; i < waves.size(); ++i) {
      // Wide enough that summing many slots of up to 10000, each times a multiplier of up to 100,
      // does not overflow.
      long long men = 0;
      for (const EnemySpawnerWaveUnit& u : waves[i].Units) {
        // An empty slot fields nobody, even if it carries an amount.
        if (!u.Unit) continue;
        // The cast cuts off the fraction: 5 men at a multiplier of 1.5 give 7.5, counted as 7.
        const auto hard = static_cast<long long>(hardModeMultiplier * static_cast<float>(u.AmountToSpawn));
        // The multiplier may be below 1, and then the normal amount is the larger one. With 40 men
        // at 0.5, hard mode gives 20 but 40 are counted.
        men += std::max<long long>(u.AmountToSpawn, hard);
      }
      if (men > MaxUnitsOfASide)
        json.Elements()[i].Fail("the wave can field " + std::to_string(men) + " men (amount x the hard-mode multiplier), more than the " +
                                std::to_string(MaxUnitsOfASide) + " a side is built for");
    }
  }

  // The fields every level has; the caller reads its own and finishes the object.
  void ReadLevelData(JsonObject& o, LevelData& level, bool campaign) {
    level.Weather = o["weather"].Enum("weather", WeatherNames);
    level.StartMoney = o.Int("startMoney", 0, MaxMoney);
    level.MoneyIncrease = o.Int("moneyIncrease", 0, MaxMoney);
    level.PlayerAllyLevel = o.Int("playerAllyLevel", 0, MaxLevel, 0);
    level.AIDifficulty = o["aiDifficulty"].Enum("AI difficulty", AIDifficultyNames);
    level.EnemyLevel = o.Int("enemyLevel", 0, MaxLevel);
    level.TimeBeforeFirstWave = o.Float("timeBeforeFirstWave", 0, MaxSeconds);
    JsonValue waves = o["waves"];
    // Waves are stored in file order, so index i in level.Waves is element i of the JSON list; the
    // checks use that to point at the offending wave.
    for (const JsonValue& wave : waves.Elements()) level.Waves.push_back(ReadWave(wave));
    CheckWaves(waves, level.Waves, campaign);
    level.EnemySupportAttacksEnabled = o.Bool("enemySupportAttacksEnabled", false);
    // The range starts at 1, not 0, so two enemy support attacks can't be set to follow each other
    // without a pause.
    level.DurationBetweenEnemySupportAttacks = o.Float("durationBetweenEnemySupportAttacks", 1, MaxSeconds, 90);
    if (auto list = o.Optional("enemySupportAttacks")) level.EnemySupportAttacks = SupportAttackList(*list);
    // The reverse is allowed: a level may list attacks and leave them switched off.
    if (level.EnemySupportAttacksEnabled && level.EnemySupportAttacks.empty())
      o.Self().Fail("enemySupportAttacksEnabled needs at least one of enemySupportAttacks");
  }

  // Reads one level, hands it to the catalog and returns a borrowed pointer for the chapter's
  // list.
  CampaignLevelData* ReadCampaignLevel(const JsonValue& value) {
    JsonObject o(value);
    auto level = std::make_unique<CampaignLevelData>();
    level->_name = o.Name("name");
    ReadLevelData(o, *level, true);
    {
      JsonValue battlefield = o["battlefield"];
      // LoadBattlefields stores its records under the same prefix, so "ford" in the file is looked
      // up as "battlefield/ford". The two places must change together.
      std::string name = "battlefield/" + battlefield.Name();
      if (!_c->FindBattlefield(name)) battlefield.Fail("unknown battlefield \"" + battlefield.String() + "\"");
      level->LevelPrefab = name;
    }
    level->_firstTimeReward = o.Int("firstTimeReward", 0, MaxMoney);
    // The presence of the object is the switch: there is no separate flag in the JSON, and without
    // it the AI fields keep their defaults.
    if (auto ai = o.Optional("aiOverride")) {
      JsonObject a(*ai);
      level->OverwriteAI = true;
      level->AmountOfUnitsNeededToAttack = a.Int("unitsNeededToAttack", 0, 1000);
      level->AmountOfUnitsNeededToMove = a.Int("unitsNeededToMove", 0, 1000);
      level->AmountOfUnitsToStayInTrench = a.Int("unitsToStayInTrench", 0, 1000);
      a.Finish();
    }
    // Also switched on by being present, but then it must hold at least one message.
    if (auto briefing = o.Optional("briefing")) {
      JsonObject b(*briefing);
      level->_textboxEnabled = true;
      level->_textboxTalkerIcon = b.Name("talkerIcon");
      level->_textboxTitle = b.Name("title");
      JsonValue messages = b["messages"];
      for (const JsonValue& m : messages.Elements()) level->_textboxMessages.push_back(m.Name());
      if (level->_textboxMessages.empty()) messages.Fail("a briefing needs at least one page");
      b.Finish();
    }
    {
      JsonObject h(o["hardMode"]);
      level->HardModeFirstTimeReward = h.Int("firstTimeReward", 0, MaxMoney);
      level->HardModeEnemyLevel = h.Int("enemyLevel", 0, MaxLevel);
      level->HardModeSpawnAmountMultiplier = h.Float("spawnAmountMultiplier", 0, 100, 1);
      level->HardModeTimeBetweenWavesMultiplier = h.Float("timeBetweenWavesMultiplier", 0, 100, 1);
      level->HardModeStartMoneyMultiplier = h.Float("startMoneyMultiplier", 0, 100, 1);
      level->HardModeMoneyIncreaseMultiplier = h.Float("moneyIncreaseMultiplier", 0, 100, 1);
      h.Finish();
    }
    // Has to wait for the hard mode block, since the size of a wave depends on the multiplier read
    // there.
    CheckWaveSizes(o["waves"], level->Waves, level->HardModeSpawnAmountMultiplier);
    o.Finish();
    // Taken before the move, which empties level.
    CampaignLevelData* raw = level.get();
    _c->_levels.push_back(std::move(level));
    return raw;
  }

  // Runs once per file in the chapters folder, adding to the same _chapters map, so ids must be
  // unique across those files and not just within one.
  void LoadChapters(const JsonValue& doc) {
    JsonObject root(doc);
    JsonValue list = root["chapters"];
    root.Finish();
    for (const JsonValue& entry : list.Elements()) {
      JsonObject o(entry);
      auto chapter = std::make_unique<ChapterData>();
      JsonValue id = o["id"];
      if (_chapters.count(id.Name())) id.Fail("duplicate chapter id \"" + id.String() + "\"");
      chapter->_name = o.Name("name");
      chapter->_date = o.Name("date");
      chapter->_icon = o.Name("icon");
      JsonValue levels = o["levels"];
      for (const JsonValue& level : levels.Elements()) chapter->_levels.push_back(ReadCampaignLevel(level));
      if (chapter->_levels.empty()) levels.Fail("a chapter needs at least one level");
      o.Finish();
      // The place in the file is saved because an unclaimed chapter is only noticed at the end of
      // Run, long after this entry was read.
      _chapters[id.String()] = ChapterEntry{chapter.get(), Origin{entry.File(), entry.Pointer()}, false};
      _c->_chapters.push_back(std::move(chapter));
    }
  }

  // --- battlefields ---

  void LoadBattlefields(const JsonValue& doc) {
    // Reads one battlefield file. Within a battlefield the trenches come first, because placing
    // items is checked against them.
    JsonObject root(doc);
    JsonValue list = root["battlefields"];
    root.Finish();
    for (const JsonValue& entry : list.Elements()) {
      JsonObject o(entry);
      auto field = std::make_unique<BattlefieldData>();
      JsonValue id = o["id"];
      // The prefixed name serves as both index key and template name. It joins the catalog's
      // template names without asking _isTemplate, since the battlefield record itself introduces
      // it.
      field->TemplateName = "battlefield/" + id.Name();
      if (!_c->_battlefieldIndex.emplace(field->TemplateName, field.get()).second)
        id.Fail("duplicate battlefield id \"" + id.String() + "\"");
      _c->_templateNames.insert(field->TemplateName);
      field->Terrain = o["terrain"].Enum("terrain", TerrainNames);
      field->MapSize = o["mapSize"].Enum("map size", MapSizeNames);
      // The map is centred on x = 0, so a half width of 30 allows positions from -30 to 30.
      float half = MapHalfWidth(field->MapSize);
      auto readX = [&](JsonObject& item) { return item.Float("x", -half, half); };

      for (const JsonValue& t : o["trenches"].Elements()) {
        JsonObject tr(t);
        BattlefieldData::Trench trench;
        trench.PositionX = readX(tr);
        trench.PositionY = tr.Float("y", MinItemY, MaxItemY, 0);
        trench.InitialOwnership = tr["owner"].Enum("trench owner", OwnershipNames);
        tr.Finish();
        // Comparing with the trenches read so far covers each pair once. Only x counts, so a
        // different y does not help, and a gap of exactly MinTrenchSpacing is still refused. In
        // the message, substr cuts a text like "1.500000" to "1.5".
        for (const auto& other : field->Trenches)
          if (std::fabs(other.PositionX - trench.PositionX) <= BattlefieldData::MinTrenchSpacing)
            t.Fail("trench stands within " + std::to_string(BattlefieldData::MinTrenchSpacing).substr(0, 3) +
                   " of another trench");
        field->Trenches.push_back(trench);
      }
      // The trench template is required only when a battlefield has a trench.
      if (!field->Trenches.empty()) {
        if (!_isTemplate(BattlefieldData::TrenchTemplateName))
          entry.Fail(std::string("unknown template \"") + BattlefieldData::TrenchTemplateName + "\"");
        _c->_templateNames.insert(BattlefieldData::TrenchTemplateName);
      }
      if (auto items = o.Optional("items")) {
        for (const JsonValue& i : items->Elements()) {
          JsonObject it(i);
          PlacedSandboxItem placed;
          const SandboxItemData* kind = SandboxItemRef(it["item"]);
          // Stores the item's number, not its pointer; LoadSandbox gives numbers out by position
          // in the item store.
          placed.ID = kind->ID;
          placed.PositionX = readX(it);
          // Only level prefabs with a known footprint get this check; for other items x merely has
          // to lie on the map. It needs the full trench list, so it can't move above the trench
          // loop.
          if (auto halfWidth = EmplacementHalfWidth(kind->LevelPrefab()))
            CheckEmplacementGround(it["x"], *halfWidth, placed.PositionX, half, field->Trenches);
          placed.PositionY = it.Float("y", MinItemY, MaxItemY, 0);
          placed.IsFlipped = it.Bool("flipped", false);
          it.Finish();
          field->PlacedItems.push_back(placed);
        }
      }
      if (auto units = o.Optional("units")) {
        for (const JsonValue& u : units->Elements()) {
          JsonObject un(u);
          BattlefieldData::ReadyUnit ready;
          ready.Unit = UnitRef(un["unit"]);
          ready.PositionX = readX(un);
          ready.PositionY = un.Float("y", MinItemY, MaxItemY);
          ready.IsPlayer = un.Bool("player");
          un.Finish();
          field->Units.push_back(ready);
        }
      }
      o.Finish();
      _c->_battlefields.push_back(std::move(field));
    }
  }

  // A fixed weapon stands wholly on the map and clear of every trench: it can neither move off
  // nor be entered, so one that overlaps either could never be fought over properly.
  static void CheckEmplacementGround(const JsonValue& xValue, float halfWidth, float x, float mapHalfWidth,
                                     const std::vector<BattlefieldData::Trench>& trenches) {
    // A stream prints 2.5 as "2.5", where std::to_string would give "2.500000".
    auto number = [](float v) {
      std::ostringstream out;
      out << v;
      return out.str();
    };
    // Touching the edge is allowed. On a map of half width 30, a weapon of half width 2 fits at x
    // = 28, but at 28.5 it would reach 30.5 and fail.
    if (x - halfWidth < -mapHalfWidth || x + halfWidth > mapHalfWidth)
      xValue.Fail("an emplacement " + number(2 * halfWidth) + " wide at x = " + number(x) +
                     " reaches outside the map (" + number(-mapHalfWidth) + ".." + number(mapHalfWidth) + ")");
    // Here too, touching is allowed. With half widths of 2 and 1, a distance of 3 between centres
    // passes and 2.9 fails.
    for (const BattlefieldData::Trench& trench : trenches)
      if (std::fabs(trench.PositionX - x) < halfWidth + BattlefieldData::TrenchHalfWidth)
        xValue.Fail("an emplacement " + number(2 * halfWidth) + " wide at x = " + number(x) +
                       " stands on the trench at x = " + number(trench.PositionX));
  }

  // --- sandbox ---

  void LoadSandbox() {
    // Loads the placeable items, the sandbox's support attacks and its level, in that order.
    // Battlefields later look up the items filed here.
    JsonObject root(Document("sandbox.json"));
    JsonValue items = root["items"];
    for (const JsonValue& entry : items.Elements()) {
      JsonObject o(entry);
      auto item = std::make_unique<SandboxItemData>();
      AddUnique(_c->_sandboxItemIndex, o["id"], "sandbox item", item.get());
      // Read before the item is stored, so the first gets 0 and the next 1, and an ID is also the
      // item's index in the store. Reordering items in the file changes their IDs.
      item->ID = static_cast<int>(_c->_sandboxItemStore.size());
      item->_icon = o.Name("icon");
      item->_sandboxItem = Template(o["sandboxItem"]);
      item->_levelPrefab = Template(o["levelPrefab"]);
      o.Finish();
      // The list borrows the pointer, while the store below owns the item; get() must come before
      // the move.
      _c->_sandboxItemsDB.push_back(item.get());
      _c->_sandboxItemStore.push_back(std::move(item));
    }
    if (_c->_sandboxItemsDB.empty()) items.Fail("the sandbox needs at least one item");
    JsonValue attacks = root["supportAttacks"];
    _c->_sandboxSupportAttacks = SupportAttackList(attacks);
    if (_c->_sandboxSupportAttacks.empty()) attacks.Fail("the sandbox needs at least one support attack");

    JsonObject o(root["level"]);
    auto level = std::make_unique<SandboxLevelData>();
    // Passing false lets the waves consist of empty slots, which a campaign level may not.
    ReadLevelData(o, *level, false);
    level->Terrain = o["terrain"].Enum("terrain", TerrainNames);
    level->MapSize = o["mapSize"].Enum("map size", MapSizeNames);
    if (level->Waves.empty()) o.Self().Fail("the sandbox level needs a wave for the enemy loadout");
    // A multiplier of 1 holds the plain amounts to the limit, as no hard mode block is read for
    // this level.
    CheckWaveSizes(o["waves"], level->Waves, 1);
    // Only the first wave has to match the loadout size. Waves[0] exists because an empty list was
    // refused above.
    if (level->Waves[0].Units.size() != SandboxLevelData::EnemyLoadoutSlots) {
      // Walks back into the JSON so that the message points at the slot list of the first wave,
      // not at the level.
      JsonValue slots = JsonObject(o["waves"].Elements()[0])["units"];
      slots.Fail("expected " + std::to_string(SandboxLevelData::EnemyLoadoutSlots) + " slots, got " +
                 std::to_string(level->Waves[0].Units.size()));
    }
    o.Finish();
    root.Finish();
    _c->_sandboxLevel = std::move(level);
  }

  // --- campaigns ---

  void LoadCampaigns() {
    // Links chapters, units and support attacks into campaigns and checks that the campaigns can
    // be played through in file order.
    JsonObject root(Document("campaigns.json"));
    JsonValue list = root["campaigns"];
    root.Finish();
    std::vector<Origin> origins;
    // A type follows one campaign's progress: listed by two, it would unlock by whichever is ahead.
    std::map<const void*, std::string> owners;
    // Units and support attacks share one map, keyed by address. emplace keeps the first owner, so
    // the message can name the campaign that claimed the record earlier.
    auto ownOnce = [&](const JsonValue& where, const void* record, const std::string& what, const std::string& campaign) {
      auto [it, fresh] = owners.emplace(record, campaign);
      if (!fresh) where.Fail(what + " already belongs to campaign \"" + it->second + "\"");
    };
    // The first coming-soon campaign met so far. Once it is set, the campaigns after it must be
    // coming-soon too.
    const CampaignData* comingSoon = nullptr;
    for (const JsonValue& entry : list.Elements()) {
      JsonObject o(entry);
      auto campaign = std::make_unique<CampaignData>();
      JsonValue idValue = o["id"];
      AddUnique(_c->_campaignIndex, idValue, "campaign", campaign.get());
      const std::string id = idValue.String();
      campaign->_name = o.Name("name");
      campaign->_icon = o.Name("icon");
      campaign->_flag = o.Name("flag");
      campaign->_comingSoon = o.Bool("comingSoon", false);
      campaign->Unlocked = o.Bool("unlocked");
      if (campaign->_comingSoon && campaign->Unlocked) entry.Fail("a coming-soon campaign cannot be unlocked");
      // Each campaign is unlocked by the one before it, and a coming-soon one never is.
      if (comingSoon && !campaign->_comingSoon)
        entry.Fail("a playable campaign after the coming-soon \"" + comingSoon->_name + "\" can never be unlocked");
      if (campaign->_comingSoon && !comingSoon) comingSoon = campaign.get();
      JsonValue chapters = o["chapters"];
      for (const JsonValue& c : chapters.Elements()) {
        // This id is the chapter's and hides the campaign's id inside the loop; the checks further
        // down use the campaign's again.
        std::string id = c.Name();
        auto it = _chapters.find(id);
        if (it == _chapters.end()) c.Fail("unknown chapter \"" + id + "\"");
        // Catches a chapter shared by two campaigns as well as one listed twice in the same
        // campaign.
        if (it->second.used) c.Fail("chapter \"" + id + "\" already belongs to a campaign");
        it->second.used = true;
        campaign->_chapters.push_back(it->second.data);
      }
      if (campaign->_chapters.empty()) chapters.Fail("a campaign needs at least one chapter");
      // Must follow the loop above, because the unlock checks below measure against the levels of
      // the chapters just attached.
      int total = campaign->TotalLevelsInCampaign();
      // A threshold equal to the total is fine, as it is reached by finishing the campaign: with
      // 12 levels, 12 passes and 13 fails.
      auto unlockable = [&](const JsonValue& where, int level, const std::string& what) {
        if (level > total)
          where.Fail(what + " unlocks after " + std::to_string(level) + " levels but the campaign has " +
                     std::to_string(total));
      };
      JsonValue units = o["units"];
      for (const JsonValue& u : units.Elements()) {
        UnitData* unit = UnitRef(u);
        // Tested before ownOnce, which would otherwise report a repeated unit as already belonging
        // to this same campaign.
        if (std::find(campaign->_units.begin(), campaign->_units.end(), unit) != campaign->_units.end())
          u.Fail("unit \"" + u.String() + "\" listed twice");
        unlockable(u, unit->_completeLevelToUnlock, "unit \"" + u.String() + "\"");
        ownOnce(u, unit, "unit \"" + u.String() + "\"", id);
        campaign->_units.push_back(unit);
      }
      if (!campaign->_comingSoon && campaign->_units.empty()) units.Fail("a campaign needs at least one unit");
      if (campaign->_units.size() > static_cast<size_t>(CampaignData::MaxUnits))
        units.Fail("the battle's unit bar has " + std::to_string(CampaignData::MaxUnits) + " buttons, the campaign lists " +
                   std::to_string(campaign->_units.size()) + " units");
      // A unit counts as ready from the start if it is flagged unlocked or needs 0 completed
      // levels. A coming-soon campaign is excused, since it can't be played.
      const bool deployable = std::any_of(campaign->_units.begin(), campaign->_units.end(),
                                          [](const UnitData* u) { return u->Unlocked || u->_completeLevelToUnlock == 0; });
      if (!campaign->_comingSoon && !deployable)
        units.Fail("no unit is there for the first level (one needs completeLevelToUnlock 0)");
      // There is no separate test for repeats here: ownOnce stops them, naming this campaign as
      // the owner. An empty list is accepted.
      for (const JsonValue& s : o["supportAttacks"].Elements()) {
        SupportAttackData* attack = SupportAttackRef(s);
        unlockable(s, attack->_completeLevelToUnlock, "support attack \"" + s.String() + "\"");
        ownOnce(s, attack, "support attack \"" + s.String() + "\"", id);
        campaign->_supportAttacks.push_back(attack);
      }
      // Checked against this campaign's own length, and the last campaign is held to it as well.
      JsonValue next = o["completeLevelToUnlockNextCampaign"];
      campaign->_completeLevelToUnlockNextCampaign = next.Int(0, 10000);
      unlockable(next, campaign->_completeLevelToUnlockNextCampaign, "the next campaign");
      o.Finish();
      origins.push_back(Origin{entry.File(), entry.Pointer()});
      _c->_campaigns.push_back(campaign.get());
      _c->_campaignStore.push_back(std::move(campaign));
    }
    // Has to come before front(), which is undefined on an empty list. Both origins and _campaigns
    // gain one entry per campaign, so their first elements belong together.
    if (_c->_campaigns.empty()) list.Fail("at least one campaign is needed");
    const CampaignData& first = *_c->_campaigns.front();
    // Nothing unlocks the first campaign, so it must start open.
    if (first.ComingSoon() || !first.Unlocked) origins.front().Fail("the first campaign must be unlocked");
  }

  // Borrowed from the caller of Load, not copied.
  const Files& _files;
  const TemplatePredicate& _isTemplate;
  std::string _label;
  std::unique_ptr<ContentCatalog> _c;
  // Parsed files by relative name, kept until the load ends.
  std::map<std::string, nlohmann::json> _documents;
  std::map<std::string, ChapterEntry> _chapters;
};

// Runs a whole load and does not let errors derived from std::exception escape. On success Catalog
// is set; on failure it is null and Error holds the message, so callers should test before using
// the catalog.
ContentLoadResult ContentLoader::Load(const Files& files, const TemplatePredicate& isTemplate,
                                      const std::string& label) {
  ContentLoadResult result;
  try {
    result.Catalog = Impl(files, isTemplate, label).Run();
  } catch (const std::exception& e) {
    result.Catalog.reset();
    result.Error = e.what();
  }
  return result;
}

// Reads the content files under folder into memory, keyed by relative path. It reports no problems
// itself: a missing fixed file or an empty folder shows up as an error once Load looks for it.
ContentLoader::Files ContentLoader::ReadDirectory(const std::filesystem::path& folder) {
  Files files;
  std::error_code ec;
  auto add = [&](const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, without newline translation.
    std::ifstream in(file, std::ios::binary);
    // A file that can't be opened is left out of the map; if it is one of the four fixed names,
    // Parse then reports it as missing.
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    // generic_string uses forward slashes on every platform, so keys on Windows also start with
    // "battlefields/" or "chapters/" as ForEachFileIn expects.
    files[std::filesystem::relative(file, folder, ec).generic_string()] = text.str();
  };
  for (const char* name : {"units.json", "support_attacks.json", "sandbox.json", "campaigns.json"})
    if (std::filesystem::is_regular_file(folder / name, ec)) add(folder / name);
  for (const char* sub : {"battlefields", "chapters"}) {
    // The error_code overload returns false for an absent folder instead of throwing.
    if (!std::filesystem::is_directory(folder / sub, ec)) continue;
    // Looks at one level only, without entering subfolders. The extension comparison is
    // case-sensitive on its text, so a name ending in ".JSON" is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(folder / sub, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".json") add(entry.path());
  }
  return files;
}

// Reads and loads in one call. An empty label is replaced by the folder's own name, so messages
// show which content folder they are about.
ContentLoadResult ContentLoader::LoadDirectory(const std::filesystem::path& folder, const TemplatePredicate& isTemplate,
                                               std::string label) {
  if (label.empty()) label = FolderLabel(folder);
  return Load(ReadDirectory(folder), isTemplate, label);
}

// A path with a trailing slash has an empty filename, so its parent is used: both "data/base" and
// "data/base/" give "base".
std::string ContentLoader::FolderLabel(const std::filesystem::path& folder) {
  return (folder.filename().empty() ? folder.parent_path() : folder).filename().string();
}

}  // namespace kw
