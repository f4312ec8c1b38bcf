#pragma once
// The record of a run that --report writes at exit: the scene, frames and game time, whether
// the progress is saved (false while the last save failed), and for a battle its level, the
// seed its random streams started from (--battle-seed replays it), outcome, money, losses,
// kills, the living of each side and a digest of the battle's state (every unit's position,
// health, state and side, every trench's owner and lock, in creation order). Battles are deterministic, so two runs with one seed, set-up and inputs
// give one digest; replays and balance checks compare them.
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace kw {

class Engine;
class LevelManager;

// A 64-bit FNV-1a over the battle's state; 0 without a battle.
uint64_t BattleDigest();
// The digest as the report writes it: 16 hex digits.
std::string BattleDigestText();
// The level as --level names it ("aldmark:3", "aldmark:3:hard"); "sandbox" or "test" for those.
std::string BattleLevelLabel(const LevelManager& level);
nlohmann::ordered_json RunReport(const Engine& engine);
// False with *error set when the file cannot be written.
bool WriteRunReport(const std::filesystem::path& path, const Engine& engine, std::string* error = nullptr);

}  // namespace kw
