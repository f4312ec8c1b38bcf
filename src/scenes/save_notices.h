#pragma once
// What the player is told about the save file: a toast whenever progress could not be written,
// kept across scenes, and on the title a notice when the file could not be read.
#include <string>

namespace kw {

class SaveManager;
class Transform;

inline constexpr const char* SaveFailedMessage = "Progress could not be saved";

// A toast under parent (a persistent screen canvas) that every failed save of `save` starts.
void BuildSaveFailedToast(SaveManager& save, Transform& parent);
// The notice for a save file that could not be read, saying where it was kept.
std::string LoadFailureMessage(const SaveManager& save);
// Under the title's canvas: shown once a run, when it starts, if the save file could not be read.
void BuildLoadFailureNotice(Transform& canvas);

}  // namespace kw
