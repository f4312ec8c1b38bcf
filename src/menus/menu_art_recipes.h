#pragma once
// The paint recipes behind menu_art.h, one family per file. Internal to the menus' art.
#include <string_view>
#include <vector>

#include "ui/art/paint_parts.h"

namespace kw::menu_paint {

using paint_parts::ArtRandom;
using paint_parts::Recipe;
using paint_parts::SoftBlot;
using paint_parts::Star;

std::vector<Recipe> TitleRecipes();  // title_art.cpp
// Flag, emblem and one medal per chapter (named "flag", "emblem", "medal/<n>", n from 1).
std::vector<Recipe> CampaignRecipes(std::string_view country, int chapterCount);  // country_art.cpp

}  // namespace kw::menu_paint
