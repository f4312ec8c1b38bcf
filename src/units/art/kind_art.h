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

  int AddFrame(FrameBuild build);
  // A frame of one soldier in a pose, with its soft shadow.
  int AddSoldier(const Look& look, const SoldierParts& parts, const Pose& pose);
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

// The four deaths every soldier has: shot ("Death", falls back), shot while retreating
// ("DeathRetreat", pitches forward), gassed ("DeathGas", chokes and sinks) and burnt ("DeathFire",
// flails and collapses). stand is the kind's ordinary pose, the start of each.
void AddDeathClips(KindArt& art, const Look& look, const SoldierParts& parts, const Pose& stand);

// The kinds, each describing its clips for one look.
KindArt RiflemanArt(const Look& look);

// The art of a kind by its content name ("rifleman", ...); false for an unknown kind.
bool BuildKindArt(std::string_view kind, const Look& look, KindArt& out);

}  // namespace kw::art
