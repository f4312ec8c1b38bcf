#include "platform/sprite/sprite_atlas.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/render/atlas_packer.h"

namespace kw {

Rect Sprite::Uv() const {
  if (!page) return {0, 0, 1, 1};
  float w = static_cast<float>(page->Pixels().Width()), h = static_cast<float>(page->Pixels().Height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

TextureId AtlasPage::Texture(RenderDevice& device, SpriteVariant variant, float desaturation) const {
  constexpr int kLevels = 16;
  int level = variant == SpriteVariant::Normal ? static_cast<int>(std::lround(Mathf::Clamp01(desaturation) * kLevels)) : 0;
  if (variant == SpriteVariant::Normal && level == kLevels) variant = SpriteVariant::Grayscale, level = 0;
  for (const DeviceTexture& t : _textures)
    if (t.serial == device.Serial() && t.variant == variant && t.level == level) return t.id;
  TextureId id = kNoTexture;
  switch (variant) {
    case SpriteVariant::Normal:
      id = device.CreateTexture(level == 0 ? _image : _image.Desaturated(static_cast<float>(level) / kLevels));
      break;
    case SpriteVariant::Grayscale: id = device.CreateTexture(_image.Grayscale()); break;
    case SpriteVariant::Silhouette: id = device.CreateTexture(_image.Silhouette()); break;
  }
  _textures.push_back({device.Serial(), variant, level, id});
  return id;
}

Sprite SpriteAtlas::Get(const std::string& name) const {
  auto it = _sprites.find(name);
  if (it == _sprites.end()) {
    spdlog::warn("sprite not found: {}", name);
    return {};
  }
  return it->second;
}

AtlasBuilder::AtlasBuilder(int maxPageSize, int padding)
    : _maxPageSize(std::max(16, maxPageSize)), _padding(std::max(0, padding)) {}

void AtlasBuilder::Add(const std::string& name, Image image, SpriteSettings settings) {
  auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
  if (it != _entries.end()) {
    it->image = std::move(image);
    it->settings = settings;
    return;
  }
  _entries.push_back({name, std::move(image), settings});
}

void AtlasBuilder::Add(const std::string& name, PixelSize size, PaintRecipe paint, SpriteSettings settings) {
  Painter painter(size.width, size.height);
  if (paint) paint(painter);
  Add(name, painter.ToImage(), settings);
}

namespace {

// Repeats the edge pixels of the rect r outward by pad pixels.
void Extrude(Image& page, PixelRect r, int pad) {
  for (int y = r.y; y < r.yMax(); ++y) {
    for (int p = 1; p <= pad; ++p) {
      page.SetPixel(r.x - p, y, page.Pixel(r.x, y));
      page.SetPixel(r.xMax() - 1 + p, y, page.Pixel(r.xMax() - 1, y));
    }
  }
  for (int x = r.x - pad; x < r.xMax() + pad; ++x) {
    for (int p = 1; p <= pad; ++p) {
      page.SetPixel(x, r.y - p, page.Pixel(x, r.y));
      page.SetPixel(x, r.yMax() - 1 + p, page.Pixel(x, r.yMax() - 1));
    }
  }
}

int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

}  // namespace

SpriteAtlas AtlasBuilder::Build() const {
  SpriteAtlas atlas;
  std::vector<size_t> order;
  long long area = 0;
  int widest = 1;
  for (size_t i = 0; i < _entries.size(); ++i) {
    const Image& img = _entries[i].image;
    if (img.Empty()) continue;
    int w = img.Width() + 2 * _padding, h = img.Height() + 2 * _padding;
    if (w > _maxPageSize || h > _maxPageSize) {
      spdlog::warn("sprite {} ({}x{}) is larger than an atlas page", _entries[i].name, img.Width(), img.Height());
      continue;
    }
    order.push_back(i);
    area += static_cast<long long>(w) * h;
    widest = std::max(widest, w);
  }
  // Tallest first packs a skyline tightly.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return _entries[a].image.Height() > _entries[b].image.Height();
  });
  // A page about as wide as it will be tall, so small atlases stay small.
  int width = std::clamp(NextPow2(static_cast<int>(std::sqrt(static_cast<double>(area) * 1.2))), NextPow2(widest),
                         _maxPageSize);

  struct Placed {
    size_t entry;
    PixelRect slot;
  };
  size_t next = 0;
  while (next < order.size()) {
    SkylinePacker packer(width, _maxPageSize);
    std::vector<Placed> placed;
    std::vector<size_t> leftover;
    for (; next < order.size(); ++next) {
      const Image& img = _entries[order[next]].image;
      auto slot = packer.Insert(img.Width() + 2 * _padding, img.Height() + 2 * _padding);
      if (slot) placed.push_back({order[next], *slot});
      else leftover.push_back(order[next]);
    }
    Image page(width, std::max(1, packer.UsedHeight()));
    for (const Placed& p : placed) {
      const Entry& e = _entries[p.entry];
      PixelRect r{p.slot.x + _padding, p.slot.y + _padding, e.image.Width(), e.image.Height()};
      page.Blit(e.image, r.x, r.y);
      Extrude(page, r, _padding);
      atlas._sprites[e.name] = Sprite{nullptr, r, e.settings.pivot, e.settings.pixelsPerUnit, e.settings.border};
    }
    auto shared = std::make_shared<AtlasPage>(std::move(page));
    for (const Placed& p : placed) atlas._sprites[_entries[p.entry].name].page = shared;
    atlas._pages.push_back(shared);
    // What did not fit goes on the next page, in the same order.
    order = std::move(leftover);
    next = 0;
    if (placed.empty()) break;  // cannot happen: every entry fits an empty page
  }
  return atlas;
}

}  // namespace kw
