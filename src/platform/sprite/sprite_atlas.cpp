/*
 * Finds where a sprite's pixels are, keeps the page textures on each device up to date and
 * collects pictures into an atlas. A sprite leads through its slot to the store, which may paint
 * the picture, and then to a page that hands out one texture per device, variant and level. Each
 * painted region is logged under a rising page revision, so a texture that lags behind receives
 * only the regions newer than its own. The builder gathers entries by name and copies them into a
 * new store, which the atlas handle then forwards to.
 */
#include "platform/sprite/sprite_atlas.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/sprite/atlas_store.h"

namespace kw {

const SpriteSlot* Sprite::Resolve() const {
  if (!slot) return nullptr;
  // A slot without a store has nobody to repaint it, so its pixels are used as they are.
  if (!slot->store) return slot.get();
  return &slot->store->Resolve(*slot);
}

const AtlasPage* Sprite::Page() const {
  const SpriteSlot* s = Resolve();
  return s ? s->page.get() : nullptr;
}

Rect Sprite::Uv() const {
  const SpriteSlot* s = Resolve();
  // Without a page there is no size to divide by, so the whole unit square stands in.
  if (!s || !s->page) return {0, 0, 1, 1};
  const float w = static_cast<float>(s->page->Pixels().Width()), h = static_cast<float>(s->page->Pixels().Height());
  // A picture 100 pixels wide at x 200 on a page 400 wide gives x 0.5 and width 0.25.
  return {s->rect.x / w, s->rect.y / h, s->rect.width / w, s->rect.height / h};
}

Image VariantPixels(const Image& image, SpriteVariant variant, int level) {
  switch (variant) {
    case SpriteVariant::Normal:
      return level == 0 ? image : image.Desaturated(static_cast<float>(level) / AtlasPage::kDesaturationLevels);
    case SpriteVariant::Grayscale: return image.Grayscale();
    case SpriteVariant::Silhouette: return image.Silhouette();
  }
  return image;
}

GradedVariant GradeVariant(SpriteVariant variant, float desaturation) {
  if (variant != SpriteVariant::Normal) return {variant, 0};
  // With 16 steps, 0.3 becomes 4.8 and rounds to level 5, while 0.02 rounds to 0, the plain
  // picture. 0.98 rounds to 16 and takes the grayscale case below, so it shares that variant's
  // texture instead of making a second one.
  const int level = static_cast<int>(std::lround(Mathf::Clamp01(desaturation) * AtlasPage::kDesaturationLevels));
  if (level == AtlasPage::kDesaturationLevels) return {SpriteVariant::Grayscale, 0};
  return {variant, level};
}

AtlasPage::~AtlasPage() {
  // Textures remember a device's serial rather than a pointer, so a device that is already gone is
  // found missing here and skipped.
  for (const DeviceTexture& t : _textures)
    if (RenderDevice* device = RenderDevice::Alive(t.serial)) device->DestroyTexture(t.id);
}

void AtlasPage::Changed(PixelRect region) {
  // The revision rises before it is stored: the first change is 1, newer than a texture made at
  // revision 0.
  _changes.push_back({++_revision, region});
}

void AtlasPage::AddPrepared(SpriteVariant variant, int level, Image pixels) {
  // Pixels of another size are dropped, because a texture made from them would later take updates
  // at page coordinates.
  if (pixels.Size() == _image.Size()) _prepared.push_back({variant, level, std::move(pixels)});
}

// The plain texture is left out, and a variant that several devices hold is listed once.
std::vector<std::pair<SpriteVariant, int>> AtlasPage::VariantsInUse() const {
  std::vector<std::pair<SpriteVariant, int>> out;
  for (const DeviceTexture& t : _textures)
    if (!(t.variant == SpriteVariant::Normal && t.level == 0) &&
        std::find(out.begin(), out.end(), std::pair{t.variant, t.level}) == out.end())
      out.push_back({t.variant, t.level});
  return out;
}

TextureId AtlasPage::Texture(RenderDevice& device, SpriteVariant drawn, float desaturation) const {
  const GradedVariant graded = GradeVariant(drawn, desaturation);
  const SpriteVariant variant = graded.variant;
  const int level = graded.level;
  for (DeviceTexture& t : _textures) {
    if (t.serial != device.Serial() || t.variant != variant || t.level != level) continue;
    if (t.revision == _revision) return t.id;
    // Bring it up to date with what was painted into free space since.
    for (const auto& [revision, region] : _changes)
      if (revision > t.revision) device.UpdateTexture(t.id, VariantPixels(_image.Crop(region), variant, level), region);
    // Set before the pruning below, which reads it: with the old number, the regions just uploaded
    // would still count as needed.
    t.revision = _revision;
    ForgetOldChanges();
    return t.id;
  }
  TextureId id = kNoTexture;
  auto prepared = std::find_if(_prepared.begin(), _prepared.end(),
                               [&](const Prepared& p) { return p.variant == variant && p.level == level; });
  if (variant == SpriteVariant::Normal && level == 0) id = device.CreateTexture(_image);
  else if (prepared != _prepared.end()) id = device.CreateTexture(prepared->pixels);
  else id = device.CreateTexture(VariantPixels(_image, variant, level));
  // Made ahead for one upload; later changes are not in it.
  if (prepared != _prepared.end()) _prepared.erase(prepared);
  _textures.push_back({device.Serial(), variant, level, id, _revision});
  return id;
}

void AtlasPage::ForgetOldChanges() const {
  if (_changes.size() < 64) return;
  std::erase_if(_textures, [](const DeviceTexture& t) { return !RenderDevice::Alive(t.serial); });
  // The lowest revision still held marks what every remaining texture has received. With textures
  // at 70 and 64, changes up to 64 go and 65 to 70 stay.
  uint32_t oldest = _revision;
  for (const DeviceTexture& t : _textures) oldest = std::min(oldest, t.revision);
  std::erase_if(_changes, [oldest](const auto& change) { return change.first <= oldest; });
}

bool SpriteAtlas::Has(const std::string& name) const { return _store && _store->Find(name) >= 0; }

Sprite SpriteAtlas::Get(const std::string& name) const {
  // A handle without a store takes the same path as an unknown name.
  const int entry = _store ? _store->Find(name) : -1;
  if (entry < 0) {
    spdlog::warn("sprite not found: {}", name);
    return {};
  }
  return _store->MakeSprite(static_cast<uint32_t>(entry));
}

size_t SpriteAtlas::Count() const { return _store ? _store->Count() : 0; }

std::vector<std::shared_ptr<AtlasPage>> SpriteAtlas::Pages() const {
  return _store ? _store->Pages() : std::vector<std::shared_ptr<AtlasPage>>{};
}

void SpriteAtlas::PaintAll() const {
  if (_store) _store->PaintAll();
}

void SpriteAtlas::PaintAhead() const {
  if (_store && AtlasScale::BackgroundRepaint()) _store->PaintAhead();
}

AtlasBuilder::AtlasBuilder(int maxPageSize, int padding) : AtlasBuilder(ArtSpace::World, maxPageSize, padding) {}

AtlasBuilder::AtlasBuilder(ArtSpace space, int maxPageSize, int padding)
    : _space(space), _maxPageSize(std::max(16, maxPageSize)), _padding(std::max(0, padding)) {}

void AtlasBuilder::Put(Entry entry) {
  // The padding counts on both sides: with 2048 and padding 2, a picture 2044 wide fits and one
  // 2045 wide does not.
  if (entry.size.width + 2 * _padding > _maxPageSize || entry.size.height + 2 * _padding > _maxPageSize) {
    spdlog::warn("sprite {} ({}x{}) is larger than an atlas page", entry.name, entry.size.width, entry.size.height);
    // An earlier picture of this name goes too, so the name ends up missing instead of showing
    // outdated art.
    std::erase_if(_entries, [&](const Entry& e) { return e.name == entry.name; });
    return;
  }
  auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == entry.name; });
  if (it != _entries.end()) *it = std::move(entry);
  else _entries.push_back(std::move(entry));
}

void AtlasBuilder::Add(const std::string& name, Image image, SpriteSettings settings) {
  if (image.Empty()) return;
  // Taken before the image is moved away on the next line. A finished picture's logical size is
  // its own pixel size.
  PixelSize size = image.Size();
  Put({name, size, {}, std::make_shared<const Image>(std::move(image)), settings});
}

void AtlasBuilder::Add(const std::string& name, PixelSize logicalSize, PaintRecipe paint, SpriteSettings settings) {
  if (logicalSize.width <= 0 || logicalSize.height <= 0) return;
  // The null image is what marks this entry as a recipe.
  Put({name, logicalSize, std::move(paint), nullptr, settings});
}

SpriteAtlas AtlasBuilder::Build() const {
  std::vector<AtlasStore::Entry> entries;
  entries.reserve(_entries.size());
  // Entries are copied, not moved, so the builder keeps its list and can build again. Finished
  // images are shared through their pointers.
  for (const Entry& e : _entries) entries.push_back({e.name, e.size, e.paint, e.image, e.settings});
  SpriteAtlas atlas;
  atlas._store = std::make_shared<AtlasStore>(_space, _maxPageSize, _padding, std::move(entries));
  atlas_detail::Register(atlas._store);
  return atlas;
}

}  // namespace kw
