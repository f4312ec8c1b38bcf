#include "scenes/startup_scene.h"

#include <memory>
#include <vector>

#include "audio/game_sounds.h"
#include "core/bootstrapper.h"
#include "core/game_manager.h"
#include "menus/menu_art.h"
#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/sprite/atlas_scale.h"
#include "platform/ui/ui_factory.h"
#include "scenes/persistent_managers.h"
#include "ui/palette.h"

namespace kw {

namespace {

void BuildLoadingScreen(Bootstrapper& bootstrapper) {
  GameObject& canvasObject = ui::CreateCanvas("LoadingCanvas");
  Transform& canvas = canvasObject.transform();
  ui::Image& back = ui::CreateImage("Backdrop", canvas, {}, palette::Backdrop);
  back.GetComponent<ui::RectTransform>()->Stretch();

  ui::Text& title = ui::CreateText("Title", canvas, "KESTROWAN", 150, palette::Parchment,
                                   ui::TextAnchor::MiddleCenter, {1400, 200});
  title.SetBold(true);
  title.SetShadow(Color(0, 0, 0, 0.6f), {5, -5});
  title.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {1400, 200}, {0, 110});
  ui::Text& subtitle = ui::CreateText("Subtitle", canvas, "The trenches, 1914 \xE2\x80\x93 1918", 44, palette::Muted,
                                      ui::TextAnchor::MiddleCenter, {1200, 70});
  subtitle.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {1200, 70}, {0, -10});

  const Vector2 barSize{960, 36};
  ui::Image& well = ui::CreatePanel("LoadingBar", canvas, palette::BarWell, barSize + Vector2{16, 16});
  well.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, barSize + Vector2{16, 16}, {0, 200});
  ui::Image& fill = ui::CreateImage("Fill", well.transform(), {}, palette::Khaki, barSize);
  fill.SetFilled(ui::FillMethod::Horizontal, 0, ui::FillOrigin::Left);
  ui::Text& hint = ui::CreateText("Loading", canvas, "Loading\xE2\x80\xA6", 34, palette::Muted,
                                  ui::TextAnchor::MiddleCenter, {600, 50});
  hint.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {600, 50}, {0, 270});

  bootstrapper.SetLoadingBarFill(fill);
}

// The title's art, painted ahead on a painting thread and uploaded to the screen behind the
// loading screen, so that the title's first frame only draws.
class TitleArtAhead {
 public:
  void Begin() {
    _atlases = TitleAtlases();
    for (const SpriteAtlas& atlas : _atlases) atlas.PaintAhead();
  }
  bool Ready() {
    if (_atlases.empty()) return true;
    if (AtlasScale::RepaintsPending() > 0) return false;
    // In place: the pages go up to the device now, at a loading frame's expense (and the title
    // starts with no grade, so the plain pages are the ones it draws).
    if (RenderDevice* device = Engine::Current().System<RenderSystem>().Device())
      for (const SpriteAtlas& atlas : _atlases)
        for (const auto& page : atlas.Pages()) page->Texture(*device, SpriteVariant::Normal);
    _atlases.clear();
    return true;
  }

 private:
  std::vector<SpriteAtlas> _atlases;
};

// What the first frames after the loading screen would otherwise make on the spot: the sounds
// (on a thread of their own; anything asked for sooner is made then, so nothing waits for them)
// and, before the title, its art.
void AddPreparations(Bootstrapper& bootstrapper) {
  bootstrapper.AddPreparation([](const std::string&) {
    if (!Engine::Current().Headless()) MakeGameSoundsAhead();  // nobody would hear them
  });
  auto title = std::make_shared<TitleArtAhead>();
  bootstrapper.AddPreparation(
      [title](const std::string& scene) {
        if (scene == GameManager::MainMenuSceneName) title->Begin();
      },
      [title] { return title->Ready(); });
}

}  // namespace

void BuildStartupScene(ContentCatalog& content) {
  BuildPersistentManagers(content);

  GameObject& loading = CreateObject("Bootstrapper");
  Bootstrapper& bootstrapper = loading.AddComponent<Bootstrapper>();
  BuildLoadingScreen(bootstrapper);
  AddPreparations(bootstrapper);
}

}  // namespace kw
