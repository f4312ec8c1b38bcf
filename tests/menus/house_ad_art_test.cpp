// The house advert's poster flies the country's own flag: the campaign card's picture of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "menus/house_ad_art.h"
#include "menus/menu_art_recipes.h"
#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw {
namespace {

int Distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(HouseAdArt, ThePosterFliesTheFlagOfTheCampaignCards) {
  for (const char* country : {"aldmark", "verenne", "carrow", "liria", "varosk", "ostvald"}) {
    SCOPED_TRACE(country);
    const auto recipes = menu_paint::CampaignRecipes(country, 1);
    ASSERT_EQ(recipes[0].name, "flag");
    Painter card(recipes[0].size.width, recipes[0].size.height);
    recipes[0].paint(card);
    const Image cardPixels = card.ToImage();

    const Sprite poster = HouseAdPoster(country);
    const SpriteSlot* slot = poster.Resolve();
    ASSERT_NE(slot, nullptr);
    const Image posterPixels = slot->page->Pixels().Crop(slot->rect);
    const float scale = static_cast<float>(posterPixels.Width()) / HouseAdPosterLayout::Width;

    // Points of the cloth clear of charges' edges and of the poster's folds: on the card the cloth
    // is 368 x 216 from (8, 8); on the poster 270 wide from (198, 170), lowered by its wave.
    const float us[] = {0.1f, 0.5f, 0.9f}, vs[] = {0.15f, 0.6f, 0.88f};
    int matching = 0;
    for (float u : us)
      for (float v : vs) {
        const Color32 onCard = cardPixels.Pixel(static_cast<int>(8 + u * 368), static_cast<int>(8 + v * 216));
        const float wave = std::sin(u * 2.4f * 3.14159265f - 0.6f) * 16 * u + u * 26;
        const float x = 198 + u * 270, y = 170 + wave + v * 270 * 216 / 368;
        const Color32 onPoster = posterPixels.Pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
        if (Distance(onCard, onPoster) <= 90) ++matching;
        else ADD_FAILURE() << "at " << u << "," << v << ": card " << int(onCard.r) << "," << int(onCard.g) << ","
                           << int(onCard.b) << " poster " << int(onPoster.r) << "," << int(onPoster.g) << ","
                           << int(onPoster.b);
      }
    EXPECT_EQ(matching, 9);
  }
}

}  // namespace
}  // namespace kw
