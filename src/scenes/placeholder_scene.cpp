#include "scenes/placeholder_scene.h"

#include "platform/core/engine.h"

namespace kw {

void BuildPlaceholderScene(const std::string& sceneName) { CreateObject(sceneName + "Placeholder"); }

}  // namespace kw
