/*
 * Splits tagged text into coloured runs in one pass over the bytes. A stack holds the open
 * colours, its top colouring the text being gathered, and a tag flushes that text before it
 * changes the stack. What fails to parse as a tag falls through to the plain character path.
 */
#include "platform/ui/rich_text.h"

namespace kw::ui {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";
}  // namespace

std::optional<Color> ParseHexColor(std::string_view s) {
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  uint8_t bytes[4] = {0, 0, 0, 255};
  // Two digits a turn: "#FF8000" gives 255, 128, 0 and keeps the preset alpha of 255. The length
  // check above keeps s[i + 2] in range.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Color::Rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string current;
  auto colour = [&]() -> std::optional<Color> {
    if (stack.empty()) return std::nullopt;
    return stack.back();
  };
  auto flush = [&] {
    if (current.empty()) return;
    // Joining equal neighbours means an empty tag pair leaves no seam: "a<color=#FF0000></color>b"
    // comes out as one run, "ab".
    if (!runs.empty() && runs.back().color == colour()) {
      runs.back().text += current;
    } else {
      runs.push_back({current, colour()});
    }
    current.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      if (text.substr(i, OpenTag.size()) == OpenTag) {
        size_t end = text.find('>', i + OpenTag.size());
        if (end != std::string_view::npos) {
          std::string_view value = text.substr(i + OpenTag.size(), end - i - OpenTag.size());
          if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
          if (auto c = ParseHexColor(value)) {
            flush();
            stack.push_back(*c);
            i = end + 1;
            continue;
          }
        }
      } else if (text.substr(i, CloseTag.size()) == CloseTag && !stack.empty()) {
        flush();
        stack.pop_back();
        i += CloseTag.size();
        continue;
      }
    }
    // After a bad tag just its '<' is taken here, so a good tag further on is still found.
    current += text[i];
    ++i;
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseRichText(text)) out += r.text;
  return out;
}

}  // namespace kw::ui
