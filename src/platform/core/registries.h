#pragma once
// The named object templates and scene builders of one run. Constructing a Registries makes it
// the current one, which ObjectTemplates and SceneManager's static calls reach, until it is
// destroyed and the one before comes back; nest them like scopes. The builders may point into
// what their owner holds (the content), so the owner destroys them first.
//
// Registering with no Registries alive is a mistake of the program and stops it: a factory kept
// in a process-wide table would outlive what it points at.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace kw {

using SceneBuilder = std::function<void()>;

template <class Entry>
class NamedRegistry {
 public:
  void Register(std::string name, Entry entry) {
    _entries[std::move(name)] = std::make_shared<const Entry>(std::move(entry));
  }
  bool Has(std::string_view name) const { return _entries.find(name) != _entries.end(); }
  // Null when unknown.
  const Entry* Find(std::string_view name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : it->second.get();
  }
  // The entry itself, kept alive for as long as it is held: a factory may register again under
  // its own name while it runs.
  std::shared_ptr<const Entry> Share(std::string_view name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : it->second;
  }
  // Sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : _entries) names.push_back(name);
    return names;
  }

 private:
  std::map<std::string, std::shared_ptr<const Entry>, std::less<>> _entries;
};

class Registries {
 public:
  Registries();
  ~Registries();
  Registries(const Registries&) = delete;
  Registries& operator=(const Registries&) = delete;

  // Null when none is alive.
  static Registries* Current();
  // The current one; stops the program, naming `what`, when there is none.
  static Registries& Required(std::string_view what);

  NamedRegistry<ObjectTemplate> templates;
  NamedRegistry<SceneBuilder> scenes;

 private:
  static Registries* s_current;
  Registries* _previous = nullptr;
};

}  // namespace kw
