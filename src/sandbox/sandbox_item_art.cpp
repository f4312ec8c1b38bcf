#include "sandbox/sandbox_item_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"
#include "ui/art/paint_parts.h"
#include "ui/palette.h"

namespace kw {

namespace {

constexpr int PixelsPerUnit = 64;
const Color Outline = Color::Hex(0x2B241A);
const Color Sandbag = Color::Hex(0x9C8B63);
const Color SandbagShade = Color::Hex(0x7C6C4A);
const Color Wood = Color::Hex(0x6B5638);
const Color Steel = Color::Hex(0x4C5446);
const Color SteelLight = Color::Hex(0x6E7862);
const Color SteelDark = Color::Hex(0x2F352C);
const Color Earth = Color::Hex(0x4E4030);

using Paint2D = std::function<void(Painter&, float w, float h)>;

void Bag(Painter& p, float x, float y, float w, float h) {
  const Rect bag{x, y, w, h};
  p.FillRoundedRect(bag, h * 0.45f, Sandbag);
  p.FillRoundedRect({x + 1, y + h * 0.55f, w - 2, h * 0.3f}, h * 0.15f, SandbagShade);
  p.StrokeRoundedRect(bag, h * 0.45f, Outline, std::max(1.0f, h * 0.1f));
}

// Rows of bags from the ground up, each row a little narrower.
void BagWall(Painter& p, float x0, float x1, float ground, int rows, float bagH) {
  for (int r = 0; r < rows; ++r) {
    const float inset = static_cast<float>(r) * bagH * 0.6f;
    const float y = ground - static_cast<float>(r + 1) * bagH * 0.85f;
    const float bagW = bagH * 1.7f;
    for (float x = x0 + inset + (r % 2) * bagW * 0.5f; x + bagW <= x1 - inset + 0.5f; x += bagW * 0.95f) Bag(p, x, y, bagW, bagH);
  }
}

void Barrel(Painter& p, Vector2 from, Vector2 to, float thickness, Color color) {
  p.Line(from, to, Outline, thickness + 3, LineCap::Butt);
  p.Line(from, to, color, thickness, LineCap::Butt);
}

// A ring of sandbags with a machine gun's water-jacketed barrel over the top, pointing right.
void PaintMachinegunNest(Painter& p, float w, float h) {
  const float bag = h * 0.22f;
  Barrel(p, {w * 0.45f, h * 0.38f}, {w * 0.97f, h * 0.32f}, h * 0.09f, SteelDark);
  p.FillRoundedRect({w * 0.55f, h * 0.31f, w * 0.22f, h * 0.13f}, h * 0.05f, Steel);  // the jacket
  p.FillCircle({w * 0.42f, h * 0.33f}, h * 0.1f, Color::Hex(0x5E5A3A));                // the gunner's helmet
  p.StrokeCircle({w * 0.42f, h * 0.33f}, h * 0.1f, Outline, 1.5f);
  BagWall(p, w * 0.03f, w * 0.97f, h * 0.98f, 3, bag);
}

// A sandbag breastwork under a plank roof on posts, two rifles resting on the bags.
void PaintRiflePost(Painter& p, float w, float h) {
  const float bag = h * 0.17f;
  for (float x : {w * 0.12f, w * 0.86f}) p.FillRect({x, h * 0.12f, w * 0.05f, h * 0.86f}, Wood);
  p.FillRect({w * 0.04f, h * 0.06f, w * 0.92f, h * 0.09f}, Color::Hex(0x574530));
  p.StrokeRect({w * 0.04f, h * 0.06f, w * 0.92f, h * 0.09f}, Outline, 1.5f);
  for (float y : {h * 0.47f, h * 0.53f}) Barrel(p, {w * 0.3f, y + h * 0.06f}, {w * 0.99f, y}, h * 0.035f, Color::Hex(0x3A3128));
  BagWall(p, w * 0.06f, w * 0.94f, h * 0.98f, 3, bag);
}

// A field gun facing right: the spoked wheel, the trail to the rear, the barrel raised.
void PaintArtilleryCannon(Painter& p, float w, float h) {
  const Vector2 hub{w * 0.45f, h * 0.68f};
  const float r = h * 0.3f;
  p.Line({w * 0.04f, h * 0.96f}, hub, Wood, h * 0.1f, LineCap::Round);  // the trail
  Barrel(p, {w * 0.3f, h * 0.62f}, {w * 0.98f, h * 0.2f}, h * 0.12f, Steel);
  p.FillRoundedRect({w * 0.3f, h * 0.5f, w * 0.3f, h * 0.2f}, h * 0.05f, SteelDark);  // the shield
  p.FillCircle(hub, r, Color::Hex(0x3A2E20));
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 3;
    p.Line(hub, {hub.x + std::cos(a) * r * 0.85f, hub.y + std::sin(a) * r * 0.85f}, Wood, h * 0.04f);
  }
  p.StrokeCircle(hub, r * 0.9f, Wood, h * 0.07f);
  p.StrokeCircle(hub, r, Outline, 2);
  p.FillCircle(hub, r * 0.15f, SteelDark);
}

// An armoured car on a stretch of track: riveted plates, a turret with its gun to the right,
// firing slits and wheels under the skirt.
void PaintArmouredTrain(Painter& p, float w, float h) {
  const float rail = h * 0.9f;
  for (float x = w * 0.02f; x < w * 0.98f; x += w * 0.06f) p.FillRect({x, rail, w * 0.035f, h * 0.08f}, Wood);  // sleepers
  p.FillRect({0, rail - h * 0.02f, w, h * 0.04f}, Color::Hex(0x5A5A58));
  for (float x : {w * 0.16f, w * 0.3f, w * 0.7f, w * 0.84f}) {
    p.FillCircle({x, rail - h * 0.1f}, h * 0.1f, SteelDark);
    p.StrokeCircle({x, rail - h * 0.1f}, h * 0.1f, Outline, 1.5f);
  }
  const Rect body{w * 0.05f, h * 0.35f, w * 0.9f, h * 0.42f};
  p.FillRoundedRect(body, h * 0.05f, Steel);
  p.FillRect({body.x, body.y, body.width, h * 0.06f}, SteelLight);
  p.FillRect({body.x, body.y + body.height - h * 0.1f, body.width, h * 0.1f}, SteelDark);  // the skirt
  p.StrokeRoundedRect(body, h * 0.05f, Outline, 2);
  for (float x = body.x + w * 0.04f; x < body.x + body.width; x += w * 0.08f) p.FillCircle({x, body.y + h * 0.09f}, 1.5f, SteelDark);
  for (float x : {w * 0.15f, w * 0.27f, w * 0.73f, w * 0.85f}) p.FillRect({x, h * 0.5f, w * 0.06f, h * 0.04f}, Color::Hex(0x151812));
  Barrel(p, {w * 0.55f, h * 0.2f}, {w * 0.9f, h * 0.2f}, h * 0.07f, SteelDark);
  p.FillRoundedRect({w * 0.36f, h * 0.1f, w * 0.26f, h * 0.27f}, h * 0.08f, Steel);
  p.StrokeRoundedRect({w * 0.36f, h * 0.1f, w * 0.26f, h * 0.27f}, h * 0.08f, Outline, 2);
}

// The battle's own pictures seen as an icon.
void PaintTrenchIcon(Painter& p, float w, float h) {
  p.FillRoundedRect({w * 0.08f, h * 0.3f, w * 0.84f, h * 0.5f}, 10, Earth);
  p.FillRect({w * 0.14f, h * 0.5f, w * 0.72f, h * 0.22f}, Color::Hex(0x2B2219));
  p.FillRect({w * 0.14f, h * 0.5f, w * 0.72f, h * 0.05f}, Color::Hex(0x4A3B2B));
  for (float x = w * 0.14f; x < w * 0.8f; x += w * 0.19f) Bag(p, x, h * 0.36f, w * 0.18f, h * 0.11f);
  for (float x : {w * 0.3f, w * 0.62f}) p.Line({x, h * 0.56f}, {x + w * 0.1f, h * 0.66f}, Wood, 4, LineCap::Butt);
}

void PaintWireIcon(Painter& p, float w, float h) {
  const Color wire = Color::Hex(0x3C3A36);
  for (float x : {w * 0.14f, w * 0.5f, w * 0.86f}) p.Line({x, h * 0.25f}, {x, h * 0.85f}, Wood, 6, LineCap::Butt);
  for (int i = 0; i < 7; ++i) {
    const float cx = w * (0.18f + 0.11f * static_cast<float>(i));
    p.StrokeEllipse({cx, h * 0.55f}, {w * 0.1f, h * 0.2f}, wire, 3);
  }
  for (float x = w * 0.1f; x < w * 0.9f; x += w * 0.08f) p.Line({x, h * 0.38f}, {x + 5, h * 0.34f}, wire, 2);
}

void PaintMineIcon(Painter& p, float w, float h) {
  p.FillEllipse({w * 0.5f, h * 0.7f}, {w * 0.42f, h * 0.12f}, Earth);
  p.FillEllipse({w * 0.5f, h * 0.6f}, {w * 0.3f, h * 0.14f}, Steel);
  p.FillRect({w * 0.2f, h * 0.6f, w * 0.6f, h * 0.08f}, SteelDark);
  p.FillRoundedRect({w * 0.44f, h * 0.36f, w * 0.12f, h * 0.16f}, 3, SteelLight);  // the pressure plate
  p.StrokeEllipse({w * 0.5f, h * 0.6f}, {w * 0.3f, h * 0.14f}, Outline, 2);
  p.Line({w * 0.5f, h * 0.22f}, {w * 0.5f, h * 0.32f}, palette::Rust, 4);
}

void PaintBarrelIcon(Painter& p, float w, float h) {
  const Rect body{w * 0.28f, h * 0.16f, w * 0.44f, h * 0.72f};
  p.FillRoundedRect(body, 10, palette::Rust);
  for (float y : {h * 0.3f, h * 0.72f}) p.FillRect({body.x, y, body.width, h * 0.05f}, Color::Hex(0x5E261A));
  p.StrokeRoundedRect(body, 10, Outline, 3);
  // The warning flame, so the barrel reads as what explodes.
  const Vector2 flame[] = {{w * 0.5f, h * 0.4f}, {w * 0.58f, h * 0.55f}, {w * 0.5f, h * 0.62f}, {w * 0.42f, h * 0.55f}};
  p.FillPolygon(flame, palette::Gold);
}

struct Picture {
  SandboxPicture kind;
  const char* name;
  Vector2 sizeUnits;  // on the map
  Paint2D paint;
};

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = {
      {SandboxPicture::MachinegunNest, "machinegun_nest", {1.7f, 1.0f}, PaintMachinegunNest},
      {SandboxPicture::RiflePost, "rifle_post", {1.6f, 1.3f}, PaintRiflePost},
      {SandboxPicture::ArtilleryCannon, "artillery_cannon", {2.0f, 1.2f}, PaintArtilleryCannon},
      {SandboxPicture::ArmouredTrain, "armoured_train", {5.0f, 1.8f}, PaintArmouredTrain},
  };
  return pictures;
}

const SpriteAtlas& WorldAtlas() {
  static const SpriteAtlas atlas = [] {
    AtlasBuilder builder;
    for (const Picture& pic : Pictures()) {
      const PixelSize size{static_cast<int>(pic.sizeUnits.x * PixelsPerUnit), static_cast<int>(pic.sizeUnits.y * PixelsPerUnit)};
      Paint2D paint = pic.paint;
      builder.Add(pic.name, size,
                  [paint](Painter& p) { paint(p, static_cast<float>(p.Width()), static_cast<float>(p.Height())); },
                  {{0.5f, 0}, static_cast<float>(PixelsPerUnit), {}});
    }
    return builder.Build();
  }();
  return atlas;
}

constexpr int IconSize = 128;

// Fits a picture of the given shape into the icon's square, centred, with a margin.
paint_parts::Recipe IconRecipe(const std::string& name, Vector2 shape, Paint2D paint) {
  return {name, {IconSize, IconSize}, [shape, paint](Painter& p) {
            const float side = static_cast<float>(p.Width());
            const float scale = side * 0.9f / std::max(shape.x, shape.y);
            const float w = shape.x * scale, h = shape.y * scale;
            p.Save();
            p.Translate({(side - w) / 2, (side - h) / 2});
            paint(p, w, h);
            p.Restore();
          }, {}};
}

void PaintFlip(Painter& p, bool on) {
  const float s = static_cast<float>(p.Width());
  const Color c = on ? palette::Gold : palette::Parchment;
  // Two arrows facing apart about a dashed mirror line; the lit one shows the way new items face.
  for (float y = s * 0.12f; y < s * 0.88f; y += s * 0.12f) p.Line({s * 0.5f, y}, {s * 0.5f, y + s * 0.06f}, c, 4, LineCap::Butt);
  const Vector2 right[] = {{s * 0.58f, s * 0.3f}, {s * 0.9f, s * 0.5f}, {s * 0.58f, s * 0.7f}};
  const Vector2 left[] = {{s * 0.42f, s * 0.3f}, {s * 0.1f, s * 0.5f}, {s * 0.42f, s * 0.7f}};
  p.FillPolygon(right, on ? palette::Muted : c);
  p.FillPolygon(left, on ? c : palette::Muted);
}

void PaintEraser(Painter& p, bool on) {
  const float s = static_cast<float>(p.Width());
  p.Save();
  p.Translate({s / 2, s / 2});
  p.Rotate(-35);
  const Rect body{-s * 0.34f, -s * 0.17f, s * 0.68f, s * 0.34f};
  p.FillRoundedRect(body, 8, on ? palette::Rust : palette::Parchment);
  p.FillRoundedRect({-s * 0.34f, -s * 0.17f, s * 0.24f, s * 0.34f}, 8, on ? palette::Gold : palette::Muted);
  p.StrokeRoundedRect(body, 8, palette::Ink, 3);
  p.Restore();
  if (on) p.Line({s * 0.1f, s * 0.9f}, {s * 0.7f, s * 0.9f}, palette::Gold, 5);
}

const SpriteAtlas& IconsAtlas() {
  static const SpriteAtlas atlas = [] {
    std::vector<paint_parts::Recipe> recipes = {
        IconRecipe("icon/sandbox/trench", {1, 1}, PaintTrenchIcon),
        IconRecipe("icon/sandbox/barbed_wire", {1, 1}, PaintWireIcon),
        IconRecipe("icon/sandbox/mine", {1, 1}, PaintMineIcon),
        IconRecipe("icon/sandbox/explosive_barrel", {1, 1}, PaintBarrelIcon),
    };
    for (const Picture& pic : Pictures()) recipes.push_back(IconRecipe(std::string("icon/sandbox/") + pic.name, pic.sizeUnits, pic.paint));
    for (bool on : {false, true}) {
      recipes.push_back({on ? "sandbox/flip_on" : "sandbox/flip_off", {IconSize, IconSize}, [on](Painter& p) { PaintFlip(p, on); }, {}});
      recipes.push_back({on ? "sandbox/eraser_on" : "sandbox/eraser_off", {IconSize, IconSize}, [on](Painter& p) { PaintEraser(p, on); }, {}});
    }
    return paint_parts::BuildCanvasAtlas(recipes);
  }();
  return atlas;
}

}  // namespace

Sprite SandboxPictureSprite(SandboxPicture picture) {
  for (const Picture& pic : Pictures())
    if (pic.kind == picture) return WorldAtlas().Get(pic.name);
  return {};
}

Sprite SandboxItemIcon(std::string_view name) { return IconsAtlas().Get(std::string(name)); }

Sprite SandboxToolIcon(SandboxTool tool, bool on) {
  if (tool == SandboxTool::Flip) return IconsAtlas().Get(on ? "sandbox/flip_on" : "sandbox/flip_off");
  return IconsAtlas().Get(on ? "sandbox/eraser_on" : "sandbox/eraser_off");
}

}  // namespace kw
