// The vehicles' clips, from the figures of vehicle_figures.cpp. Their lengths and events are
// listed in README.md beside the soldiers'.
#include "units/art/kind_art.h"
#include "units/art/vehicle_figures.h"

namespace kw::art {

namespace {

// A vehicle frame with its soft shadow, as wide as the figure.
FrameBuild VehicleFrame(std::string_view kind, const Look& look, const VehiclePose& pose) {
  FrameBuild figure;
  VehicleFigure(kind, look, 1, pose, figure);
  return [figure](Figure& f) {
    Figure body;
    figure(body);
    const Rect b = body.Bounds();
    const Vector2 c{b.x + b.width / 2, 1.6f};
    f.Ellipse(c, {b.width * 0.45f, 3.0f}, 0, Color(0, 0, 0, 0.2f), Edge::None);
    f.Ellipse(c, {b.width * 0.32f, 2.0f}, 0, Color(0, 0, 0, 0.16f), Edge::None);
    f.Append(body);
  };
}

// The drive: four frames of turning wheels and running tracks.
void AddMove(KindArt& art, std::string_view kind, const Look& look, float frameRate) {
  ClipBuilder move(art, "Move", frameRate, true);
  for (int i = 0; i < 4; ++i) move.Show(art.AddFrame(VehicleFrame(kind, look, {.phase = i / 4.0f})));
  move.Done();
}

// The wreck: burning, then burnt out and smoking, held on its last frame.
void AddWreck(KindArt& art, std::string_view kind, const Look& look) {
  ClipBuilder death(art, "Death", 6, false);
  for (float w : {0.35f, 0.7f, 1.0f}) death.Show(art.AddFrame(VehicleFrame(kind, look, {.wreck = w})), 2);
  death.Done();
}

void AddMarks(KindArt& art, std::string_view kind, const Look& look, const VehiclePose& pose,
              std::initializer_list<const char*> marks) {
  FrameBuild figure;
  VehicleFigure(kind, look, 1, pose, figure);
  Figure f;
  figure(f);
  for (const char* mark : marks) art.points[mark] = f.MarkAt(mark);
}

// The interface's icon, and the picture with the finer detail of the army menus.
void AddIconAndPicture(KindArt& art, std::string_view kind, const Look& look) {
  VehicleFigure(kind, look, 1, art.icon);
  VehicleFigure(kind, look, 2, art.picture);
}

}  // namespace

KindArt TankArt(const Look& look) {
  KindArt art;
  art.canvas = {176, 104};
  AddMove(art, "tank", look, 8);
  // The cannon's recoil, for the pictures of the gun firing; the battle shows its smoke instead.
  ClipBuilder shoot(art, "Shoot", 10, false);
  shoot.Show(art.AddFrame(VehicleFrame("tank", look, {.recoil = 5, .gunFlash = true})))
      .Show(art.AddFrame(VehicleFrame("tank", look, {.recoil = 3})), 2)
      .Show(art.AddFrame(VehicleFrame("tank", look, {})));
  shoot.Done();
  AddWreck(art, "tank", look);
  AddMarks(art, "tank", look, {}, {"muzzle", "cannon"});
  AddIconAndPicture(art, "tank", look);
  return art;
}

KindArt AssaultVehicleArt(const Look& look) {
  KindArt art;
  art.canvas = {128, 104};
  AddMove(art, "assault_vehicle", look, 10);
  // The grenadier rises from the hatch, throws at half time and ducks back in: 1 s.
  ClipBuilder throwClip(art, "Throw", 8, false);
  const float poses[] = {0, 0.15f, 0.3f, 0.45f, 0.6f, 0.8f, 1.0f, -1};
  for (size_t i = 0; i < std::size(poses); ++i) {
    if (i == 4) throwClip.Event("OnThrow");
    throwClip.Show(art.AddFrame(VehicleFrame("assault_vehicle", look, {.grenadier = poses[i]})));
  }
  throwClip.Done();
  AddWreck(art, "assault_vehicle", look);
  AddMarks(art, "assault_vehicle", look, {}, {"muzzle"});
  AddMarks(art, "assault_vehicle", look, {.grenadier = 0.6f}, {"grenade"});
  AddIconAndPicture(art, "assault_vehicle", look);
  return art;
}

KindArt CamelRiderArt(const Look& look) {
  KindArt art;
  art.canvas = {192, 128};  // room for a rider thrown back off his camel
  ClipBuilder move(art, "Move", 10, true);
  for (int i = 0; i < 6; ++i) move.Show(art.AddFrame(VehicleFrame("camel_rider", look, {.phase = i / 6.0f})));
  move.Done();
  // Up to the shoulder, the aim held (OnAim), the shot with its flash (OnShoot), the recoil and
  // the working of the bolt, then ready again (OnReloadFinished): 1.2 s.
  const int raise = art.AddFrame(VehicleFrame("camel_rider", look, {.aim = 0.5f}));
  const int aim = art.AddFrame(VehicleFrame("camel_rider", look, {.aim = 1}));
  const int fire = art.AddFrame(VehicleFrame("camel_rider", look, {.aim = 1, .riderFlash = true}));
  const int recoil = art.AddFrame(VehicleFrame("camel_rider", look, {.aim = 0.8f}));
  ClipBuilder shoot(art, "Shoot", 10, true);
  shoot.Show(raise).Event("OnAim").Show(aim, 2).Event("OnShoot").Show(fire).Show(recoil, 2).Show(aim, 2).Show(raise, 3)
      .Event("OnReloadFinished").Show(aim);
  shoot.Done();
  const struct {
    const char* name;
    VehiclePose::Fall kind;
    float frameRate;
  } deaths[] = {{"Death", VehiclePose::Fall::Over, 9},
                {"DeathGas", VehiclePose::Fall::Sink, 5},
                {"DeathFire", VehiclePose::Fall::Sink, 6}};
  for (const auto& d : deaths) {
    ClipBuilder clip(art, d.name, d.frameRate, false);
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f})
      clip.Show(art.AddFrame(VehicleFrame("camel_rider", look, {.fallKind = d.kind, .fall = t})), 2);
    clip.Done();
  }
  AddMarks(art, "camel_rider", look, {.aim = 1}, {"muzzle"});
  AddIconAndPicture(art, "camel_rider", look);
  return art;
}

}  // namespace kw::art
