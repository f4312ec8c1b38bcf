#pragma once
// "Showcase": one scene that shows the presentation layer at work: a tilemap strip, animated
// painted soldiers with mirrored copies, flash and grayscale materials, rain and a night grade.
namespace kw {

void RegisterShowcaseScene();

}  // namespace kw
