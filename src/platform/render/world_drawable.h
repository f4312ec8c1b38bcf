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

 private:
  friend class RenderSystem;
  uint64_t _drawSequence = 0;  // first registration order: the tie-break of the draw order
};

}  // namespace kw
