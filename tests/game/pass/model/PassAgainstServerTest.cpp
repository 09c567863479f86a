// The lucky wheel and the welcome rewards played against the real local server: what the client pays itself is what
// the server stores, and a reconnect brings back the same state.

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/root/CPlayerDataProperties.h"
#include "game/pass/model/CPlayerDataDailyRewards.h"
#include "game/pass/model/CPlayerDataLuckyWheel.h"
#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Pass.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;

struct CWelcomePeers final : IDailyRewardScreens, IDailyRewardVehicles, IRewardCity, IDailyRewardPeers {
    void LoadCrateOpening(EVehicleId, ERegion, Platform::Action claimed) override { shown = std::move(claimed); }
    void LoadPreviousGameMode() override {}
    bool HasVehicle(EVehicleId) const override { return false; }
    ERegion GetVehicleRegion(EVehicleId) const override { return ERegion::Region1; }
    bool HasBuilding(ECityBuildingId) const override { return false; }
    void AddBuilding(ECityBuildingId, int, CParticleSource, int64_t) override {}
    void SyncPityGacha(const CPityGachaDto*) override {}
    void SetWelcomeRewardNotification(int64_t) override {}

    /// What the welcome vehicle's crate opening runs once the player has looked at it.
    Platform::Action shown;
};

/// The core managers and the two of the pass, on one connect of the local game.
struct CPassClient {
    explicit CPassClient(Testing::CLocalGame& game) : game(game), playerData(game.Snapshot()) {
        CServerHits& hits = game.Hits();
        Testing::SCoreManagers{hits, peers, screens, progress, currencies, queuedRewards, toRequest, modifiedData}
            .Construct();
        wheel.Construct(hits, currencies, modifiedData, progress, refreshUser, &peers, nullptr);
        welcome.Construct({.hits = hits,
                           .modifiedDataHandler = modifiedData,
                           .currencies = currencies,
                           .queuedRewards = queuedRewards,
                           .profile = profile,
                           .progress = progress,
                           .screens = welcomePeers,
                           .vehicles = welcomePeers,
                           .city = welcomePeers,
                           .peers = welcomePeers});
        queuedRewards.Initialize();
        wheel.Initialize();
    }

    int Wallet(ECurrency currency) const { return currencies.GetCurrencyAmount(currency, EPlayerDataType::Local); }

    /// Everything answered, and the client's predictions equal to what the server confirmed.
    bool IsConsistent() {
        if (!game.Settle())
            return false;
        return CPlayerDataProperties::ValidateObject(playerData, false, true) &&
               wheelPart.ExecutedSpins.IsConsistent() && wheelPart.Seed.IsConsistent() &&
               welcomePart.ClaimedDay.IsConsistent() && welcomePart.LastAvailableClaimDay.IsConsistent();
    }

    Testing::CLocalGame& game;
    Testing::CRecordingPeers peers;
    Testing::CFakeRewardScreens screens;
    CWelcomePeers welcomePeers;
    CPlayerData playerData;
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataProfileManager profile{playerData.Profile()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataQueuedRewardsManager queuedRewards{playerData.QueuedRewards()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
    CPlayerDataRefreshUserManager refreshUser;
    CPlayerDataLuckyWheel wheelPart{*game.Snapshot()->LuckyWheel};
    CPlayerDataLuckyWheelManager wheel{wheelPart};
    CPlayerDataDailyRewards welcomePart{*game.Snapshot()->DailyRewards};
    CPlayerDataDailyRewardsManager welcome{welcomePart};
};

/// A request sent past the client's queue, with the token of its connect.
template <class Request>
EErrorState Send(Testing::CLocalGame& game, Request request, int64_t clockShift = 0) {
    request.CommunicationToken = CBaseRequestData::Token();
    CBaseRequestData::Stamp(request);
    request.ClientTime += clockShift;
    return game.Answer(*MakeHit(std::move(request)))->template As<typename Request::Response>()->Error;
}

std::string Json(const auto& value) {
    return Platform::ToJson(value);
}

int Stored(const CTransportUserInfoDto& state, ECurrency currency) {
    for (const SCurrency& held : *state.Currencies)
        if (held.Id == currency)
            return held.Value;
    return 0;
}

/// Moves the player to where it is a minute to midnight, a day ahead of the UTC date so that no day goes back, and
/// connects again; the client's day refresh is due at the time returned.
int64_t AMinuteBeforeMidnight(Testing::CLocalGame& game) {
    EXPECT_TRUE(game.IsConnected());
    const int64_t now = CServerData::UnixTimestamp();
    game.EditState(
        [now](CTransportUserInfoDto& state) { state.Profile->TimeZoneOffset = 2 * 86400 - 60 - now % 86400; });
    EXPECT_NE(game.Reconnect(), nullptr);
    return game.Hits().ServerTime().DayRefreshTime;
}

/// The sections that a refused claim might have touched.
std::string Claimable(const CTransportUserInfoDto& state) {
    return Json(*state.Currencies) + Json(*state.LuckyWheel) + Json(*state.DailyRewards);
}

TEST(PassAgainstServer, AWheelSpinPaysWhatTheServerPaysAndSurvivesAReconnect) {
    Testing::CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    CPassClient client(game);
    EXPECT_EQ(game.Snapshot()->LuckyWheel->PerfectSpins, CConfigStaticLuckyWheel::FirstPerfectSpinCount);

    client.wheel.ClaimReward(0, 1);
    client.wheel.ClaimReward(1, 2);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_EQ(client.wheelPart.ExecutedSpins.ServerValue, 3);
    EXPECT_TRUE(client.peers.errors.empty());

    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Json(*again->LuckyWheel), Json(*game.Snapshot()->LuckyWheel));
    EXPECT_EQ(again->LuckyWheel->ExecutedSpins, 3);
    for (const ECurrency currency : {ECurrency::SoftCurrency, ECurrency::HardCurrency, ECurrency::CommonScrew})
        EXPECT_EQ(client.Wallet(currency), Stored(*again, currency)) << fmt::format("{}", currency);
}

/// Just past midnight by the server's clock, a spin that the client made a moment earlier by its own reading of that
/// clock is still the old day's: it is paid on the old wheel, and the day turns with the client's own day refresh.
TEST(PassAgainstServer, ASpinMadeJustBeforeTheClientsDayRefreshBelongsToTheOldDay) {
    Testing::CLocalGame game("level30");
    const int64_t midnight = AMinuteBeforeMidnight(game);
    ASSERT_LE(midnight - CServerData::UnixTimestamp(), 60);
    CPassClient client(game);
    client.wheel.ClaimReward(0, 1);
    ASSERT_TRUE(client.IsConsistent());
    const CLuckyWheelDataDto yesterday = *game.Snapshot()->LuckyWheel;
    game.PassTime(midnight - CServerData::UnixTimestamp() + 1);

    CClaimLuckyWheelRequest spin;
    spin.StartSpin = 1;
    spin.SpinsCount = 1;
    spin.MaxDailySpins = CConfigStatic::LuckyWheel().GetVariant(0).MaxDailySpins;
    EXPECT_EQ(Send(game, spin, -3), EErrorState::Ok);
    CHitGetUserInfoComplementRequest refresh;
    refresh.CommunicationToken = CBaseRequestData::Token();
    CBaseRequestData::Stamp(refresh);
    const auto hit = game.Answer(*MakeHit(refresh));
    const auto* answer = hit->As<CHitGetUserInfoComplementResponse>();
    ASSERT_TRUE(answer && answer->Data && answer->Data->WheelDataDto);
    EXPECT_EQ(answer->Data->WheelDataDto->ExecutedSpins, 0);
    EXPECT_NE(answer->Data->WheelDataDto->Seed, yesterday.Seed);
    EXPECT_EQ(answer->Data->WheelDataDto->PerfectSpins, std::max(0, yesterday.PerfectSpins - 2))
        << "both spins were the old day's";

    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Json(*again->LuckyWheel), Json(*answer->Data->WheelDataDto));
}

/// The wheel's menu holds the client's day refresh back, so a player may spin the old day's wheel long past midnight:
/// the server pays that spin on the old wheel, as the client did, and turns the day only when the client asks for it.
TEST(PassAgainstServer, ASpinWithTheWheelOpenPastMidnightIsPaidOnTheOldWheel) {
    Testing::CLocalGame game("level30");
    const int64_t midnight = AMinuteBeforeMidnight(game);
    CPassClient client(game);
    client.wheel.ClaimReward(0, 1);
    ASSERT_TRUE(client.IsConsistent());
    const int seed = client.wheelPart.Seed.ServerValue;

    // Five minutes into the new day, with the menu still open: no day refresh has run on the client.
    game.PassTime(midnight - CServerData::UnixTimestamp() + 300);
    client.wheel.ClaimReward(1, 2);
    EXPECT_TRUE(client.IsConsistent()) << "the server paid what the old wheel pays";
    EXPECT_TRUE(game.Refusals().empty());
    EXPECT_EQ(client.wheelPart.ExecutedSpins.ServerValue, 3);
    EXPECT_EQ(client.wheelPart.Seed.ServerValue, seed);
    const auto spun = game.Reconnect();
    ASSERT_NE(spun, nullptr);
    EXPECT_NE(spun->LuckyWheel->Seed, seed) << "a connect turns the day";
    EXPECT_EQ(spun->LuckyWheel->ExecutedSpins, 0);
    for (const ECurrency currency : {ECurrency::SoftCurrency, ECurrency::HardCurrency, ECurrency::CommonScrew})
        EXPECT_EQ(client.Wallet(currency), Stored(*spun, currency)) << fmt::format("{}", currency);
}

TEST(PassAgainstServer, ADailyRewardIsPaidOnceADay) {
    Testing::CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    CPassClient client(game);
    const int soft = client.Wallet(ECurrency::SoftCurrency);

    EXPECT_EQ(client.welcome.NextReward(), ERewardId::DailyRewardsDay1);
    EXPECT_EQ(client.welcome.ClaimReward(), EDailyRewardState::RewardClaimed);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_EQ(client.Wallet(ECurrency::SoftCurrency), soft + 100);
    EXPECT_EQ(client.welcomePart.ClaimedDay.ServerValue, 0);

    // The same day again: the server refuses, and keeps what it had.
    EXPECT_EQ(Send(game, CClaimDailyRewardRequest()), EErrorState::InternalHitError);

    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->DailyRewards->ClaimedDay, 0);
    EXPECT_EQ(again->DailyRewards->LastAvailableClaimDay, client.welcomePart.LastAvailableClaimDay.LocalValue);
}

TEST(PassAgainstServer, AWelcomeVehicleClaimedWhileAnotherRewardIsBeingConfirmedLetsBothThrough) {
    Testing::CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    game.EditState([](CTransportUserInfoDto& state) {
        std::erase_if(*state.Currencies, [](const SCurrency& held) { return held.Id == ECurrency::HardCurrency; });
        state.Currencies->push_back({ECurrency::HardCurrency, 1000});
        state.DailyRewards->ClaimedDay = 0;
        state.DailyRewards->LastAvailableClaimDay =
            CServerData::EpochDays(CServerData::UnixTimestamp(), state.Profile->TimeZoneOffset) - 1;
    });
    CValidatePurchaseRequest screwBox;
    screwBox.RewardGenerationSeed = -1;
    screwBox.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(CAppSpecificPurchaseDataDto{
        .ProductId = EProductId::AdvancedScrewBox, .InternalProductId = EProductId::AdvancedScrewBox});
    ASSERT_EQ(Send(game, screwBox), EErrorState::Ok);
    const auto before = game.Reconnect();
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(before->QueuedReward->QueuedReward);
    const SCurrency screws = before->QueuedReward->QueuedReward->CurrencyRewards.at(0);
    {
        CPassClient client(game);
        client.screens.loadingDone.Invoke();
        ASSERT_THAT(client.screens.shown, testing::ElementsAre(before->QueuedReward->QueuedReward->Guid));
        ASSERT_EQ(client.welcome.NextReward(), ERewardId::DailyRewardsDay2);
        ASSERT_EQ(client.welcome.ClaimReward(), EDailyRewardState::WaitingForPlayerAction);
        ASSERT_TRUE(client.welcomePeers.shown);
        client.welcomePeers.shown();
        // The screw box's opening ends while the welcome vehicle's claim is on its way: its confirmation follows it.
        client.currencies.AddCurrencyAmount(screws);
        client.queuedRewards.ConfirmReward(client.playerData.QueuedRewards().QueuedReward);
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_THAT(game.Refusals(), testing::IsEmpty());
    }
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(Stored(*after, screws.Id), Stored(*before, screws.Id) + screws.Value);
    EXPECT_EQ(std::ranges::count(after->Vehicles->Vehicles, EVehicleId::LNER4468Mallard, &CVehicleItemDto::Id), 1);
    EXPECT_TRUE(after->QueuedReward->RewardsInQueue.empty());
    EXPECT_EQ(after->DailyRewards->ClaimedDay, 1);
}

TEST(PassAgainstServer, ClaimsThatTheRulesDoNotAllowAreRefusedWithNothingChanged) {
    Testing::CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    const std::string before = Claimable(*game.Snapshot());
    struct SRun {
        int start;
        int count;
        int max;
    };
    const int max = CConfigStatic::LuckyWheel().GetVariant(0).MaxDailySpins;
    for (const SRun run : {SRun{0, 0, max}, SRun{0, -1, max}, SRun{1, 1, max}, SRun{0, max + 1, max},
                           SRun{0, max + 1, max + 1}, SRun{0, 1, max + 5}}) {
        CClaimLuckyWheelRequest request;
        request.StartSpin = run.start;
        request.SpinsCount = run.count;
        request.MaxDailySpins = run.max;
        EXPECT_EQ(Send(game, request), EErrorState::InternalHitError)
            << run.start << " " << run.count << " " << run.max;
    }
    EXPECT_EQ(Send(game, CClaimDailyRewardRequest(), -3600), EErrorState::InternalHitError);
    EXPECT_EQ(Send(game, CClaimDailyRewardRequest(), 3600), EErrorState::InternalHitError);
    CClaimDailyRewardRequest negativeSeed;
    negativeSeed.RewardGuidSeed = -1;
    EXPECT_EQ(Send(game, negativeSeed), EErrorState::InternalHitError);
    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Claimable(*again), before);
}

TEST(PassAgainstServer, TheWheelWaitsForItsLevel) {
    Testing::CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    ASSERT_LT(game.Snapshot()->Progress->Level, CConfigStaticLuckyWheel::UnlockLevel);
    CClaimLuckyWheelRequest request;
    request.SpinsCount = 1;
    request.MaxDailySpins = CConfigStatic::LuckyWheel().GetVariant(0).MaxDailySpins;
    EXPECT_EQ(Send(game, request), EErrorState::InternalHitError);
}

}  // namespace
}  // namespace Brinmoor
