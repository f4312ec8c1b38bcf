/*
 * Turns a kind's poses into numbered frames and strings those numbers into timed clips. A frame is
 * a closure that builds its figure anew on each run, so adding one draws nothing. Clips hold frame
 * indices, and a ClipBuilder's clip reaches the kind only through Done. BuildKindArt finds the
 * maker of a whole kind by name.
 */
#include "units/art/kind_art.h"

#include <algorithm>

#include "units/unit_kinds.h"

namespace kw::art {

int KindArt::AddFrame(FrameBuild build) {
  frames.push_back(std::move(build));
  return static_cast<int>(frames.size()) - 1;
}

FrameBuild KindArt::Soldier(const Look& look, const SoldierParts& parts, const Pose& pose,
                            std::function<void(Figure&)> before, std::function<void(Figure&, const Figure&)> after) {
  return [look, parts, pose, before = std::move(before), after = std::move(after)](Figure& f) {
    // Built apart first, because the shadow that goes in beneath it and the after step both read
    // its marks.
    Figure body;
    BuildSoldier(body, look, parts, pose);
    AddShadow(f, body);
    if (before) before(f);
    f.Append(body);
    if (after) after(f, body);
  };
}

int KindArt::AddSoldier(const Look& look, const SoldierParts& parts, const Pose& pose,
                        std::function<void(Figure&)> before, std::function<void(Figure&, const Figure&)> after) {
  return AddFrame(Soldier(look, parts, pose, std::move(before), std::move(after)));
}

const ClipDef* KindArt::Find(std::string_view name) const {
  auto it = std::find_if(clips.begin(), clips.end(), [&](const ClipDef& c) { return c.name == name; });
  return it == clips.end() ? nullptr : &*it;
}

Vector2 KindArt::MarkOf(int frame, const std::string& mark) const {
  Figure f;
  frames[static_cast<size_t>(frame)](f);
  return f.MarkAt(mark);
}

ClipBuilder::ClipBuilder(KindArt& art, std::string name, float frameRate, bool loop) : _art(art) {
  _clip.name = std::move(name);
  _clip.frameRate = frameRate;
  _clip.loop = loop;
}

ClipBuilder& ClipBuilder::Show(int frame, int count) {
  for (int i = 0; i < count; ++i) _clip.frames.push_back(frame);
  return *this;
}

ClipBuilder& ClipBuilder::Event(std::string function) {
  // The frames so far over the rate: at 10 a second, an event after three shown frames falls at
  // 0.3 s.
  _clip.events.push_back({static_cast<float>(_clip.frames.size()) / _clip.frameRate, std::move(function)});
  return *this;
}

// Moves the clip out, so this must be the builder's last call.
void ClipBuilder::Done() { _art.clips.push_back(std::move(_clip)); }

void AddShadow(Figure& f, const Figure& body) {
  // Under the body's middle (hip, feet and head), not under what it holds out.
  float x0 = 1e9f, x1 = -1e9f;
  for (const char* mark : {"head", "hip", "nearFoot", "farFoot"}) {
    if (!body.HasMark(mark)) continue;
    x0 = std::min(x0, body.MarkAt(mark).x);
    x1 = std::max(x1, body.MarkAt(mark).x);
  }
  // True only when no mark was found; the full bounds serve instead, and a figure without width
  // gets no shadow.
  if (x0 > x1) {
    const Rect b = body.Bounds();
    if (b.width <= 0) return;
    x0 = b.x;
    x1 = b.x + b.width;
  }
  // Marks 10 pixels apart give 5 + 7 = 12; marks in one column give 7, raised to 10.
  const float half = std::clamp((x1 - x0) / 2 + 7, 10.0f, 40.0f);
  const Vector2 c{(x0 + x1) / 2, 1.6f};
  f.Ellipse(c, {half, 2.6f}, 0, Color(0, 0, 0, 0.16f), Edge::None);
  f.Ellipse(c, {half * 0.7f, 1.8f}, 0, Color(0, 0, 0, 0.16f), Edge::None);
}

bool BuildKindArt(std::string_view kind, const Look& look, KindArt& out) {
  // Soldier rows win a name both tables hold; with neither, out keeps its old value.
  if (const SoldierKind* row = FindSoldierKind(kind)) {
    out = row->art(look);
    return true;
  }
  if (const VehicleKind* row = FindVehicleKind(kind)) {
    out = row->art(look);
    return true;
  }
  return false;
}

}  // namespace kw::art
