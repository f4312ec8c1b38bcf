#pragma once
// A development scene for looking at the battlefield's world: a terrain with soldiers of both
// sides standing at every height of the field, under a weather, with the unit bar's place
// marked. "TerrainGallery" cycles through every terrain and weather (a few seconds each);
// "TerrainGallery:<Terrain>:<Weather>" (e.g. "TerrainGallery:Snow:Night") holds one.
namespace kw {

void RegisterTerrainGalleryScenes();

}  // namespace kw
