/// The pass's carousel at the end of the running game's best-offer strip: the pages that a level 12 player's season
/// gives it, and a page's button, which does nothing while the page slides.
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/shop/ui/CTransportPassCarousel.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Testing::Service;

constexpr Platform::Int2 size{1280, 720};
constexpr std::string_view toTheCarousel = "start level12\nwait 2\ntap Currencies/Shop\nsee BestOffer/List\nwait 2\n"
                                           "drag MultiScrews \"Best offer\"\nwait 1\ndrag Monthly \"Best offer\"\n"
                                           "wait 1\nsee PassCarousel/Pages/LastFree/Show\n";

CShopMenuTransportPassCarousel& Card() {
    const std::vector<CShopMenuTransportPassCarousel*> found =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CShopMenuTransportPassCarousel>();
    EXPECT_EQ(found.size(), 1u);
    return *found.front();
}

std::string TextAt(std::string_view path) {
    return Card().Owner().Find(path)->Require<Platform::Text>().GetText();
}

bool PictureShown(std::string_view path) {
    const Platform::Image& image = Card().Owner().Find(path)->Require<Platform::Image>();
    return image.GetSprite() && image.GetColor().a > 0;
}

/// The season of a level 12 player ends its free track with an epic vehicle box and shows the legendary box on its
/// premium page, worth four times its price; each page shows only the box's picture.
TEST(PassCarouselInTheGame, ThePagesShowTheSeasonsBoxesWithTheirFigures) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string(toTheCarousel), size));
    EXPECT_TRUE(PictureShown("Pages/LastFree/Picture/Box"));
    EXPECT_FALSE(PictureShown("Pages/LastFree/Picture/Vehicle"));
    EXPECT_EQ(TextAt("Pages/LastFree/Stats/Rarity/Text"), "EPIC");
    EXPECT_TRUE(PictureShown("Pages/Premium/Picture/Box"));
    EXPECT_FALSE(PictureShown("Pages/Premium/Picture/Vehicle"));
    EXPECT_EQ(TextAt("Pages/Premium/Sticker/Count"), "400%");
}

/// A tap on a page's button while the pages slide opens nothing; once they rest, the same tap opens the premium
/// purchase in place of the shop.
TEST(PassCarouselInTheGame, APagesButtonDoesNothingWhileThePagesSlide) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string(toTheCarousel), size));
    CUiCarousel& carousel = Card().Carousel();
    Platform::Button& buy = Card().Owner().Find("Pages/Premium/Buy")->Require<Platform::Button>();
    CMenuManagerGlobal& global = Service<CMenuManagerGlobal>();
    carousel.CycleRight();
    ASSERT_TRUE(carousel.IsAnimating());
    buy.Clicked.Raise();
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 1\n", size));
    EXPECT_TRUE(global.IsMenuActive(int(EGlobalMenuId::Shop)));
    ASSERT_EQ(carousel.ActiveIndex(), CShopMenuTransportPassCarousel::PremiumPage);
    ASSERT_FALSE(carousel.IsAnimating());

    buy.Clicked.Raise();
    ASSERT_TRUE(Testing::PlayIn(driver, "see BuyTransportPassMenu/Window\ngone ShopMenu/Window\n", size));
}

}  // namespace
}  // namespace Brinmoor
