#pragma once
// A soldier kind's art before it is painted: the distinct frames (each a figure to build) and the
// clips that show them, with their events. Kinds describe their clips here; soldier_art.cpp turns
// the description into an atlas of recipes and an AnimatorController on first use.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/render/image.h"
#include "units/art/figure.h"
#include "units/art/soldier_body.h"

namespace kw::art {

using FrameBuild = std::function<void(Figure&)>;

struct ClipDef {
  std::string name;  // also the state's name: the game looks clips up by the state's name
  float frameRate = 10;
  bool loop = true;
  std::vector<int> frames;  // indices into KindArt::frames
  std::vector<AnimationEvent> events;
};

struct KindArt {
  PixelSize canvas{128, 72};  // logical pixels, 64 to a world unit; the feet at the bottom centre
  std::vector<FrameBuild> frames;
  std::vector<ClipDef> clips;  // in state order: the first is where an animator starts
  std::map<std::string, Vector2> points;  // figure pixels from the feet: "muzzle", "grenade", ...
  // The kind in its telling pose for the unit bar, and larger with a face for the army menus.
  FrameBuild icon, picture;

  int AddFrame(FrameBuild build);
  // The build of one soldier in a pose with his soft shadow, and something more when given:
  // before draws behind him (gets the figure to draw into), after on top (gets the soldier
  // built, for his marks).
  static FrameBuild Soldier(const Look& look, const SoldierParts& parts, const Pose& pose,
                            std::function<void(Figure&)> before = {},
                            std::function<void(Figure&, const Figure&)> after = {});
  // A frame of that build.
  int AddSoldier(const Look& look, const SoldierParts& parts, const Pose& pose,
                 std::function<void(Figure&)> before = {}, std::function<void(Figure&, const Figure&)> after = {});
  const ClipDef* Find(std::string_view name) const;
  // Where a mark of a frame lies, building the frame without painting it.
  Vector2 MarkOf(int frame, const std::string& mark) const;
};

// Lays out one clip frame by frame: Show adds frames, Event puts an event at the start of the
// next frame shown. The clip joins the kind when Done is called.
class ClipBuilder {
 public:
  ClipBuilder(KindArt& art, std::string name, float frameRate, bool loop);
  ClipBuilder& Show(int frame, int count = 1);
  ClipBuilder& Event(std::string function);
  void Done();

 private:
  KindArt& _art;
  ClipDef _clip;
};

// The soft shadow under a figure, as wide as its feet's footprint.
void AddShadow(Figure& f, const Figure& body);

// One man of a kind's frame: where he stands (feet space) and his ordinary pose.
struct CrewMember {
  Vector2 offset;
  Pose stand;
  SoldierParts parts;
};

// The four deaths every soldier has: shot ("Death", falls back), shot while retreating
// ("DeathRetreat", pitches forward), gassed ("DeathGas", chokes and sinks) and burnt ("DeathFire",
// flails and collapses). Each man starts from his stand pose; prop, when given, is drawn behind
// them in every frame (the machine gun left on its tripod, the field gun).
void AddDeathClips(KindArt& art, const Look& look, const std::vector<CrewMember>& crew, const FrameBuild& prop = {});
void AddDeathClips(KindArt& art, const Look& look, const SoldierParts& parts, const Pose& stand);

// The kinds, each describing its clips for one look (their rows in unit_kinds.h name them).
KindArt RiflemanArt(const Look& look);
KindArt AssaultArt(const Look& look);
KindArt MachinegunnerArt(const Look& look);
KindArt SentryArt(const Look& look);
KindArt FlamethrowerArt(const Look& look);
KindArt FieldGunCrewArt(const Look& look);
KindArt TankArt(const Look& look);
KindArt AssaultVehicleArt(const Look& look);
KindArt CamelRiderArt(const Look& look);

// The art of a kind by its row's name ("rifleman", "tank", ...); false for a name no row holds.
bool BuildKindArt(std::string_view kind, const Look& look, KindArt& out);

}  // namespace kw::art
