/*
 * Keeps factories in a process-wide map and builds object trees from them through the current
 * Engine. Both Instantiate overloads end in the engine's own Instantiate; the one taking a name
 * looks its factory up first.
 */
#include "platform/core/object_templates.h"

#include <spdlog/spdlog.h>

#include <map>

namespace kw {

namespace {
// std::less<> lets find take a string_view without building a std::string. The map is created on
// first use, so registering from another file's static initialiser works.
std::map<std::string, ObjectTemplate, std::less<>>& Registry() {
  static std::map<std::string, ObjectTemplate, std::less<>> registry;
  return registry;
}
}  // namespace

void ObjectTemplates::Register(std::string name, ObjectTemplate factory) {
  // A repeated name replaces the earlier factory in place, so a pointer already returned by Find
  // then sees the new one.
  Registry()[std::move(name)] = std::move(factory);
}

bool ObjectTemplates::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

const ObjectTemplate* ObjectTemplates::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> ObjectTemplates::Names() {
  std::vector<std::string> names;
  for (auto& [name, _] : Registry()) names.push_back(name);
  return names;
}

GameObject& Instantiate(std::string_view templateName, Vector3 position, std::optional<Vector3> eulerAngles,
                        Transform* parent) {
  const ObjectTemplate* t = ObjectTemplates::Find(templateName);
  if (!t) spdlog::error("object template '{}' is not registered", templateName);
  ObjectTemplate copy = t ? *t : ObjectTemplate{};  // the factory may register templates
  return Engine::Current().Instantiate(copy, std::string(templateName), position, eulerAngles, parent);
}

GameObject& Instantiate(const ObjectTemplate& objectTemplate, std::string name, Vector3 position,
                        std::optional<Vector3> eulerAngles, Transform* parent) {
  return Engine::Current().Instantiate(objectTemplate, std::move(name), position, eulerAngles, parent);
}

}  // namespace kw
