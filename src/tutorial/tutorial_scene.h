#pragma once
// Builds the "Tutorial" scene: the rainy field with one player trench, the two soldiers held
// back for the last lesson, the win line, the one-button bar, the instruction boxes with their
// pointers, and the TutorialManager that runs them.
namespace kw {

class ContentCatalog;

// The soldier the tutorial's bar deploys and the last lesson sends.
inline constexpr const char* TutorialUnitId = "aldmark_rifleman";

void BuildTutorialScene(const ContentCatalog& content);

}  // namespace kw
