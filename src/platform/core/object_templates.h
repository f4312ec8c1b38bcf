#pragma once
// Object templates: named factories that build an object tree, copied into a scene by
// Instantiate. Content names the template it uses. The names live in the current Registries
// (platform/core/registries.h), which the run owns.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace kw {

class ObjectTemplates {
 public:
  static void Register(std::string name, ObjectTemplate factory);
  static bool Has(std::string_view name);
  // Empty when unknown.
  static const ObjectTemplate* Find(std::string_view name);
  static std::vector<std::string> Names();
};

// Builds the named template (an empty object named after it, with an error logged, when unknown).
// Rotation as Engine::Instantiate: none keeps the template's, one given is set in world space.
GameObject& Instantiate(std::string_view templateName, Vector3 position = {},
                        std::optional<Vector3> eulerAngles = std::nullopt, Transform* parent = nullptr);
GameObject& Instantiate(const ObjectTemplate& objectTemplate, std::string name, Vector3 position = {},
                        std::optional<Vector3> eulerAngles = std::nullopt, Transform* parent = nullptr);

}  // namespace kw
