/// The day's rounds of the whole player-data layer against the real local server: the hyperloop, the waste, the
/// wheel, the welcome rewards and the day that ends while the game is open. Each ends with a silent consistency walk
/// and the same state after a restart.
#include "platform/services/Purchasing.h"
#include "platform/services/Services.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticCityHall.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/config/rewards/CConfigStaticDailyRewards.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/rules/CCityEconomy.h"
#include "serverdata/rules/CCityGround.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalManagers.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

int Stored(const CTransportUserInfoDto& state, ECurrency id) {
    for (const SCurrency& currency : *state.Currencies)
        if (currency.Id == id)
            return currency.Value;
    return 0;
}

int Stored(const CTransportUserInfoDto& state, EMaterialId id) {
    for (const CMaterialItemDto& material : *state.Materials)
        if (material.Id == id)
            return material.Amount;
    return 0;
}

/// What the stored player holds of every currency, as the client shows it.
void ExpectWallet(const CTransportUserInfoDto& state, const CPlayerDataCurrencyManager& currencies) {
    for (const SCurrency& currency : *state.Currencies)
        EXPECT_EQ(currency.Value, currencies.GetCurrencyAmount(currency.Id, EPlayerDataType::Local))
            << Platform::EnumName(currency.Id);
}

TEST(PlayerDataManagersRounds, AHyperloopRoundIsLoadedDispatchedAndPaidOnce) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    const CHyperloopRequirementDto task = game.Snapshot()->Hyperloop->CurrentRequirement;
    ASSERT_EQ(task.Materials.size(), 3u);
    // The warehouse holds the load, with room for the rewards.
    game.EditState([&task](CTransportUserInfoDto& state) {
        for (CMaterialItemDto& material : *state.Materials)
            material.Amount = std::min(material.Amount, 5);
        for (const SMaterial& material : task.Materials) {
            const auto held = std::ranges::find(*state.Materials, material.Id, &CMaterialItemDto::Id);
            if (held != state.Materials->end())
                held->Amount = material.Value;
            else
                state.Materials->push_back({.Id = material.Id, .Amount = material.Value});
        }
    });
    ASSERT_NE(game.Reconnect(), nullptr);

    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    ASSERT_EQ(managers.hyperloop.CurrentState(), EHyperloopState::ReadyToActivate);
    ASSERT_EQ(managers.hyperloop.RequestActivateHyperloop(false), EHyperloopErrorState::EverythingOk);
    EXPECT_EQ(managers.hyperloop.CurrentState(), EHyperloopState::CanBeDispatched) << "the warehouse holds the load";
    ASSERT_TRUE(client.IsConsistent());

    const std::vector<SMaterial> rewards = managers.hyperloop.CurrentRequirements().Rewards.Materials;
    ASSERT_EQ(managers.hyperloop.RequestClaimRewards({}, true), EHyperloopErrorState::EverythingOk);
    EXPECT_EQ(managers.hyperloop.CurrentState(), EHyperloopState::Waiting);
    EXPECT_EQ(managers.hyperloop.RequestClaimRewards({}, true), EHyperloopErrorState::NotAvailable) << "paid once";
    for (const SMaterial& load : task.Materials) {
        const auto reward = std::ranges::find(rewards, load.Id, &SMaterial::Id);
        EXPECT_EQ(managers.materials.GetAmount(load.Id), reward == rewards.end() ? 0 : reward->Value)
            << Platform::EnumName(load.Id);
    }
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());

    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Hyperloop->CompletedTaskCount, 1);
    EXPECT_EQ(after->Hyperloop->NextAvailableTime, managers.hyperloop.NextAvailableTime());
    for (const CMaterialItemDto& material : *after->Materials)
        EXPECT_EQ(material.Amount, managers.materials.GetAmount(material.Id)) << Platform::EnumName(material.Id);
    CLocalManagers restarted(game);
    EXPECT_EQ(restarted.managers.hyperloop.CurrentState(), EHyperloopState::Waiting);
    EXPECT_EQ(restarted.managers.hyperloop.CompletedHyperloops(), 1);
    EXPECT_TRUE(restarted.IsConsistent());
}

bool TheDaysEndTurnsAWeekendsEvent(const CTransportUserInfoDto& state, const CServerTime& clock) {
    const auto& event = state.WeekendMiniEvent;
    const int64_t turn = clock.DayRefreshTime + 1;
    return event && ((clock.EpochTime < event->StartTime && event->StartTime <= turn) || event->EndTime <= turn);
}

/// A dump and a container, a spin of the wheel and the welcome reward of the day, then the day ends while the game is
/// open: every part that lives by the day takes the new one, as the server made it.
TEST(PlayerDataManagersRounds, TheDaysRoundsArePaidAndTheNextDayRenewsThemWithTheGameOpen) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    const CServerTime& clock = game.Hits().ServerTime();
    // A weekend's event that starts or ends as the day turns asks the player before the day's data is fetched (its
    // dialog, then a restart): the test takes a day whose end does neither, whatever day it runs on.
    for (int day = 0;; ++day) {
        ASSERT_NE(game.Reconnect(), nullptr);
        if (!TheDaysEndTurnsAWeekendsEvent(*game.Snapshot(), clock))
            break;
        ASSERT_LT(day, 7);
        game.PassTime(24 * 60 * 60);
    }
    // Ten minutes before the day ends.
    game.PassTime(clock.DayRefreshTime - clock.EpochTime - 600);
    game.EditState([](CTransportUserInfoDto& state) {
        for (CMaterialItemDto& material : *state.Materials)
            material.Amount = std::min(material.Amount, 2);
        state.WasteContainers->Containers.at(0).IsAdFree = false;
        state.RemainingAds->push_back({.AdType = EAdType::ContainerReward, .RemainingUsesCount = 10});
        // A player past the welcome week has nothing left to claim in it: this one took its first two days (the
        // second's vehicle would wait for its film) and has the third's screws to take.
        *state.DailyRewards = CDailyRewardsDto{.ClaimedDay = 1};
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    const CTransportUserInfoDto& before = *game.Snapshot();
    const int dumpsCleared = before.Progress->ClaimedWasteDumpsCount;
    const int welcomeDay = managers.dailyRewards.ClaimedDayIndex();

    managers.wasteDumps.AddActiveWasteDumps(1);
    ASSERT_TRUE(managers.wasteDumps.RequestClaimReward());
    managers.wasteContainers.AddActiveContainers(1);
    ASSERT_TRUE(managers.wasteContainers.RequestClaimReward(false, {}, "Spawn1"));
    // The container's reward is the advert's, and the game's advert facade counts the advert as it ends, for a
    // challenge of the day that asks for adverts.
    managers.challenges.AddChallengeProgress(EChallengeId::WatchAd, 1);
    ASSERT_GT(managers.luckyWheel.MaxDailySpins(), 0);
    managers.luckyWheel.ClaimReward(0, 1);
    EXPECT_EQ(managers.luckyWheel.ExecutedSpins(), 1);
    EXPECT_EQ(managers.dailyRewards.ClaimReward(), EDailyRewardState::RewardClaimed);
    EXPECT_EQ(managers.dailyRewards.ClaimedDayIndex(), welcomeDay + 1);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());

    const std::string deal = managers.dailyDeals.GetDeal(0)->Guid;
    const int seed = client.playerData.LuckyWheel().Seed.LocalValue;
    const CServerTime& now = game.Hits().ServerTime();
    ASSERT_LE(now.DayRefreshTime - now.EpochTime, 600) << "the same day still";
    // The waste spawner counts its heaps and containers from nothing once the day's data is in.
    managers.refreshUser.OnNewDataLoaded.AddListener(Platform::Unowned([&managers] {
        managers.wasteDumps.OnWasteDumpsReset();
        managers.wasteContainers.OnContainersReset();
    }));
    client.PassTime(now.DayRefreshTime - now.EpochTime + 1);
    managers.refreshUser.Tick();
    ASSERT_TRUE(managers.refreshUser.IsRefreshingData());
    ASSERT_TRUE(game.PumpUntil([&] { return !managers.refreshUser.IsRefreshingData(); }));
    EXPECT_EQ(managers.luckyWheel.ExecutedSpins(), 0);
    EXPECT_NE(client.playerData.LuckyWheel().Seed.LocalValue, seed);
    ASSERT_NE(managers.dailyDeals.GetDeal(0), nullptr);
    EXPECT_NE(managers.dailyDeals.GetDeal(0)->Guid, deal);
    EXPECT_EQ(managers.wasteDumps.GetRewardsClaimed(), 0);
    EXPECT_EQ(managers.wasteContainers.ContainersClaimedOrDiscarded, 0);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());
    EXPECT_THAT(client.dayRefresh.dialogs, IsEmpty());

    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Progress->ClaimedWasteDumpsCount, dumpsCleared + 1);
    EXPECT_EQ(after->LuckyWheel->ExecutedSpins, 0);
    EXPECT_EQ(after->LuckyWheel->Seed, client.playerData.LuckyWheel().Seed.LocalValue);
    EXPECT_EQ(after->DailyDeals->DailyDeals.front().Guid, managers.dailyDeals.GetDeal(0)->Guid);
    EXPECT_EQ(after->DailyRewards->ClaimedDay, welcomeDay + 1);
    ExpectWallet(*after, managers.currencies);
    for (const CMaterialItemDto& material : *after->Materials)
        EXPECT_EQ(material.Amount, managers.materials.GetAmount(material.Id)) << Platform::EnumName(material.Id);
    CLocalManagers restarted(game);
    EXPECT_NE(restarted.managers.dailyRewards.ClaimReward(), EDailyRewardState::RewardAlreadyObtained)
        << "the next welcome reward on the new day";
    EXPECT_TRUE(restarted.IsConsistent());
    EXPECT_EQ(restarted.managers.dailyRewards.ClaimedDayIndex(), welcomeDay + 2);
}

/// Places that no go-to target can lead to are told apart from those that are of no use now.
TEST(PlayerDataManagersRounds, AnAdvertOrSpeedUpWithoutACheckIsLoggedAndNeverAccessible) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    CLocalManagers client(game);
    ::Testing::LogCapture logs;
    EXPECT_FALSE(client.managers.adsAccessibility.IsAccessible(EAdType::ActivateContract));
    EXPECT_FALSE(client.managers.speedUpAccessibility.IsAccessible(ESpeedupType::None));
    EXPECT_THAT(logs.Errors(), ElementsAre(HasSubstr("No checker for accessible ad of AdType:ActivateContract"),
                                           HasSubstr("No checker accessible speedup for AdType:None")));
}

/// The wheel's first spin of a day is free and each later one is paid with an advert: seven adverts against an
/// allowance of six, which both sides spend down to 0 without stopping the last spin.
TEST(PlayerDataManagersRounds, TheWheelsAdvertsSpendItsAllowanceOnBothSidesAndTheLastStillSpins) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    const int allowance = CConfigStatic::Ads()[EAdType::LuckyWheel]->maxDailyCount;
    const int spins = managers.luckyWheel.MaxDailySpins();
    ASSERT_GT(spins - 1, allowance) << "more adverts than the allowance";

    EXPECT_TRUE(managers.adsAccessibility.IsAccessible(EAdType::LuckyWheel)) << "a go-to target while spins are left";
    managers.luckyWheel.ClaimReward(0, 1);
    for (int spin = 1; spin < spins; ++spin) {
        client.PassTime(1);  // the advert's cooldown
        managers.luckyWheel.ProcessAd();
        // What the advert facade counts when the advert ends well: a day with an advert challenge counts it.
        managers.challenges.AddChallengeProgress(EChallengeId::WatchAd, 1);
        managers.luckyWheel.ClaimReward(spin, 1);
    }
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(game.Refusals(), IsEmpty());
    EXPECT_TRUE(managers.luckyWheel.AllDailySpinsExecuted());
    const CRemainingAds* record = managers.ads.Get(EAdType::LuckyWheel);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->RemainingUses.LocalValue, 0) << "never -1, which would be unlimited";
    EXPECT_FALSE(managers.ads.AnyAdRemains(EAdType::LuckyWheel));
    EXPECT_FALSE(managers.adsAccessibility.IsAccessible(EAdType::LuckyWheel));

    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    const auto stored = std::ranges::find(*after->RemainingAds, EAdType::LuckyWheel, &CRemainingAdDto::AdType);
    ASSERT_NE(stored, after->RemainingAds->end());
    EXPECT_EQ(stored->RemainingUsesCount, 0);
    EXPECT_EQ(after->LuckyWheel->ExecutedSpins, spins);
    ExpectWallet(*after, managers.currencies);
}

/// The claims that an advert pays for (the city hall's bonus, a doubled pass tier, a doubled challenge) spend the
/// advert on both sides and count it once towards the advert challenge; the city hall's next advert waits for its
/// cooldown on both sides.
TEST(PlayerDataManagersRounds, AdvertPaidClaimsSpendTheirAdvertAndCountItOnceOnBothSides) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    game.EditState([](CTransportUserInfoDto& state) {
        state.City->CityHall->SeriesAd = true;
        state.TransportPass->Data.FreeItems[0].CanBeDoubled = true;
        auto& challenges = state.Challenges->ActiveChallenges;
        challenges.push_back({.Id = EChallengeId::WatchAd,
                              .Type = EChallengeType::Seasonal,
                              .Guid = "watch",
                              .TargetProgressPoints = 10,
                              .Rewards = {{ECurrency::SoftCurrency, 10}}});
        challenges.push_back({.Id = EChallengeId::ClaimDailyDeal,
                              .Type = EChallengeType::Seasonal,
                              .Guid = "double-me",
                              .ProgressPoints = 1,
                              .TargetProgressPoints = 1,
                              .CanBeDoubledForAd = true,
                              .Rewards = {{ECurrency::HardCurrency, 5}}});
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    // What the advert facade counts when an advert ends well.
    const auto watched = [&] { managers.challenges.AddChallengeProgress(EChallengeId::WatchAd, 1); };

    ASSERT_TRUE(managers.city.ClaimCityHall(true));
    watched();
    ASSERT_TRUE(managers.transportPass.ClaimTierReward(0, true, true, ERegion::None));
    watched();
    managers.challenges.ClaimChallenge("double-me", true);
    watched();
    ASSERT_TRUE(client.IsConsistent()) << "the advert records and the advert challenge agree";
    EXPECT_THAT(game.Refusals(), IsEmpty());
    EXPECT_EQ(managers.challenges.GetChallenge("watch")->Data->ProgressPoints.ServerValue, 3);
    EXPECT_FALSE(managers.ads.AnyAdRemains(EAdType::CityHallClaim)) << "its cooldown runs";

    // The advert's claim ends the series: a plain claim waits its four hours, on the client and on the server.
    {
        ::Testing::LogCapture logs;
        EXPECT_FALSE(managers.city.ClaimCityHall(false));
        EXPECT_FALSE(managers.city.ClaimCityHall(true));
        EXPECT_THAT(logs.Errors(), ElementsAre(HasSubstr("before one is offered"), HasSubstr("before one is offered")));
    }
    ASSERT_TRUE(client.IsConsistent());
    CHitCityHallClaimRequest again;
    again.ClaimTime = game.Hits().ServerTime().EpochTime;
    again.AdSeen = true;
    again.Variant = ECityHallVariant::SeriesGraphics;
    EXPECT_FALSE(game.Accepts(again));

    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    const auto hall = std::ranges::find(*after->RemainingAds, EAdType::CityHallClaim, &CRemainingAdDto::AdType);
    ASSERT_NE(hall, after->RemainingAds->end());
    EXPECT_GT(hall->NextUseTime, again.ClaimTime) << "stored with its cooldown";
    ExpectWallet(*after, managers.currencies);
}

TEST(PlayerDataManagersRounds, AWelcomeVehicleJoinsTheGarageOnceOnBothSidesWhateverWaitsInTheQueue) {
    CLocalGame game("level12");
    ASSERT_TRUE(game.IsConnected());
    const CConfigStaticDailyRewards& days = CConfigStatic::DailyRewards();
    int vehicleDay = 0;
    while (vehicleDay < days.GetRewardsCount() &&
           CConfigStatic::Rewards().Get<CRewardConstant>(days.GetDailyReward(vehicleDay))->vehicles.empty())
        ++vehicleDay;
    ASSERT_LT(vehicleDay, days.GetRewardsCount());
    const EVehicleId vehicle =
        CConfigStatic::Rewards().Get<CRewardConstant>(days.GetDailyReward(vehicleDay))->vehicles.front().vehicleId;
    // The day before the vehicle's was claimed yesterday, the garage lacks the vehicle, and a crate's screws wait
    // revealed in the queue for the crate opening.
    game.EditState([&](CTransportUserInfoDto& state) {
        state.QueuedReward->QueuedReward = std::make_shared<CPlayerQueuedRewardDto>(
            CPlayerQueuedRewardDto{.CurrencyRewards = {{ECurrency::CommonScrew, 50}},
                                   .RewardVisual = ERewardVisualId::Crate,
                                   .Guid = "waiting"});
        state.QueuedReward->RewardsInQueue = {"waiting"};
        state.DailyRewards->ClaimedDay = vehicleDay - 1;
        state.DailyRewards->LastAvailableClaimDay =
            CServerData::EpochDays(game.Hits().ServerTime().EpochTime, state.Profile->TimeZoneOffset) - 1;
        std::erase_if(state.Vehicles->Vehicles, [&](const CVehicleItemDto& owned) { return owned.Id == vehicle; });
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    const size_t garage = managers.vehicles.GetAllVehicleIds().size();

    EXPECT_EQ(managers.dailyRewards.ClaimReward(), EDailyRewardState::WaitingForPlayerAction);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());
    EXPECT_THAT(game.Refusals(), IsEmpty());
    EXPECT_EQ(managers.vehicles.GetAllVehicleIds().size(), garage + 1);
    EXPECT_EQ(managers.dailyRewards.ClaimedDayIndex(), vehicleDay);

    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(std::ranges::count(after->Vehicles->Vehicles, vehicle, &CVehicleItemDto::Id), 1);
    EXPECT_EQ(after->Vehicles->Vehicles.size(), garage + 1);
    EXPECT_EQ(after->DailyRewards->ClaimedDay, vehicleDay);
    EXPECT_THAT(after->QueuedReward->RewardsInQueue, testing::ElementsAre("waiting")) << "still to be opened";
    CLocalManagers restarted(game);
    EXPECT_TRUE(restarted.IsConsistent());
}

TEST(PlayerDataManagersRounds, ALeagueContractsPointsCountOnBothSides) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    const std::shared_ptr<CTransportUserInfoDto> start = game.Snapshot();
    ASSERT_TRUE(start->League && start->League->CurrentLeague != ELeague::None);
    const auto league = std::ranges::find(start->Contracts->Contracts, EContractType::League, &CContractItemDto::Type);
    ASSERT_NE(league, start->Contracts->Contracts.end());
    const std::string id = league->Id;
    // Its last load has arrived.
    game.EditState([&id](CTransportUserInfoDto& state) {
        for (CContractItemDto& contract : state.Contracts->Contracts)
            if (contract.Id == id)
                contract.RemainingMaterialAmount = 0;
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    const int points = managers.league.LeaguePoints();
    ASSERT_TRUE(managers.contracts.RequestCollectContractRewards(id));
    EXPECT_GT(managers.league.LeaguePoints(), points);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->League->LeaguePoints, managers.league.LeaguePoints());
    CLocalManagers restarted(game);
    EXPECT_EQ(restarted.managers.league.LeaguePoints(), after->League->LeaguePoints) << "the points come back";
    EXPECT_TRUE(restarted.IsConsistent());
}

TEST(PlayerDataManagersRounds, ALeagueContractIsNotCollectedOnceTheLeagueLocks) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    const std::shared_ptr<CTransportUserInfoDto> start = game.Snapshot();
    const auto league = std::ranges::find(start->Contracts->Contracts, EContractType::League, &CContractItemDto::Type);
    ASSERT_NE(league, start->Contracts->Contracts.end());
    const std::string id = league->Id;
    // Its last load has arrived, but the season locked a moment ago; it ends later.
    const int64_t now = game.Hits().ServerTime().EpochTime;
    game.EditState([&id, now](CTransportUserInfoDto& state) {
        for (CContractItemDto& contract : state.Contracts->Contracts)
            if (contract.Id == id)
                contract.RemainingMaterialAmount = 0;
        state.League->LeagueLockTime = now - 10;
        state.League->LeagueEndTime = std::max(state.League->LeagueEndTime, now + 3600);
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    const int xp = managers.progress.Xp();
    EXPECT_FALSE(managers.contracts.RequestCollectContractRewards(id));
    ASSERT_TRUE(game.Settle());
    EXPECT_THAT(game.Refusals(), IsEmpty());
    EXPECT_EQ(managers.progress.Xp(), xp) << "nothing paid";
    EXPECT_NE(managers.contracts.GetContract(id), nullptr) << "still held";
    ASSERT_TRUE(client.IsConsistent());
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Progress->Xp, xp);
}

/// The first free tier pays the pass's landmark, which the player does not have yet.
void GiveTheFirstFreeTierTheLandmark(CLocalGame& game) {
    game.EditState([](CTransportUserInfoDto& state) {
        state.TransportPass->Data.FreeItems.at(0).Rewards = {ERewardId::TransportPass_Building};
        state.TransportPass->Data.FreeItems.at(0).CanBeDoubled = false;
        std::erase_if(state.City->Buildings, [](const CPlayerDataBuildingDto& building) {
            return building.CityBuildingId == ECityBuildingId::ThePearl;
        });
    });
}

TEST(PlayerDataManagersRounds, APassTierThatPaysABuildingPutsTheSameBuildingInTheStashOnBothSides) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    GiveTheFirstFreeTierTheLandmark(game);
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    ASSERT_FALSE(managers.city.HaveBuilding(ECityBuildingId::ThePearl));

    ASSERT_TRUE(managers.transportPass.ClaimTierReward(0, true, false, ERegion::None));
    const CPlayerDataBuildingDecorator* landmark = managers.city.GetBuilding(ECityBuildingId::ThePearl);
    ASSERT_NE(landmark, nullptr) << "predicted at once";
    EXPECT_TRUE(landmark->IsInStash());
    const int uid = landmark->Building->BuildingId;
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());

    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    const auto stored =
        std::ranges::find(after->City->Buildings, ECityBuildingId::ThePearl, &CPlayerDataBuildingDto::CityBuildingId);
    ASSERT_NE(stored, after->City->Buildings.end());
    EXPECT_EQ(stored->BuildingId, uid);
    EXPECT_TRUE(stored->IsInStash);
    EXPECT_TRUE(after->TransportPass->Data.FreeItems[0].IsFreeRewardClaimed);
    CLocalManagers restarted(game);
    EXPECT_TRUE(restarted.IsConsistent());
}

/// A building granted by the server is booked by the server's clock, which runs a moment ahead of the client's
/// reading of it: the city hall's claim that follows is still paid on both sides.
TEST(PlayerDataManagersRounds, TheCityHallIsClaimedJustAfterTheServerBookedAGrantedBuilding) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    GiveTheFirstFreeTierTheLandmark(game);
    // Past the four hours that a claim waits after the last, also by a clock that reads late.
    game.PassTime(4 * 3600 + 60);
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    ASSERT_TRUE(managers.transportPass.ClaimTierReward(0, true, false, ERegion::None));
    ASSERT_TRUE(client.IsConsistent());

    // The client's clock reads the server's time two seconds late, as it does after a slow answer.
    game.Hits().ServerTime().OnTimestampReceived(CServerData::UnixTimestampInMs() - 2000);
    const int due = managers.city.GetCityHallRewardApproximation();
    ASSERT_GT(due, 0);
    const int coins = managers.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    managers.city.ClaimCityHall(false);
    EXPECT_EQ(managers.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), coins + due);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(game.Refusals(), IsEmpty());
    EXPECT_THAT(client.peers.errors, IsEmpty());

    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    ExpectWallet(*after, managers.currencies);
    EXPECT_EQ(after->City->CityHall->LastReward, due);
    CLocalManagers restarted(game);
    EXPECT_TRUE(restarted.IsConsistent());
}

/// The ground of the player's city as the client has it now.
CCityGround Ground(const CLocalManagers& client) {
    const CPlayerDataCityManager& city = client.managers.city;
    std::vector<SInt2> roads(city.Roads().begin(), city.Roads().end());
    CCityGround ground(client.playerData.OwnedLandForSale().Lands.Collection, roads);
    for (const auto& decorator : city.BuildingsList())
        if (!decorator->IsInStash())
            ground.Occupy(decorator->Building->Position2D.LocalValue, decorator->Building->Size());
    return ground;
}

/// An economy building of the first level that posts mail and that the wallet pays for.
const CConfigStaticCityBuildingItem* AffordableMailBuilding(const CPlayerDataManagers& managers) {
    const auto balance = [&managers](ECurrency currency) {
        return managers.currencies.GetCurrencyAmount(currency, EPlayerDataType::Local);
    };
    for (const CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings()) {
        const CConfigStaticCityBuildingUpgradeItem* first = kind->GetUpgradeConfigForLevel(1);
        if (kind->Type == ECityBuildingType::Economy && first &&
            first->GetReward(EBuildingReward::PostalPackage).id != EBuildingReward::None &&
            managers.city.GetBuildingBuiltCount(kind->Id) <
                CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(kind->Id, managers.progress.Level()) &&
            kind->Price.SoftCurrency <= balance(ECurrency::SoftCurrency) &&
            kind->Price.HardCurrency <= balance(ECurrency::HardCurrency))
            return kind;
    }
    return nullptr;
}

/// A building placed, its mail and the city hall's coins claimed a day later, and the building stashed: the city
/// hall's income reads the fleet, the pass and the league of the whole layer, and the server agrees.
TEST(PlayerDataManagersRounds, ACityBuildingIsPlacedPaysItsMailAndTheCityHallAndIsStashed) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    int uid = 0;
    {
        CLocalManagers client(game);
        CPlayerDataManagers& managers = client.managers;
        const CConfigStaticCityBuildingItem* kind = AffordableMailBuilding(managers);
        ASSERT_NE(kind, nullptr);
        const CCityGround ground = Ground(client);
        const std::optional<SInt2> place = ground.FindPlace(kind->Size, {0, -20}, true);
        ASSERT_TRUE(place);
        const int population = managers.city.Population();
        uid = managers.city.BuildBuilding(kind->Id, ECityBuildingVariant::A, *place, EBuildingRotation::_0,
                                          ground.IsConnectedToHighway(*place, kind->Size));
        EXPECT_GT(managers.city.Population(), population);
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_THAT(client.peers.errors, IsEmpty());
    }

    // A day later the game starts again, and the building's mail and the city hall's coins wait.
    game.PassTime(CConfigStaticCityHall::DailyIncomeTime);
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    ASSERT_TRUE(client.IsConsistent());
    CPlayerDataBuilding& building = *managers.city.GetBuilding(uid)->Building;
    const int capacity = CCityBuildingRules::Reward(building.Local(), EBuildingReward::PostalPackageCapacity);
    const int mail =
        std::min(capacity, building.GetBonusTemporary(EBuildingReward::PostalPackage, managers.city.Now()));
    ASSERT_GT(mail, 0);
    const int mailBefore = managers.materials.GetAmount(EMaterialId::Mail);
    managers.city.ClaimPackage(uid, mail);
    EXPECT_EQ(managers.materials.GetAmount(EMaterialId::Mail), mailBefore + mail);
    const int due = managers.city.GetCityHallRewardApproximation();
    ASSERT_GT(due, 0);
    const int coins = managers.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    managers.city.ClaimCityHall(false);
    EXPECT_EQ(managers.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), coins + due);
    const int population = managers.city.Population();
    managers.city.AddBuildingToStash(uid);
    EXPECT_TRUE(building.IsInStash.LocalValue);
    EXPECT_LT(managers.city.Population(), population);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());

    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    ExpectWallet(*after, managers.currencies);
    EXPECT_EQ(Stored(*after, EMaterialId::Mail), managers.materials.GetAmount(EMaterialId::Mail));
    const auto stored = std::ranges::find(after->City->Buildings, uid, &CPlayerDataBuildingDto::BuildingId);
    ASSERT_NE(stored, after->City->Buildings.end());
    EXPECT_TRUE(stored->IsInStash);
    CLocalManagers restarted(game);
    EXPECT_EQ(restarted.managers.city.Population(), managers.city.Population());
    EXPECT_TRUE(restarted.IsConsistent());
}

/// The level that opens the hyperloop, and the one that opens the league: the claim's answer reaches their managers
/// at once, and a restart shows the same.
TEST(PlayerDataManagersRounds, AClaimedLevelHandsItsHyperloopAndLeagueToTheirManagers) {
    for (const int level : {CConfigStaticHyperloop::MinHyperloopLevel, CConfigStaticLeagues::UnlockLevel}) {
        SCOPED_TRACE(level);
        CLocalGame game;
        ASSERT_TRUE(game.IsConnected());
        const ERegion region = CConfigStatic::Regions().GetMaxRegion(level);
        game.EditState([level, region](CTransportUserInfoDto& state) {
            state.Progress->Level = level;
            state.Progress->LastSeenLevel = level - 1;
            state.Progress->HighestUnlockedRegion = region;
        });
        ASSERT_NE(game.Reconnect(), nullptr);
        CLocalManagers client(game);
        CPlayerDataManagers& managers = client.managers;
        const bool leagueBefore = managers.league.CurrentLeague() != ELeague::None;

        managers.progress.RequestClaimLevel(region, level);
        EXPECT_TRUE(managers.league.WaitForData) << "until the answer";
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_FALSE(managers.league.WaitForData);
        EXPECT_THAT(client.peers.errors, IsEmpty());
        EXPECT_EQ(managers.hyperloop.CurrentState(), EHyperloopState::ReadyToActivate);
        EXPECT_GT(managers.hyperloop.CurrentRequirements().TaskOrder, 0);
        EXPECT_EQ(managers.league.CurrentLeague() != ELeague::None, level >= CConfigStaticLeagues::UnlockLevel);
        if (level == CConfigStaticLeagues::UnlockLevel)
            EXPECT_FALSE(leagueBefore);

        ASSERT_NE(game.Reconnect(), nullptr);
        CLocalManagers restarted(game);
        EXPECT_EQ(restarted.managers.hyperloop.CurrentRequirements().TaskOrder,
                  managers.hyperloop.CurrentRequirements().TaskOrder);
        EXPECT_EQ(restarted.managers.league.LeagueGuid(), managers.league.LeagueGuid());
        EXPECT_EQ(restarted.managers.contracts.GetAllContracts().size(), managers.contracts.GetAllContracts().size());
        EXPECT_TRUE(restarted.IsConsistent());
    }
}

/// The headquarters offers the warehouse's upgrade by the city's population and the stock, and the upgrade then goes
/// through.
TEST(PlayerDataManagersRounds, TheWarehouseIsOfferedForUpgradeWhenItsUpgradeGoesThrough) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    const int level = managers.profile.WarehouseLevel();
    ASSERT_TRUE(managers.profile.WarehouseCanUpgrade());
    ASSERT_EQ(managers.materials.RequestUpgradeWarehouse(), EWarehouseUpgradeResult::EverythingOk);
    EXPECT_EQ(managers.profile.WarehouseLevel(), level + 1);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers restarted(game);
    EXPECT_EQ(restarted.managers.profile.WarehouseLevel(), level + 1);
    EXPECT_EQ(restarted.managers.materials.WarehouseMaxCapacity(), managers.materials.WarehouseMaxCapacity());
    EXPECT_TRUE(restarted.IsConsistent());
}

struct CSilentPurchasingScreens final : IPurchasingScreens {
    void ShowOverlay() override { overlay = true; }
    void HideOverlay() override { overlay = false; }
    void ShowTooltip(std::string_view) override {}
    void ShowFailedTooltip() override {}

    bool overlay = false;
};

/// The whole layer with the process's purchasing started over the desktop's store, as the game starts it.
struct CBuyingClient : CLocalManagers {
    explicit CBuyingClient(CLocalGame& game) : CLocalManagers(game) {
        purchasing.Construct({.hits = game.Hits(), .screens = purchasingScreens, .dialogs = &peers});
        purchasing.Initialize(playerData.GetAllStoreProductIdsForPlayer());
    }

    /// The shop's smallest pack of hard currency: its card adds the 80 that it shows once the server validated it.
    void Buy() {
        purchasing.BuyProduct({.productId = EProductId::MicroGoldPack,
                               .inAppPricer = &managers.inAppPricer,
                               .validatePurchaseResponseCallback = Platform::Unowned([this] {
                                   ++granted;
                                   managers.currencies.AddCurrencyAmount(ECurrency::HardCurrency, 80);
                               })});
    }
    int Hard() const { return managers.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local); }

    CSilentPurchasingScreens purchasingScreens;
    int granted = 0;
};

TEST(PlayerDataManagersRounds, ATestPurchaseIsGrantedOnceAlsoWhenTheGameDiesBetweenPayingAndValidating) {
    Platform::Services::ResetToDesktop();  // the device and the store of this test's data folder
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const int before = Stored(*game.Snapshot(), ECurrency::HardCurrency);
    {
        CBuyingClient client(game);
        client.rewardScreens.loadingDone.Invoke();
        client.Buy();
        Platform::Services::Current().purchasing->ConfirmSheet();
        ASSERT_TRUE(game.PumpUntil([&] { return client.granted == 1; }));
        EXPECT_FALSE(client.purchasing.PurchasePending());
        EXPECT_FALSE(client.purchasingScreens.overlay);
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_EQ(client.Hard(), before + 80);
    }
    {
        // The next payment is made, and the game dies before its first loading screen lets it be validated.
        CBuyingClient dying(game);
        dying.Buy();
        Platform::Services::Current().purchasing->ConfirmSheet();
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(dying.granted, 0);
        EXPECT_TRUE(dying.purchasing.PurchasePending());
    }
    Platform::Services::ResetToDesktop();  // the store's payments stay in the data folder
    ASSERT_EQ(Stored(*game.Reconnect(), ECurrency::HardCurrency), before + 80);

    {
        CBuyingClient next(game);
        EXPECT_TRUE(next.purchasing.PurchasePending()) << "the record survived";
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(next.Hard(), before + 80) << "nothing before the game is ready";
        next.rewardScreens.loadingDone.Invoke();
        ASSERT_TRUE(game.PumpUntil([&] { return !next.purchasing.PurchasePending(); }));
        EXPECT_EQ(next.rewardScreens.pendingPurchaseDialogs, 1)
            << "the player is told of the earlier payment, and the dialog's button restarts the game";
        EXPECT_EQ(next.granted, 0);
        EXPECT_THAT(next.peers.errors, IsEmpty());
    }
    Platform::Services::ResetToDesktop();
    ASSERT_EQ(Stored(*game.Reconnect(), ECurrency::HardCurrency), before + 160);
    CBuyingClient third(game);
    third.rewardScreens.loadingDone.Invoke();
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(third.rewardScreens.pendingPurchaseDialogs, 0) << "granted once";
    EXPECT_EQ(third.Hard(), before + 160);
    EXPECT_TRUE(third.IsConsistent());
    EXPECT_EQ(Stored(*game.Reconnect(), ECurrency::HardCurrency), before + 160);
}

}  // namespace
}  // namespace Brinmoor::Testing
