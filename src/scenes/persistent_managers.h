#pragma once
// The managers that live for the whole run, on one object kept across scene loads, with the
// terms-of-service prompt. The start-up scene builds them; a scene started on its own (--scene,
// a screenshot) builds them when there are none yet and has the save file read, so it shows the
// player's own progress.
#include "content/content_catalog.h"

namespace kw {

class GameManager;

GameManager& BuildPersistentManagers(ContentCatalog& content);
// Nothing when the managers exist already.
void EnsurePersistentManagers(ContentCatalog& content);

}  // namespace kw
