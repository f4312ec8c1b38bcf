/*
 * Builds one row of a save-slot list and switches it between its used and empty looks. Both looks
 * exist from the start as children of one button: the number plate is shared, and SetupUsed and
 * SetupEmpty show one part, hide the other and recolour the rest. A row can therefore change state
 * any number of times without being rebuilt. The load row adds a clear button and decides whether
 * the row takes clicks, so its owner must call one of its two set-up methods after creating it.
 */
#include "menus/sandbox_slot_row_ui.h"

#include <cstdio>

#include "menus/menu_audio.h"
#include "platform/ui/ui_factory.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

using namespace palette;
using namespace kit;

namespace {

// The getters return references, so a missing label is answered with a static empty string instead
// of a temporary.
const std::string& TextOf(const Ref<ui::Text>& label) {
  static const std::string none;
  return label.Get() ? label.Get()->GetText() : none;
}

void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.Get()) t->SetText(text);
}

constexpr float NumberWidth = 120;

}  // namespace

std::string SlotTimeText(const DateTime& date) { return date.Format("HH:mm"); }

// Day and month come from Format, the two-digit year is added by hand: 7 March 2025 gives
// "07-03-25". The remainder by 100 keeps the year to two digits, which with the closing zero fit
// the buffer.
std::string SlotDateText(const DateTime& date) {
  char year[4];
  std::snprintf(year, sizeof year, "%02d", date.Year() % 100);
  return date.Format("dd-MM-") + year;
}

const std::string& SandboxSlotRowUI::NumberText() const { return TextOf(_slotNumberLabel); }
const std::string& SandboxSlotRowUI::NameText() const { return TextOf(_nameLabel); }
const std::string& SandboxSlotRowUI::TilemapSizeText() const { return TextOf(_tilemapSizeLabel); }
const std::string& SandboxSlotRowUI::TimeText() const { return TextOf(_timeLabel); }
const std::string& SandboxSlotRowUI::DateText() const { return TextOf(_dateLabel); }
Color SandboxSlotRowUI::NumberColor() const {
  return _slotNumberLabel.Get() ? _slotNumberLabel.Get()->GetColor() : Color::clear();
}

// Rewrites every label of the used part, so nothing of an earlier record stays behind. A record
// without a name shows a blank one.
void SandboxSlotRowUI::SetupUsed(const SandboxLevelSaveData& record, int index) {
  _used = true;
  if (GameObject* empty = _emptySlot.Get()) empty->SetActive(false);
  SetText(_nameLabel, record.Name.value_or(""));
  if (ui::Text* name = _nameLabel.Get()) {
    // The row may have held another name before, so the size goes back to 42 first; otherwise the
    // fit would start from whatever size the last name left.
    name->SetFontSize(42);
    FitToWidth(*name, 26);
  }
  SetText(_tilemapSizeLabel, ToString(static_cast<SandboxLevelData::MAP_SIZE>(record.MapSize)));
  SetText(_timeLabel, SlotTimeText(record.Date));
  SetText(_dateLabel, SlotDateText(record.Date));
  SetText(_slotNumberLabel, std::to_string(index + 1));
  // Dark ink on the parchment of a used slot, light on the dark plate of an empty one.
  if (ui::Text* number = _slotNumberLabel.Get()) number->SetColor(Ink);
  if (ui::Image* plate = _numberPlate.Get()) plate->SetColor(ParchmentDeep);
  if (ui::Image* face = _face.Get()) face->SetColor(Parchment);
  if (GameObject* used = _usedSlot.Get()) used->SetActive(true);
}

// The labels of the used part keep their old text, so NameText and the others can still return it
// for an empty row. It is out of sight, and SetupUsed overwrites it.
void SandboxSlotRowUI::SetupEmpty(int index) {
  _used = false;
  if (GameObject* used = _usedSlot.Get()) used->SetActive(false);
  SetText(_slotNumberLabel, std::to_string(index + 1));
  if (ui::Text* number = _slotNumberLabel.Get()) number->SetColor(Parchment);
  if (ui::Image* plate = _numberPlate.Get()) plate->SetColor(BarWell);
  if (ui::Image* face = _face.Get()) face->SetColor(ParchmentDeep);
  if (GameObject* empty = _emptySlot.Get()) empty->SetActive(true);
}

void SandboxLoadSlotUI::SetupUsedLoadSlot(const SandboxLevelSaveData& record, int loadSlotIndex) {
  SetupUsed(record, loadSlotIndex);
  if (ui::Button* b = Button()) b->SetInteractable(true);
  if (ui::Button* clear = _clearSlotButton.Get()) clear->gameObject().SetActive(true);
}

// Taking no clicks keeps an empty row from reaching the load handler, and there is nothing to
// clear, so that button is hidden as well.
void SandboxLoadSlotUI::SetupEmptyLoadSlot(int loadSlotIndex) {
  SetupEmpty(loadSlotIndex);
  if (ui::Button* b = Button()) b->SetInteractable(false);
  if (ui::Button* clear = _clearSlotButton.Get()) clear->gameObject().SetActive(false);
}

// The button's own object is the row: the row component and all its parts sit on it or under it.
GameObject& NewSlotRowObject(Transform& parent, float width) {
  ui::Button& button = ui::CreateButton("Slot", parent, "", {width, SandboxSlotRowUI::Height}, Parchment);
  // An empty row that takes no click looks empty, not faded.
  ui::ColorBlock colors = button.Colors();
  colors.disabled = colors.normal;
  // Colors() was copied into a local, so the change takes effect only once it is set back.
  button.SetColors(colors);
  return button.gameObject();
}

// The row's object must already carry a Button and an Image, as both are dereferenced without a
// test; NewSlotRowObject makes such an object. rightInset is the width kept free at the right for
// buttons. For a load row 1164 wide with an inset of 108, the text runs from 156 to 1036, so the
// name gets 880.
void BuildSandboxSlotRow(SandboxSlotRowUI& row, float width, float rightInset) {
  Transform& t = row.transform();
  row._button = *row.GetComponent<ui::Button>();
  row._face = *row.GetComponent<ui::Image>();
  const float h = SandboxSlotRowUI::Height;

  ui::Image& plate = ui::CreatePanel("Number", t, ParchmentDeep, {NumberWidth, h - 16});
  plate.rectTransform().Place({0, 0.5f}, {NumberWidth, h - 16}, {8, 0}, Vector2{0, 0.5f});
  // Lets a click on the number go to the row's button behind it.
  plate.SetRaycastTarget(false);
  row._numberPlate = plate;
  row._slotNumberLabel =
      CreateLabel("SlotNumber", plate.transform(), "", 46, Ink, ui::TextAnchor::MiddleCenter, {NumberWidth, h - 16}, true);

  // The name on the upper line, the map size, time and date under it; the room on the right
  // stays for the row's buttons.
  const float left = NumberWidth + 36, right = width - rightInset - 20, nameW = right - left;
  ui::RectTransform& used = ui::CreateRect("UsedSlot", t, {width, h});
  used.Stretch();
  row._usedSlot = used.gameObject();
  Transform& u = used.transform();
  // Places a label by the middle of its left edge, with y counted from the row's middle, so 20 is
  // the upper line and -28 the lower. The box is 12 taller than the font size.
  auto field = [&](const char* name, float x, float y, float w, float size, Color color, bool bold) -> ui::Text& {
    ui::Text& label = CreateLabel(name, u, "", size, color, ui::TextAnchor::MiddleLeft, {w, size + 12}, bold);
    label.rectTransform().Place({0, 0.5f}, {w, size + 12}, {x, y}, Vector2{0, 0.5f});
    return label;
  };
  ui::Text& name = field("Name", left, 20, nameW, 42, Ink, true);
  name.SetRichText(false);  // as the player typed it
  row._nameLabel = name;
  // The lower line is laid out in fixed columns from left: map size 0 to 180, time 190 to 310,
  // date 310 to 490. A wider text needs the ones after it moved.
  row._tilemapSizeLabel = field("MapSize", left, -28, 180, 32, InkSoft, false);
  row._timeLabel = field("Time", left + 190, -28, 120, 32, InkSoft, false);
  row._dateLabel = field("Date", left + 310, -28, 180, 32, InkSoft, false);

  ui::Text& empty = CreateLabel("EmptySlot", t, "Empty", 40, InkSoft, ui::TextAnchor::MiddleLeft, {nameW, h - 10});
  empty.rectTransform().Place({0, 0.5f}, {nameW, h - 10}, {left, 0}, Vector2{0, 0.5f});
  row._emptySlot = empty.gameObject();
  // Gives the new row a definite state, with the used part hidden. The number reads 1 until the
  // owner sets the real index.
  row.SetupEmpty(0);
}

SandboxLoadSlotUI& CreateSandboxLoadSlot(Transform& parent, float width) {
  constexpr float ClearSize = 92;
  // The clear button is 92 wide and stands 10 from the edge, taking 102; the inset of 108 leaves 6
  // more before the text's own margin.
  SandboxLoadSlotUI& row = CreateSandboxSlotRow<SandboxLoadSlotUI>(parent, width, ClearSize + 16);
  ui::Button& clear = ui::CreateButton("ClearSlot", row.transform(), "", {ClearSize, ClearSize}, Rust);
  clear.GetComponent<ui::RectTransform>()->Place({1, 0.5f}, {ClearSize, ClearSize}, {-10, 0}, Vector2{1, 0.5f});
  CreateLabel("Cross", clear.transform(), "\xC3\x97", 64, Parchment, ui::TextAnchor::MiddleCenter, {ClearSize, ClearSize},
              true);
  // The button starts out visible, whatever the slot holds. SetupUsedLoadSlot or
  // SetupEmptyLoadSlot then settles it, as SandboxMenuUI does right after creating the row.
  row._clearSlotButton = clear;
  return row;
}

}  // namespace kw
