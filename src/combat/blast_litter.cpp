/*
 * Lends out sprite objects and takes them back, so that blasts can reuse them. Take hands over the
 * piece given back last, reset, or makes a new one when no spare is usable. Both kinds come
 * inactive, so the borrower sets the piece up before showing it.
 */
#include "combat/blast_litter.h"

#include "base/singleton.h"
#include "platform/core/engine.h"
#include "platform/sprite/sprite_renderer.h"

namespace kw {

BlastLitter& BlastLitter::Get() {
  // Claimed here too: inside a build its Awake comes later.
  if (!Instance) Instance = &CreateObject("BlastLitter").AddComponent<BlastLitter>();
  return *Instance;
}

void BlastLitter::Awake() { ClaimInstance(Instance, *this); }

void BlastLitter::OnDestroy() { ReleaseInstance(Instance, *this); }

GameObject& BlastLitter::Take(std::string name, Transform& parent) {
  while (!_spare.empty()) {
    GameObject* piece = _spare.back().Get();
    _spare.pop_back();
    // A spare may have been destroyed since it was given back; it is dropped and the next one
    // tried.
    if (!piece || piece->IsDestroying()) continue;
    auto* sr = piece->GetComponent<SpriteRenderer>();
    if (!sr) continue;
    piece->SetName(std::move(name));
    piece->transform().SetParent(&parent, false);
    piece->transform().SetLocalPosition({});
    piece->transform().SetLocalEulerAngles({});
    piece->transform().SetLocalScale({1, 1, 1});
    sr->SetSprite({});
    sr->SetColor(Color::white());
    sr->SetFlipX(false);
    sr->SetFlipY(false);
    sr->SetSortingOrder(0);
    sr->SetMaterial({});
    sr->SetEnabled(true);
    // Drawn over what came before it, as a new sprite is.
    sr->DrawAsNew();
    return *piece;
  }
  GameObject& piece = CreateObject(std::move(name), &parent);
  piece.AddComponent<SpriteRenderer>();
  piece.SetActive(false);
  return piece;
}

void BlastLitter::Give(GameObject& piece) {
  if (piece.IsDestroying()) return;
  piece.SetActive(false);
  // Moved out from under the blast, the piece does not go when the blast does. Give it once only:
  // listed twice, it would go to two takers.
  piece.transform().SetParent(&transform(), false);
  _spare.push_back(Ref<GameObject>(piece));
}

}  // namespace kw
