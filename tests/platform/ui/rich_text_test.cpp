// Colour tags in labels.
#include <gtest/gtest.h>

#include "platform/ui/rich_text.h"

namespace kw::ui {
namespace {

// Runs a table of labels through the parser and compares the runs of text and colour it returns.
// Tags that are understood vanish from the runs, while anything else must come through letter for
// letter.
TEST(RichText, ParsesColourTags) {
  const Color green = Color::Rgba8(0x1A, 0x89, 0x00);
  const Color red = Color::Rgba8(0xFF, 0x00, 0x00);
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // A run with nullopt lies outside any colour tag. Empty text gives no runs at all, not one empty
  // run.
  const Case cases[] = {
      {"plain", {{"plain", std::nullopt}}},
      {"a <color=#1A8900>b</color> c", {{"a ", std::nullopt}, {"b", green}, {" c", std::nullopt}}},
      // Left open: coloured to the end.
      {"Win <color=#1A8900>+30", {{"Win ", std::nullopt}, {"+30", green}}},
      // Nested: the inner colour, then the outer again.
      {"<color=#1A8900>x<color=#FF0000>y</color>z</color>", {{"x", green}, {"y", red}, {"z", green}}},
      // Malformed tags stay as written.
      {"<color=#12>bad</color>", {{"<color=#12>bad</color>", std::nullopt}}},
      {"<color=#GGHHII>x", {{"<color=#GGHHII>x", std::nullopt}}},
      {"<color=#1A8900 no end", {{"<color=#1A8900 no end", std::nullopt}}},
      {"<b>bold</b> 3 < 4", {{"<b>bold</b> 3 < 4", std::nullopt}}},
      {"</color>x", {{"</color>x", std::nullopt}}},
      {"<color=\"#FF0000\">q", {{"q", red}}},
      {"<color=#FF000080>h", {{"h", Color::Rgba8(255, 0, 0, 128)}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
  // Stripping follows the same rule: the colour tags go, but the unknown <c> stays.
  EXPECT_EQ(StripRichText("a <color=#1A8900>b</color> <c>"), "a b <c>");
}

}  // namespace
}  // namespace kw::ui
