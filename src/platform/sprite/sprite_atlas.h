#pragma once
// Pictures packed into atlas pages, and the sprites cut from them.
//
// Art is registered as recipes: code that paints one picture on a canvas of a logical size.
// Building an atlas paints nothing; a picture is painted the first time it is drawn, at the
// scale the screen needs (AtlasScale), into free space on a page, and painted again when that
// scale changes. Sprites point at a slot that follows the pixels, so sprites kept in renderers,
// clips and images stay valid through repaints and their world size never changes. Finished
// images can be added too; they keep their own pixels and are stretched to the screen.
//
// Pages keep their pixels and upload textures lazily to whichever device draws them, with the
// grayscale and desaturated variants the materials and grades need.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/painter.h"
#include "platform/render/render_device.h"
#include "platform/sprite/atlas_scale.h"
#include "platform/sprite/sprite.h"

namespace kw {

enum class SpriteVariant { Normal = 0, Grayscale = 1, Silhouette = 2 };

// The pixels of a variant: Normal at a desaturation level out of AtlasPage::kDesaturationLevels.
Image VariantPixels(const Image& image, SpriteVariant variant, int level);

// The variant and level a page draws for a grade's desaturation: Normal takes the nearest of
// AtlasPage::kDesaturationLevels, the last being the grayscale variant; other variants take none.
struct GradedVariant {
  SpriteVariant variant;
  int level;
};
GradedVariant GradeVariant(SpriteVariant variant, float desaturation);

class AtlasPage {
 public:
  static constexpr int kDesaturationLevels = 16;

  explicit AtlasPage(Image image) : _image(std::move(image)) {}
  ~AtlasPage();  // frees its textures on the devices still alive
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;

  const Image& Pixels() const { return _image; }
  // The page's texture on device, uploaded on first use and brought up to date with what was
  // painted since. desaturation (the active screen grade's) applies to the normal variant, in
  // steps of 1/16 so only a few textures exist.
  TextureId Texture(RenderDevice& device, SpriteVariant variant, float desaturation = 0) const;
  // The variant textures made so far on any device: what a repaint should make ahead.
  std::vector<std::pair<SpriteVariant, int>> VariantsInUse() const;

  // For the atlas: a region was painted into free space; variant pixels made ahead, on a
  // painting thread, for the first upload.
  Image& MutablePixels() { return _image; }
  void Changed(PixelRect region);
  void AddPrepared(SpriteVariant variant, int level, Image pixels);

 private:
  struct DeviceTexture {
    uint64_t serial = 0;
    SpriteVariant variant = SpriteVariant::Normal;
    int level = 0;
    TextureId id = kNoTexture;
    uint32_t revision = 0;
  };
  struct Prepared {
    SpriteVariant variant;
    int level;
    Image pixels;
  };
  void ForgetOldChanges() const;

  Image _image;
  uint32_t _revision = 0;
  mutable std::vector<std::pair<uint32_t, PixelRect>> _changes;  // revision after each change
  mutable std::vector<Prepared> _prepared;
  mutable std::vector<DeviceTexture> _textures;
};

// Paints one picture on a canvas of its logical size (the sprite's pixelsPerUnit of them per
// world unit); the painter maps that canvas to however many pixels the screen needs. It may run
// again at any time, on a painting thread and at the same time as on the main thread: it must
// only paint, from what it captured by value, never read the game.
using PaintRecipe = std::function<void(Painter&)>;

struct SpriteSettings {
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border;
};

// A handle on built art; copies share it. Sprites keep their atlas's art alive.
class SpriteAtlas {
 public:
  bool Has(const std::string& name) const;
  // An empty sprite (and a warning in the log) when there is none of that name.
  Sprite Get(const std::string& name) const;
  size_t Count() const;
  // The pages painted so far (none before the first picture is drawn).
  std::vector<std::shared_ptr<AtlasPage>> Pages() const;
  // Paints now every picture not yet painted at the scale in force: for tests, and for a
  // loading screen that would rather pay up front.
  void PaintAll() const;
  // Paints every picture not yet painted on a painting thread, while frames go on: for art a
  // scene is about to show (a title behind its loading screen). A picture drawn before it is
  // done is painted then, as ever. Only where background repaints are on (the window);
  // elsewhere it does nothing and pictures are painted on first use.
  void PaintAhead() const;

 private:
  friend class AtlasBuilder;
  std::shared_ptr<AtlasStore> _store;
};

class AtlasBuilder {
 public:
  // padding: margin around each picture, filled by repeating its edge pixels so filtered
  // sampling never picks up a neighbour.
  explicit AtlasBuilder(int maxPageSize = 2048, int padding = 2);
  explicit AtlasBuilder(ArtSpace space, int maxPageSize = 2048, int padding = 2);

  // A later picture of the same name replaces the earlier one. Pictures larger than a page are
  // dropped with a warning.
  void Add(const std::string& name, Image image, SpriteSettings settings = {});
  void Add(const std::string& name, PixelSize logicalSize, PaintRecipe paint, SpriteSettings settings = {});
  // Paints nothing: pictures are painted when first drawn.
  SpriteAtlas Build() const;

 private:
  struct Entry {
    std::string name;
    PixelSize size;
    PaintRecipe paint;
    std::shared_ptr<const Image> image;
    SpriteSettings settings;
  };
  void Put(Entry entry);

  ArtSpace _space;
  int _maxPageSize, _padding;
  std::vector<Entry> _entries;
};

}  // namespace kw
