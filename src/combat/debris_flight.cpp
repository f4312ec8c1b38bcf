/*
 * Moves all the debris of one blast by hand from a single elapsed time. AddPiece stores the
 * recipes, Throw borrows an object for each from the BlastLitter, and LateUpdate runs the hop,
 * then the fade, and gives the objects back. The object, transform and renderer pointers of a
 * piece are set only between Throw and GiveBack, so pieces must be added before the throw.
 */
#include "combat/debris_flight.h"

#include <cmath>

#include <string>

#include "combat/blast_litter.h"
#include "platform/core/engine.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/tween/ease.h"

namespace kw {

namespace {

struct Progress {
  float p;  // eased
  bool done;
};

// Where a one-loop tween of `seconds` stands `t` seconds after its delay, as the tweens reckon it.
Progress At(double t, float seconds, Ease ease) {
  const double d = seconds;
  // One full loop counts as done and is held at its end: with 0.55 seconds, t = 0.275 gives half
  // way, and t = 0.66 gives loop 1, so local becomes 0.55 and the result is the curve's end value.
  auto loop = static_cast<int>(std::floor(t / d));
  double local = t - loop * d;
  const bool done = loop >= 1;
  if (done) local = d;
  return {EvaluateEase(ease, static_cast<float>(local / d)), done};
}

}  // namespace

void DebrisFlight::AddPiece(const Sprite& sprite, int sortingOrder, Vector3 start, Vector2 landing, float height) {
  Piece p;
  p.sprite = sprite;
  p.sortingOrder = sortingOrder;
  p.start = start;
  p.landing = landing;
  p.height = height;
  _pieces.push_back(p);
}

void DebrisFlight::Throw() {
  // Returns what an earlier throw still holds; otherwise the pointers to those objects would be
  // overwritten below.
  GiveBack();
  BlastLitter& litter = BlastLitter::Get();
  for (size_t i = 0; i < _pieces.size(); ++i) {
    Piece& piece = _pieces[i];
    piece.object = &litter.Take("Debris" + std::to_string(i), transform());
    piece.transform = &piece.object->transform();
    piece.renderer = piece.object->GetComponent<SpriteRenderer>();
    piece.transform->SetLocalPosition(piece.start);
    piece.renderer->SetSprite(piece.sprite);
    piece.renderer->SetSortingOrder(piece.sortingOrder);
    piece.object->SetActive(true);
  }
  _elapsed = 0;
  _thrownFrame = gameObject().engine().Clock().frameCount;
  _flying = !_pieces.empty();
  _hopBegun = _hopDone = _fadeBegun = false;
}

void DebrisFlight::LateUpdate() {
  const TimeState& clock = gameObject().engine().Clock();
  // The frame of the throw is skipped, so its deltaTime does not count and the pieces are first
  // seen where they lie.
  if (!_flying || clock.frameCount == _thrownFrame) return;
  _elapsed += clock.deltaTime;
  if (!_hopDone) {
    if (!_hopBegun) {
      _hopBegun = true;
      for (Piece& piece : _pieces) {
        piece.from = piece.transform->LocalPosition();
        piece.fromEuler = piece.transform->LocalEulerAngles();
      }
    }
    const Progress hop = At(_elapsed, FlightSeconds, Ease::Linear);
    for (Piece& piece : _pieces) {
      Vector3 v = Vector3::LerpUnclamped(piece.from, {piece.landing.x, piece.landing.y, 0}, hop.p);
      float f = hop.p;
      f -= std::floor(f);
      if (hop.p >= 1.0f) f = 0;
      // The parabola is 0 at both ends and 1 half way: a height of 2 adds 1.5 at a quarter of the
      // flight and 2 at the middle.
      v.y += piece.height * 4.0f * f * (1.0f - f);
      piece.transform->SetLocalPosition(v);
      // A piece landing to the right turns by -300 degrees, any other, x = 0 included, by +300.
      const Vector3 spin{0, 0, piece.landing.x > 0 ? -SpinDegrees : SpinDegrees};
      piece.transform->SetLocalEulerAngles(hop.p >= 1.0f ? spin : Vector3::LerpUnclamped(piece.fromEuler, spin, hop.p));
    }
    _hopDone = hop.done;
  }
  // The frame that ends the hop goes straight on to the fade with the time left over: at 0.6
  // seconds the fade already stands at 0.05.
  if (_elapsed < FlightSeconds) return;
  if (!_fadeBegun) {
    _fadeBegun = true;
    for (Piece& piece : _pieces)
      if (piece.renderer) piece.fromAlpha = piece.renderer->Alpha();
  }
  const Progress fade = At(_elapsed - FlightSeconds, FadeSeconds, Ease::OutQuad);
  for (Piece& piece : _pieces) {
    if (!piece.renderer) continue;
    const float to = piece.fromAlpha + (0 - piece.fromAlpha);
    // The target alpha works out at 0. Half way through the fade OutQuad gives 0.75, so a piece
    // that began at alpha 1 is at 0.25.
    piece.renderer->SetAlpha(piece.fromAlpha + (to - piece.fromAlpha) * fade.p);
  }
  if (fade.done) {
    _flying = false;
    GiveBack();
    SetEnabled(false);
  }
}

void DebrisFlight::GiveBack() {
  for (Piece& piece : _pieces) {
    // Instance is tested rather than calling Get, which would create a new litter if the scene's
    // own is already gone.
    if (piece.object && BlastLitter::Instance) BlastLitter::Instance->Give(*piece.object);
    piece.object = nullptr;
    piece.transform = nullptr;
    piece.renderer = nullptr;
  }
}

std::vector<GameObject*> DebrisFlight::PiecesInFlight() const {
  std::vector<GameObject*> out;
  for (const Piece& piece : _pieces)
    if (piece.object) out.push_back(piece.object);
  return out;
}

}  // namespace kw
