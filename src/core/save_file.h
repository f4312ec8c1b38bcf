#pragma once
// The save file's text: one JSON object, two-space indentation, one property per line, property
// names and order as the records declare them, enumerations as integers, slot numbers as decimal
// property names, date-times as ISO 8601 strings. Reading ignores properties it does not know and
// leaves missing ones at the record's defaults.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_data.h"

namespace kw {

class SaveFile {
 public:
  // What a file that is not a save of this shape raises; only the save manager catches it.
  class Malformed : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static std::string Encode(const SaveData& data);
  // Throws Malformed for text that is not a JSON object of the save's shape (an empty text and
  // the literal null included). The one exception is the daily advert counter: it only rations
  // a reward, so a broken one is read as never watched rather than losing the whole progress,
  // and a line saying what was wrong goes to `repaired` (when given). Properties of a slot
  // record that the record does not define are left out; `ignored` (when given) gets the path
  // of each, for a log line: a misspelt key in a hand-edited file.
  static SaveData Decode(std::string_view text, std::vector<std::string>* repaired = nullptr,
                         std::vector<std::string>* ignored = nullptr);

  // A shared level: one slot record in a file of its own,
  //   {"Format": "kestrowan-level", "Version": 1, "Level": { ...the slot record... }}
  // written the same way. A file of a later version is refused, so a newer game's level is never
  // half read.
  static constexpr const char* LevelFileFormat = "kestrowan-level";
  static constexpr int LevelFileVersion = 1;
  static std::string EncodeLevelFile(const SandboxLevelSaveData& level);
  // Throws Malformed for text that is not a level file of a version this game reads.
  static SandboxLevelSaveData DecodeLevelFile(std::string_view text, std::vector<std::string>* ignored = nullptr);
};

}  // namespace kw
