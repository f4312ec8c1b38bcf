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
  // and a line saying what was wrong goes to `repaired` (when given).
  static SaveData Decode(std::string_view text, std::vector<std::string>* repaired = nullptr);
};

}  // namespace kw
