#pragma once
// One row of a sandbox slot list, the same on the editor's save pop-up and on the main menu's
// load screen: the slot's number and, for a used slot, the level's name (as typed: no tag is
// read), its map size and the time and date it was saved; "Empty" otherwise. The whole row is
// its button; the load screen's rows also carry a clear button.
#include <string>

#include "core/save_data.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kw {

// "HH:mm" and "dd-MM-yy" of the date as it was written: the player's own clock at saving.
std::string SlotTimeText(const DateTime& date);
std::string SlotDateText(const DateTime& date);

class SandboxSlotRowUI : public Component {
 public:
  static constexpr float Height = 112;

  ui::Button* Button() const { return _button.Get(); }
  bool IsUsed() const { return _used; }
  const std::string& NumberText() const;
  const std::string& NameText() const;
  const std::string& TilemapSizeText() const;
  const std::string& TimeText() const;
  const std::string& DateText() const;
  Color NumberColor() const;

 protected:
  void SetupUsed(const SandboxLevelSaveData& record, int index);
  void SetupEmpty(int index);

 private:
  friend void BuildSandboxSlotRow(SandboxSlotRowUI&, float, float);
  bool _used = false;
  Ref<ui::Button> _button;
  Ref<ui::Image> _face, _numberPlate;
  Ref<ui::Text> _slotNumberLabel, _nameLabel, _tilemapSizeLabel, _timeLabel, _dateLabel;
  Ref<GameObject> _usedSlot, _emptySlot;
};

// A row of the load screen.
class SandboxLoadSlotUI final : public SandboxSlotRowUI {
 public:
  ui::Button* ClearSlotButton() const { return _clearSlotButton.Get(); }
  // A used row takes clicks, an empty one does not; only a used one can be cleared.
  void SetupUsedLoadSlot(const SandboxLevelSaveData& record, int loadSlotIndex);
  void SetupEmptyLoadSlot(int loadSlotIndex);

 private:
  friend SandboxLoadSlotUI& CreateSandboxLoadSlot(Transform&, float);
  Ref<ui::Button> _clearSlotButton;
};

// A row `width` wide with its component T (a SandboxSlotRowUI) as the last child of parent, a
// column that lays it out; rightInset keeps room at the right end for more buttons.
GameObject& NewSlotRowObject(Transform& parent, float width);
void BuildSandboxSlotRow(SandboxSlotRowUI& row, float width, float rightInset);

template <class T>
T& CreateSandboxSlotRow(Transform& parent, float width, float rightInset = 0) {
  T& row = NewSlotRowObject(parent, width).AddComponent<T>();
  BuildSandboxSlotRow(row, width, rightInset);
  return row;
}

// A load screen's row with its clear button.
SandboxLoadSlotUI& CreateSandboxLoadSlot(Transform& parent, float width);

}  // namespace kw
