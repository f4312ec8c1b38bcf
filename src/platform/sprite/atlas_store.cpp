#include "platform/sprite/atlas_store.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kw {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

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

// A page about as wide as the pictures would stand tall, so small atlases stay small.
int PageWidthFor(long long area, int widest, int maxPageSize) {
  const int least = std::min(NextPow2(widest), maxPageSize);
  return std::clamp(NextPow2(static_cast<int>(std::sqrt(static_cast<double>(area) * 1.2))), least, maxPageSize);
}

}  // namespace

// A background repaint: the pictures painted so far, painted again at a new scale on a
// painting thread, packed into pages of their own, with the variants the old pages had.
struct AtlasStore::Repaint {
  struct Page {
    Image image;
    std::vector<std::pair<std::pair<SpriteVariant, int>, Image>> variants;
  };
  struct Placement {
    uint32_t entry;
    uint32_t page;
    PixelRect rect;
  };
  struct Result {
    std::vector<Page> pages;
    std::vector<Placement> placements;
    double ms = 0;
  };
  float scale = 0;
  uint32_t generation = 0;
  std::future<Result> result;
};

AtlasStore::AtlasStore(ArtSpace space, int maxPageSize, int padding, std::vector<Entry> entries)
    : _space(space), _maxPageSize(maxPageSize), _padding(padding) {
  _entries = std::make_shared<const std::vector<Entry>>(std::move(entries));
  for (uint32_t i = 0; i < _entries->size(); ++i) {
    _names[(*_entries)[i].name] = i;
    SpriteSlot& slot = _slots.emplace_back();
    slot.store = this;
    slot.entry = i;
  }
  _scale = AtlasScale::Target(space);
}

AtlasStore::~AtlasStore() {
  // A repaint in flight reads only what it was given; its future waits for it here.
  _repaint.reset();
  for (const SpriteSlot& slot : _slots)
    for (const SpriteSlot::Tinted& t : slot.tinted)
      if (RenderDevice* device = RenderDevice::Alive(t.device)) device->DestroyTexture(t.id);
}

int AtlasStore::Find(const std::string& name) const {
  auto it = _names.find(name);
  return it == _names.end() ? -1 : static_cast<int>(it->second);
}

Sprite AtlasStore::MakeSprite(uint32_t entry) {
  const Entry& e = (*_entries)[entry];
  Sprite s;
  // The slot's owner is this store: a sprite keeps the whole atlas alive, never a cycle.
  s.slot = std::shared_ptr<const SpriteSlot>(shared_from_this(), &_slots[entry]);
  s.size = e.size;
  s.pivot = e.settings.pivot;
  s.pixelsPerUnit = e.settings.pixelsPerUnit;
  s.border = e.settings.border;
  return s;
}

std::vector<std::shared_ptr<AtlasPage>> AtlasStore::Pages() const { return _pages; }

PixelSize AtlasStore::PaintedSize(const Entry& e, ArtSpace space, float scale, int maxPageSize, int padding) {
  if (e.image) return e.image->Size();
  float factor = 1;
  if (scale > 0) factor = space == ArtSpace::World ? scale / std::max(1e-3f, e.settings.pixelsPerUnit) : scale;
  // Past these, a picture is stretched rather than painted: a few giant or dust-sized
  // textures are not worth their memory.
  factor = std::clamp(factor, 1.0f / 16, 4.0f);
  const float room = static_cast<float>(maxPageSize - 2 * padding);
  factor = std::min({factor, room / std::max(1, e.size.width), room / std::max(1, e.size.height)});
  auto side = [factor](int logical) { return std::max(1, static_cast<int>(std::ceil(logical * factor - 0.01f))); };
  return {side(e.size.width), side(e.size.height)};
}

Image AtlasStore::PaintEntry(const Entry& e, ArtSpace space, float scale, int maxPageSize, int padding) {
  if (e.image) return *e.image;
  Painter painter(e.size, PaintedSize(e, space, scale, maxPageSize, padding));
  if (e.paint) e.paint(painter);
  return painter.ToImage();
}

const SpriteSlot& AtlasStore::Resolve(const SpriteSlot& constSlot) {
  SpriteSlot& slot = _slots[constSlot.entry];
  if (slot.page && (slot.generation == _generation || _repaint)) return slot;
  Paint(slot);
  return slot;
}

void AtlasStore::PaintAll() {
  WaitRepaint();
  for (SpriteSlot& slot : _slots)
    if (!slot.page || slot.generation != _generation) Paint(slot);
}

void AtlasStore::Paint(SpriteSlot& slot) {
  const auto start = Clock::now();
  Image image = PaintEntry((*_entries)[slot.entry], _space, _scale, _maxPageSize, _padding);
  PixelRect rect;
  slot.page = Place(image, rect);
  slot.rect = rect;
  slot.generation = _generation;
  atlas_detail::CountPainted(1, MsSince(start));
}

AtlasStore::OpenPage AtlasStore::OpenNewPage(int w, int h) {
  // Sized for what is still to be painted, so an atlas used whole fits a page or two.
  long long area = 0;
  int widest = w, tallest = h;
  for (const SpriteSlot& s : _slots) {
    if (s.page && s.generation == _generation) continue;
    PixelSize size = PaintedSize((*_entries)[s.entry], _space, _scale, _maxPageSize, _padding);
    const int pw = size.width + 2 * _padding, ph = size.height + 2 * _padding;
    area += static_cast<long long>(pw) * ph;
    widest = std::max(widest, pw);
    tallest = std::max(tallest, ph);
  }
  const int width = PageWidthFor(area, widest, _maxPageSize);
  // No taller than wide unless a picture needs it; never taller than a page may be.
  const int estimate = std::min(width, NextPow2(static_cast<int>(static_cast<double>(area) * 1.3 / width) + 1));
  const int height = std::min(_maxPageSize, std::max(NextPow2(tallest), estimate));
  auto page = std::make_shared<AtlasPage>(Image(width, height));
  _pages.push_back(page);
  return {page, SkylinePacker(page->Pixels().Width(), page->Pixels().Height())};
}

std::shared_ptr<AtlasPage> AtlasStore::Place(const Image& image, PixelRect& rect) {
  const int w = image.Width() + 2 * _padding, h = image.Height() + 2 * _padding;
  std::optional<PixelRect> slot;
  OpenPage* into = nullptr;
  for (OpenPage& open : _open) {
    if ((slot = open.packer.Insert(w, h))) {
      into = &open;
      break;
    }
  }
  if (!slot) {
    _open.push_back(OpenNewPage(w, h));
    into = &_open.back();
    slot = into->packer.Insert(w, h);
    // A picture always fits an empty page (sizes are capped to one).
    if (!slot) slot = PixelRect{0, 0, w, h};
  }
  rect = {slot->x + _padding, slot->y + _padding, image.Width(), image.Height()};
  Image& pixels = into->page->MutablePixels();
  pixels.Blit(image, rect.x, rect.y);
  Extrude(pixels, rect, _padding);
  into->page->Changed(*slot);
  return into->page;
}

void AtlasStore::StartGeneration(float scale) {
  _scale = scale;
  _generation = ++_lastGeneration;
  _pages.clear();
  _open.clear();
  for (SpriteSlot& slot : _slots) slot.page.reset();  // painted again on next use
}

bool AtlasStore::RepaintPending(float target) const {
  if (_repaint || _paintAhead) return true;
  if (AtlasScale::SameScale(target, _scale)) return false;
  return std::any_of(_slots.begin(), _slots.end(), [](const SpriteSlot& s) { return s.page != nullptr; });
}

void AtlasStore::OnTarget(float target, bool background) {
  if (_repaint) return;  // its end looks again
  if (AtlasScale::SameScale(target, _scale)) {
    LaunchAhead();
    return;
  }
  std::vector<uint32_t> painted;
  for (const SpriteSlot& s : _slots)
    if (s.page) painted.push_back(s.entry);
  if (!background || painted.empty()) {
    StartGeneration(target);
    return;
  }
  // Until a painting thread is free, the pictures stay as they are, drawn a little stretched.
  if (atlas_detail::PaintersBusy() >= AtlasScale::Painters()) return;
  Launch(std::move(painted), target, ++_lastGeneration);
}

void AtlasStore::PaintAhead() {
  _paintAhead = true;
  LaunchAhead();
}

void AtlasStore::LaunchAhead() {
  if (!_paintAhead || _repaint || atlas_detail::PaintersBusy() >= AtlasScale::Painters()) return;
  _paintAhead = false;
  std::vector<uint32_t> unpainted;
  for (const SpriteSlot& s : _slots)
    if (!s.page || s.generation != _generation) unpainted.push_back(s.entry);
  // Into the generation in force: the pictures join it, nothing is painted again.
  if (!unpainted.empty()) Launch(std::move(unpainted), _scale, _generation);
}

void AtlasStore::Launch(std::vector<uint32_t> painted, float target, uint32_t generation) {
  ++atlas_detail::PaintersBusy();
  std::vector<std::pair<SpriteVariant, int>> variants;
  for (const auto& page : _pages)
    for (auto v : page->VariantsInUse())
      if (std::find(variants.begin(), variants.end(), v) == variants.end()) variants.push_back(v);

  auto repaint = std::make_unique<Repaint>();
  repaint->scale = target;
  repaint->generation = generation;
  repaint->result = std::async(std::launch::async, [entries = _entries, painted = std::move(painted), space = _space,
                                                    target, maxPage = _maxPageSize, pad = _padding, variants] {
    const auto start = Clock::now();
    std::vector<Image> images;
    images.reserve(painted.size());
    for (uint32_t e : painted) images.push_back(PaintEntry((*entries)[e], space, target, maxPage, pad));
    // Tallest first packs a skyline tightly; pages as in a fresh build.
    std::vector<size_t> order(images.size());
    long long area = 0;
    int widest = 1;
    for (size_t i = 0; i < images.size(); ++i) {
      order[i] = i;
      const int w = images[i].Width() + 2 * pad, h = images[i].Height() + 2 * pad;
      area += static_cast<long long>(w) * h;
      widest = std::max(widest, w);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return images[a].Height() > images[b].Height(); });
    const int width = PageWidthFor(area, widest, maxPage);
    Repaint::Result out;
    while (!order.empty()) {
      SkylinePacker packer(width, maxPage);
      std::vector<size_t> leftover;
      std::vector<std::pair<size_t, PixelRect>> placed;
      for (size_t i : order) {
        auto slot = packer.Insert(images[i].Width() + 2 * pad, images[i].Height() + 2 * pad);
        if (slot) placed.push_back({i, {slot->x + pad, slot->y + pad, images[i].Width(), images[i].Height()}});
        else leftover.push_back(i);
      }
      if (placed.empty()) break;  // cannot happen: every picture fits an empty page
      Image page(width, std::max(1, packer.UsedHeight()));
      const auto pageIndex = static_cast<uint32_t>(out.pages.size());
      for (auto& [i, r] : placed) {
        page.Blit(images[i], r.x, r.y);
        Extrude(page, r, pad);
        out.placements.push_back({painted[i], pageIndex, r});
      }
      Repaint::Page p{std::move(page), {}};
      for (auto v : variants) p.variants.push_back({v, VariantPixels(p.image, v.first, v.second)});
      out.pages.push_back(std::move(p));
      order = std::move(leftover);
    }
    out.ms = MsSince(start);
    --atlas_detail::PaintersBusy();
    return out;
  });
  _repaint = std::move(repaint);
}

bool AtlasStore::PollRepaint() {
  if (!_repaint || _repaint->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Install(*_repaint);
  _repaint.reset();
  return true;
}

bool AtlasStore::WaitRepaint() {
  if (!_repaint) return false;
  _repaint->result.wait();
  return PollRepaint();
}

void AtlasStore::Install(Repaint& repaint) {
  Repaint::Result result = repaint.result.get();
  const bool ahead = repaint.generation == _generation;
  // Painted ahead for a scale that has since gone: of no use.
  if (ahead && !AtlasScale::SameScale(repaint.scale, _scale)) return;
  std::vector<std::shared_ptr<AtlasPage>> pages;
  for (Repaint::Page& p : result.pages) {
    auto page = std::make_shared<AtlasPage>(std::move(p.image));
    for (auto& [v, pixels] : p.variants) page->AddPrepared(v.first, v.second, std::move(pixels));
    pages.push_back(std::move(page));
  }
  if (ahead) {
    _pages.insert(_pages.end(), pages.begin(), pages.end());
  } else {
    _scale = repaint.scale;
    _generation = repaint.generation;
    _open.clear();
    _pages = pages;
    // Pictures first drawn while it ran were painted at the old scale; they go again on next use.
    for (SpriteSlot& slot : _slots) slot.page.reset();
  }
  for (const Repaint::Placement& p : result.placements) {
    SpriteSlot& slot = _slots[p.entry];
    if (ahead && slot.page && slot.generation == _generation) continue;  // drawn, so painted, meanwhile
    slot.page = pages[p.page];
    slot.rect = p.rect;
    slot.generation = _generation;
  }
  atlas_detail::CountPainted(static_cast<int>(result.placements.size()), result.ms);
  if (!ahead) atlas_detail::CountRepaint(result.ms);
}

}  // namespace kw
