#include "world/terrain_style.h"

namespace kw {

const TerrainStyle& StyleOf(SandboxLevelData::TERRAIN terrain) {
  using H = Color;
  static const TerrainStyle styles[] = {
      // Mud: churned brown under a smoky sky, grey ridges and dead trunks.
      {H::Hex(0x4B3C2B), H::Hex(0x33281C), H::Hex(0x66543F), H::Hex(0x2E2419), H::Hex(0x868B90), H::Hex(0xC0B4A2),
       H::Hex(0x6E6F72), H::Hex(0x2B2723), H::Hex(0x75828A), H::Hex(0xB3A998)},
      // Grass: dark meadow green, blue sky, rolling hills and hedgerows, poppies.
      {H::Hex(0x4A6329), H::Hex(0x37491D), H::Hex(0x66843A), H::Hex(0x324419), H::Hex(0x6F9CC4), H::Hex(0xD3E2EA),
       H::Hex(0x7F9C8E), H::Hex(0x38512A), H::Hex(0xB5362B), H::Hex(0xB9CCD0)},
      // Snow: white field with blue shadows, pale mountains, dark pines.
      {H::Hex(0xE3E9EE), H::Hex(0xB5C4D2), H::Hex(0xFFFFFF), H::Hex(0xC9D5DF), H::Hex(0x8FA6BE), H::Hex(0xDDE5EC),
       H::Hex(0xA9BBCC), H::Hex(0x2D3F35), H::Hex(0x4E565E), H::Hex(0xE4EAF0)},
      // Sand: warm ochre desert, hot pale sky, dunes and rock.
      {H::Hex(0xCFA562), H::Hex(0xAD8444), H::Hex(0xE5C689), H::Hex(0xB88E4E), H::Hex(0x86AECF), H::Hex(0xF1DFB9),
       H::Hex(0xDDB97E), H::Hex(0xB98B4C), H::Hex(0x7E5F40), H::Hex(0xEEDCB6)},
      // Swamp: olive mire with black water, murky green sky, dead trees and reeds.
      {H::Hex(0x494D2D), H::Hex(0x30351F), H::Hex(0x646A3C), H::Hex(0x262B1A), H::Hex(0x8A9684), H::Hex(0xC6C9AE),
       H::Hex(0x56604F), H::Hex(0x2A2C20), H::Hex(0x243230), H::Hex(0xA9AE96)},
      // Beach: pale sand running down to the sea and its surf.
      {H::Hex(0xDCCB9A), H::Hex(0xBFAA78), H::Hex(0xEEE2BE), H::Hex(0xA8966C), H::Hex(0x86B4D4), H::Hex(0xE2EEF2),
       H::Hex(0x7F938C), H::Hex(0x4B7C90), H::Hex(0xF4F6F0), H::Hex(0xD6E4E8)},
  };
  return styles[static_cast<int>(terrain)];
}

}  // namespace kw
