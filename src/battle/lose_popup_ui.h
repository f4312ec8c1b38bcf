#pragma once
// The defeat pop-up: the level and the battle's numbers, with a restart or the way on (the level
// selection, or the editor after a sandbox battle). Opened by activating its object on the
// enemy's win; its activation fills the texts and plays the defeat sound. A defeat saves nothing.
#include "battle/level_end_texts.h"
#include "platform/core/component.h"

namespace kw {

class Transform;

class DefeatPopupUI : public Component {
 public:
  // The objects it drives, set by the builder (BuildDefeatPopupUI). The reward box shows what a
  // win would still pay, so a retry has its stake in sight.
  using Parts = level_end::SummaryParts;
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void OnClickRestart();
  void OnClickContinue();

 protected:
  void OnEnable() override;

 private:
  Parts _parts;
};

// Builds the pop-up on the battle's screen canvas, hidden.
DefeatPopupUI& BuildDefeatPopupUI(Transform& canvas);

}  // namespace kw
