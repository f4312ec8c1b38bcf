#include "scenes/terms_prompt.h"

#include "core/game_manager.h"
#include "menus/main_menu_manager_ui.h"
#include "menus/menus_layout.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_factory.h"
#include "ui/palette.h"
#include "util/toast_ui.h"

namespace kw {

namespace {

// The title's painted battlefield behind the prompt, so a first start opens on the game's
// picture rather than on whatever screen is loading below. Made when the prompt first shows:
// a start with the terms accepted paints none of it.
class PromptBackdrop final : public Component {
 protected:
  void OnEnable() override {
    if (_built) return;
    _built = true;
    BuildTitleArt(transform());
    Transform& art = *transform().Find("TitleArt");
    art.SetAsFirstSibling();
    // The game's name above the panel, as the title screen shows it, over the dim.
    ui::Text& name = ui::CreateText("GameName", transform(), "KESTROWAN", 120, palette::Parchment, ui::TextAnchor::MiddleCenter,
                                    {1400, 150});
    name.SetBold(true);
    name.SetShadow(Color(0.05f, 0.03f, 0.02f, 0.8f), {5, -5});
    name.SetRaycastTarget(false);
    name.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {1400, 150}, {0, -10}, Vector2{0.5f, 1});
    name.transform().SetSiblingIndex(art.SiblingIndex() + 2);  // just above the dim
  }

 private:
  bool _built = false;
};

}  // namespace

GameObject& BuildTermsOfServicePrompt(GameManager& game) {
  GameObject& root = ui::CreateCanvas("TermsOfServicePopup", ui::RenderMode::ScreenSpace, 100);
  root.AddComponent<PersistAcrossScenes>();
  Transform& canvas = root.transform();

  // Takes every touch, so nothing below can be played until the terms are accepted; light
  // enough to leave the title's art behind it readable.
  ui::Image& dim = ui::CreateImage("Dim", canvas, {}, Color(0, 0, 0, 0.45f));
  dim.GetComponent<ui::RectTransform>()->Stretch();
  root.AddComponent<PromptBackdrop>();

  ui::Image& panel = ui::CreatePanel("Panel", canvas, palette::Parchment, {1120, 700});
  Transform& p = panel.transform();
  ui::Text& title = ui::CreateText("Title", p, "Before you go over the top", 54, palette::Ink,
                                   ui::TextAnchor::MiddleCenter, {960, 90});
  title.SetBold(true);
  title.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {960, 90}, {0, -50});
  ui::Text& body = ui::CreateText(
      "Body", p,
      "Kestrowan shows optional reward videos and counts level wins to learn how the campaigns "
      "play. Please read and accept our Terms of Service and Privacy Policy to continue.",
      34, palette::Ink, ui::TextAnchor::UpperCenter, {900, 200});
  body.SetWrap(true);
  body.GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {900, 200}, {0, -160});

  // Without a browser the buttons would do nothing visible: the toast names the address instead.
  Ref<ToastUI> linkToast = CreateToast("LinkToast", canvas, "", LinkToastSize, 30, 20);
  auto link = [&](const char* name, const char* label, const char* url, float x) {
    ui::Button& b = ui::CreateButton(name, p, label, {380, 84}, Color::Hex(0x4E5F6B));
    b.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {380, 84}, {x, 210});
    Ref<GameManager> gm = game;
    std::string address = url;
    b.OnClick().AddListener([gm, address, linkToast] {
      if (!gm || gm->OnClickOpenLink(address) || !linkToast) return;
      linkToast->SetMessage(LinkNotOpenedMessage(address));
      linkToast->StartToast();
    });
  };
  link("TermsLink", "Terms of Service", TermsOfServiceLink, -210);
  link("PrivacyLink", "Privacy Policy", PrivacyPolicyLink, 210);

  ui::Button& accept = ui::CreateButton("Accept", p, "Accept and continue", {800, 110}, palette::Olive);
  accept.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {800, 110}, {0, 70});
  Ref<GameManager> gm = game;
  accept.OnClick().AddListener([gm] {
    if (gm) gm->OnClickTermsOfServiceAccept();
  });

  root.SetActive(false);
  game.SetTermsOfServicePopup(root);
  return root;
}

}  // namespace kw
