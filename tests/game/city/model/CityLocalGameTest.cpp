/// The city manager against the real local server: each action is predicted, answered, and found again after a
/// restart, with the consistency walk silent all along.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/root/CPlayerDataPeerAdapters.h"
#include "game/core/root/CPlayerDataProperties.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticCityHall.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/rules/CCityGround.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

/// The warehouse as far as the city needs it.
struct CFakeStock final : IMaterialsStock {
    // A material that was never stored counts as 0. The lookup goes through find because the
    // method is const and must not create an entry.
    int GetMaterialAmount(EMaterialId material) const override {
        const auto found = stock.find(material);
        return found == stock.end() ? 0 : found->second;
    }
    // An entry that does not exist yet starts at 0, so adding 3 of a new material leaves 3. The
    // particle source is ignored, as there is no screen to show it.
    void AddMaterial(EMaterialId material, int amount, CParticleSource) override { stock[material] += amount; }
    // Says yes without adding material or taking currency, so a test must not rely on a purchase
    // through it showing up in the stock.
    bool RequestBuyMaterialForHc(EMaterialId, int) override { return true; }

    std::map<EMaterialId, int> stock;
};

/// The income's other inputs, as the snapshot has them.
struct CSnapshotIncome final : ICityHallIncomeInputs {
    // The values are taken once from the snapshot and do not follow later changes. Only owned
    // vehicles count, and a player without a league entry gets ELeague::None.
    explicit CSnapshotIncome(const CTransportUserInfoDto& snapshot)
        : vehicles(static_cast<int>(std::ranges::count_if(snapshot.Vehicles->Vehicles, &CVehicleItemDto::IsOwned))),
          league(snapshot.League ? snapshot.League->CurrentLeague : ELeague::None) {}
    int VehicleCount() const override { return vehicles; }
    bool IsPremiumTransportPassEnabled() const override { return false; }
    ELeague CurrentLeague() const override { return league; }

    int vehicles;
    ELeague league;
};

// One running client: the player's data built from the game's snapshot, with the managers that the
// city needs wired around it. A test acts through city, checks the prediction, then calls
// ExpectConsistent() and at its end ExpectSameAfterReconnect(). The game is held by reference and
// must outlive this object; building a second one on the same game plays the part of a restart.
class CityAgainstTheServer {
public:
    // By the time the body runs, every manager exists through its member initialiser, so the
    // Construct calls may pass references to managers that are themselves constructed a few lines
    // later.
    explicit CityAgainstTheServer(CLocalGame& game)
        : game(game),
          snapshot(game.Snapshot()),
          playerData(snapshot),
          cityData(playerData.City()),
          landData(playerData.OwnedLandForSale()),
          income(*snapshot) {
        // The stock starts from the server's amounts; from here on only the client's own actions
        // change it, which is what makes the comparison after a reconnect meaningful.
        for (const CMaterialItemDto& material : *snapshot->Materials)
            stock.stock[material.Id] = material.Amount;
        CServerHits& hits = game.Hits();
        progress.Construct(hits, currencies, modifiedData, nullptr, &peers, nullptr, nullptr);
        currencies.Construct(hits, modifiedData, progress, &peers, &peers);
        customFlags.Construct(hits);
        toRequest.Construct(hits, peers, nullptr);
        // The handler of modified data gets the city manager here, before any answer is awaited in
        // Settle() below, so that changes to buildings have somewhere to go.
        modifiedData.Construct(currencies, toRequest, {.city = &city});
        city.Construct({.hits = hits,
                        .modifiedData = modifiedData,
                        .currencies = currencies,
                        .progress = progress,
                        .customFlags = customFlags,
                        .timer = screens,
                        .materials = &stock,
                        .cityHallInputs = &income,
                        .weekend = &weekendBonuses,
                        .challenges = &peers,
                        .storyProgression = &peers});
        land.Construct(hits, modifiedData, currencies, &stock);
        // Requests that the construction may have sent are answered before the city is
        // initialised, so that it starts from settled data.
        game.Settle();
        city.Initialize();
    }

    /// Lets every request be answered, then walks the whole city and the wallet.
    void ExpectConsistent() {
        // A failed ASSERT leaves only this helper and not the calling test, which goes on with its
        // next line. The walks are skipped in that case, since unanswered requests would make
        // predicted and confirmed values differ anyway.
        ASSERT_TRUE(game.Settle());
        EXPECT_TRUE(cityData.IsConsistent(false, true));
        EXPECT_TRUE(landData.IsConsistent(false, true));
        EXPECT_TRUE(CPlayerDataProperties::ValidateObject(playerData, false, true));
    }

    /// Takes the snapshot of a new connection as the server's copies: the client's prediction must hold up.
    void ExpectSameAfterReconnect() {
        const std::shared_ptr<CTransportUserInfoDto> again = game.Reconnect();
        ASSERT_NE(again, nullptr);
        // The snapshot is dressed up as a server change that lists every building and the city
        // hall. Syncing it as Remote replaces the confirmed values and leaves the predicted ones
        // alone, so the walk below finds any prediction that the server does not share.
        CModifiedDataDto delta;
        for (const CPlayerDataBuildingDto& building : again->City->Buildings)
            delta.Buildings.push_back({static_cast<int>(again->City->Buildings.size()), building});
        delta.CityHall = again->City->CityHall;
        city.Sync(delta, EPlayerDataType::Remote);
        // The roads are not part of the delta and are handed over as the stored string.
        city.UpdateServerRoads(again->City->RoadsString);
        currencies.SyncCurrencies(*again->Currencies, {});
        // The land is synced by its count alone, so this step tells how many plots the server has
        // and not which.
        land.Sync(static_cast<int>(again->OwnedLandForSale->size()));
        EXPECT_TRUE(cityData.IsConsistent(false, true));
        EXPECT_TRUE(CPlayerDataProperties::ValidateObject(playerData, false, true));
        // The stock is never synced from the server, so here the client's own bookkeeping is held
        // directly against the stored amounts. Only materials in the server's list are compared.
        for (const CMaterialItemDto& material : *again->Materials)
            EXPECT_EQ(stock.GetMaterialAmount(material.Id), material.Amount) << static_cast<int>(material.Id);
    }

    /// The ground as the player's city stands on it now.
    CCityGround Ground() const {
        std::vector<SInt2> roads(city.Roads().begin(), city.Roads().end());
        // Built anew at each call from the bought land, the predicted roads and the predicted
        // positions, so a building just placed already blocks its cells. A ground kept from before
        // an action does not follow it. Buildings in the stash take no room.
        CCityGround ground(landData.Lands.Collection, roads);
        for (const auto& decorator : city.BuildingsList())
            if (!decorator->IsInStash())
                ground.Occupy(decorator->Building->Position2D.LocalValue, decorator->Building->Size());
        return ground;
    }

    // The predicted balance, which moves as soon as an action is made and does not wait for the
    // answer.
    int Balance(ECurrency currency) const { return currencies.GetCurrencyAmount(currency, EPlayerDataType::Local); }

    CLocalGame& game;
    // The order of the members matters, since they are initialised as declared: the snapshot feeds
    // playerData, cityData and landData refer into playerData, and the managers further down take
    // their parts from it and the hits from game.
    std::shared_ptr<CTransportUserInfoDto> snapshot;
    CPlayerData playerData;
    CPlayerDataCity& cityData;
    CPlayerDataOwnedLandForSale& landData;
    CRecordingPeers peers;
    CFakeRewardScreens screens;
    CFakeStock stock;
    CSnapshotIncome income;
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataCustomFlagsManager customFlags{playerData.CustomData()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
    // The server shortens upgrades on the weekends that it says, so the client must know them too.
    CPlayerDataWeekendMiniEventManager weekend{playerData.WeekendMiniEvents(), game.Hits()};
    // Wraps the weekend manager for the city, so it has to be declared after it and before nothing
    // that it needs itself.
    CWeekendBonusesAdapter weekendBonuses{weekend};
    CPlayerDataCityManager city{cityData};
    CPlayerDataOwnedLandForSaleManager land{landData};
};

/// An economy building that the level allows one more of, that posts mail, and that the wallet pays for.
const CConfigStaticCityBuildingItem* AffordableMailBuilding(const CityAgainstTheServer& player, int level) {
    // Returns the first kind in the order of the config that meets every condition. A kind without
    // a level 1 entry is passed over before its reward is read, and both prices must be covered by
    // the predicted balance.
    for (const CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings()) {
        const CConfigStaticCityBuildingUpgradeItem* first = kind->GetUpgradeConfigForLevel(1);
        if (kind->Type == ECityBuildingType::Economy && first &&
            first->GetReward(EBuildingReward::PostalPackage).id != EBuildingReward::None &&
            player.city.GetBuildingBuiltCount(kind->Id) <
                CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(kind->Id, level) &&
            kind->Price.SoftCurrency <= player.Balance(ECurrency::SoftCurrency) &&
            kind->Price.HardCurrency <= player.Balance(ECurrency::HardCurrency))
            return kind;
    }
    // No kind fits; the caller has to check for null before using the result.
    return nullptr;
}

TEST(CityAgainstTheServer, PlaceABuildingCollectItsMailAndTheCityHallThenStashIt) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // Held by pointer so that the test can replace the client with a new one on the same game, as
    // a restart does.
    auto player = std::make_unique<CityAgainstTheServer>(game);
    player->ExpectConsistent();
    const int population = player->city.Population();

    const CConfigStaticCityBuildingItem* kind = AffordableMailBuilding(*player, 1);
    ASSERT_NE(kind, nullptr);
    // The search starts from {0, -20} on the ground as it is now. The test later expects the
    // building on the highway, so a place away from the roads would not do.
    const std::optional<SInt2> place = player->Ground().FindPlace(kind->Size, {0, -20}, true);
    ASSERT_TRUE(place);
    const int coins = player->Balance(ECurrency::SoftCurrency);
    // The client works out the highway connection itself and passes it in; the check of the
    // ServerValue further down shows that the server came to the same result.
    const int uid = player->city.BuildBuilding(kind->Id, ECityBuildingVariant::A, *place, EBuildingRotation::_0,
                                               player->Ground().IsConnectedToHighway(*place, kind->Size));
    // Read before any answer is awaited, so this is the client's prediction of the price.
    // ExpectConsistent() then compares it with what the server charged.
    EXPECT_EQ(player->Balance(ECurrency::SoftCurrency), coins - kind->Price.SoftCurrency);
    EXPECT_GT(player->city.Population(), population);
    player->ExpectConsistent();
    ASSERT_NE(player->city.GetBuilding(uid), nullptr);
    EXPECT_TRUE(player->city.GetBuilding(uid)->Building->IsConnectedToHighway.ServerValue);
    player->ExpectSameAfterReconnect();

    // A day later the game starts again, and the building's mail and the city hall's coins wait.
    game.PassTime(CConfigStaticCityHall::DailyIncomeTime);
    ASSERT_NE(game.Reconnect(), nullptr);
    // The new client reads the snapshot of the connection just made. The old one is destroyed by
    // the assignment, so pointers and references into it end here, and the building is looked up
    // again by its uid.
    player = std::make_unique<CityAgainstTheServer>(game);
    player->ExpectConsistent();
    CPlayerDataBuilding& building = *player->city.GetBuilding(uid)->Building;
    const int capacity = CCityBuildingRules::Reward(building.Local(), EBuildingReward::PostalPackageCapacity);
    // What has accrued is capped by what the building holds: with a capacity of 10 and 14 packages
    // accrued, 10 can be claimed.
    const int mail = std::min(capacity, building.GetBonusTemporary(EBuildingReward::PostalPackage, player->city.Now()));
    ASSERT_GT(mail, 0);
    // Taken before the claim that asks for too much, so the later check against mailBefore + mail
    // also shows that this claim added nothing.
    const int mailBefore = player->stock.GetMaterialAmount(EMaterialId::Mail);
    {
        // More than the building holds is no claim at all: the server would refuse it.
        const ::Testing::LogCapture log;
        player->city.ClaimPackage(uid, mail + 1);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    player->city.ClaimPackage(uid, mail);
    EXPECT_EQ(player->stock.GetMaterialAmount(EMaterialId::Mail), mailBefore + mail);
    player->ExpectConsistent();

    // The predicted income is read before the claim, because claiming starts the count again; the
    // wallet must then grow by exactly this amount.
    const int due = player->city.GetCityHallRewardApproximation();
    ASSERT_GT(due, 0);
    const int coinsBeforeClaim = player->Balance(ECurrency::SoftCurrency);
    player->city.ClaimCityHall(false);
    EXPECT_EQ(player->Balance(ECurrency::SoftCurrency), coinsBeforeClaim + due);
    EXPECT_TRUE(player->city.CityHall().SeriesAd.LocalValue);
    player->ExpectConsistent();

    // What accrues after the mail's claim waits until the packages may be collected again: a claim before then is
    // none, where the server would refuse it.
    game.PassTime(CConfigStaticCityBuildings::PackageWaitingDuration - 60);
    // The time passed is a minute short of the full waiting duration, so packages may have accrued
    // but none can be collected yet.
    ASSERT_NE(game.Reconnect(), nullptr);
    player = std::make_unique<CityAgainstTheServer>(game);
    player->ExpectConsistent();
    CPlayerDataBuilding& waiting = *player->city.GetBuilding(uid)->Building;
    EXPECT_EQ(CCityBuildingRules::CollectablePackages(waiting.Local(), player->city.Now()), 0);
    {
        const ::Testing::LogCapture log;
        player->city.ClaimPackage(uid, 1);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    // mailBefore comes from the previous client. The new one starts with the server's stock, so
    // this also shows that the earlier claim was stored.
    EXPECT_EQ(player->stock.GetMaterialAmount(EMaterialId::Mail), mailBefore + mail);
    player->ExpectConsistent();
    // No request was refused up to here, so both claims that were too much or too early were
    // stopped in the client and never reached the server.
    EXPECT_TRUE(game.Refusals().empty());

    player->city.AddBuildingToStash(uid);
    EXPECT_TRUE(waiting.IsInStash.LocalValue);
    // A building in the stash houses nobody, so the population returns to the number from before
    // it was built.
    EXPECT_EQ(player->city.Population(), population);
    player->ExpectConsistent();

    player->ExpectSameAfterReconnect();
}

TEST(CityAgainstTheServer, UpgradeTheHeadquartersAndClaimItOnceItIsDone) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    CityAgainstTheServer player(game);
    player.ExpectConsistent();
    // Found by its kind; the overload that takes a uid returns the same decorator. The pointer
    // stays in use through the whole test, which keeps the one client.
    CPlayerDataBuildingDecorator* headquarters = player.city.GetBuilding(ECityBuildingId::Headquarters);
    ASSERT_NE(headquarters, nullptr);
    const int uid = headquarters->Building->BuildingId;
    ASSERT_TRUE(player.city.CanUpgradeBuilding(uid, false));
    // The player has upgrades of other buildings under way already.
    const int othersUpgrading = player.city.GetCurrentlyUpgradingBuildingsCount();

    ASSERT_TRUE(player.city.RequestUpgradeBuilding(uid, false));
    EXPECT_TRUE(headquarters->IsUpgradeRunning());
    // Compared with the number from before, because the saved player starts with other upgrades
    // running.
    EXPECT_EQ(player.city.GetCurrentlyUpgradingBuildingsCount(), othersUpgrading + 1);
    player.ExpectConsistent();

    // Claimed too early it is not ready, and nothing is sent.
    player.city.ClaimBuildingUpgrade(uid);
    // The level is still 1 although the claim was made, so the client did not predict a level-up
    // that the server would refuse.
    EXPECT_EQ(headquarters->Building->Level.LocalValue, 1);

    // The time is that of the level being reached, 2, and the extra second puts the clock past the
    // end of the upgrade, not right on it.
    game.PassTime(player.city.GetUpgradeTime(ECityBuildingId::Headquarters, 2) + 1);
    ASSERT_TRUE(game.Settle());
    ASSERT_TRUE(headquarters->IsReadyForLevelUp());
    player.city.ClaimBuildingUpgrade(uid);
    EXPECT_EQ(headquarters->Building->Level.LocalValue, 2);
    EXPECT_EQ(player.city.GetCurrentlyUpgradingBuildingsCount(), othersUpgrading);
    player.ExpectConsistent();
    // Compared with a plain 1 and not with an earlier reading, so it relies on the saved "level30"
    // player starting with no finished upgrade in this count.
    EXPECT_EQ(player.progress.AllBuildingUpgradesCount(), 1);

    player.ExpectSameAfterReconnect();
}

/// The server upgrades only a placed building on the highway, so the client offers no upgrade of any other and pays
/// nothing for it.
TEST(CityAgainstTheServer, ABuildingInTheStashOrOffTheHighwayIsNoUpgrade) {
    // Each case changes the stored headquarters directly, without a request, so the building gets
    // into the state whether or not play could bring it there.
    const std::pair<std::string_view, std::function<void(CPlayerDataBuildingDto&)>> cases[] = {
        {"in the stash", [](CPlayerDataBuildingDto& building) { building.IsInStash = true; }},
        {"off the highway", [](CPlayerDataBuildingDto& building) { building.IsConnectedToHighway = false; }},
    };
    // Every case gets a game of its own, so the edit of one does not carry over into the next.
    for (const auto& [what, edit] : cases) {
        SCOPED_TRACE(what);
        CLocalGame game("level30");
        ASSERT_TRUE(game.IsConnected());
        game.EditState([&edit](CTransportUserInfoDto& state) {
            for (CPlayerDataBuildingDto& building : state.City->Buildings)
                if (building.CityBuildingId == ECityBuildingId::Headquarters)
                    edit(building);
        });
        // The edit touches the server's state; the new connection brings it into the snapshot from
        // which the client is built.
        ASSERT_NE(game.Reconnect(), nullptr);
        CityAgainstTheServer player(game);
        const int uid = player.city.GetBuilding(ECityBuildingId::Headquarters)->Building->BuildingId;
        const int coins = player.Balance(ECurrency::SoftCurrency);
        EXPECT_FALSE(player.city.CanUpgradeBuilding(uid, false));
        EXPECT_FALSE(player.city.RequestUpgradeBuilding(uid, false));
        EXPECT_EQ(player.Balance(ECurrency::SoftCurrency), coins);
        ASSERT_TRUE(game.Settle());
        // An empty list after settling shows that the client did not leave the decision to the
        // server: a request for this upgrade would have been refused and listed here.
        EXPECT_TRUE(game.Refusals().empty());
    }
}

TEST(CityAgainstTheServer, AClockALittleAheadClaimsAnUpgradeWhenItsTimerFires) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    CityAgainstTheServer player(game);
    const int uid = player.city.GetBuilding(ECityBuildingId::Headquarters)->Building->BuildingId;
    ASSERT_TRUE(player.city.RequestUpgradeBuilding(uid, false));
    ASSERT_TRUE(game.Settle());
    // Leaves 20 seconds of the upgrade. A clock 10 seconds ahead is still 10 short of the end, one
    // 60 ahead is past it but too far off to be believed, and one 25 ahead is 5 seconds past the
    // end and within what is allowed. The accepted claim comes last because it changes the state.
    game.PassTime(player.city.GetUpgradeTime(ECityBuildingId::Headquarters, 2) - 20);
    CHitClaimBuildingUpgradeRequest claim;
    claim.BuildingGuid = uid;
    EXPECT_FALSE(game.Accepts(claim, 10)) << "not done yet by the client's clock either";
    EXPECT_FALSE(game.Accepts(claim, 60)) << "further ahead than clocks may differ";
    EXPECT_TRUE(game.Accepts(claim, 25));
    // The claim was sent by hand, past the city manager, so the new level is read from the
    // server's snapshot and not from player.
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_TRUE(after);
    const auto headquarters = std::ranges::find(after->City->Buildings, uid, &CPlayerDataBuildingDto::BuildingId);
    ASSERT_NE(headquarters, after->City->Buildings.end());
    EXPECT_EQ(headquarters->Level, 2);
}

TEST(CityAgainstTheServer, SpeedAnUpgradeUpAndClaimItAtOnce) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    CityAgainstTheServer player(game);
    const int uid = player.city.GetBuilding(ECityBuildingId::Headquarters)->Building->BuildingId;
    ASSERT_TRUE(player.city.RequestUpgradeBuilding(uid, false));
    player.ExpectConsistent();
    const int hardCurrency = player.Balance(ECurrency::HardCurrency);
    const int64_t left = player.city.GetBuilding(uid)->BuildingUpgradeSecondsLeft();
    // The price depends on the seconds left, so it is worked out from the running upgrade. The
    // saved player must be able to pay it, or the refusal below would be for want of currency.
    ASSERT_GE(hardCurrency, CConfigStaticCityBuildingsBase::SpeedupPrice(static_cast<int>(left)));

    // Paying ends the upgrade but does not raise the level: the building becomes ready, and the
    // claim further down takes it to level 2.
    ASSERT_TRUE(player.city.RequestSpeedupUpgradeBuilding(uid));
    EXPECT_LT(player.Balance(ECurrency::HardCurrency), hardCurrency);
    EXPECT_TRUE(player.city.GetBuilding(uid)->IsReadyForLevelUp());
    player.ExpectConsistent();
    // Sped up once, the upgrade runs no more, so it cannot be sped up again.
    EXPECT_FALSE(player.city.RequestSpeedupUpgradeBuilding(uid));

    player.city.ClaimBuildingUpgrade(uid);
    EXPECT_EQ(player.city.GetBuilding(uid)->Building->Level.LocalValue, 2);
    player.ExpectConsistent();
    player.ExpectSameAfterReconnect();
}

TEST(CityAgainstTheServer, ASupportBuildingBoostsItsNeighbourUntilItMovesAway) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    CityAgainstTheServer player(game);
    // Room for both: the stash gives it back.
    for (const auto& decorator : player.city.BuildingsList())
        if (decorator->Building->Type() == ECityBuildingType::Economy ||
            decorator->Building->Type() == ECityBuildingType::Support)
            if (!decorator->IsInStash())
                player.city.AddBuildingToStash(decorator->Building->BuildingId);
    player.ExpectConsistent();
    CPlayerDataBuildingDecorator* home = nullptr;
    CPlayerDataBuildingDecorator* park = nullptr;
    // Takes the first building of each sort. All economy and support buildings were put into the
    // stash above, so both are there, as MoveBuildingFromStash() needs.
    for (const auto& decorator : player.city.BuildingsList()) {
        // The rules work on the plain record, so the predicted values are gathered into one first.
        const CPlayerDataBuildingDto local = decorator->Building->Local();
        if (!home && CCityBuildingRules::Type(local) == ECityBuildingType::Economy &&
            CCityBuildingRules::HasReward(local, EBuildingReward::Population))
            home = decorator.get();
        // A boost above 0 is asked for, since a support building that boosts something else would
        // leave the population's strength at 1.
        if (!park && CCityBuildingRules::Type(local) == ECityBuildingType::Support &&
            CCityBuildingRules::Reward(local, EBuildingReward::BoostPopulation) > 0)
            park = decorator.get();
    }
    ASSERT_NE(home, nullptr);
    ASSERT_NE(park, nullptr);
    const SInt2 homeSize = home->Building->Size();
    const std::optional<SInt2> homePlace = player.Ground().FindPlace(homeSize, {0, -20}, true);
    ASSERT_TRUE(homePlace);
    player.city.MoveBuildingFromStash(home->Building->BuildingId, *homePlace, EBuildingRotation::_0,
                                      player.Ground().IsConnectedToHighway(*homePlace, homeSize));
    player.ExpectConsistent();
    // Ground() is called again so that the home just placed counts as occupied, and the search
    // starts from the home, because the boost needs the two to be near each other.
    const std::optional<SInt2> parkPlace = player.Ground().FindPlace(park->Building->Size(), *homePlace, true);
    ASSERT_TRUE(parkPlace);
    player.city.MoveBuildingFromStash(park->Building->BuildingId, *parkPlace, EBuildingRotation::_0,
                                      player.Ground().IsConnectedToHighway(*parkPlace, park->Building->Size()));
    player.ExpectConsistent();
    // A function and not a value, so each check reads the bonus afresh after the city has changed.
    const auto strength = [&] {
        return home->Building->GetBonus(EBuildingReward::Population, player.city.Now(), false).EffectStrength;
    };
    // A strength of 1 means no boost. It must be above that while the park stands near and exactly
    // 1 again once the park is in the stash.
    EXPECT_GT(strength().LocalValue, 1);

    player.city.AddBuildingToStash(park->Building->BuildingId);
    EXPECT_EQ(strength().LocalValue, 1);
    player.ExpectConsistent();
    player.ExpectSameAfterReconnect();
}

TEST(CityAgainstTheServer, ARoadIsLaidAndTakenUpAgain) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    CityAgainstTheServer player(game);
    const CCityGround ground = player.Ground();
    // Becomes the first free cell beside a road. For a road at (3, 4) the cells (4, 4), (2, 4),
    // (3, 5) and (3, 3) are tried in turn, and once one is found the later ones no longer replace
    // it.
    std::optional<SInt2> free;
    for (const SInt2 road : player.city.Roads())
        for (const SInt2 step : {SInt2{1, 0}, SInt2{-1, 0}, SInt2{0, 1}, SInt2{0, -1}})
            if (!free && ground.IsFree(road + step))
                free = road + step;
    ASSERT_TRUE(free);
    const size_t roads = player.city.Roads().size();
    const std::string cell = WriteRoads(std::vector<SInt2>{*free});

    // The first string holds the cells to build and the second those to remove; the same cell is
    // passed on the other side further down to take the road up.
    player.city.UpdateLocalRoads(cell, "");
    EXPECT_EQ(player.city.Roads().size(), roads + 1);
    player.ExpectConsistent();
    player.ExpectSameAfterReconnect();

    // A new client, built after the reconnect, knows the road only from the server, so the removal
    // works on a stored road and not on the first client's prediction.
    CityAgainstTheServer again(game);
    again.city.UpdateLocalRoads("", cell);
    EXPECT_EQ(again.city.Roads().size(), roads);
    again.ExpectConsistent();
    again.ExpectSameAfterReconnect();
}

// The kinds of building that the player has seen: the client sends only a kind new to it and takes the server's list
// from the answer, with the kinds whose requests are still under way; what the server dropped goes.
TEST(CityAgainstTheServer, TheSeenKindsAreTheServersListAndWhatIsStillUnderWay) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    std::vector<ECityBuildingId> unseen;
    for (const CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings())
        if (std::ranges::find(game.Snapshot()->City->SeenBuildings, kind->Id) ==
            game.Snapshot()->City->SeenBuildings.end())
            unseen.push_back(kind->Id);
    // Each of the four has its own part: the first is stored twice, the second is seen on another
    // device, and the last two are seen by this client.
    ASSERT_GE(unseen.size(), 4u);
    const auto gone = static_cast<ECityBuildingId>(987654);
    ASSERT_EQ(CConfigStatic::CityBuildings().GetBuilding(gone), nullptr);
    // A list that an earlier server kept: a kind twice, and one that no longer exists.
    game.EditState([&](CTransportUserInfoDto& state) {
        state.City->SeenBuildings.insert(state.City->SeenBuildings.end(), {unseen[0], unseen[0], gone});
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CityAgainstTheServer player(game);
    // The client takes over a stored kind that the config does not know; it goes only when the
    // server's next list comes without it.
    ASSERT_EQ(std::ranges::count(player.city.SeenBuildings(), gone), 1);
    player.ExpectConsistent();

    // Seen on another device meanwhile, which this client learns from the next answer.
    game.EditState([&](CTransportUserInfoDto& state) { state.City->SeenBuildings.push_back(unseen[1]); });
    // Read before the two sightings, since the wait below ends when this count changes, which
    // tells that an answer has brought a new list.
    const int stored = player.cityData.SeenBuildings.ServerItemsCount;
    player.city.SetBuildingSeen(unseen[2]);
    player.city.SetBuildingSeen(unseen[3]);
    EXPECT_TRUE(player.city.IsBuildingSeen(unseen[2]) && player.city.IsBuildingSeen(unseen[3]));
    ASSERT_TRUE(game.PumpUntil([&] { return player.cityData.SeenBuildings.ServerItemsCount != stored; }));
    EXPECT_TRUE(player.city.IsBuildingSeen(unseen[3])) << "a kind still under way is kept";
    player.ExpectConsistent();
    const std::vector<ECityBuildingId> kept = game.Reconnect()->City->SeenBuildings;
    // Whole lists are compared, order included, so the client must hold the kinds in the same
    // order as the server.
    EXPECT_EQ(player.city.SeenBuildings(), kept);
    EXPECT_EQ(std::ranges::count(kept, unseen[0]), 1);
    EXPECT_EQ(std::ranges::count(kept, gone), 0);
    for (const ECityBuildingId kind : {unseen[1], unseen[2], unseen[3]})
        EXPECT_EQ(std::ranges::count(kept, kind), 1) << static_cast<int>(kind);

    // A kind seen already sends nothing: taken out of the stored list, a second sighting does not put it back.
    game.EditState([&](CTransportUserInfoDto& state) { std::erase(state.City->SeenBuildings, unseen[2]); });
    player.city.SetBuildingSeen(unseen[2]);
    // Without waiting here, the count of 0 below could merely mean that a request was still on its
    // way.
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(std::ranges::count(game.Reconnect()->City->SeenBuildings, unseen[2]), 0);
    EXPECT_TRUE(game.Refusals().empty());
}

}  // namespace
}  // namespace Brinmoor::Testing
