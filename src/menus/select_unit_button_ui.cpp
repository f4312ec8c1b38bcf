#include "menus/select_unit_button_ui.h"

#include <cctype>
#include <cstdlib>

#include "content/unit_data.h"
#include "core/game_manager.h"
#include "menus/menu_audio.h"
#include "menus/unit_menu_art.h"
#include "platform/core/object_templates.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

using namespace palette;
using namespace kit;

ObjectTemplate SelectUnitButtonUI::Template() {
  return [](GameObject& root) {
    root.SetLayer(ui::UILayer);
    auto& rect = root.AddComponent<ui::RectTransform>();
    rect.SetSizeDelta({Width, Height});
    ui::Image& face = root.AddComponent<ui::Image>();
    face.SetSprite(IconSprite(icons::Tile));
    face.SetType(ui::ImageType::Sliced);
    auto& tile = root.AddComponent<SelectUnitButtonUI>();
    tile._button = root.AddComponent<ui::Button>();
    tile._button->SetTargetGraphic(&face);
    ui::Image& icon = CreateIcon("Icon", root.transform(), Sprite{}, {132, 132});
    icon.rectTransform().Place({0.5f, 1}, {132, 132}, {0, -8}, Vector2{0.5f, 1});
    tile._unitIcon = icon;
    // Inside the card's face (it ends 4 units short of the tile's right edge for its shadow),
    // clear of its rim.
    const Vector2 nameSize{NameWidth, 68};
    ui::Text& name = CreateLabel("Name", root.transform(), "", 25, Ink, ui::TextAnchor::MiddleCenter, nameSize, true, true);
    name.rectTransform().Place({0.5f, 0}, nameSize, {-2, 6}, Vector2{0.5f, 0});
    name.SetWrap(true);
    tile._unitNameLabel = name;
    ui::Image& badge = CreateIcon("Upgrade", root.transform(), icons::Badge, {60, 60});
    badge.rectTransform().Place({1, 1}, {60, 60}, {12, 12}, Vector2{1, 1});
    tile._upgradeAvaliableIcon = badge.gameObject();
  };
}

SelectUnitButtonUI& SelectUnitButtonUI::Add(const ObjectTemplate& tileTemplate, UnitData& unit, Transform& parent,
                                            std::function<void()> onClick) {
  GameObject& go = Instantiate(tileTemplate, "Unit " + unit.Name(), {}, {}, &parent);
  auto& tile = *go.GetComponent<SelectUnitButtonUI>();
  tile.SetupUI(unit);
  AddClickSound(*tile.Button(), MenuSound::ArmyUnitClick);
  (void)tile.Button()->OnClick().AddListener(std::move(onClick));
  return tile;
}

void SelectUnitButtonUI::DestroyAll(std::vector<Ref<SelectUnitButtonUI>>& tiles) {
  for (auto& tile : tiles) {
    if (SelectUnitButtonUI* t = tile.Get()) RemoveListItem(*t, t->Button());
  }
  tiles.clear();
}

void SelectUnitButtonUI::SetupUI(UnitData& unitData) {
  _unitData = &unitData;
  ui::Image& icon = *_unitIcon;
  icon.SetSprite(UnitMenuIcon(unitData));
  if (unitData.Unlocked) {
    icon.SetMaterial(Material::Default());
    icon.SetColor(Color::white());
  } else {
    icon.SetMaterial(Material::Grayscale());
    icon.SetColor(_lockedColor);
  }
  // Vehicle pictures are wider than soldiers': they sit a unit to the left.
  if (!IsSoldierUnit(unitData)) icon.rectTransform().SetAnchoredPositionX(-1);
  ui::Text& label = *_unitNameLabel;
  label.SetWrap(false);
  auto widthOf = [&label](const std::string& text) {
    label.SetText(text);
    return label.PreferredSize().x;
  };
  const std::string shown = TileName(unitData.Name(), widthOf, label.rectTransform().Width());
  label.SetWrap(true);
  label.SetText(shown);
  UpdateUpgradeAvaliableUI();
  if (GameManager* game = GameManager::Instance)
    _onMoneyChanged = game->OnMoneyChanged.Subscribe([this] { UpdateUpgradeAvaliableUI(); });
}

namespace {

bool IsVowel(char c) {
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// A word wider than a line, as lines: "Flamethrower" -> "Flame-", "thrower". It breaks where a
// vowel meets a consonant, nearest the middle of what remains, else as late as still fits.
void BreakWord(const std::string& word, const std::function<float(const std::string&)>& widthOf, float width,
               std::vector<std::string>& lines) {
  std::string rest = word;
  while (rest.size() >= 6 && widthOf(rest) > width) {
    size_t best = 0, latest = 0;
    for (size_t i = 3; i + 3 <= rest.size(); ++i) {
      if (widthOf(rest.substr(0, i) + "-") > width) break;
      latest = i;
      const bool joint = IsVowel(rest[i - 1]) && !IsVowel(rest[i]) && std::isalpha(static_cast<unsigned char>(rest[i]));
      const auto off = [&](size_t k) { return std::abs(static_cast<int>(2 * k) - static_cast<int>(rest.size())); };
      if (joint && (best == 0 || off(i) < off(best))) best = i;
    }
    const size_t at = best != 0 ? best : latest;
    if (at == 0) break;  // not even three letters fit: let it run over
    lines.push_back(rest.substr(0, at) + "-");
    rest = rest.substr(at);
  }
  lines.push_back(rest);
}

}  // namespace

std::string SelectUnitButtonUI::TileName(const std::string& name, const std::function<float(const std::string&)>& widthOf,
                                         float width) {
  std::string out;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find(' ', start);
    if (end == std::string::npos) end = name.size();
    const std::string word = name.substr(start, end - start);
    // A word that does not fit breaks after its own hyphens first ("Machine-" "Gunner"), each
    // part joined to the next while they fit together, then inside a part still too wide.
    std::vector<std::string> lines;
    if (widthOf(word) <= width) {
      lines.push_back(word);
    } else {
      std::string line;
      size_t from = 0;
      while (from < word.size()) {
        size_t dash = word.find('-', from);
        const std::string part = word.substr(from, dash == std::string::npos ? std::string::npos : dash + 1 - from);
        from = dash == std::string::npos ? word.size() : dash + 1;
        if (!line.empty() && widthOf(line + part) <= width) {
          line += part;
          continue;
        }
        if (!line.empty()) BreakWord(line, widthOf, width, lines);
        line = part;
      }
      if (!line.empty()) BreakWord(line, widthOf, width, lines);
    }
    // Between words a space, for the label's own wrapping to place; inside a broken one, lines.
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!out.empty()) out += i == 0 ? ' ' : '\n';
      out += lines[i];
    }
    start = end + 1;
  }
  return out;
}

void SelectUnitButtonUI::UpdateUpgradeAvaliableUI() {
  if (GameObject* badge = _upgradeAvaliableIcon.Get()) badge->SetActive(_unitData && _unitData->CanAffordUpgrade());
}

bool SelectUnitButtonUI::ShowsUpgradeBadge() const {
  GameObject* badge = _upgradeAvaliableIcon.Get();
  return badge && badge->ActiveSelf();
}

void SelectUnitButtonUI::OnDisable() { _onMoneyChanged.Disconnect(); }

}  // namespace kw
