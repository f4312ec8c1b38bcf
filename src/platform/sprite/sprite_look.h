#pragma once
// How a sprite reaches the device for a material: which texture, which part of it, and the
// vertex colour. Default and grayscale sprites draw from their page (its grayscale or
// desaturated variant). A flash draws a tinted copy of the picture, made once per look and kept
// with its slot, so a flashing sprite is one plain blend like any other instead of two
// colour-modulated passes (the slowest thing SDL's software renderer does).
//
// Flash amounts are taken in steps of 1/64 and the grade's desaturation in steps of 1/16;
// a flash is lerp(sprite x tint, flash colour, amount) under the sprite's alpha x tint's alpha.
#include "platform/render/material.h"
#include "platform/render/render_device.h"
#include "platform/sprite/sprite.h"

namespace kw {

struct SpriteLook {
  TextureId texture = kNoTexture;
  Rect uv;      // normalised, in texture
  Color color;  // the vertex colour
};

inline constexpr int kFlashLevels = 64;
// Tinted copies kept per picture; the oldest goes first.
inline constexpr size_t kTintedPerSprite = 8;

// kNoTexture for an empty sprite. Paints the sprite first if it needs it.
SpriteLook LookOf(RenderDevice& device, const Sprite& sprite, const Material& material, Color tint,
                  float desaturation = 0);

}  // namespace kw
