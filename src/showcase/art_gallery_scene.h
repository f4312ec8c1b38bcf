#pragma once
// Development scenes for looking at the battle's painted art, with --scene NAME --screenshot:
//   "ArtGallery"                       every kind (columns) of every country (rows), firing
//   "ArtGallery.<kind>"                every country (rows) of one kind in each of its states
//   "ArtFrames.<kind>.<country>"       every frame of every clip of one soldier, standing still
//   "ArtZoom.<kind>.<country>.<state>" the frames of one clip, large
//   "ArtEffects"                       the shot, explosive and obstacle art
namespace kw {

void RegisterArtGalleryScenes();

}  // namespace kw
