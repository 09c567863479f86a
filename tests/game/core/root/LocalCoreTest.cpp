/// The core's requests against the real local server: each ends with the client consistent, and with the same state
/// after a restart.
#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/support/game/CLocalCore.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <set>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// Takes the server's list as it comes: amounts of zero stay in, and if a currency were listed
// twice the later amount would win.
std::map<ECurrency, int> Wallet(const std::vector<SCurrency>& currencies) {
    std::map<ECurrency, int> wallet;
    for (const SCurrency& currency : currencies)
        wallet[currency.Id] = currency.Value;
    return wallet;
}

// Reads the local copies and leaves out zeros, because the manager gives 0 both for an empty
// currency and for one without an entry.
std::map<ECurrency, int> Wallet(const CPlayerDataCurrencyManager& currencies) {
    std::map<ECurrency, int> wallet;
    for (const ECurrency currency : Platform::EnumValues<ECurrency>())
        if (const int amount = currencies.GetCurrencyAmount(currency, EPlayerDataType::Local); amount != 0)
            wallet[currency] = amount;
    return wallet;
}

// Drops the zeros that the server's list may hold, so that it can be compared with the client's
// wallet: {SoftCurrency: 500, EventToken: 0} becomes {SoftCurrency: 500}. The map is taken by
// value, so the caller's own is not trimmed.
std::map<ECurrency, int> NonZero(std::map<ECurrency, int> wallet) {
    std::erase_if(wallet, [](const auto& entry) { return entry.second == 0; });
    return wallet;
}

TEST(LocalCore, AClaimedLevelPaysOnceAndTheServerAgrees) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // A level above the last seen one is a level waiting to be claimed. The core is built only
    // after the reconnect, so that it starts from the edited state.
    game.EditState([](CTransportUserInfoDto& state) { state.Progress->Level = 2; });
    game.Reconnect();
    CLocalCore core(game);
    // The last seen level is 1 here, so level 2 is claimed.
    const int level = core.progress.LastSeenLevel() + 1;
    core.progress.RequestClaimLevel(CConfigStatic::Regions().GetMaxRegion(level), level, {}, {});
    // The client has already predicted the claim, so its copies may be compared only once the
    // server has answered.
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(core.peers.errors.empty());
    EXPECT_TRUE(core.IsConsistent());

    const auto after = game.Reconnect();
    EXPECT_EQ(after->Progress->LastSeenLevel, 2);
    // Comparing the wallets after a restart shows a reward that was paid twice, or by one side
    // alone.
    EXPECT_EQ(NonZero(Wallet(*after->Currencies)), Wallet(core.currencies));
}

/// The first level above 1 at which `opens` differs from the level below.
template <class Opens>
int FirstLevelThatOpens(const Opens& opens) {
    // Starts at 2 because each level is compared with the one below. If nothing changes up to
    // level 399 the result is 0, which the caller must rule out before using it as a level.
    for (int level = 2; level < 400; ++level)
        if (opens(level) != opens(level - 1))
            return level;
    return 0;
}

// Returned as a set, so that comparisons ignore the configuration's order and the set operations
// below get sorted input.
std::set<EFactoryBuildingId> FactoriesUpTo(int level) {
    const std::vector<EFactoryBuildingId> factories = CConfigStatic::Factories().GetFactoriesUpToLevel(level);
    return {factories.begin(), factories.end()};
}

TEST(LocalCore, AClaimedLevelOpensItsFactoriesRegionAndLeagueAndTheServerKeepsThem) {
    // The levels are searched for in the configuration, so the test keeps hitting a level that
    // opens something when the balance changes.
    const int factoryLevel = FirstLevelThatOpens(FactoriesUpTo);
    const int regionLevel = FirstLevelThatOpens([](int level) { return CConfigStatic::Regions().GetMaxRegion(level); });
    ASSERT_GT(factoryLevel, 0);
    ASSERT_GT(regionLevel, 0);
    for (const int level : {factoryLevel, regionLevel, CConfigStaticLeagues::UnlockLevel}) {
        SCOPED_TRACE(level);
        // Each level gets a game of its own, so nothing that one claim opened is carried into the
        // next.
        CLocalGame game;
        ASSERT_TRUE(game.IsConnected());
        // A player who has just reached the level, with what the level below opened.
        game.EditState([level](CTransportUserInfoDto& state) {
            state.Progress->Level = level;
            // One level below, so that exactly one claim is waiting.
            state.Progress->LastSeenLevel = level - 1;
            state.Progress->HighestUnlockedRegion = CConfigStatic::Regions().GetMaxRegion(level - 1);
            // This only removes factories and adds none, so the player may still lack some that a
            // lower level opens.
            std::erase_if(*state.Factories, [&](const CFactoryItemDto& factory) {
                return !FactoriesUpTo(level - 1).contains(factory.Factory);
            });
        });
        const auto before = game.Reconnect();
        ASSERT_TRUE(before);
        // What the player holds is taken from the server's answer and not from FactoriesUpTo(level
        // - 1), because a factory missing from lower levels is opened by this claim too.
        std::set<EFactoryBuildingId> heldBefore;
        for (const CFactoryItemDto& factory : *before->Factories)
            heldBefore.insert(factory.Factory);
        // The request is built by hand instead of through CLocalCore, so that the answer itself
        // can be examined. It therefore needs its stamp and token set here before it is sent.
        CHitClaimLevelRequest claim;
        CBaseRequestData::Stamp(claim);
        claim.CommunicationToken = CBaseRequestData::Token();
        const auto answer = game.Answer(*MakeHit(claim));
        const auto* response = answer->As<CHitClaimLevelResponse>();
        ASSERT_TRUE(response);
        ASSERT_EQ(response->Error, EErrorState::Ok);
        EXPECT_TRUE(response->ShopSortiment) << "always sent";
        std::set<EFactoryBuildingId> opened(response->OpenedFactories.begin(), response->OpenedFactories.end());
        std::set<EFactoryBuildingId> expected;
        // Both ranges must be sorted for set_difference, which the sets ensure. If levels up to
        // this one open A, B and C and the player held A, then B and C are expected.
        std::ranges::set_difference(FactoriesUpTo(level), heldBefore, std::inserter(expected, expected.end()));
        EXPECT_EQ(opened, expected) << "those of this level, and any that the player lacked";
        // Without this check the comparison above could pass with two empty sets at the one level
        // chosen for its factories.
        if (level == factoryLevel)
            EXPECT_FALSE(opened.empty());
        // League data comes with the answer from the unlock level on, and is absent below it.
        EXPECT_EQ(response->LeagueData != nullptr, level >= CConfigStaticLeagues::UnlockLevel);

        const auto after = game.Reconnect();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->Progress->HighestUnlockedRegion, CConfigStatic::Regions().GetMaxRegion(level));
        std::set<EFactoryBuildingId> held;
        for (const CFactoryItemDto& factory : *after->Factories)
            held.insert(factory.Factory);
        EXPECT_EQ(held, FactoriesUpTo(level));
        // The total counts the contracts that the player holds after the claim, not just the new
        // ones in the collection. Each new one must be found once in the stored list, neither lost
        // nor doubled.
        EXPECT_EQ(response->NewContracts.TotalCollectionLenght, static_cast<int>(after->Contracts->Contracts.size()));
        for (const CContractItemDto& contract : response->NewContracts.Collection)
            EXPECT_EQ(std::ranges::count(after->Contracts->Contracts, contract.Id, &CContractItemDto::Id), 1)
                << contract.Id;
        if (level >= CConfigStaticLeagues::UnlockLevel) {
            ASSERT_TRUE(after->League);
            // The same identifier after the restart shows that the league from the answer was kept
            // and not made anew.
            EXPECT_EQ(after->League->LeagueGuid, response->LeagueData->LeagueGuid);
        }
    }
}

// Keeps the list's order, so comparing two results also compares the order of the challenges.
std::vector<std::string> Guids(const std::vector<CChallengeDto>& challenges, EChallengeType type) {
    std::vector<std::string> guids;
    for (const CChallengeDto& challenge : challenges)
        if (challenge.Type == type)
            guids.push_back(challenge.Guid);
    return guids;
}

TEST(LocalCore, ANewDayRenewsTheWheelTheDealsTheAdvertsAndTheDailyChallengesButKeepsTheSeasons) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    const CAdConfig& advert = *CConfigStatic::Ads()[EAdType::DiscardContract];
    // Leaves marks that tell renewed from kept: the spins must be back at 0 on the next day, while
    // the seasonal points must still be 1.
    game.EditState([&](CTransportUserInfoDto& state) {
        state.LuckyWheel->ExecutedSpins = 2;
        for (CChallengeDto& challenge : state.Challenges->ActiveChallenges)
            if (challenge.Type == EChallengeType::Seasonal)
                challenge.ProgressPoints = 1;
        // The list of adverts is optional and may be absent, so it is created before an entry is
        // added.
        if (!state.RemainingAds)
            state.RemainingAds.emplace();
        state.RemainingAds->push_back({.AdType = EAdType::DiscardContract});
    });
    const auto before = game.Reconnect();
    ASSERT_TRUE(before);
    // If there were no daily challenges to begin with, the later check that they differ would say
    // nothing about their renewal.
    ASSERT_FALSE(Guids(before->Challenges->ActiveChallenges, EChallengeType::Daily).empty());

    // 86400 seconds are 24 hours, so the date moves on by one day whatever the time at which the
    // test runs.
    game.PassTime(86400);
    const auto after = game.Reconnect();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->LuckyWheel->ExecutedSpins, 0);
    // The spins alone could have been set back on the old wheel; a new seed shows that the wheel
    // itself was renewed.
    EXPECT_NE(after->LuckyWheel->Seed, before->LuckyWheel->Seed);
    ASSERT_FALSE(after->DailyDeals->DailyDeals.empty());
    EXPECT_NE(after->DailyDeals->DailyDeals.front().Guid, before->DailyDeals->DailyDeals.front().Guid);
    const auto ads = std::ranges::find(*after->RemainingAds, EAdType::DiscardContract, &CRemainingAdDto::AdType);
    ASSERT_NE(ads, after->RemainingAds->end());
    // The advert is back at its full daily number as configured, not at a number fixed in the
    // test.
    EXPECT_EQ(ads->RemainingUsesCount, advert.maxDailyCount);
    EXPECT_NE(Guids(after->Challenges->ActiveChallenges, EChallengeType::Daily),
              Guids(before->Challenges->ActiveChallenges, EChallengeType::Daily));
    // The day that passes may also be the last of a season, and then the seasonal challenges may
    // change as well. They are compared only while the season is the same.
    if (after->TransportPass->SeasonId == before->TransportPass->SeasonId) {
        EXPECT_EQ(Guids(after->Challenges->ActiveChallenges, EChallengeType::Seasonal),
                  Guids(before->Challenges->ActiveChallenges, EChallengeType::Seasonal));
        for (const CChallengeDto& challenge : after->Challenges->ActiveChallenges)
            if (challenge.Type == EChallengeType::Seasonal)
                EXPECT_EQ(challenge.ProgressPoints, 1) << challenge.Guid;
    }
    ASSERT_TRUE(after->League);
    EXPECT_NE(after->League->CurrentLeague, ELeague::None);

    // The client that comes back on the new day agrees with what the server renewed.
    CLocalCore core(game);
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(core.IsConsistent());
}

TEST(LocalCore, TheCompanyNameAndTheCustomFlagsOutliveARestart) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    {
        // The block ends this core before the restart, so the second one can know only what the
        // server kept.
        CLocalCore core(game);
        core.profile.RequestChangeCompanyName("Harbour Haulage");
        // A flag has a bool half and an int half that are written separately. The two flags are
        // written in opposite orders, bool first here and int first below, so an overwrite in
        // either direction would show.
        core.customFlags.SetBool(ECustomPlayerData::HyperloopHintSeen, true);
        core.customFlags.SetInt(ECustomPlayerData::UnseenStashedBuildings, 3);
        // Each write of one half keeps the other, on the server as well.
        core.customFlags.SetInt(ECustomPlayerData::HyperloopHintSeen, 7);
        core.customFlags.SetBool(ECustomPlayerData::UnseenStashedBuildings, true);
        // The answers have to be in before the block ends and takes the core with it.
        ASSERT_TRUE(game.Settle());
        EXPECT_TRUE(core.IsConsistent());
    }
    game.Reconnect();
    // Both halves of both flags are read back: true and 7 for the first, 3 and true for the
    // second.
    CLocalCore restarted(game);
    EXPECT_EQ(restarted.profile.CompanyName(), std::optional<std::string>("Harbour Haulage"));
    EXPECT_TRUE(restarted.customFlags.GetValueBool(ECustomPlayerData::HyperloopHintSeen));
    EXPECT_EQ(restarted.customFlags.GetValueInt(ECustomPlayerData::HyperloopHintSeen), 7);
    EXPECT_EQ(restarted.customFlags.GetValueInt(ECustomPlayerData::UnseenStashedBuildings), 3);
    EXPECT_TRUE(restarted.customFlags.GetValueBool(ECustomPlayerData::UnseenStashedBuildings));
}

TEST(LocalCore, TheServerRefusesWhatThePlayerCannotDoAndKeepsNothingOfIt) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    game.EditState([](CTransportUserInfoDto& state) {
        state.MessagesData = std::make_shared<CMessagesData>();
        // The one thing in this test that the player may claim: a message with 7 hard currency.
        state.MessagesData->Messages.push_back(
            {.Guid = "gift",
             .Reward = std::make_shared<CMessageRewardDto>(CMessageRewardDto{{{ECurrency::HardCurrency, 7}}})});
    });
    const auto before = game.Reconnect();
    // Kept as a number before the requests, as the base for the sum at the end.
    const int hardCurrency = Wallet(*before->Currencies)[ECurrency::HardCurrency];

    EXPECT_FALSE(game.Accepts(CHitClaimLevelRequest())) << "no level is waiting";
    EXPECT_FALSE(game.Accepts(CHitChangeCompanyNameRequest{.NewName = ""}));
    EXPECT_FALSE(game.Accepts(CHitChangeCompanyNameRequest{.NewName = "<script>"}));
    // One character more than the 35 that a name may have.
    EXPECT_FALSE(game.Accepts(CHitChangeCompanyNameRequest{.NewName = std::string(36, 'a')}));
    EXPECT_FALSE(game.Accepts(CHitChangeCompanyIconRequest{.NewIcon = ECompanyIcon(999999)})) << "not owned";
    // A number outside the known flags is refused and not stored under a new entry.
    EXPECT_FALSE(game.Accepts(CHitSetCustomPlayerDataRequest{.Id = ECustomPlayerData(12345)}));
    EXPECT_FALSE(game.Accepts(CHitCurrencyExchangeRequest{.Amount = -10}));
    EXPECT_FALSE(game.Accepts(CHitCurrencyExchangeRequest{.Amount = 1'000'000'000})) << "beyond the wallet";
    EXPECT_FALSE(game.Accepts(CHitClaimMessagesRequest{.MessageId = "nobody's"}));
    // An accepted claim between the refused ones shows that the server still answers normally.
    // Sent again, the same claim must fail, since the message has been used up.
    EXPECT_TRUE(game.Accepts(CHitClaimMessagesRequest{.MessageId = "gift"}));
    EXPECT_FALSE(game.Accepts(CHitClaimMessagesRequest{.MessageId = "gift"})) << "claimed already";

    // A refusal alone is not enough: name, last seen level and wallet are read back from the
    // server to show that nothing was changed on the way to it.
    const auto after = game.Reconnect();
    EXPECT_EQ(after->Profile->Name, before->Profile->Name);
    EXPECT_EQ(after->Progress->LastSeenLevel, before->Progress->LastSeenLevel);
    EXPECT_EQ(Wallet(*after->Currencies)[ECurrency::HardCurrency], hardCurrency + 7) << "the gift, once";
}

TEST(LocalCore, AnIconWhoseMilestoneIsReachedMayBeChosenWithoutBeingOwned) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // Sends a default frame along with the icon, so that a refusal can be put down to the icon
    // alone.
    const auto choose = [&game](ECompanyIcon icon) {
        return game.Accepts(CHitChangeCompanyIconRequest{
            .NewIcon = icon, .NewIconFrame = CConfigStatic::Headquarters().GetDefaultFrames().front()});
    };
    // Level and last seen level are set together, so no claim is left waiting. 14 is one below the
    // level at which this icon opens.
    game.EditState([](CTransportUserInfoDto& state) { state.Progress->Level = state.Progress->LastSeenLevel = 14; });
    ASSERT_NE(game.Reconnect(), nullptr);
    EXPECT_FALSE(choose(ECompanyIcon::Superliner)) << "its level is not reached";
    game.EditState([](CTransportUserInfoDto& state) { state.Progress->Level = state.Progress->LastSeenLevel = 15; });
    ASSERT_NE(game.Reconnect(), nullptr);
    // At level 15 one icon is open and the other, which needs level 50, is not, so the server
    // checks each icon's own milestone.
    EXPECT_FALSE(choose(ECompanyIcon::KwopperT608)) << "level 50";
    EXPECT_TRUE(choose(ECompanyIcon::Superliner));
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Profile->CompanyIcon, ECompanyIcon::Superliner);
}

TEST(LocalCore, AnEarnedIconThatWasSeenStaysSeenAfterARestart) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    game.EditState([](CTransportUserInfoDto& state) { state.Progress->Level = state.Progress->LastSeenLevel = 15; });
    ASSERT_NE(game.Reconnect(), nullptr);
    // Declared outside the block, because the count is compared again after the first core is
    // gone.
    int notSeen = 0;
    {
        CLocalCore core(game);
        // The icon must be open and not yet seen, or marking it would change nothing and the count
        // below could not fall.
        ASSERT_FALSE(core.profile.GetIcon(ECompanyIcon::Superliner)->IsLocked());
        ASSERT_FALSE(core.profile.GetIcon(ECompanyIcon::Superliner)->IsSeen());
        notSeen = core.profile.GetIconsNotSeenCount();
        const std::array icons{ECompanyIcon::Superliner, ECompanyIcon::KwopperT608};  // the second is still locked
        // Two icons are sent but the count falls by one: the locked one is left out by the client,
        // and the server does not keep it either.
        core.profile.RequestCompanyVisualsSeen(icons, {});
        ASSERT_TRUE(game.Settle());
        EXPECT_TRUE(core.IsConsistent());
        EXPECT_EQ(core.profile.GetIconsNotSeenCount(), notSeen - 1);
    }
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalCore restarted(game);
    EXPECT_TRUE(restarted.profile.GetIcon(ECompanyIcon::Superliner)->IsSeen());
    // The restarted core counts anew from what the server stored, and must reach the same number
    // as before the restart.
    EXPECT_EQ(restarted.profile.GetIconsNotSeenCount(), notSeen - 1);
    EXPECT_FALSE(restarted.profile.GetIcon(ECompanyIcon::KwopperT608)->IsSeen()) << "nothing of a locked one is kept";
    EXPECT_TRUE(restarted.IsConsistent());
}

TEST(LocalCore, ACompletionistsEmblemWaitsForEveryStoryAndEveryVehicleOfItsRegion) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const auto choose = [&game] {
        return game.Accepts(
            CHitChangeCompanyIconRequest{.NewIcon = ECompanyIcon::TheCompletionist_Region1,
                                         .NewIconFrame = CConfigStatic::Headquarters().GetDefaultFrames().front()});
    };
    // The region's stories done and its vehicles owned, premium ones apart, but for `missing` of them.
    const auto complete = [](CTransportUserInfoDto& state, int missing) {
        // Adds only the stories that are not in the list yet, so a second call does not enter any
        // of them twice.
        for (const auto* story : CConfigStatic::StoryContracts().GetContractsFromRegion(ERegion::Region1))
            if (std::ranges::count(state.StoryContracts->CompletedContracts, story->StoryContract) == 0)
                state.StoryContracts->CompletedContracts.push_back(story->StoryContract);
        // The countdown stands last in the condition, so it runs only for vehicles of the region
        // that are not premium and not owned. With missing = 1 the first such vehicle fails 1 <= 0
        // and is skipped; the next passes 0 <= 0 and is added, as are the rest. With 0 none is
        // skipped.
        for (const auto* vehicle : CConfigStatic::Vehicles().GetAllVehicleItems())
            if (vehicle->Region == ERegion::Region1 && !vehicle->IsPremium &&
                std::ranges::count(state.Vehicles->Vehicles, vehicle->VehicleId, &CVehicleItemDto::Id) == 0 &&
                missing-- <= 0)
                state.Vehicles->Vehicles.push_back({.Id = vehicle->VehicleId, .CurrentCapacity = 1, .Reliability = 1});
    };
    EXPECT_FALSE(choose()) << "a new player";
    // The stories are complete after this, so the one vehicle left out is the only reason for the
    // refusal that follows.
    game.EditState([&](CTransportUserInfoDto& state) { complete(state, 1); });
    EXPECT_FALSE(choose()) << "a vehicle of the region is missing";
    // The earlier additions are still in the state, so this call adds just the vehicle that was
    // left out.
    game.EditState([&](CTransportUserInfoDto& state) { complete(state, 0); });
    EXPECT_TRUE(choose());
    // Reads the profile back after a restart, to show that the emblem was stored and not merely
    // accepted.
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Profile->CompanyIcon, ECompanyIcon::TheCompletionist_Region1);
}

}  // namespace
}  // namespace Brinmoor::Testing
