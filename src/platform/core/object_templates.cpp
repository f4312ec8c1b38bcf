/*
 * Gives templates by name a static front over the current Registries, and forwards instantiation
 * to the current engine. With no Registries alive, lookups come back empty, while registering
 * stops the program.
 */
#include "platform/core/object_templates.h"

#include "platform/core/registries.h"

#include <spdlog/spdlog.h>


namespace kw {

void ObjectTemplates::Register(std::string name, ObjectTemplate factory) {
  // Required reads the name before the move empties it, as the object expression is evaluated
  // ahead of the arguments.
  Registries::Required(name).templates.Register(std::move(name), std::move(factory));
}

bool ObjectTemplates::Has(std::string_view name) {
  const Registries* r = Registries::Current();
  return r && r->templates.Has(name);
}

// The pointer is borrowed: registering the same name again or destroying the Registries can end
// it, so code that runs the factory uses Share instead.
const ObjectTemplate* ObjectTemplates::Find(std::string_view name) {
  const Registries* r = Registries::Current();
  return r ? r->templates.Find(name) : nullptr;
}

std::vector<std::string> ObjectTemplates::Names() {
  const Registries* r = Registries::Current();
  return r ? r->templates.Names() : std::vector<std::string>{};
}

GameObject& Instantiate(std::string_view templateName, Vector3 position, std::optional<Vector3> eulerAngles,
                        Transform* parent) {
  const Registries* r = Registries::Current();
  // Held, not copied: a blast's factory carries its look, and copying it is a few allocations.
  const std::shared_ptr<const ObjectTemplate> t = r ? r->templates.Share(templateName) : nullptr;
  if (!t) spdlog::error("object template '{}' is not registered", templateName);
  // An unknown name still has to return a reference, so an empty template stands in for the
  // factory.
  static const ObjectTemplate none;
  return Engine::Current().Instantiate(t ? *t : none, std::string(templateName), position, eulerAngles, parent);
}

GameObject& Instantiate(const ObjectTemplate& objectTemplate, std::string name, Vector3 position,
                        std::optional<Vector3> eulerAngles, Transform* parent) {
  return Engine::Current().Instantiate(objectTemplate, std::move(name), position, eulerAngles, parent);
}

}  // namespace kw
