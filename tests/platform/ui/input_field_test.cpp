// Input fields: focus, typing through the engine's input, integer filtering, limits, deselect.
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "ui_fixture.h"

namespace kw::ui {
namespace {

class InputFieldTest : public UITest {
 protected:
  InputFieldTest() : field(CreateInputField("Amount", *canvas, ContentType::IntegerNumber)) {
    PutAt(field, {400, 400}, {300, 90});
    Image& elsewhere = CreateImage("Elsewhere", *canvas);
    PutAt(elsewhere, {1200, 400}, {300, 300});
    (void)field.OnEndEdit.Subscribe([this](const std::string& t) { events.push_back("end:" + t); });
    (void)field.OnDeselect.Subscribe([this](const std::string& t) { events.push_back("deselect:" + t); });
    UI().UpdateLayout();
  }
  void Type(const std::string& text) {
    h.engine().Input().QueueText(text);
    h.Step();
  }
  void Key(kw::Key key) {
    h.engine().Input().QueueKey(key);
    h.Step();
  }
  InputField& field;
  std::vector<std::string> events;
};

TEST_F(InputFieldTest, IntegerFieldsTakeDigitsAndOneLeadingMinus) {
  h.Click({400, 400});
  ASSERT_TRUE(field.IsFocused());
  Type("-");
  Type("1a2");
  Type("-3.4 5");
  EXPECT_EQ(field.GetText(), "-12345");
  Key(kw::Key::Backspace);
  EXPECT_EQ(field.GetText(), "-1234");
  // What the player typed is shown as typed.
  EXPECT_EQ(field.TextComponent()->GetText(), "-1234");
  EXPECT_FALSE(field.TextComponent()->RichText());

  struct Case {
    const char* typed;
    const char* result;
  };
  for (const Case& c : {Case{"12-3", "123"}, Case{"--5", "-5"}, Case{"0x1F", "01"}, Case{"٣7", "7"}}) {
    EXPECT_EQ([&] {
      std::string out;
      for (char ch : std::string(c.typed)) {
        if (InputField::Accepts(ContentType::IntegerNumber, out, static_cast<unsigned char>(ch))) out += ch;
      }
      return out;
    }(), c.result) << c.typed;
  }
  // Text set by code is filtered the same way.
  field.SetText("4-2x");
  EXPECT_EQ(field.GetText(), "42");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndDeselects) {
  h.Click({400, 400});
  Type("0");
  h.Click({1200, 400});
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(events, (std::vector<std::string>{"end:0", "deselect:0"}));
  EXPECT_EQ(EventSystem::Current().SelectedGameObject(), nullptr);

  // Return ends the edit too; a second press elsewhere sends nothing more.
  events.clear();
  field.ActivateInputField();
  EXPECT_TRUE(field.IsFocused());
  Type("7");
  Key(kw::Key::Return);
  EXPECT_EQ(events, (std::vector<std::string>{"end:07", "deselect:07"}));
  h.Click({1200, 400});
  EXPECT_EQ(events.size(), 2u);

  // Escape puts the text back as it was when the edit began.
  field.ActivateInputField();
  Type("99");
  Key(kw::Key::Escape);
  EXPECT_EQ(field.GetText(), "07");
}

TEST_F(InputFieldTest, LimitsAndInteractable) {
  field.SetContentType(ContentType::Standard);
  field.SetCharacterLimit(5);
  field.ActivateInputField();
  Type("Ünter <color=#FF0000>x");
  EXPECT_EQ(field.GetText(), "Ünter");  // five characters, six bytes
  Key(kw::Key::Backspace);
  Key(kw::Key::Backspace);
  Key(kw::Key::Backspace);
  Key(kw::Key::Backspace);
  EXPECT_EQ(field.GetText(), "Ü");

  // A field that refuses input can be neither focused nor typed into; its text stays.
  field.SetInteractable(false);
  EXPECT_FALSE(field.IsFocused());
  field.SetTextColor(Color::Hex(0xB6A395));
  h.Click({400, 400});
  EXPECT_FALSE(field.IsFocused());
  Type("abc");
  EXPECT_EQ(field.GetText(), "Ü");
  EXPECT_EQ(field.TextComponent()->GetColor(), Color::Hex(0xB6A395));
}

}  // namespace
}  // namespace kw::ui
