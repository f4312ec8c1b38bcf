#include "scenes/sandbox_scene.h"

#include "content/content_catalog.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "sandbox/sandbox_editor_layout.h"
#include "sandbox/sandbox_manager.h"
#include "scenes/persistent_managers.h"
#include "world/camera_controller.h"
#include "world/sandbox_tilemaps_db.h"
#include "world/terrain_layout.h"
#include "world/weather_system.h"

namespace kw {

void BuildSandboxScene(ContentCatalog& content) {
  EnsurePersistentManagers(content);
  GameObject& cameraObject = CreateObject("Main Camera");
  cameraObject.transform().SetPosition({0, terrain::CameraY, -10});
  cameraObject.AddComponent<Camera>();
  cameraObject.AddComponent<CameraController>();
  BuildWeatherSystem();
  SandboxTilemapsDB& tilemaps = BuildSandboxTilemapsDB();

  auto& manager = CreateObject("SandboxManager").AddComponent<SandboxManager>();
  SandboxEditorUI editor = BuildSandboxEditorUI(manager);
  editor.parts.tilemapsDB = &tilemaps;
  // The whole catalogue, in its order: the ground works first, then the guns and the train.
  editor.parts.itemCategories.push_back({"All", content.SandboxItemsDB()});
  manager.SetParts(editor.parts);
}

}  // namespace kw
