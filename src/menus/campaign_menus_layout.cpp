// The campaign cards and a campaign's level menu.
#include "menus/army_menu_ui.h"
#include "menus/campaign_selection_menu_ui.h"
#include "menus/level_selection_menu_ui.h"
#include "menus/main_menu_manager_ui.h"
#include "menus/menu_art.h"
#include "menus/menu_audio.h"
#include "menus/menus_layout.h"
#include "menus/select_campaign_button_ui.h"
#include "menus/select_chapter_button_ui.h"
#include "menus/select_level_button_ui.h"
#include "platform/ui/layout_group.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

using namespace palette;
using namespace kit;

namespace {

// Builds the screen from the outside in and gives the component its parts last: SetView receives
// the card template, the row that will hold the cards and the scroll around it. The component is
// returned because BuildCampaignMenus needs its game object as the way back from the levels.
CampaignSelectionMenuUI& BuildCampaignSelection(Transform& canvas, GameObject& back) {
  GameObject& menu = CreateMenu("CampaignSelectionMenu", canvas);
  auto& campaigns = menu.AddComponent<CampaignSelectionMenuUI>();
  campaigns.SetBackMenu(back);
  BindBack(CreateHeader(menu.transform(), "Choose a campaign").back, campaigns);
  ui::ScrollView view = ui::CreateScrollView("Cards", menu.transform(), {1800, 800}, true, false, Color::clear());
  // The first pair insets the left and bottom, the second the right and top; the 170 at the top
  // keeps the cards clear of the header.
  RectOf(view.scroll).Stretch({40, 60}, {40, 170});
  // Both anchors lie on the left edge, so the size delta's x is the row's real width, while its y
  // of 0 means the parent's full height. With the pivot on the left as well, a change of width
  // moves the right end alone. The 1800 is a starting value: the menu's OnEnable works out the
  // width from its cards.
  view.content.SetAnchors({0, 0}, {0, 1});
  view.content.SetPivot({0, 1});
  view.content.SetSizeDelta({1800, 0});
  view.content.SetAnchoredPosition({0, 0});
  auto& row = view.content.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  row.SetPadding({24, 24, 20, 20});
  row.SetSpacing(32);
  row.SetChildAlignment(ui::TextAnchor::MiddleCenter);
  campaigns.SetView(SelectCampaignButtonUI::Template(), row, view.scroll);
  return campaigns;
}

// The level selection's two panes side by side, as a group in the middle of the screen.
constexpr float PaneGap = 40, LevelsPaneWidth = 720, PlayPaneWidth = 580, PaneHeight = 700;
// Half the group's width, to the left of the middle: -(720 + 40 + 580) / 2 = -670. The play pane
// then starts at -670 + 720 + 40 = 90 and ends at 670, so the pair stays centred when a width
// changes.
constexpr float LevelsPaneLeft = -(LevelsPaneWidth + PaneGap + PlayPaneWidth) / 2;
// The strip at the foot of the levels' board that holds the way to the army.
constexpr float ArmyRowHeight = 170;

// The chapter's medal, name and date, its chapter tabs, and the grid of its levels above the way
// to the army.
void BuildLevelsPane(Transform& t, LevelSelectionMenuUI::View& v) {
  const float leftW = LevelsPaneWidth, paneH = PaneHeight;
  ui::RectTransform& pane = ui::CreateRect("Levels", t, {leftW, paneH});
  const float left = LevelsPaneLeft;
  // Anchored to the bottom middle of the screen but pivoted on its own lower left corner, so the
  // position is that corner: 670 left of the middle and 90 up. The play pane uses the same 90,
  // which keeps the two level.
  pane.Place({0.5f, 0}, {leftW, paneH}, {left, 90}, Vector2{0, 0});
  ui::Image& medal = CreateIcon("ChapterMedal", pane.transform(), Sprite{}, {112, 140});
  medal.rectTransform().Place({0, 1}, {112, 140}, {10, 0}, Vector2{0, 1});
  v.campaignIcon = medal;
  ui::Text& chapter = CreateLabel("Chapter", pane.transform(), "", 44, Parchment, ui::TextAnchor::MiddleLeft,
                                  {590, 70}, true, true);
  chapter.rectTransform().Place({0, 1}, {590, 70}, {140, -6}, Vector2{0, 1});
  chapter.SetShadow(Color(0, 0, 0, 0.6f), {2, -2});
  v.chapterNameLabel = chapter;
  ui::Text& date = CreateLabel("Date", pane.transform(), "", 36, Color::Hex(0xCDBE9C), ui::TextAnchor::MiddleLeft,
                               {590, 50}, false, true);
  date.rectTransform().Place({0, 1}, {590, 50}, {140, -78}, Vector2{0, 1});
  v.chapterDateLabel = date;

  ui::RectTransform& tabs = ui::CreateRect("Chapters", pane.transform(), {leftW, 106});
  // The tabs end 166 + 106 = 272 below the pane's top, and the board is 272 shorter than the pane,
  // so the row stands right on the board's upper edge. Change one of these numbers and the others
  // must follow.
  tabs.Place({0, 1}, {leftW, 106}, {0, -166}, Vector2{0, 1});
  auto& tabRow = tabs.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  tabRow.SetSpacing(14);
  tabRow.SetPadding({20, 20, 0, 0});
  tabRow.SetChildAlignment(ui::TextAnchor::LowerLeft);
  v.chapterTemplate = SelectChapterButtonUI::Template();
  v.chaptersLayout = tabs;

  ui::Image& board = ui::CreatePanel("Board", pane.transform(), DarkPanel, {leftW, paneH - 272});
  board.rectTransform().Place({0, 0}, {leftW, paneH - 272}, {0, 0}, Vector2{0, 0});
  // The chapter's levels fill the top of the board, the way to the army its foot.
  ui::RectTransform& grid = ui::CreateRect("Grid", board.transform(), {leftW, paneH - 272 - ArmyRowHeight});
  // Keeps the foot of the board free for the army button: of the board's 428, the grid gets 258.
  grid.Stretch({0, ArmyRowHeight}, {0, 0});
  auto& cells = grid.gameObject().AddComponent<ui::GridLayoutGroup>();
  // Four columns need 4 * Size + 3 * 24 of spacing + 48 of side padding. In a pane 720 wide that
  // leaves 600 for the cells, so a Size above 150 would no longer fit.
  cells.SetCellSize({SelectLevelButtonUI::Size, SelectLevelButtonUI::Size});
  cells.SetSpacing({24, 32});
  cells.SetPadding({24, 24, 40, 24});
  cells.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 4);
  cells.SetChildAlignment(ui::TextAnchor::UpperCenter);

  // The army, under the levels: upgrades before the next battle.
  ui::Button& army = CreateMenuButton("Army", board.transform(), "Army", {300, 100}, Olive, 44);
  // Fills 40 to 140 of the 170 high strip, which leaves 30 between the button and the grid.
  army.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {300, 100}, {0, 40}, Vector2{0.5f, 0});
  AddClickSound(army, MenuSound::ArmyClick);
  (void)army.OnClick().AddListener([] {
    // The army menu is looked up at the click and not captured here, so it need not exist while
    // this menu is being built. Without it the click does nothing but sound.
    if (MainMenuManagerUI::Instance && MainMenuManagerUI::Instance->ArmyMenuUI())
      MainMenuManagerUI::Instance->ArmyMenuUI()->OnClickOpenMenuFromLevelSelection();
  });
  ui::Image& badge = CreateIcon("Upgrade", army.transform(), icons::Badge, {60, 60});
  // Anchor and pivot are both the top right corner, so the offset pushes the badge 16 out over the
  // button's corner.
  badge.rectTransform().Place({1, 1}, {60, 60}, {16, 16}, Vector2{1, 1});
  v.upgradeAvaliableIcon = badge.gameObject();
  v.levelTemplate = SelectLevelButtonUI::Template();
  v.levelsGrid = grid;
}

// The chosen level: its title, the mode and its reward, and Play.
void BuildPlayPane(Transform& t, LevelSelectionMenuUI& levels, LevelSelectionMenuUI::View& v) {
  const float leftW = LevelsPaneWidth, rightW = PlayPaneWidth, paneH = PaneHeight, gap = PaneGap;
  const float left = LevelsPaneLeft;
  ui::Image& play = ui::CreatePanel("Play", t, Parchment, {rightW, paneH});
  play.rectTransform().Place({0.5f, 0}, {rightW, paneH}, {left + leftW + gap, 90}, Vector2{0, 0});
  Transform& p = play.transform();
  v.playContainer = play.gameObject();
  ui::Text& number = CreateLabel("Number", p, "", 38, InkSoft, ui::TextAnchor::MiddleLeft, {rightW - 80, 56}, true, true);
  // Down the 700 high pane, the title labels and the detail take 30 to 290 from the top and the
  // mode buttons 300 to 410. The reward and Play are placed from the bottom instead, at 184 to 274
  // and 40 to 170. A taller label here has to push the ones below it along.
  number.rectTransform().Place({0, 1}, {rightW - 80, 56}, {40, -30}, Vector2{0, 1});
  v.levelNumberLabel = number;
  ui::Text& name = CreateLabel("Name", p, "", 52, Ink, ui::TextAnchor::UpperLeft, {rightW - 80, 130}, true, true);
  name.rectTransform().Place({0, 1}, {rightW - 80, 130}, {40, -84}, Vector2{0, 1});
  name.SetWrap(true);
  v.levelNameLabel = name;
  ui::Text& detail = CreateLabel("Detail", p, "", 30, InkSoft, ui::TextAnchor::UpperLeft, {rightW - 80, 80}, false, true);
  detail.rectTransform().Place({0, 1}, {rightW - 80, 80}, {40, -210}, Vector2{0, 1});
  detail.SetWrap(true);
  v.levelDetailLabel = detail;

  // Two buttons with margins of 40 at the sides and 20 between them: (580 - 100) / 2 = 240. Hard
  // therefore starts at 60 + 240 = 300 and ends at 540, 40 short of the edge.
  const float modeW = (rightW - 100) / 2;
  // The button's own caption stays empty; the text is a separate label, so that the view can hold
  // a reference to it beside the button.
  ui::Button& normal = CreateMenuButton("Normal", p, "", {modeW, 110}, ParchmentDeep);
  normal.GetComponent<ui::RectTransform>()->Place({0, 1}, {modeW, 110}, {40, -300}, Vector2{0, 1});
  ui::Text& normalLabel = CreateLabel("Label", normal.transform(), "Normal", 42, Ink, ui::TextAnchor::MiddleCenter,
                                      {modeW, 110}, true, true);
  normalLabel.rectTransform().Stretch();
  BindClick(normal, levels, &LevelSelectionMenuUI::OnClickToggleOnNormalMode);
  v.normalModeButton = normal;
  v.normalModeLabel = normalLabel;
  ui::Button& hard = CreateMenuButton("Hard", p, "", {modeW, 110}, ParchmentDeep);
  hard.GetComponent<ui::RectTransform>()->Place({0, 1}, {modeW, 110}, {60 + modeW, -300}, Vector2{0, 1});
  ui::Text& hardLabel = CreateLabel("Label", hard.transform(), "Hard", 42, Ink, ui::TextAnchor::MiddleCenter,
                                    {modeW, 110}, true, true);
  // Gives up 70 on the left, so the centred word moves over to make room for the icon.
  hardLabel.rectTransform().Stretch({70, 0}, {0, 0});
  ui::Image& hardIcon = CreateIcon("HardIcon", hard.transform(), icons::HardMode, {62, 62});
  // The hard mode icon and the lock share one place, and the view gets both objects; with both
  // visible, the lock would cover the icon.
  hardIcon.rectTransform().Place({0, 0.5f}, {62, 62}, {22, 0}, Vector2{0, 0.5f});
  ui::Image& hardLock = CreateIcon("HardLock", hard.transform(), icons::Lock, {62, 62});
  hardLock.rectTransform().Place({0, 0.5f}, {62, 62}, {22, 0}, Vector2{0, 0.5f});
  BindClick(hard, levels, &LevelSelectionMenuUI::OnClickToggleOnHardMode);
  v.hardModeButton = hard;
  v.hardModeLabel = hardLabel;
  v.hardModeIcon = hardIcon.gameObject();
  v.hardModeLockedIcon = hardLock.gameObject();

  ui::Text& rewardCaption = CreateLabel("RewardCaption", p, "Reward", 40, InkSoft, ui::TextAnchor::MiddleLeft,
                                        {220, 90}, false, true);
  rewardCaption.rectTransform().Place({0, 0}, {220, 90}, {40, 184}, Vector2{0, 0});
  CreateIcon("Medal", p, icons::Coin, {86, 86}).rectTransform().Place({0, 0}, {86, 86}, {250, 186}, Vector2{0, 0});
  ui::Text& reward = CreateLabel("Reward", p, "", 62, Ink, ui::TextAnchor::MiddleLeft, {180, 90}, true, true);
  reward.rectTransform().Place({0, 0}, {180, 90}, {350, 184}, Vector2{0, 0});
  v.rewardAmountLabel = reward;
  ui::Button& go = CreateMenuButton("PlayLevel", p, "Play", {rightW - 80, 130}, Green, 64);
  go.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {rightW - 80, 130}, {0, 40}, Vector2{0.5f, 0});
  BindClick(go, levels, &LevelSelectionMenuUI::OnClickPlay);
}

// The header and the two panes each fill in part of the view before SetView gets it. The play pane
// also takes the component itself, because its buttons call the component's methods.
LevelSelectionMenuUI& BuildLevelSelection(Transform& canvas, GameObject& back) {
  GameObject& menu = CreateMenu("LevelSelectionMenu", canvas);
  Transform& t = menu.transform();
  auto& levels = menu.AddComponent<LevelSelectionMenuUI>();
  levels.SetBackMenu(back);
  LevelSelectionMenuUI::View v;
  auto header = CreateHeader(t, "");
  BindBack(header.back, levels);
  v.campaignNameLabel = header.title;
  BuildLevelsPane(t, v);
  BuildPlayPane(t, levels, v);
  // The view is moved from here, so anything added to it has to come before this line.
  levels.SetView(std::move(v));
  return levels;
}

}  // namespace

// The campaigns come first because the level menu needs their game object as its back target.
// Going back thus leads from the levels to the campaigns, and from there to the menu passed in.
CampaignMenus BuildCampaignMenus(Transform& canvas, GameObject& back) {
  CampaignSelectionMenuUI& campaigns = BuildCampaignSelection(canvas, back);
  LevelSelectionMenuUI& levels = BuildLevelSelection(canvas, campaigns.gameObject());
  return {campaigns, levels};
}

}  // namespace kw
