/*
 * Turns a sprite, its material and a tint into the texture, texture area and vertex colour to draw
 * with. LookOf sends a sprite without a flash to its page's texture. For a flash it packs the
 * graded variant, the flash step and both colours into a FlashLook, and TintedTexture uses that
 * look's key to find or paint a copy in the slot's list. The list runs from most to least recently
 * used, and a copy counts only for the device and slot generation it was painted for.
 */
#include "platform/sprite/sprite_look.h"

#include <algorithm>
#include <cmath>

#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_batch.h"

namespace kw {
namespace {

// What decides the painted pixels besides the picture itself. The tint's alpha has no part in it:
// LookOf passes that in the vertex colour, so a fading sprite keeps using one copy.
struct FlashLook {
  SpriteVariant base;
  int desaturationLevel;
  int flashLevel;
  Color32 tint, flash;

  uint64_t Key() const {
    // Fields must not overlap, or two looks would share a copy. The flash level gets seven bits
    // because full flash is 64, one more than six bits hold.
    auto rgb = [](Color32 c) { return (uint64_t{c.r} << 16) | (uint64_t{c.g} << 8) | c.b; };
    // 1 + 5 + 7 + 24 + 24 bits.
    return (base == SpriteVariant::Grayscale ? 1ull : 0ull) | (uint64_t(desaturationLevel) << 1) |
           (uint64_t(flashLevel) << 6) | (rgb(flash) << 13) | (rgb(tint) << 37);
  }
};

Image TintedPixels(const SpriteSlot& slot, const FlashLook& look) {
  Image pixels = VariantPixels(slot.page->Pixels().Crop(slot.rect), look.base, look.desaturationLevel);
  // Level 16 gives a = 64 and keep = 192, a quarter flash; level 64 gives keep = 0, the flash
  // colour alone.
  const int a = look.flashLevel * 256 / kFlashLevels;  // of 256
  const int keep = 256 - a;
  const int fr = look.flash.r * a, fg = look.flash.g * a, fb = look.flash.b * a;
  uint8_t* p = pixels.Data();
  const size_t n = static_cast<size_t>(pixels.Width()) * pixels.Height();
  // Red 200 under a white tint, with flash red 255 at level 16: (200 * 192 + 255 * 64 + 128) >> 8
  // = 214. The 127 and 128 round the two divisions to nearest, and alpha stays untouched.
  for (size_t i = 0; i < n; ++i, p += 4) {
    if (p[3] == 0) continue;
    // (sprite x tint) x (1 - a) + flash x a, in 8.8 fixed point.
    p[0] = static_cast<uint8_t>(((p[0] * look.tint.r + 127) / 255 * keep + fr + 128) >> 8);
    p[1] = static_cast<uint8_t>(((p[1] * look.tint.g + 127) / 255 * keep + fg + 128) >> 8);
    p[2] = static_cast<uint8_t>(((p[2] * look.tint.b + 127) / 255 * keep + fb + 128) >> 8);
  }
  return pixels;
}

TextureId TintedTexture(RenderDevice& device, const SpriteSlot& slot, const FlashLook& look) {
  const uint64_t key = look.Key();
  auto& cache = slot.tinted;
  for (size_t i = 0; i < cache.size(); ++i) {
    SpriteSlot::Tinted& t = cache[i];
    if (t.device != device.Serial() || t.look != key) continue;
    if (t.generation == slot.generation) {
      // Most recently used first, so the oldest is the one that goes.
      std::rotate(cache.begin(), cache.begin() + static_cast<long>(i), cache.begin() + static_cast<long>(i) + 1);
      return cache.front().id;
    }
    // The serial matched above, so this device owns the stale texture and can destroy it directly.
    device.DestroyTexture(t.id);  // painted for an older scale
    cache.erase(cache.begin() + static_cast<long>(i));
    break;
  }
  // Makes room before the insert, so the list ends at kTintedPerSprite at most. The last entry may
  // belong to another device, which is looked up by serial and skipped if it is gone.
  while (cache.size() >= kTintedPerSprite) {
    if (RenderDevice* owner = RenderDevice::Alive(cache.back().device)) owner->DestroyTexture(cache.back().id);
    cache.pop_back();
  }
  TextureId id = device.CreateTexture(TintedPixels(slot, look));
  cache.insert(cache.begin(), {device.Serial(), key, slot.generation, id});
  return id;
}

}  // namespace

SpriteLook LookOf(RenderDevice& device, const Sprite& sprite, const Material& material, Color tint,
                  float desaturation) {
  const SpriteSlot* slot = sprite.Resolve();
  if (!slot || !slot->page) return {};
  const SpriteVariant base =
      material.GetKind() == Material::Kind::Grayscale ? SpriteVariant::Grayscale : SpriteVariant::Normal;
  // An amount of 0.25 becomes step 16; anything below 1/128 rounds to 0 and draws as a plain
  // sprite.
  const int flashLevel = material.GetKind() == Material::Kind::Flash
                             ? static_cast<int>(std::lround(material.FlashAmount() * kFlashLevels))
                             : 0;
  if (flashLevel <= 0) {
    return {slot->page->Texture(device, base, desaturation), sprite.Uv(),
            desaturation > 0 ? Desaturate(tint, desaturation) : tint};
  }
  const float grade = Mathf::Clamp01(desaturation);
  const GradedVariant graded = GradeVariant(base, grade);
  FlashLook look{graded.variant, graded.level, flashLevel, Color32(Desaturate(tint, grade).WithAlpha(1)),
                 Color32(Desaturate(material.FlashColor(), grade).WithAlpha(1))};
  // The copy holds just this sprite with the tint painted in, so it is drawn whole, in white, with
  // the tint's alpha left to apply.
  return {TintedTexture(device, *slot, look), {0, 0, 1, 1}, Color(1, 1, 1, tint.a)};
}

}  // namespace kw
