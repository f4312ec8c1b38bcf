/*
 * Enrols the volume with its engine's render system while it is enabled, so that its profile can
 * grade the frames.
 */
#include "platform/render/screen_grade_volume.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"

namespace kw {

void ScreenGradeVolume::OnEnable() { gameObject().engine().System<RenderSystem>().RegisterVolume(*this); }
void ScreenGradeVolume::OnDisable() { gameObject().engine().System<RenderSystem>().UnregisterVolume(*this); }

}  // namespace kw
