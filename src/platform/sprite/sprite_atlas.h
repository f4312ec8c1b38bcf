#pragma once
// Painted images packed into atlas pages, and the sprites cut from them. Pages keep their pixels
// and upload textures lazily to whichever device draws them, with the grayscale and white
// silhouette variants that the grayscale and flash materials need.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/painter.h"
#include "platform/render/render_device.h"
#include "platform/sprite/sprite.h"

namespace kw {

enum class SpriteVariant { Normal = 0, Grayscale = 1, Silhouette = 2 };

class AtlasPage {
 public:
  explicit AtlasPage(Image image) : _image(std::move(image)) {}
  const Image& Pixels() const { return _image; }
  // The page's texture on device, uploaded on first use. desaturation (the active screen
  // grade's) applies to the normal variant, in steps of 1/16 so only a few textures exist.
  TextureId Texture(RenderDevice& device, SpriteVariant variant, float desaturation = 0) const;

 private:
  struct DeviceTexture {
    uint64_t serial = 0;
    SpriteVariant variant = SpriteVariant::Normal;
    int level = 0;
    TextureId id = kNoTexture;
  };
  Image _image;
  mutable std::vector<DeviceTexture> _textures;
};

// Paints one picture on a canvas of a fixed size in logical pixels (the sprite's pixelsPerUnit of
// them per world unit). Art given as recipes rather than finished images can be painted again at
// the scale the screen needs, so it is drawn without stretching.
using PaintRecipe = std::function<void(Painter&)>;

struct SpriteSettings {
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border;
};

class SpriteAtlas {
 public:
  bool Has(const std::string& name) const { return _sprites.count(name) != 0; }
  // An empty sprite (and a warning in the log) when there is none of that name.
  Sprite Get(const std::string& name) const;
  const std::vector<std::shared_ptr<AtlasPage>>& Pages() const { return _pages; }
  size_t Count() const { return _sprites.size(); }

 private:
  friend class AtlasBuilder;
  std::vector<std::shared_ptr<AtlasPage>> _pages;
  std::map<std::string, Sprite> _sprites;
};

class AtlasBuilder {
 public:
  // padding: transparent-free margin around each image, filled by repeating its edge pixels so
  // filtered sampling never picks up a neighbour.
  explicit AtlasBuilder(int maxPageSize = 2048, int padding = 2);

  // A later image of the same name replaces the earlier one. Images larger than a page are
  // dropped with a warning.
  void Add(const std::string& name, Image image, SpriteSettings settings = {});
  // A picture painted by code; the recipe may be run again later, so it must not depend on
  // anything that changes.
  void Add(const std::string& name, PixelSize size, PaintRecipe paint, SpriteSettings settings = {});
  SpriteAtlas Build() const;

 private:
  struct Entry {
    std::string name;
    Image image;
    SpriteSettings settings;
  };
  int _maxPageSize, _padding;
  std::vector<Entry> _entries;
};

}  // namespace kw
