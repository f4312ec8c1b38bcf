#pragma once
// Keeps the pictures a blast strews about (its debris and crater: a sprite each, no collider, no
// body, nothing the battle reads) to show them again at later blasts: a big battle sets off a
// few blasts a second, and making and destroying half a dozen objects for each was a large share
// of its frame. A piece taken is as a new one: placed at its parent's origin, unturned, unscaled,
// its renderer as AddComponent leaves it, switched off.
//
// One per scene, made by the first blast that needs it; the spares go with the scene.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kw {

class GameObject;
class Transform;

class BlastLitter : public Component {
 public:
  static inline BlastLitter* Instance = nullptr;
  static BlastLitter& Get();

  // A switched-off object named `name` under parent with a fresh-looking SpriteRenderer.
  GameObject& Take(std::string name, Transform& parent);
  // The piece is done with: switched off and kept under the litter.
  void Give(GameObject& piece);
  size_t SpareCount() const { return _spare.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<Ref<GameObject>> _spare;
};

}  // namespace kw
