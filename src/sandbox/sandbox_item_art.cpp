/*
 * Paints the icons of the build bar and of the flip and eraser tools, and serves them by name from
 * one atlas. Each picture is a function that draws into a given width and height; IconRecipe fits
 * it into a square icon, while the tool icons paint their square directly. The first request for
 * any icon builds the whole atlas, and later ones only look a name up.
 */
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
#include "units/art/emplacement_art.h"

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

// Height sets the corner radius, the shaded band and the outline, so a bag keeps its look at any
// size; the outline never gets thinner than 1 pixel.
void Bag(Painter& p, float x, float y, float w, float h) {
  const Rect bag{x, y, w, h};
  p.FillRoundedRect(bag, h * 0.45f, Sandbag);
  p.FillRoundedRect({x + 1, y + h * 0.55f, w - 2, h * 0.3f}, h * 0.15f, SandbagShade);
  p.StrokeRoundedRect(bag, h * 0.45f, Outline, std::max(1.0f, h * 0.1f));
}

// The battle's own pictures seen as an icon.
void PaintTrenchIcon(Painter& p, float w, float h) {
  p.FillRoundedRect({w * 0.08f, h * 0.3f, w * 0.84f, h * 0.5f}, 10, Earth);
  p.FillRect({w * 0.14f, h * 0.5f, w * 0.72f, h * 0.22f}, Color::Hex(0x2B2219));
  p.FillRect({w * 0.14f, h * 0.5f, w * 0.72f, h * 0.05f}, Color::Hex(0x4A3B2B));
  // Four bags, starting at 0.14, 0.33, 0.52 and 0.71 of the width. The step of 0.19 against a bag
  // width of 0.18 leaves a narrow gap between them.
  for (float x = w * 0.14f; x < w * 0.8f; x += w * 0.19f) Bag(p, x, h * 0.36f, w * 0.18f, h * 0.11f);
  for (float x : {w * 0.3f, w * 0.62f}) p.Line({x, h * 0.56f}, {x + w * 0.1f, h * 0.66f}, Wood, 4, LineCap::Butt);
}

void PaintWireIcon(Painter& p, float w, float h) {
  const Color wire = Color::Hex(0x3C3A36);
  for (float x : {w * 0.14f, w * 0.5f, w * 0.86f}) p.Line({x, h * 0.25f}, {x, h * 0.85f}, Wood, 6, LineCap::Butt);
  // Seven loops with centres from 0.18 to 0.84 of the width. Each has a radius of 0.1 and the step
  // is 0.11, so neighbours overlap and read as one coil.
  for (int i = 0; i < 7; ++i) {
    const float cx = w * (0.18f + 0.11f * static_cast<float>(i));
    p.StrokeEllipse({cx, h * 0.55f}, {w * 0.1f, h * 0.2f}, wire, 3);
  }
  for (float x = w * 0.1f; x < w * 0.9f; x += w * 0.08f) p.Line({x, h * 0.38f}, {x + 5, h * 0.34f}, wire, 2);
}

void PaintMineIcon(Painter& p, float w, float h) {
  p.FillEllipse({w * 0.5f, h * 0.7f}, {w * 0.42f, h * 0.12f}, Earth);
  p.FillEllipse({w * 0.5f, h * 0.6f}, {w * 0.3f, h * 0.14f}, Steel);
  // The band runs from 0.2 to 0.8 of the width, exactly as wide as the steel ellipse of radius 0.3
  // about the middle.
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

// The emplacements and the train, painted as they stand in the battle, for their icons.
struct Picture {
  // Kept as a bare pointer, also inside the paint lambda, so it must point to text that outlives
  // the picture, as the string literals in Pictures do.
  const char* name;
  Vector2 sizeUnits;
  Paint2D paint;
};

Picture AsInBattle(const char* name) {
  const PixelSize size = EmplacementPictureSize(name);
  // The size in units serves IconRecipe only as a shape, so just its ratio counts. The lambda
  // scales the painter because the battle's picture is drawn in its own pixels: 256 of them into a
  // width of 64 gives a scale of 0.25.
  return {name, {static_cast<float>(size.width) / PixelsPerUnit, static_cast<float>(size.height) / PixelsPerUnit},
          [name, size](Painter& p, float w, float h) {
            p.Save();
            p.Scale({w / static_cast<float>(size.width), h / static_cast<float>(size.height)});
            PaintEmplacementPicture(name, p);
            p.Restore();
          }};
}

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = {AsInBattle("machinegun_nest"), AsInBattle("rifle_post"),
                                                AsInBattle("artillery_cannon"), AsInBattle("armoured_train")};
  return pictures;
}

constexpr int IconSize = 128;

// Fits a picture of the given shape into the icon's square, centred, with a margin.
paint_parts::Recipe IconRecipe(const std::string& name, Vector2 shape, Paint2D paint) {
  return {name, {IconSize, IconSize}, [shape, paint](Painter& p) {
            const float side = static_cast<float>(p.Width());
            // The longer side gets 90% of the square. A 2 by 1 shape in 128 pixels has a scale of
            // 57.6, so it is drawn 115.2 by 57.6, moved in by 6.4 from the side and 35.2 from the
            // top.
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
  // Exactly one arrow is lit: the right one in parchment while the tool is off, the left one in
  // gold while it is on.
  p.FillPolygon(right, on ? palette::Muted : c);
  p.FillPolygon(left, on ? c : palette::Muted);
}

void PaintEraser(Painter& p, bool on) {
  const float s = static_cast<float>(p.Width());
  p.Save();
  // With the origin at the centre and the body laid evenly about it, the rotation turns the eraser
  // on the spot instead of swinging it round the corner.
  p.Translate({s / 2, s / 2});
  p.Rotate(-35);
  const Rect body{-s * 0.34f, -s * 0.17f, s * 0.68f, s * 0.34f};
  p.FillRoundedRect(body, 8, on ? palette::Rust : palette::Parchment);
  p.FillRoundedRect({-s * 0.34f, -s * 0.17f, s * 0.24f, s * 0.34f}, 8, on ? palette::Gold : palette::Muted);
  p.StrokeRoundedRect(body, 8, palette::Ink, 3);
  p.Restore();
  // Drawn after Restore, so the stroke under the eraser lies level and is measured from the icon's
  // corner again.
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
    // The part after the prefix is the same name that picks the battle's picture, so renaming one
    // in Pictures changes the icon's key too.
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

Sprite SandboxItemIcon(std::string_view name) { return IconsAtlas().Get(std::string(name)); }

Sprite SandboxToolIcon(SandboxTool tool, bool on) {
  if (tool == SandboxTool::Flip) return IconsAtlas().Get(on ? "sandbox/flip_on" : "sandbox/flip_off");
  // Every tool other than Flip lands here, so a new SandboxTool value needs its own branch and its
  // own recipes in IconsAtlas.
  return IconsAtlas().Get(on ? "sandbox/eraser_on" : "sandbox/eraser_off");
}

}  // namespace kw
