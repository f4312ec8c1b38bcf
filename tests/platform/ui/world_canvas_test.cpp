// World canvases: placed in the world, drawn through the camera above the sprites, and hit by
// the pointer where the camera shows them.
#include "platform/render/camera.h"
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace kw::ui {
namespace {

// Checks a canvas that lives in the world: where the pointer hits it and what it is drawn over.
// The fixture sets up a main camera and a panel filled by one red button, and works out the screen
// point where the button's centre appears. The tests click or sample around that point, so its
// value depends on the camera and panel positions set in the constructor. The last test uses the
// plain UI fixture and follows tweens on a screen canvas instead.
class WorldCanvasTest : public UITest {
 protected:
  WorldCanvasTest() {
    GameObject& cam = CreateObject("Main Camera");
    cam.transform().SetPosition({10, 0, -10});  // 108 px per unit at 1080 high
    cam.AddComponent<Camera>().SetBackgroundColor(Color::black());
    GameObject& panel = CreateCanvas("Panel", RenderMode::WorldSpace);
    panel.transform().SetPosition({12, 1, 0});
    // The 200 x 100 panel becomes 2 x 1 world units, which is 216 x 108 pixels on screen.
    panel.transform().SetLocalScale({0.01f, 0.01f, 1});  // 100 canvas units a world unit
    panel.GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    button = &CreateButton("Attack", panel.transform(), "", {200, 100}, Color::red());
    button->GetComponent<Image>()->SetSprite({});
    button->GetComponent<RectTransform>()->Stretch();
  }
  // World (12, 1) is at screen (960 + 2 * 108, 540 - 108).
  const Vector2 centre{1176, 432};
  Button* button = nullptr;
};

TEST_F(WorldCanvasTest, PointerHitsWhereTheCameraShowsIt) {
  int clicks = 0;
  (void)button->OnClick().AddListener([&] { ++clicks; });
  h.Click(centre);
  EXPECT_EQ(clicks, 1);
  h.Click({centre.x + 120, centre.y});  // 1.1 world units right: outside the 2-unit panel
  EXPECT_EQ(clicks, 1);
  // The camera moves, the panel stays in the world.
  Camera::Main()->transform().SetPosition({11, 0, -10});
  // The camera's step of one unit shifts the panel 108 pixels left, to x from 960 to 1176. This
  // click at 1206 would have hit before the move and must now miss.
  h.Click({centre.x + 30, centre.y});
  EXPECT_EQ(clicks, 1);
  h.Click({centre.x - 108, centre.y});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WorldCanvasTest, DrawnOverTheWorldAndUnderScreenCanvases) {
  SdlSurfaceDevice device({1920, 1080});
  h.engine().System<RenderSystem>().SetDevice(&device);
  // Detaches the device on every way out of the test. It is declared after the device and so
  // destroyed first, while the device still exists.
  struct Unset {
    GameHarness& h;
    ~Unset() { h.engine().System<RenderSystem>().SetDevice(nullptr); }
  } unset{h};
  GameObject& sprite = CreateObject("Sprite");
  sprite.transform().SetPosition({12, 1, 0});
  sprite.transform().SetLocalScale({40, 40, 1});
  auto& sr = sprite.AddComponent<SpriteRenderer>();
  sr.SetSprite(h.engine().System<RenderSystem>().WhiteSprite());
  sr.SetColor(Color::green());
  // Even a high sorting order must not lift a sprite over a world canvas.
  sr.SetSortingOrder(1000);
  h.engine().System<RenderSystem>().DrawFrame();
  Color32 c = device.PixelAt(static_cast<int>(centre.x), static_cast<int>(centre.y));
  EXPECT_GT(c.r, 200);
  EXPECT_LT(c.g, 60);
  Image& cover = CreateImage("Cover", *canvas, {}, Color::blue());
  PutAt(cover, centre, {20, 20});
  h.engine().System<RenderSystem>().DrawFrame();
  c = device.PixelAt(static_cast<int>(centre.x), static_cast<int>(centre.y));
  EXPECT_GT(c.b, 200);
}

TEST_F(UITest, TweensReachTheirEndsAndDieWithTheElement) {
  Image& img = CreateImage("Img", *canvas);
  img.rectTransform().Place({0.5f, 0.5f}, {100, 100}, {0, 0});
  TweenAnchorPosY(img.rectTransform(), 25, 0.2f);
  TweenAnchorPosX(img.rectTransform(), -40, 0.2f);
  TweenFade(img, 0.25f, 0.2f);
  TweenFillAmount(img, 0.5f, 0.2f);
  TweenMaterialFloat(img, Material::FlashAmountProperty, 0.75f, 0.2f);
  // Set after the flash tween was started, so 0.75 is reached only if the tween writes to the
  // material the image holds while it runs.
  img.SetMaterial(Material::Flash(Color::white(), 0));
  h.RunFor(0.3);
  EXPECT_EQ(img.rectTransform().AnchoredPosition(), (Vector2{-40, 25}));
  EXPECT_FLOAT_EQ(img.Alpha(), 0.25f);
  EXPECT_FLOAT_EQ(img.FillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(img.Material().FlashAmount(), 0.75f);

  TweenColor(img, Color::red(), 1);
  h.Step();
  // The colour tween lasts a second and has had one frame, so it is still running when its target
  // goes.
  Destroy(img.gameObject());
  h.Step(3);  // the colour tween died quietly with its object
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace kw::ui
