/*
 * Turns a kind's name into a finished template: looks up its row, adds the shared parts with the
 * country's clips, then lets the row's build function add the rest.
 */
#include "units/soldier_templates.h"

#include <map>
#include <string>

#include "units/art/soldier_art.h"
#include "units/soldier_template_parts.h"
#include "units/unit_kinds.h"

namespace kw {

namespace {

// Where a kind's muzzle, hand and nozzle are: worked out from its art once per kind.
const SoldierArtPoints& PointsOf(std::string_view kind) {
  // Map entries stay put as others are added, so the returned references, and the pointer kept in
  // SoldierParts, remain valid.
  static std::map<std::string, SoldierArtPoints, std::less<>> points;
  auto it = points.find(kind);
  if (it == points.end()) it = points.emplace(std::string(kind), SoldierPoints(kind)).first;
  return it->second;
}

}  // namespace

bool BuildSoldierTemplate(GameObject& root, UnitData& unit, std::string_view country, std::string_view kindName) {
  const SoldierKind* kind = FindSoldierKind(kindName);
  if (!kind) return false;
  const SoldierArtPoints& points = PointsOf(kind->name);
  SoldierParts parts = AddSoldierParts(root, SoldierClips(country, kind->name), points.muzzle);
  // These fields must be set before build, which hands them to the controller.
  parts.unit = &unit;
  parts.shootSound = kind->shootSound;
  parts.points = &points;
  kind->build(root, parts);
  return true;
}

}  // namespace kw
