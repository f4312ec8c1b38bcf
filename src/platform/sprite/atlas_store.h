#pragma once
// The art behind a SpriteAtlas: its pictures, one slot per picture, the pages they are painted
// on, and the repaints that follow AtlasScale. Drawing thread only, except the pure painting
// function that background repaints run.
//
// Generations: every change of scale starts a new one. A slot whose pixels are of an older
// generation is painted again on its next use, unless a background repaint is running, which
// will bring it (the old pixels are drawn meanwhile). Pages lazily painted into have a fixed
// size from the start, so the textures and coordinates of pictures already drawn never move.
#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/atlas_packer.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw {

class AtlasStore : public std::enable_shared_from_this<AtlasStore> {
 public:
  struct Entry {
    std::string name;
    PixelSize size;                      // logical
    PaintRecipe paint;                   // a recipe, or
    std::shared_ptr<const Image> image;  // a finished picture, never scaled
    SpriteSettings settings;
  };

  AtlasStore(ArtSpace space, int maxPageSize, int padding, std::vector<Entry> entries);
  ~AtlasStore();
  AtlasStore(const AtlasStore&) = delete;
  AtlasStore& operator=(const AtlasStore&) = delete;

  ArtSpace Space() const { return _space; }
  size_t Count() const { return _entries->size(); }
  // The entry of a name, or -1.
  int Find(const std::string& name) const;
  Sprite MakeSprite(uint32_t entry);
  std::vector<std::shared_ptr<AtlasPage>> Pages() const;

  // The slot painted for the scale in force (see the header comment).
  const SpriteSlot& Resolve(const SpriteSlot& slot);
  void PaintAll();
  void PaintAhead();

  // From AtlasScale. OnTarget starts what a new scale needs; PollRepaint puts a finished
  // background repaint in place (true when it did); WaitRepaint waits for it first.
  void OnTarget(float target, bool background);
  bool PollRepaint();
  bool WaitRepaint();
  // Painted for another scale than target, and painting again or waiting to.
  bool RepaintPending(float target) const;

  // The size a picture is painted at for a scale (0: logical), and its painting. Pure: what
  // background repaints run.
  static PixelSize PaintedSize(const Entry& entry, ArtSpace space, float scale, int maxPageSize, int padding);
  static Image PaintEntry(const Entry& entry, ArtSpace space, float scale, int maxPageSize, int padding);

 private:
  struct OpenPage {
    std::shared_ptr<AtlasPage> page;
    SkylinePacker packer;
  };
  struct Repaint;

  void StartGeneration(float scale);
  void Paint(SpriteSlot& slot);
  std::shared_ptr<AtlasPage> Place(const Image& image, PixelRect& rect);
  OpenPage OpenNewPage(int w, int h);
  void Install(Repaint& result);
  // Paints entries on a painting thread, for a scale, into a generation (the one in force when
  // painting ahead, a new one when repainting).
  void Launch(std::vector<uint32_t> entries, float scale, uint32_t generation);
  void LaunchAhead();

  ArtSpace _space;
  int _maxPageSize, _padding;
  std::shared_ptr<const std::vector<Entry>> _entries;  // shared with background repaints
  std::map<std::string, uint32_t> _names;
  std::deque<SpriteSlot> _slots;                        // stable addresses
  float _scale = 0;
  uint32_t _generation = 1;
  uint32_t _lastGeneration = 1;
  std::vector<std::shared_ptr<AtlasPage>> _pages;        // of the current generation
  std::vector<OpenPage> _open;                           // those still taking pictures
  std::unique_ptr<Repaint> _repaint;                     // in flight
  bool _paintAhead = false;                              // asked, waiting for a painting thread
};

// For AtlasScale and the stores: the registry of live stores and the painting statistics.
namespace atlas_detail {
void Register(const std::shared_ptr<AtlasStore>& store);
void CountPainted(int pictures, double ms);
void CountRepaint(double ms);
// Background repaints painting now (at most AtlasScale::Painters()); a repaint frees its
// place when its painting ends, before it is put in place.
std::atomic<int>& PaintersBusy();
}  // namespace atlas_detail

}  // namespace kw
