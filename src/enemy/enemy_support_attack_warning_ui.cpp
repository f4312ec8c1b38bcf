#include "enemy/enemy_support_attack_warning_ui.h"

#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/time/time.h"
#include "platform/ui/ui_factory.h"

namespace kw {

namespace {

constexpr Vector2 BannerSize{1160, 170};
constexpr Vector2 IconSize{120, 108};
constexpr Vector2 LabelSize{860, 110};
// Below the money and the menu button along the top edge.
constexpr float BannerTop = -135;
constexpr float BlinkPeriod = 0.5f;

// Saturated, as only what the player must notice is: a hazard yellow and a signal red.
constexpr Color HazardYellow = Color::Hex(0xF6C324);
constexpr Color HazardInk = Color::Hex(0x1C1712);
constexpr Color SignalRed = Color::Hex(0xD2271B);
constexpr Color DeepRed = Color::Hex(0x7E120C);
constexpr Color LabelColor = Color::Hex(0xFFF3D2);

// A yellow frame with black hazard stripes around a red band that holds the countdown.
void PaintBanner(Painter& p) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  const Rect outer{4, 4, w - 8, h - 8};
  p.FillRoundedRect({outer.x + 3, outer.y + 6, outer.width, outer.height}, 22, Color(0, 0, 0, 0.45f));
  p.FillRoundedRect(outer, 22, HazardYellow);
  p.Save();
  p.SetComposite(Composite::Atop);
  for (float x = -h; x < w + h; x += 56) {
    const std::vector<Vector2> stripe = {{x, h}, {x + 28, h}, {x + 28 + h, 0}, {x + h, 0}};
    p.FillPolygon(stripe, HazardInk);
  }
  p.Restore();
  p.StrokeRoundedRect(outer, 22, HazardInk, 4);
  const Rect band{26, 24, w - 52, h - 48};
  p.FillRoundedRect(band, 14, Paint::Linear({0, band.y}, {0, band.yMax()}, SignalRed, DeepRed));
  p.FillRect({band.x + 14, band.y + 6, band.width - 28, 3}, Color(1, 1, 1, 0.18f));
  p.StrokeRoundedRect(band, 14, HazardInk, 5);
}

// A warning triangle with an exclamation mark, outlined so it reads on the red and the field.
void PaintWarningIcon(Painter& p) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  const std::vector<Vector2> triangle = {{w / 2, 8}, {w - 8, h - 8}, {8, h - 8}};
  p.FillPolygon(triangle, HazardYellow);
  p.StrokePolyline(triangle, HazardInk, {8, LineCap::Round, LineJoin::Round}, true);
  p.Line({w / 2, h * 0.33f}, {w / 2, h * 0.66f}, HazardInk, 12, LineCap::Round);
  p.FillCircle({w / 2, h * 0.80f}, 7, HazardInk);
}

const SpriteAtlas& WarningArt() {
  static const SpriteAtlas atlas = [] {
    AtlasBuilder b(ArtSpace::Canvas, 2048, 2);
    b.Add("banner", {static_cast<int>(BannerSize.x), static_cast<int>(BannerSize.y)}, PaintBanner);
    b.Add("icon", {static_cast<int>(IconSize.x), static_cast<int>(IconSize.y)}, PaintWarningIcon);
    return b.Build();
  }();
  return atlas;
}

}  // namespace

std::string EnemySupportAttackWarningUI::CountdownFor(float timeRemaining) {
  return CountdownText + std::to_string(static_cast<int>(std::floor(std::fmod(timeRemaining, 60.0f))));
}

void EnemySupportAttackWarningUI::OnEnable() {
  _timeRemaining = _startDuration;
  // What the first frame of the count shows, so a full 6 s never flashes up as "6".
  if (CountdownLabel) CountdownLabel->SetText(CountdownFor(std::nextafter(_timeRemaining, 0.0f)));
}

void EnemySupportAttackWarningUI::Update() {
  if (_timeRemaining > 0) {
    _timeRemaining -= Time::DeltaTime();
    if (_timeRemaining >= 0) {
      if (CountdownLabel) CountdownLabel->SetText(CountdownFor(_timeRemaining));
      const bool lit = std::fmod(_startDuration - _timeRemaining, BlinkPeriod * 2) < BlinkPeriod;
      for (ui::Image* icon : WarningIcons)
        if (icon) icon->SetAlpha(lit ? 1.0f : 0.45f);
      return;
    }
  }
  gameObject().SetActive(false);
}

GameObject& BuildEnemySupportAttackWarning() {
  // Under the level's own canvas, so a pop-up or the briefing covers a standing banner.
  GameObject& canvas = ui::CreateCanvas("EnemySupportAttackWarningCanvas", ui::RenderMode::ScreenSpace, -1);
  auto& warning = canvas.AddComponent<EnemySupportAttackWarningUI>();

  ui::Image& banner = ui::CreateImage("Banner", canvas.transform(), WarningArt().Get("banner"), Color::white(), BannerSize);
  banner.SetRaycastTarget(false);
  banner.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, BannerSize, {0, BannerTop}, Vector2{0.5f, 1});

  ui::Text& label = ui::CreateText("Countdown", banner.transform(), EnemySupportAttackWarningUI::CountdownFor(5), 56,
                                   LabelColor, ui::TextAnchor::MiddleCenter, LabelSize);
  label.SetBold(true);
  label.SetWrap(false);
  label.SetShadow(Color(0, 0, 0, 0.65f), {3, -3});
  label.SetRaycastTarget(false);
  label.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, LabelSize);
  warning.CountdownLabel = &label;

  const float iconX = BannerSize.x / 2 - 92;
  for (int side = 0; side < 2; ++side) {
    ui::Image& icon = ui::CreateImage(side == 0 ? "WarningIconLeft" : "WarningIconRight", banner.transform(),
                                      WarningArt().Get("icon"), Color::white(), IconSize);
    icon.SetRaycastTarget(false);
    icon.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, IconSize, {side == 0 ? -iconX : iconX, 0});
    warning.WarningIcons[side] = &icon;
  }
  canvas.SetActive(false);
  return canvas;
}

}  // namespace kw
