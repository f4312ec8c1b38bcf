#pragma once
// Throws an explosion's debris: each piece hops from where it lies to its landing spot in
// FlightSeconds, spinning 300 degrees away from the blast's middle, then fades out over
// FadeSeconds. One component moves all the pieces of a blast, on the same curves and frames as
// three tweens a piece would (a linear hop and spin, then an OutQuad fade), without a tween's
// machinery for each: blasts throw some ten pieces a second in a big battle. The pieces are
// taken from the scene's BlastLitter when thrown and given back once faded.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/sprite/sprite.h"

namespace kw {

class GameObject;
class SpriteRenderer;
class Transform;

class DebrisFlight final : public Component {
 public:
  static constexpr float FlightSeconds = 0.55f;
  static constexpr float FadeSeconds = 0.3f;
  static constexpr float SpinDegrees = 300;

  // Content of the template: a piece's picture, its sorting order, where it lies before the
  // throw and where it lands (relative to the blast) and the height of its hop.
  void AddPiece(const Sprite& sprite, int sortingOrder, Vector3 start, Vector2 landing, float height);
  // Shows the pieces and sets them flying; they move from the next frame on.
  void Throw();
  // The pieces in flight, in the order added (none before the throw or after the fade).
  std::vector<GameObject*> PiecesInFlight() const;
  bool IsFlying() const { return _flying; }

 protected:
  void LateUpdate() override;

 private:
  void GiveBack();

  struct Piece {
    Sprite sprite;
    int sortingOrder = 0;
    Vector3 start;
    GameObject* object = nullptr;
    Vector2 landing;
    float height = 0;
    Transform* transform = nullptr;
    SpriteRenderer* renderer = nullptr;
    Vector3 from, fromEuler;
    float fromAlpha = 1;
  };
  std::vector<Piece> _pieces;
  double _elapsed = 0;
  uint64_t _thrownFrame = 0;
  bool _flying = false;
  bool _hopBegun = false, _hopDone = false, _fadeBegun = false;
};

}  // namespace kw
