/*
 * Runs the managers of the city and of its plots of land against a fake server and hand-made
 * stocks. A test builds its city from DTOs, acts through the manager, and then looks at the local
 * data, the events raised and the requests that arrived. Changes show locally at once, while
 * requests arrive on the server's thread, so a test waits before it reads them. Prices and limits
 * are mostly taken from the static configuration and not written out.
 */
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/rules/CLandForSaleRules.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace Brinmoor {
namespace {

using namespace ServerData;

// Numbers are read two at a time, so a number left over at the end is dropped: "1;2;3" gives the
// one cell (1, 2).
TEST(CityRoadText, ReadsPairsAndLeavesOutWhatIsNoPair) {
    struct Case {
        std::string_view text;
        std::vector<SInt2> cells;
    };
    const Case cases[] = {
        {"3;-4;5;10", {{3, -4}, {5, 10}}},
        {"", {}},
        {"1;2;3", {{1, 2}}},
        {"0;0", {{0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPlayerDataCity::ConvertStringToRoads(c.text), c.cells) << c.text;
}

TEST(CityRoadText, ACellThatDoesNotParseIsLoggedAndSkipped) {
    const ::Testing::LogCapture log;
    // One bad number costs its whole pair, and reading goes on at the next one, so 5 and 6 still
    // belong together. The pairs 1;x, +7;8 and 9;1.5 fail, which makes three errors: a leading
    // plus sign and a fraction are no integers here.
    EXPECT_EQ(CPlayerDataCity::ConvertStringToRoads("1;x;5;6;+7;8;9;1.5"), (std::vector<SInt2>{{5, 6}}));
    EXPECT_EQ(log.Errors().size(), 3u);
}

struct CFakeWeekend final : IWeekendBonuses {
    // A bonus missing from the map is reported as not running, which is different from one that
    // runs with a strength of zero.
    std::optional<float> ActiveBonus(EWeekendEventBonus bonus) const override {
        const auto found = bonuses.find(bonus);
        return found == bonuses.end() ? std::nullopt : std::optional<float>(found->second);
    }
    std::map<EWeekendEventBonus, float> bonuses;
};

class CityManager : public Testing::PlayerDataTest {
protected:
    CityManager() {
        // The clock is set before a city exists, because completion times in the tests are given
        // relative to it.
        hits.ServerTime().OnTimestampReceived(1'800'000'000'000);
        // The server's thread may still answer while the fixture goes, so the record outlives it.
        answer = [record = requests](const CAnyHit& request) {
            // The answer runs on the server's thread while the test may be reading the list
            // through Sent.
            const std::lock_guard lock(record->mutex);
            record->ids.push_back(request.Id());
            return MakeHit(CHitResponseBase());
        };
    }

    /// The city of `buildings`, wrapped and counted.
    CPlayerDataCityManager& City(std::vector<CPlayerDataBuildingDto> buildings, IMaterialsStock* materials = nullptr) {
        // The data is built from the inside out: the DTO, the player data made from it, then the
        // manager that works on that data. The DTO is a member and gets overwritten by the next
        // call.
        dto.CityHall = std::make_shared<CCityHallDto>();
        dto.Buildings = std::move(buildings);
        cityData = std::make_unique<CPlayerDataCity>(dto, nullptr);
        // Replaces the manager of an earlier call, so a reference that City returned before must
        // not be used after calling it again.
        city = std::make_unique<CPlayerDataCityManager>(*cityData);
        city->Construct({.hits = hits,
                         .modifiedData = modifiedData,
                         .currencies = currencies,
                         .progress = progress,
                         .customFlags = customFlags,
                         .timer = screens,
                         .materials = materials,
                         .weekend = &weekend,
                         .challenges = &peers,
                         .storyProgression = &peers});
        // Comes last, since the manager needs its collaborators from Construct before it looks at
        // the buildings.
        city->Initialize();
        return *city;
    }

    // A level 1 building joined to the highway. The uid also sets its place, so buildings with
    // different uids never share a position. The completion time is a moment on the server's
    // clock, and -1 stands for no upgrade.
    static CPlayerDataBuildingDto Placed(ECityBuildingId kind, int uid, int64_t completion = -1) {
        return {.Position2D = {uid * 10, 0},
                .CityBuildingId = kind,
                .BuildingId = uid,
                .Level = 1,
                .UpgradeCompleteTime = completion,
                .IsConnectedToHighway = true};
    }

    int64_t Now() { return hits.ServerTime().EpochTime; }

    CPlayerDataCityDto dto;
    std::unique_ptr<CPlayerDataCity> cityData;
    std::unique_ptr<CPlayerDataCityManager> city;
    CFakeWeekend weekend;
    /// The requests that reached the server, in order.
    std::vector<EHit> Sent() const {
        // Returns a copy made under the lock, so the caller can compare it while more requests
        // come in.
        const std::lock_guard lock(requests->mutex);
        return requests->ids;
    }

    struct SRequests {
        std::mutex mutex;
        std::vector<EHit> ids;
    };
    std::shared_ptr<SRequests> requests = std::make_shared<SRequests>();
};

// The four buildings cover an upgrade still running, one finished before the start, one that
// finishes at this very moment and one without any upgrade.
TEST_F(CityManager, AnUpgradeCountsDownFromWhereARestartFindsIt) {
    const int64_t now = Now();
    CPlayerDataCityManager& manager =
        City({Placed(ECityBuildingId::ClassicApartments, 1, now + 30),
              Placed(ECityBuildingId::ClassicApartments, 2, now - 30),
              Placed(ECityBuildingId::ClassicApartments, 3, now), Placed(ECityBuildingId::ClassicApartments, 4)});
    CPlayerDataBuildingDecorator& ahead = *manager.GetBuilding(1);
    EXPECT_TRUE(ahead.IsUpgradeRunning());
    EXPECT_FALSE(ahead.IsReadyForLevelUp());
    // Only the upgrade that is still ahead gets a timer. The finished ones are ready at once and
    // need none.
    ASSERT_EQ(screens.timers.size(), 1u);
    screens.Advance(30);
    EXPECT_TRUE(ahead.IsReadyForLevelUp());
    // The building is at level 1, and finishing makes the next level claimable without raising it
    // yet.
    EXPECT_EQ(ahead.LevelToClaim, 2);

    EXPECT_TRUE(manager.GetBuilding(2)->IsReadyForLevelUp());
    EXPECT_FALSE(manager.GetBuilding(2)->IsUpgradeRunning());
    // Without an upgrade the seconds left are a large negative number, not zero, so a negative
    // value alone does not mean that an upgrade has finished. The count below leaves this building
    // out.
    EXPECT_EQ(manager.GetBuilding(4)->BuildingUpgradeSecondsLeft(), -Now());
    // Finished but unclaimed upgrades still hold their builders.
    EXPECT_EQ(manager.GetCurrentlyUpgradingBuildingsCount(), 3);
    EXPECT_TRUE(manager.IsMaxBuilderLimitReached());
}

/// A warehouse that sells for hard currency as the real one does: only what the wallet covers.
struct CPricedStock final : IMaterialsStock {
    explicit CPricedStock(CPlayerDataCurrencyManager& wallet) : wallet(wallet) {}
    int GetMaterialAmount(EMaterialId material) const override {
        return held.contains(material) ? held.at(material) : 0;
    }
    void AddMaterial(EMaterialId material, int amount, CParticleSource) override { held[material] += amount; }
    // The wallet is asked before anything changes, so a refusal leaves the money, the stock and
    // the list of prices as they were.
    bool RequestBuyMaterialForHc(EMaterialId material, int amount) override {
        const int price = CConfigStatic::Materials().MissingMaterialPrice(material, amount);
        if (!wallet.HaveCurrency({ECurrency::HardCurrency, price}))
            return false;
        wallet.SpendCurrency(ECurrency::HardCurrency, price);
        held[material] += amount;
        // Records successful purchases only, so the list is both the split of the total and the
        // proof that nothing was bought.
        prices.push_back(price);
        return true;
    }

    CPlayerDataCurrencyManager& wallet;
    std::map<EMaterialId, int> held;
    std::vector<int> prices;
};

// Works in two passes. The first searches the configuration, with a full wallet, for a building
// that needs at least two purchases and notes what they cost. The second repeats that upgrade with
// one unit of hard currency too little.
TEST_F(CityManager, WhatAnUpgradeLacksIsBoughtOnlyWhenTheWalletCoversAllOfIt) {
    constexpr int rich = 1'000'000;
    const auto hardCurrency = [&] {
        return currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local);
    };
    // The first building whose next level lacks two things: a material and coins, or two materials.
    const auto placed = [](ECityBuildingId id) {
        CPlayerDataBuildingDto building = Placed(id, 1);
        building.PlayerLevelWhileBuildingUpgradeBecomesAvailable = 30;
        return building;
    };
    ECityBuildingId kind = ECityBuildingId::None;
    int total = 0;
    std::vector<int> prices;
    for (const CConfigStaticCityBuildingItem* candidate : CConfigStatic::CityBuildings().GetAllBuildings()) {
        CPricedStock stock{currencies};
        // Wallet and stock start afresh for each candidate, so the difference below is the price
        // of this one alone. With no coins, a missing coin price has to be paid in hard currency
        // as well.
        currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, 0, EPlayerDataType::All);
        currencies.ForceCurrencyAmount(ECurrency::HardCurrency, rich, EPlayerDataType::All);
        if (!City({placed(candidate->Id)}, &stock).TryBuyMaterialForUpgrade(1))
            continue;
        total = rich - hardCurrency();
        prices = stock.prices;
        // Whatever was spent beyond the recorded material prices went on coins, and it counts as
        // one more purchase.
        if (const int exchange = total - std::accumulate(prices.begin(), prices.end(), 0); exchange > 0)
            prices.push_back(exchange);
        // With a single purchase there is no partial buying to rule out, so the search goes on.
        if (prices.size() >= 2) {
            kind = candidate->Id;
            break;
        }
    }
    ASSERT_NE(kind, ECityBuildingId::None);
    // Makes sure the second pass tests what it should: one unit below the total must still cover
    // the dearest purchase. With prices of 40 and 60 the total is 100, and 99 pays for either but
    // not for both.
    ASSERT_GE(total - 1, *std::ranges::max_element(prices));
    // Lets the requests of the first pass arrive, so that they are not counted against the second.
    Settle();

    // The same city, with enough for each purchase alone but not for all of them.
    CPricedStock poorer{currencies};
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, 0, EPlayerDataType::All);
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, total - 1, EPlayerDataType::All);
    CPlayerDataCityManager& short_ = City({placed(kind)}, &poorer);
    const size_t sent = Sent().size();
    const ::Testing::LogCapture log;
    EXPECT_FALSE(short_.TryBuyMaterialForUpgrade(1));
    EXPECT_EQ(hardCurrency(), total - 1) << "nothing is spent";
    // A stock that sold the first material before finding the second too dear would have left a
    // price here.
    EXPECT_TRUE(poorer.prices.empty());
    Settle();
    EXPECT_EQ(Sent().size(), sent) << "and nothing is asked of the server";
}

TEST_F(CityManager, TheBuilderLimitFollowsAPlacedJoinedOffice) {
    // The bonus runs in all three cases, but the first two still expect the bare minimum: it does
    // not count without an office that is placed and joined.
    weekend.bonuses[EWeekendEventBonus::BuildingPermitExemption] = 1;
    CPlayerDataBuildingDto office = Placed(ECityBuildingId::BuildingOffice, 1);
    office.IsInStash = true;
    EXPECT_EQ(City({office}).GetMaxActiveBuilders(), CConfigStaticCityBuildings::MinNumberOfBuilders);
    office.IsInStash = false;
    office.IsConnectedToHighway = false;
    EXPECT_EQ(City({office}).GetMaxActiveBuilders(), CConfigStaticCityBuildings::MinNumberOfBuilders);
    office.IsConnectedToHighway = true;
    // Read for level 1, the level that Placed gives the office. The weekend's bonus of 1 comes on
    // top.
    const int granted = CConfigStatic::CityBuildings()
                            .RequireBuilding(ECityBuildingId::BuildingOffice)
                            .GetTotalOnLevel(EBuildingReward::MaxBuildingsInConstruction, 1);
    EXPECT_EQ(City({office}).GetMaxActiveBuilders(), granted + 1);
}

TEST_F(CityManager, ARewardBuildingGoesToTheStashAsUnseen) {
    CPlayerDataCityManager& manager = City({Placed(ECityBuildingId::CityHall, 1)});
    std::vector<std::string> events;
    // Both listeners write into one list, so the comparison below checks the order of the events
    // as well as their number.
    manager.OnBuildingAdded.AddListener(
        Platform::Unowned([&](CPlayerDataBuildingDecorator&) { events.emplace_back("added"); }));
    manager.OnBuildingAddedToStash.AddListener(
        Platform::Unowned([&](ECityBuildingId, CParticleSource) { events.emplace_back("stashed"); }));
    const std::shared_ptr<CPlayerDataBuilding> building =
        manager.AddBuilding(ECityBuildingId::ClassicApartments, 42, {}, -1);
    EXPECT_EQ(events, (std::vector<std::string>{"added", "stashed"}));
    // The number passed in is not the id itself. The id is derived from it by a function that
    // gives the same result for the same number, which lets the test predict it.
    EXPECT_EQ(building->BuildingId, CServerData::GetNewGuidInt(42));
    EXPECT_TRUE(building->IsInStash.LocalValue);
    EXPECT_EQ(manager.UnseenStashedBuildings(), 1);
    // A stashed building earns nothing and counts for no one.
    for (const CBuildingBonus& bonus : building->Bonuses.Collection)
        EXPECT_EQ(bonus.EffectStrength.LocalValue, 0);
    // The stash is a state of a building and not a separate list, so the new one is in the city's
    // collection beside the city hall.
    EXPECT_EQ(cityData->Buildings.Collection.size(), 2u);
}

TEST_F(CityManager, ABuildingThatOnlyTheServerKnowsIsAddedThroughTheWholePath) {
    CPlayerDataCityManager& manager = City({Placed(ECityBuildingId::CityHall, 1)});
    int added = 0;
    manager.OnBuildingAdded.AddListener(Platform::Unowned([&](CPlayerDataBuildingDecorator&) { ++added; }));
    CModifiedDataDto delta;
    delta.CityHall = std::make_shared<CCityHallDto>();
    // The delta carries one building but gives the length of the server's whole collection, which
    // is 2 with the city hall. That length is what ends up in ServerItemsCount.
    delta.Buildings.push_back({.TotalCollectionLenght = 2, .Item = Placed(ECityBuildingId::ClassicApartments, 2)});
    // The building is absent locally, so the sync has to create it, announce it and make it
    // available by its id.
    manager.Sync(delta, EPlayerDataType::Remote);
    EXPECT_EQ(added, 1);
    ASSERT_NE(manager.GetBuilding(2), nullptr);
    EXPECT_EQ(cityData->Buildings.ServerItemsCount, 2);
}

TEST_F(CityManager, AMoveToTheSamePlaceSendsNothing) {
    CPlayerDataCityManager& manager = City({Placed(ECityBuildingId::ClassicApartments, 1)});
    // Placed puts uid 1 at (10, 0), so neither the position nor the rotation changes here.
    manager.MoveBuilding(1, {10, 0}, EBuildingRotation::_0, true);
    // Gives a request sent by mistake the time to arrive. Without the wait the list could be empty
    // merely because it was read too early.
    Settle();
    EXPECT_EQ(Sent(), std::vector<EHit>{});
    manager.MoveBuilding(1, {10, 5}, EBuildingRotation::_90, true);
    const CPlayerDataBuilding& building = *manager.GetBuilding(1)->Building;
    // The two do not go together: after this move the last position is already the new cell, while
    // the last rotation is still the one from before.
    EXPECT_EQ(building.LastPosition2D, (SInt2{10, 5}));
    EXPECT_EQ(building.LastRotationY, EBuildingRotation::_0);
    ASSERT_TRUE(PumpUntil([&] { return !Sent().empty(); }));
    // Comparing the whole list also shows that the move was sent once.
    EXPECT_EQ(Sent(), std::vector<EHit>{EHit::MoveBuildingRequest});
}

class OwnedLand : public CityManager {
protected:
    struct CStock final : IMaterialsStock {
        int GetMaterialAmount(EMaterialId material) const override {
            return held.contains(material) ? held.at(material) : 0;
        }
        void AddMaterial(EMaterialId material, int amount, CParticleSource) override { held[material] += amount; }
        // Agrees to any purchase without adding to what is held, so the amounts in these tests
        // change only through AddMaterial and direct writes.
        bool RequestBuyMaterialForHc(EMaterialId, int) override { return true; }
        std::map<EMaterialId, int> held;
    };

    struct CSounds final : ICitySounds {
        void PlayNewLand() override { ++newLand; }
        void PlayCityHallCoins() override {}
        int newLand = 0;
    };

    // The stock and the sounds are declared after the manager, yet they are ready here, because
    // the members are built before the constructor's body runs.
    OwnedLand() { manager.Construct(hits, modifiedData, currencies, &stock, nullptr, &sounds); }

    std::vector<ELandForSale> owned{ELandForSale::LandForSale1};
    // Works through a pointer to the list above, which therefore has to be declared first.
    CPlayerDataOwnedLandForSale land{&owned};
    CPlayerDataOwnedLandForSaleManager manager{land};
    CStock stock;
    CSounds sounds;
};

TEST_F(OwnedLand, ThePlotIsBoughtOnlyWithTheWholePrice) {
    const CConfigStaticLandForSalePrice& price = *CConfigStatic::LandForSale().GetPrice(1);
    // Exactly the price, so that after the purchase both coins and materials must be down to zero.
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, price.SoftCurrency, EPlayerDataType::All);
    for (const SMaterial material : price.Materials)
        stock.held[material.Id] = material.Value;
    // One unit of one material is missing, while the coins and the other materials suffice.
    stock.held[price.Materials[0].Id] -= 1;
    EXPECT_FALSE(manager.HaveAllMaterialsToExpand());
    EXPECT_FALSE(manager.BuyLand(ELandForSale::LandForSale2));
    EXPECT_EQ(manager.LandsCount(), 1);

    // With the price complete again, the refusals that follow can only be due to the plot itself.
    stock.held[price.Materials[0].Id] += 1;
    EXPECT_FALSE(manager.BuyLand(ELandForSale::LandForSale1)) << "owned already";
    const auto offered = [&](ELandForSale plot) { return CLandForSaleRules::IsForSale(plot, owned); };
    const std::vector<ELandForSale>& values = Platform::EnumValues<ELandForSale>();
    // Looks for a plot that is configured but not for sale with the present holdings, so the test
    // does not depend on which plot that is.
    const auto far = std::ranges::find_if(
        values, [&](ELandForSale plot) { return CConfigStatic::LandForSale().GetLand(plot) && !offered(plot); });
    ASSERT_NE(far, values.end());
    {
        // The capture ends with this block and counts the error of this one refusal.
        const ::Testing::LogCapture log;
        EXPECT_FALSE(manager.BuyLand(*far)) << "out of reach, as the server refuses it";
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    EXPECT_EQ(manager.LandsCount(), 1);
    // Checked before the purchase, so the single sound after it belongs to the plot that was
    // really bought.
    EXPECT_EQ(sounds.newLand, 0);
    ASSERT_TRUE(manager.BuyLand(ELandForSale::LandForSale2));
    EXPECT_EQ(sounds.newLand, 1);
    EXPECT_EQ(manager.LandsCount(), 2);
    EXPECT_TRUE(manager.ContainsLand(ELandForSale::LandForSale2));
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), 0);
    for (const SMaterial material : price.Materials)
        EXPECT_EQ(stock.GetMaterialAmount(material.Id), 0);
    ASSERT_TRUE(PumpUntil([&] { return !Sent().empty(); }));
    // One request in total: none of the refused attempts reached the server.
    EXPECT_EQ(Sent(), std::vector<EHit>{EHit::BuyFreeLandRequest});
}

TEST_F(OwnedLand, AddingAPlotTwiceIsLoggedAndChangesNothing) {
    const ::Testing::LogCapture log;
    // This plot is the one the fixture starts with. Unlike BuyLand, the call returns no result to
    // test, so the refusal shows in the log, the unchanged count and the missing sound.
    manager.AddLand(ELandForSale::LandForSale1);
    EXPECT_EQ(manager.LandsCount(), 1);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(sounds.newLand, 0);
}

}  // namespace
}  // namespace Brinmoor
