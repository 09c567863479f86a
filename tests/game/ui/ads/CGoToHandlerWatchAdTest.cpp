/// The advert go-to's choice: the first place, by the fixed order, whose advert is left today and of use now, and the
/// request that leads there; on the real advert allowance of a local game, with the places' own checks answered here.
#include "game/ui/ads/CGoToHandlerWatchAd.h"

#include "game/core/model/CAccessibilityManagers.h"
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/game/CRecordingTooltip.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <functional>
#include <set>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Handler = CGoToHandlerWatchAd;

/// The places whose checks pass are those in `on`.
struct SPlaces final : IAdTargets {
    bool IsCityAvailable() const override { return true; }
    bool CityHallHasCoins() const override { return On(EAdType::CityHallClaim); }
    bool IsDailyDealForAdAvailable() const override { return On(EAdType::DailyDeal); }
    bool IsScrewBoxOnCooldown() const override { return !On(EAdType::CrateOpening); }
    bool AllDailySpinsExecuted() const override { return !On(EAdType::LuckyWheel); }
    bool HasTransportPassRewardToDouble() const override { return On(EAdType::TransportPassDoubleReward); }
    bool HasLiveEventPassRewardToDouble() const override { return On(EAdType::LiveEventPassDoubleReward); }
    int ContainersActive() const override { return On(EAdType::ContainerReward) ? 1 : 0; }
    bool LacksExpansionItem() const override { return On(EAdType::BuySpecialItemCityExpansions); }
    bool LacksBuildingUpgradeItem() const override { return On(EAdType::BuySpecialItemBuildingsUpgrade); }
    bool LacksVehicleRepairItem() const override { return On(EAdType::BuySpecialItemVehicleRepair); }
    bool LacksWarehouseItem() const override { return On(EAdType::BuySpecialItemWarehouseIncrease); }
    bool IsFreeDispatcherOffered() const override { return On(EAdType::DispatcherJacob); }
    bool CanSpeedupMaterialInAnyFactory() const override { return On(EAdType::FactorySpeedup); }

    bool On(EAdType place) const { return on.contains(place); }
    std::set<EAdType> on;
};

class GoToWatchAd : public ::Testing::StageTest {
protected:
    GoToWatchAd() {
        accessibility.Construct(client.managers.ads, places);
        accessibility.Initialize();
    }

    Testing::CLocalGame game{"level30"};
    Testing::CLocalManagers client{game};
    SPlaces places;
    CAdsAccessibilityManager accessibility;
};

TEST_F(GoToWatchAd, TheFirstPlaceOfTheOrderWinsOverAllThatComeAfterIt) {
    EXPECT_EQ(Handler::ChooseTarget(accessibility), EAdType::None);
    // Each place, with every later one of use too, is chosen; the earlier ones are not of use.
    for (size_t first = Handler::orderedTargets.size(); first-- > 0;) {
        places.on.insert(Handler::orderedTargets[first]);
        EXPECT_EQ(Handler::ChooseTarget(accessibility), Handler::orderedTargets[first])
            << EnumName(Handler::orderedTargets[first]);
    }
    // A place whose adverts are used up for today is passed over, whatever its check says.
    places.on = {EAdType::CityHallClaim, EAdType::DailyDeal};
    ASSERT_TRUE(client.managers.ads.AnyAdRemains(EAdType::CityHallClaim));
    for (int use = 0; use < 50 && client.managers.ads.AnyAdRemains(EAdType::CityHallClaim); ++use)
        client.managers.ads.MarkUsed(EAdType::CityHallClaim);
    EXPECT_EQ(Handler::ChooseTarget(accessibility), EAdType::DailyDeal);
}

TEST_F(GoToWatchAd, EachPlaceLeadsToItsOwnRequestAndOnlyTheCityHallAndThePassNeedTheCity) {
    using Shop = CGoToShop::ESpecialFlag;
    const auto shop = [](EShopMenuTab tab, Shop flag) {
        return [=](const IGoToData& r) {
            const auto* s = dynamic_cast<const CGoToShop*>(&r);
            return s && s->ShopMenuTab == tab && s->SpecialFlag == flag;
        };
    };
    const struct {
        EAdType place;
        std::function<bool(const IGoToData&)> leadsTo;
    } cases[] = {
        {EAdType::DispatcherJacob,
         [](const IGoToData& r) {
             const auto* s = dynamic_cast<const CGoToShop*>(&r);
             return s && s->ShopMenuTab == EShopMenuTab::Dispatchers && s->Dispatchers &&
                    *s->Dispatchers == std::vector{EDispatcher::Jacob};
         }},
        {EAdType::CityHallClaim,
         [](const IGoToData& r) {
             const auto* c = dynamic_cast<const CGoToCityHall*>(&r);
             return c && c->SpecialFlag == CGoToCityHall::ESpecialFlag::None;
         }},
        {EAdType::CrateOpening, shop(EShopMenuTab::Vehicles, Shop::ShowFreeScrewsBox)},
        {EAdType::DailyDeal, shop(EShopMenuTab::DailyDeals, Shop::ShowFreeDailyDeal)},
        {EAdType::BuySpecialItemCityExpansions,
         [](const IGoToData& r) {
             const auto* l = dynamic_cast<const CGoToBuyFreeLand*>(&r);
             return l && l->WatchAd;
         }},
        {EAdType::BuySpecialItemVehicleRepair,
         [](const IGoToData& r) {
             const auto* v = dynamic_cast<const CGoToVehicle*>(&r);
             return v && v->SpecialFlag == CGoToVehicle::ESpecialFlag::RepairAnyVehicle;
         }},
        {EAdType::BuySpecialItemWarehouseIncrease,
         [](const IGoToData& r) {
             const auto* w = dynamic_cast<const CGoToWarehouse*>(&r);
             return w && w->ShowUpgradeWarehouseMenu && w->PointAtAdButtons;
         }},
        {EAdType::BuySpecialItemBuildingsUpgrade,
         [](const IGoToData& r) {
             const auto* b = dynamic_cast<const CGoToBuilding*>(&r);
             return b && b->SpecialFlag == CGoToBuilding::EBuildingFlag::BuildingWithMissingMaterial;
         }},
        {EAdType::ContainerReward,
         [](const IGoToData& r) {
             const auto* w = dynamic_cast<const CGoToWasteObject*>(&r);
             return w && !w->FindWasteDump;
         }},
    };
    for (const auto& each : cases) {
        const std::shared_ptr<const IGoToData> request = Handler::RequestFor(each.place, &client.managers.factories);
        EXPECT_TRUE(request && each.leadsTo(*request)) << EnumName(each.place);
    }
    // The wheel and the two passes are menus of their own; a factory speed-up needs a factory that has one.
    for (const EAdType menu :
         {EAdType::LuckyWheel, EAdType::TransportPassDoubleReward, EAdType::LiveEventPassDoubleReward})
        EXPECT_EQ(Handler::RequestFor(menu, &client.managers.factories), nullptr) << EnumName(menu);
    EXPECT_EQ(Handler::RequestFor(EAdType::FactorySpeedup, nullptr), nullptr);

    EXPECT_THAT(Handler::needCityMode,
                testing::UnorderedElementsAre(EAdType::CityHallClaim, EAdType::TransportPassDoubleReward));
}

/// A place chosen for its advert that can no longer be reached (here a factory's speed-up, whose factory is gone by
/// the time its request is made) is refused as when no advert is to be had, with the tooltip that says so.
TEST_F(GoToWatchAd, APlaceThatHasGoneIsRefusedWithTheTooltip) {
    ::Testing::InlineAssets::Install();
    Testing::CRecordingTooltip& tooltip = Testing::CRecordingTooltip::Install();
    Platform::Container services;
    services.Bind<CAdsAccessibilityManager>(accessibility);
    CGoToController& controller = Make<CGoToController>();
    controller.Construct(Make<CGameModeManager>(), nullptr, Make<CMenuManagerGlobal>(), Make<CHintArrowController>(),
                         nullptr, &services);
    places.on = {EAdType::FactorySpeedup};
    ASSERT_EQ(Handler::ChooseTarget(accessibility), EAdType::FactorySpeedup);
    Handler handler(controller);
    std::vector<EGoToActionSpecialResult> results;
    handler.ProcessAction(std::make_shared<CGoToAnyAd>(),
                          Platform::Unowned([&](EGoToActionSpecialResult r) { results.push_back(r); }));
    EXPECT_EQ(results, std::vector{EGoToActionSpecialResult::SimpleTooltipShow});
    EXPECT_EQ(tooltip.Take(), Handler::notAvailableKey);

    // What is still there is reached: the wheel and the live event's pass are menus of the game's own.
    EXPECT_TRUE(Handler::Reachable(EAdType::LuckyWheel, false, false));
    EXPECT_FALSE(Handler::Reachable(EAdType::TransportPassDoubleReward, false, false));
    EXPECT_TRUE(Handler::Reachable(EAdType::TransportPassDoubleReward, false, true));
    EXPECT_TRUE(Handler::Reachable(EAdType::DailyDeal, true, false));
}

}  // namespace
}  // namespace Brinmoor
