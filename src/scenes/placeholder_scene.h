#pragma once
#include <string>

namespace kw {

// A scene that shows its name and the way back to the main menu, until its screens exist.
// Leaving the tutorial's marks the tutorial done.
void BuildPlaceholderScene(const std::string& sceneName);

}  // namespace kw
