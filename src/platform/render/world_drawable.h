#pragma once
// Something that puts sprites into the world picture each frame: sprite renderers, tilemaps,
// particle systems. They register with the RenderSystem while enabled.
#include <cstdint>

namespace kw {

class SpriteBatch;
struct OrthoView;

class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  virtual void SubmitDraws(SpriteBatch& batch, const OrthoView& view) = 0;

  // Once registered again, draws as one registered for the first time would: above those of its
  // order that came before. For an object kept to be shown again as a new one; only while it is
  // not registered (switched off).
  void DrawAsNew() { _drawSequence = 0; }

 private:
  friend class RenderSystem;
  uint64_t _drawSequence = 0;  // first registration order: the tie-break of the draw order
};

}  // namespace kw
