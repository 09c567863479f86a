/// The cover over a day's building offer, in the real game against its own server, from the player with the day's
/// offers, the first of them revealed: covered while hidden, with its pulse and badge; revealing on a tap, when the
/// reward is paid at once and refreshes leave the fade alone; gone for good after, on the client and the server.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/buildings/CBuildingsMenuItem.h"
#include "game/city/ui/buildings/CDailyBuildingOverlay.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/CanvasGroup.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/protocol/dto/City.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

class DailyBuildingOverlayInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = {1280, 720}});
        ASSERT_TRUE(Play("start buildings-shop\ntap Hud/Bottom/Buildings\ntap BuildingsMenu/Window/Tabs/Support\n"
                         "wait 0.5\n"));
        city = &Testing::Service<CPlayerDataCityManager>();
        const std::vector<CDailyBuilding>& offers = city->GetDailyBuildingOffers();
        ASSERT_GE(offers.size(), 2u) << "the preset makes the day's offers";
        ASSERT_TRUE(offers[0].Revealed);
        ASSERT_FALSE(offers[1].Revealed);
        revealed = offers[0].Guid;
        hidden = offers[1].Guid;
    }

    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), {1280, 720}); }

    /// The cover that the menu gave the offer of that guid.
    CDailyBuildingOverlay* Cover(const std::string& guid) const {
        for (CDailyBuildingOverlay* cover :
             Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CDailyBuildingOverlay>(
                 Platform::Search::IncludeInactive))
            if (cover->OfferGuid() == guid)
                return cover;
        return nullptr;
    }

    static const Platform::CanvasGroup& Group(const CDailyBuildingOverlay& cover) {
        return *cover.Owner().Get<Platform::CanvasGroup>();
    }

    static void ExpectCovered(const CDailyBuildingOverlay& cover) {
        EXPECT_TRUE(cover.IsAvailable());
        EXPECT_EQ(Group(cover).Alpha(), 1.f);
        EXPECT_TRUE(Group(cover).IsInteractable());
        EXPECT_TRUE(Group(cover).BlocksRaycasts());
        EXPECT_TRUE(cover.IsPulsing());
        EXPECT_TRUE(cover.HasMarker());
    }

    static void ExpectGone(const CDailyBuildingOverlay& cover) {
        EXPECT_FALSE(cover.IsAvailable());
        EXPECT_FALSE(cover.IsFading());
        EXPECT_EQ(Group(cover).Alpha(), 0.f);
        EXPECT_FALSE(Group(cover).IsInteractable());
        EXPECT_FALSE(Group(cover).BlocksRaycasts());
        EXPECT_FALSE(cover.IsPulsing());
        EXPECT_FALSE(cover.HasMarker());
    }

    ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
    CPlayerDataCityManager* city = nullptr;
    std::string revealed;
    std::string hidden;
};

TEST_F(DailyBuildingOverlayInTheGame, CoversOnlyAHiddenOfferThatExists) {
    CDailyBuildingOverlay* cover = Cover(hidden);
    ASSERT_NE(cover, nullptr);
    ExpectCovered(*cover);
    CDailyBuildingOverlay* open = Cover(revealed);
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->IsAvailable());
    EXPECT_EQ(Group(*open).Alpha(), 0.f);
    EXPECT_FALSE(open->HasMarker());

    // Off screen it still covers, but neither pulses nor asks; back on screen it does both again.
    cover->SetActive(false);
    EXPECT_TRUE(cover->IsAvailable());
    EXPECT_FALSE(cover->IsPulsing());
    EXPECT_FALSE(cover->HasMarker());
    cover->SetActive(true);
    ExpectCovered(*cover);

    // An offer that is gone is covered no more.
    cover->Init("no such offer");
    ExpectGone(*cover);
    cover->Init(hidden);
    ExpectCovered(*cover);
}

TEST_F(DailyBuildingOverlayInTheGame, ATapPaysTheRewardFadesAwayAndTheServerKeepsItRevealed) {
    CDailyBuildingOverlay* cover = Cover(hidden);
    ASSERT_NE(cover, nullptr);
    auto& progress = Testing::Service<CPlayerDataProgressManager>();
    auto& currencies = Testing::Service<CPlayerDataCurrencyManager>();
    const int cleared = progress.AllClearedSpecialOffers();
    const SCurrency reward =
        CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(cleared, progress.LastSeenLevel());
    ASSERT_GT(reward.Value, 0);
    const int before = currencies.GetCurrencyAmount(reward.Id, EPlayerDataType::Local);
    int fadeOuts = 0;
    cover->OnFadeOut().AddListener(Platform::Unowned([&fadeOuts] { ++fadeOuts; }));

    ASSERT_TRUE(Play("tap Offer/Cover\n"));
    // Revealing: the reward is the player's at once, and the cover lets taps through while it fades.
    EXPECT_EQ(fadeOuts, 1);
    EXPECT_TRUE(cover->IsFading());
    EXPECT_FALSE(cover->IsAvailable());
    EXPECT_TRUE(city->GetDailyBuilding(hidden)->Revealed);
    EXPECT_EQ(currencies.GetCurrencyAmount(reward.Id, EPlayerDataType::Local), before + reward.Value);
    EXPECT_EQ(progress.AllClearedSpecialOffers(), cleared + 1);
    EXPECT_FALSE(Group(*cover).IsInteractable());
    EXPECT_FALSE(Group(*cover).BlocksRaycasts());
    // Refreshes during the fade leave it be.
    const float alpha = Group(*cover).Alpha();
    cover->SetActive(true);
    cover->Init(hidden);
    EXPECT_TRUE(cover->IsFading());
    EXPECT_LE(Group(*cover).Alpha(), alpha);
    // A second tap while it fades pays nothing more.
    cover->OnButtonClick();
    EXPECT_EQ(currencies.GetCurrencyAmount(reward.Id, EPlayerDataType::Local), before + reward.Value);

    ASSERT_TRUE(Play("wait 0.5\n"));
    ExpectGone(*cover);
    EXPECT_EQ(fadeOuts, 1);
    ASSERT_TRUE(Play("expect /DailyBuildings/DailyBuildings/1/DealRevealed true\n"));
    ASSERT_TRUE(Play(fmt::format("expect /Progress/AllClearedSpecialOffers {}\n", cleared + 1)));
    EXPECT_EQ(currencies.GetCurrencyAmount(reward.Id, EPlayerDataType::Remote), before + reward.Value);
    // A reveal is final: a new layout of the same offer leaves it uncovered.
    cover->Init(hidden);
    ExpectGone(*cover);
}

}  // namespace
}  // namespace Brinmoor
