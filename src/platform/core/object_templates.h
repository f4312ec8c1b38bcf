#pragma once
// Object templates: named factories that build an object tree, copied into a scene by
// Instantiate. Content names the template it uses.
#include <functional>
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
GameObject& Instantiate(std::string_view templateName, Vector3 position = {}, Vector3 eulerAngles = {},
                        Transform* parent = nullptr);
GameObject& Instantiate(const ObjectTemplate& objectTemplate, std::string name, Vector3 position = {},
                        Vector3 eulerAngles = {}, Transform* parent = nullptr);

}  // namespace kw
