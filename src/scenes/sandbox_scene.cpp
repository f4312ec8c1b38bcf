/*
 * Assembles the sandbox editor from a camera, weather, tilemaps, a manager with its interface and
 * two pop-ups, then joins them with callbacks. The pop-ups reach the manager through the functions
 * assigned here, and the editor's buttons open the pop-ups. The order follows the references: the
 * manager comes before its interface, and the interface before the pop-ups that hang under its
 * canvas.
 */
#include "scenes/sandbox_scene.h"

#include "content/content_catalog.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/sandbox_config_popup_layout.h"
#include "sandbox/sandbox_config_popup_ui.h"
#include "sandbox/sandbox_editor_layout.h"
#include "sandbox/sandbox_manager.h"
#include "sandbox/sandbox_play_settings_ui.h"
#include "sandbox/sandbox_save_popup_layout.h"
#include "sandbox/sandbox_save_popup_ui.h"
#include "scenes/persistent_managers.h"
#include "world/camera_controller.h"
#include "world/sandbox_tilemaps_db.h"
#include "world/terrain_layout.h"
#include "world/weather_system.h"

namespace kw {

void BuildSandboxScene(ContentCatalog& content) {
  EnsurePersistentManagers(content);
  GameObject& cameraObject = CreateObject("Main Camera");
  // Placed before the camera and its controller are added, so both find the starting position.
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
  // The tilemaps and the item categories are filled in before this call, so the manager is handed
  // the complete set.
  manager.SetParts(editor.parts);

  Transform& canvas = editor.parts.mainCanvas->transform();
  // The callbacks outlive this function and perhaps their targets, so they hold Refs and test
  // them: once the target is gone, a click does nothing.
  Ref<SandboxManager> editorRef(manager);
  SandboxConfigPopupUI& config = BuildSandboxConfigPopup(canvas);
  config.PlayLevel = [editorRef] {
    if (SandboxManager* m = editorRef.Get()) m->Play();
  };
  // The former terrain is unset before the next is set, so the two are not in place together: a
  // switch from 0 to 2 runs UnsetTerrain(0), then SetTerrain(2).
  config.PlaySettings()->SwitchTerrain = [editorRef](int former, int next) {
    if (SandboxManager* m = editorRef.Get()) {
      m->UnsetTerrain(former);
      m->SetTerrain(next);
    }
  };
  manager.SetConfigPopup(config);
  SandboxSaveGamePopupMenuUI& save = BuildSandboxSavePopup(canvas);
  save.PopulateEditorState = [editorRef] {
    if (SandboxManager* m = editorRef.Get()) m->PopulateSandboxLevelData();
  };

  Ref<SandboxConfigPopupUI> configRef(config);
  Ref<SandboxSaveGamePopupMenuUI> saveRef(save);
  (void)editor.setupButton->OnClick().AddListener([configRef] {
    if (SandboxConfigPopupUI* c = configRef.Get()) c->gameObject().SetActive(true);
  });
  (void)editor.saveButton->OnClick().AddListener([saveRef] {
    if (SandboxSaveGamePopupMenuUI* s = saveRef.Get()) s->gameObject().SetActive(true);
  });
  // Play from the editor goes through the pop-up's checks; a refusal shows the pop-up with the
  // window that needs a unit and its toast.
  (void)editor.playButton->OnClick().AddListener([configRef] {
    SandboxConfigPopupUI* c = configRef.Get();
    if (!c) return;
    // Shown first, because anything the checks put up inside an inactive pop-up would stay
    // invisible.
    c->gameObject().SetActive(true);
    c->OnClickPlay();
  });
}

}  // namespace kw
