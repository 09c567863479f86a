/// The server's waste and region requests: a fair claim is paid once and in order, and each request that a fair
/// client never sends is refused with the stored player unchanged.
#include "platform/base/Json.h"
#include "server/CAccounts.h"
#include "server/CHitHandlers.h"
#include "server/CServer.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerStates.h"
#include "server/world/CWaste.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"
#include "serverdata/config/world/CConfigStaticWasteDump.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/protocol/messages/World.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

// Leaves ClaimTime at its default, so the container counts as not yet claimed.
CWasteContainerDto Container(int index, EWasteContainerReward preset, bool isAdFree) {
    return {.ContainerIndex = index, .ContainerRewardsId = preset, .FinalRewardId = 1, .IsAdFree = isAdFree};
}

class WasteHandlers : public testing::Test {
protected:
    // Runs after the members declared further down have been set up, so the database and the
    // player's account exist by now.
    WasteHandlers() {
        auto state = CNewPlayer::Make(player, 0, now);
        // Both levels are equal, so no level claim is pending and the level is high enough for the
        // dumps and the containers.
        state->Progress->Level = state->Progress->LastSeenLevel = 10;
        state->Currencies = {{ECurrency::SoftCurrency, 100}};
        state->Materials = std::vector{CMaterialItemDto{.Id = EMaterialId::Coal, .Amount = 7}};
        // The three dumps have their own parts in the tests: the first can be paid, turning 100
        // coins into 106; the second is far more coal than the warehouse takes; the third is there
        // to be asked for out of order.
        state->WasteDumps->Rewards = {
            {.Index = 0, .Reward = {.CurrencyId = ECurrency::SoftCurrency, .RewardValue = 6}},
            {.Index = 1, .Reward = {.Material = EMaterialId::Coal, .RewardValue = 100'000}},
            {.Index = 2, .Reward = {.CurrencyId = ECurrency::SoftKey, .RewardValue = 2}},
        };
        // The first container needs an advert and the second is marked ad-free. Both are
        // unclaimed, so index 0 is the next in order.
        state->WasteContainers->Containers = {Container(0, EWasteContainerReward::Reward1, false),
                                              Container(1, EWasteContainerReward::Reward1, true)};
        CPlayerStates(database).Save(player.id, *state);
    }

    // Takes the request by value because it fills in the token and the client's time. The server's
    // own time stays at `now`, so `clientTime` is how far a case lets the client's clock stray.
    // The request goes straight to the handlers, without a network.
    template <class Request>
    std::shared_ptr<CAnyHit> Answer(Request request, int64_t clientTime = now) {
        request.CommunicationToken = token;
        request.ClientTime = clientTime;
        CRequestContext context{database, accounts, options, now, player.id};
        return handlers.Handle(context, *MakeHit(request));
    }
    template <class Request>
    EErrorState Send(Request request, int64_t clientTime = now) {
        // The answer lives until the end of this statement, long enough to copy the error out of
        // it. A test that needs more of the response has to keep the answer itself.
        return Answer(request, clientTime)->template As<typename Request::Response>()->Error;
    }
    // Reads, changes and saves the player without passing through a handler, so it can also make
    // states that no request would lead to.
    void Edit(const std::function<void(CTransportUserInfoDto&)>& edit) {
        auto state = CPlayerStates(database).Find(player.id);
        edit(*state);
        CPlayerStates(database).Save(player.id, *state);
    }
    std::shared_ptr<CTransportUserInfoDto> State() { return CPlayerStates(database).Find(player.id); }
    // The whole player as text, which lets a test notice a change in any field.
    std::string Stored() { return Platform::ToJson(*State()); }

    /// Connects again as the client does, sending the container setting when there is one.
    void Connect(std::optional<std::string> containerFreeReward) {
        // Carries no token, and the context below names no player: the device id leads to the
        // account, so it has to be the one that `player` was created with.
        CHitConnectRequest request{.ConnectionData = {.DeviceId = "phone"}};
        if (containerFreeReward)
            request.ConnectionData.RemoteConfig =
                CRemoteConfigDto{.Records = {{ERemoteConfigKey::ContainerFreeReward, *containerFreeReward}}};
        CRequestContext context{database, accounts, options, now};
        ASSERT_EQ(handlers.Handle(context, *MakeHit(request))->As<CHitConnectResponse>()->Error, EErrorState::Ok);
    }

    static CHitClaimWasteDumpRequest Dump(int index) {
        CHitClaimWasteDumpRequest request;
        request.WasteDumpIndex = index;
        return request;
    }
    // With `isSkipped` the container is discarded: it leaves the queue's front unpaid and needs no
    // advert.
    static CHitClaimWasteContainerRequest Claim(int index, bool isSkipped = false) {
        CHitClaimWasteContainerRequest request;
        request.ContainerIndex = index;
        request.IsSkipped = isSkipped;
        return request;
    }
    static CHitRegionSeenRequest Seen(ERegion region) {
        CHitRegionSeenRequest request;
        request.RegionSeen = region;
        return request;
    }

    // The order of the members matters. The database file lies in the folder, the accounts use the
    // database, and the token needs the player. They are destroyed the other way round, so the
    // database is gone before its folder is removed.
    Testing::TemporaryFolder folder;
    CDatabase database{folder / "server.db"};
    CAccounts accounts{database};
    SServerOptions options;
    const SPlayer player = accounts.Create("phone", now);
    const std::string token = accounts.IssueCommunicationToken(player.id, now);
    const CHitHandlers handlers = CHitHandlers::WithAllFeatures();
};

TEST_F(WasteHandlers, ADumpIsPaidOnceAndInOrder) {
    // Kept in a variable because `response` points into it.
    const auto answer = Answer(Dump(0));
    const auto* response = answer->As<CHitClaimWasteDumpResponse>();
    ASSERT_EQ(response->Error, EErrorState::Ok);
    EXPECT_EQ(response->ModifiedDump->Index, 0);
    EXPECT_EQ(response->ModifiedDump->ClaimTime, now);
    // 100 coins held and 6 from the dump. The answer carries the new balance and not the amount
    // added.
    EXPECT_THAT(response->ModifiedDataDto->NewCurrencyVal, testing::Contains(SCurrency{ECurrency::SoftCurrency, 106}));
    const auto state = State();
    EXPECT_EQ(state->Progress->ClaimedWasteDumpsCount, 1);
    EXPECT_EQ(Send(Dump(0)), EErrorState::InternalHitError) << "a replay";
    // In order now, but 100'000 coal does not fit. The refusal leaves this dump next in line, so
    // the third below is still out of order: a dump that does not fit holds up those after it.
    EXPECT_EQ(Send(Dump(1)), EErrorState::InternalHitError) << "coal that overfills the warehouse";
    EXPECT_EQ(Send(Dump(2)), EErrorState::InternalHitError) << "out of order";
}

TEST_F(WasteHandlers, AContainerClaimQueuesTheNextAndADiscardPaysNothing) {
    Edit([](CTransportUserInfoDto& state) {
        // Added last, so `back()` finds this entry in the checks below.
        state.RemainingAds->push_back({.AdType = EAdType::ContainerReward, .RemainingUsesCount = 3});
    });
    const std::string coinsBefore = Platform::ToJson(*State()->Currencies);
    // Discards the container that would need an advert, so the unchanged count of 3 below means
    // something.
    const auto answer = Answer(Claim(0, true));
    const auto* discarded = answer->As<CHitClaimWasteContainerResponse>();
    ASSERT_EQ(discarded->Error, EErrorState::Ok);
    EXPECT_EQ(discarded->ModifiedContainer->ClaimTime, now);
    ASSERT_NE(discarded->NewContainer, nullptr);
    // The queue held 0 and 1, so the one added behind them is number 2.
    EXPECT_EQ(discarded->NewContainer->ContainerIndex, 2);
    auto state = State();
    EXPECT_EQ(Platform::ToJson(*state->Currencies), coinsBefore);
    EXPECT_EQ(state->RemainingAds->back().RemainingUsesCount, 3) << "a discard watches no advert";
    // A discard is not counted as a claim; the paid claim below brings the count to 1.
    EXPECT_EQ(state->Progress->ClaimedContainersCount, 0);

    // Index 1 is next in order because the discard has moved the queue on.
    ASSERT_EQ(Send(Claim(1)), EErrorState::Ok);
    state = State();
    EXPECT_EQ(state->RemainingAds->back().RemainingUsesCount, 2) << "ad-free, but the setting makes none free";
    EXPECT_EQ(state->Progress->ClaimedContainersCount, 1);
    // Two at the start and one more for each of the two claims. Claimed containers stay in the
    // list with their ClaimTime.
    EXPECT_EQ(state->WasteContainers->Containers.size(), 4);
}

// The client spends the advert of an ad-free container unless the setting that it sent when connecting allows free
// ones; the server decides the same, also for a setting sent at an earlier connect.
TEST_F(WasteHandlers, AnAdFreeContainerIsFreeOnlyWhereThePlayersSettingAllowsIt) {
    Edit([](CTransportUserInfoDto& state) {
        state.RemainingAds->push_back({.AdType = EAdType::ContainerReward, .RemainingUsesCount = 3});
        // The container is marked ad-free in all the cases, so the setting is what decides between
        // them.
        state.WasteContainers->Containers[0].IsAdFree = true;
    });
    const std::shared_ptr<CTransportUserInfoDto> fair = State();
    // The connects are made in this order before one claim. 3 uses left means that the container
    // was free, 2 that it cost an advert.
    struct SCase {
        std::vector<std::optional<std::string>> connects;
        int usesLeft;
    };
    // An empty entry is a connect that sends no setting. The setting outlives a case, so the one
    // that never sends any has to stand first: after a "1" it would be free, as {"1", none} shows.
    // A later setting replaces the earlier, so {"1", "0"} costs the advert again. "off" counts as
    // not allowed, while "true" and "2" count like "1".
    const std::vector<SCase> cases = {
        {{std::nullopt}, 2},      {{"0"}, 2},      {{"off"}, 2}, {{"1"}, 3}, {{"true"}, 3}, {{"2"}, 3},
        {{"1", std::nullopt}, 3}, {{"1", "0"}, 2},
    };
    for (const SCase& testCase : cases) {
        for (const std::optional<std::string>& setting : testCase.connects)
            Connect(setting);
        CPlayerStates(database).Save(player.id, *fair);  // as the day that the connect may have renewed left it
        // Claims container 0 each time, which works because the line above has put back the state
        // where it is unclaimed. The setting is kept apart from that state, so saving it does not
        // undo the connects.
        ASSERT_EQ(Send(Claim(0)), EErrorState::Ok) << testCase.connects.back().value_or("none");
        EXPECT_EQ(State()->RemainingAds->back().RemainingUsesCount, testCase.usesLeft)
            << testCase.connects.back().value_or("none");
    }
}

TEST_F(WasteHandlers, CheatsAreRefusedWithTheStoredPlayerUnchanged) {
    // `arrange` does nothing by default, so the loop can call it without a check and a case may
    // leave it out.
    struct SCheat {
        std::string_view what;
        std::function<EErrorState()> send;
        std::function<void(CTransportUserInfoDto&)> arrange = [](CTransportUserInfoDto&) {};
    };
    // Where a container case is about the order or the level, it mostly sends a discard: that
    // needs no advert, so a missing advert cannot be the reason for the refusal. The dump sent 41
    // s early is one second past the accepted difference between the clocks.
    const std::vector<SCheat> cheats = {
        {"a dump 41 s early", [&] { return Send(Dump(0), now - 41); }},
        {"a dump out of order", [&] { return Send(Dump(2)); }},
        {"a dump outside the list", [&] { return Send(Dump(7)); }},
        {"a dump of a negative index", [&] { return Send(Dump(-1)); }},
        {"a dump of the greatest index", [&] { return Send(Dump(std::numeric_limits<int>::max())); }},
        {"a dump below its level", [&] { return Send(Dump(0)); },
         [](CTransportUserInfoDto& state) { state.Progress->Level = CConfigStaticWasteDump::RequiredPlayerLevel - 1; }},
        {"a container that needs an advert with none left", [&] { return Send(Claim(0)); },
         [](CTransportUserInfoDto& state) {
             // Replaces the whole list, so no other entry can supply a use.
             state.RemainingAds = {{.AdType = EAdType::ContainerReward, .RemainingUsesCount = 0}};
         }},
        {"a container out of order", [&] { return Send(Claim(1, true)); }},
        {"a container of a negative index", [&] { return Send(Claim(-1)); }},
        {"a container of the least index", [&] { return Send(Claim(std::numeric_limits<int>::min())); }},
        {"a container beyond the queue", [&] { return Send(Claim(2, true)); },
         [](CTransportUserInfoDto& state) {
             // Marks the whole queue as claimed. The next index in order would then be 2, which
             // the request asks for, but no container stands there.
             for (CWasteContainerDto& container : state.WasteContainers->Containers)
                 container.ClaimTime = now - 100;
         }},
        {"a container of an unknown preset", [&] { return Send(Claim(0)); },
         [](CTransportUserInfoDto& state) {
             // A number that no preset has. The index is right, so the lookup of the preset is
             // what has to cope with it.
             state.WasteContainers->Containers[0] = Container(0, EWasteContainerReward{77}, true);
         }},
        {"a container below its level", [&] { return Send(Claim(0, true)); },
         [](CTransportUserInfoDto& state) {
             // One below the level needed, the nearest one that must still be refused.
             state.Progress->Level = CConfigStaticWasteContainer::RequiredPlayerLevel - 1;
         }},
        {"a container's menu opened below its level", [&] { return Send(CHitContainerMenuOpenRequest{}); },
         [](CTransportUserInfoDto& state) {
             state.Progress->Level = CConfigStaticWasteContainer::RequiredPlayerLevel - 1;
         }},
        {"a region that the level has not opened", [&] { return Send(Seen(ERegion::Region5)); }},
        {"no region", [&] { return Send(Seen(ERegion::None)); }},
        {"the region seen already", [&] { return Send(Seen(State()->Progress->LastRegionSeen)); }},
    };
    const std::shared_ptr<CTransportUserInfoDto> fair = State();
    for (const SCheat& cheat : cheats) {
        // Puts the fair player back before the case changes it, so the cases do not depend on each
        // other or on their order.
        CPlayerStates(database).Save(player.id, *fair);
        Edit(cheat.arrange);
        // Read after `arrange`, so the comparison covers what the request did and not the set-up.
        const std::string before = Stored();
        EXPECT_EQ(cheat.send(), EErrorState::InternalHitError) << cheat.what;
        EXPECT_EQ(Stored(), before) << cheat.what;
    }
}

TEST_F(WasteHandlers, TheRegionThatTheLevelOpenedIsSeenOnce) {
    Edit([](CTransportUserInfoDto& state) {
        // Both levels go up together because a region is opened by a claimed level. LastRegionSeen
        // is set back to the first, which leaves Region2 as the next to report.
        state.Progress->Level = state.Progress->LastSeenLevel = 15;
        state.Progress->LastRegionSeen = ERegion::Region1;
    });
    const auto answer = Answer(Seen(ERegion::Region2));
    const auto* response = answer->As<CHitRegionSeenResponse>();
    ASSERT_EQ(response->Error, EErrorState::Ok);
    EXPECT_EQ(response->RegionSeen, ERegion::Region2);
    EXPECT_EQ(State()->Progress->LastRegionSeen, ERegion::Region2);
    // The same request again: Region2 is now the region seen last, so there is nothing new to
    // report.
    EXPECT_EQ(Send(Seen(ERegion::Region2)), EErrorState::InternalHitError);
}

TEST_F(WasteHandlers, ALevelClaimLeavesTheDaysWasteAsTheClientKnowsIt) {
    // Its answer carries no waste, so whatever it drew the client would not see until the next start.
    Edit([](CTransportUserInfoDto& state) {
        // The level is reached but the claims still lie ahead. LastSeenLevel stands one below the
        // dumps' level, so the claims pass both the level that opens the dumps and the one that
        // opens the containers, the two points where a draw might be expected.
        state.Progress->Level = CConfigStaticWasteContainer::RequiredPlayerLevel;
        state.Progress->LastSeenLevel = CConfigStaticWasteDump::RequiredPlayerLevel - 1;
        state.WasteContainers->Containers.clear();
    });
    // Compared as text at the end, so a redrawn dump shows even if the number of dumps stays the
    // same.
    const std::string dumps = Platform::ToJson(*State()->WasteDumps);
    // One claim for each level. If the dumps opened at 5 and the containers at 8, the claims would
    // be for 5, 6, 7 and 8.
    for (int claim = CConfigStaticWasteDump::RequiredPlayerLevel;
         claim <= CConfigStaticWasteContainer::RequiredPlayerLevel; ++claim)
        ASSERT_EQ(Send(CHitClaimLevelRequest()), EErrorState::Ok);
    const auto state = State();
    EXPECT_EQ(state->Progress->LastSeenLevel, CConfigStaticWasteContainer::RequiredPlayerLevel);
    EXPECT_EQ(Platform::ToJson(*state->WasteDumps), dumps);
    EXPECT_THAT(state->WasteContainers->Containers, testing::IsEmpty()) << "they come with the next day";
}

// Works on a state in memory, without a database or handlers, as NewDay changes the player it is
// given. The draw may differ, so the checks are rules that any draw has to meet and not fixed
// rewards.
TEST(WasteDay, ANewDayDrawsTheDumpsAndTheFirstContainersFromTheTables) {
    const SPlayer player{.id = 1};
    auto state = CNewPlayer::Make(player, 0, now);
    state->Progress->Level = 20;
    CWaste::NewDay(*state);
    ASSERT_EQ(state->WasteDumps->Rewards.size(), size_t(CConfigStaticWasteDump::MaxWasteDumpsPerDay));
    for (const CWasteDumpDto& dump : state->WasteDumps->Rewards) {
        EXPECT_EQ(dump.ClaimTime, 0);
        // The two sides must differ, so exactly one of currency and material is set. A dump with
        // both or with neither would make them equal and fail.
        EXPECT_NE(dump.Reward.CurrencyId == ECurrency::None, dump.Reward.Material == EMaterialId::None);
        EXPECT_GT(dump.Reward.RewardValue, 0);
        if (dump.Reward.Material != EMaterialId::None)
            EXPECT_THAT(*state->Materials,
                        testing::Contains(testing::Field(&CMaterialItemDto::Id, dump.Reward.Material)))
                << "only what the player has had";
    }
    ASSERT_EQ(state->WasteContainers->Containers.size(), size_t(CWaste::ContainersQueuedAtStart));
    for (size_t i = 0; i < state->WasteContainers->Containers.size(); ++i) {
        const CWasteContainerDto& container = state->WasteContainers->Containers[i];
        // The numbering starts at 0 without gaps, which the claims in order depend on.
        EXPECT_EQ(container.ContainerIndex, int(i));
        // A container holds just the ids of its preset and its reward, so both have to be found in
        // the config: the preset must exist, be allowed at level 20 and contain the reward that
        // was drawn.
        const auto* preset = CConfigStatic::WasteContainer().GetReward(container.ContainerRewardsId);
        ASSERT_NE(preset, nullptr);
        EXPECT_LE(preset->RequiredLevel, 20);
        EXPECT_NE(preset->GetReward(container.FinalRewardId), nullptr);
    }

    // The same state still holds the containers drawn above, so this also shows that a new day
    // clears the old queue and does not merely add nothing.
    state->Progress->Level = 1;
    CWaste::NewDay(*state);
    EXPECT_THAT(state->WasteContainers->Containers, testing::IsEmpty()) << "below the containers' level";
}

}  // namespace
}  // namespace LocalServer
