/// Requests of the leagues, the events and the offers that a fair client never sends: each is refused, and the stored
/// player stays as it was.
#include "server/contracts/CSideContracts.h"
#include "server/events/CServerLeague.h"
#include "server/events/CServerLiveEvents.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/League.h"
#include "serverdata/protocol/messages/LiveEvents.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/server/CCheats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace LocalServer {
namespace {

constexpr int64_t day = 86400;

/// A day into the first event of 2024.
int64_t DuringAnEvent() {
    const CConfigStaticLiveEvents& events = CConfigStatic::LiveEvents();
    // The search goes forward a day at a time, for at most 400 days, to the first moment at which
    // an event is active. What is returned is counted from that event's unlock, not from the
    // moment found, which may lie anywhere within the event.
    for (int64_t at = 1'704'067'200; at < 1'704'067'200 + 400 * day; at += day)
        if (const auto* event = events.GetEventConfig(events.GetActiveEvent(at)))
            return event->DateRange.GetUnlockTime(at, 0) + day;
    // Zero means that no event was found; the test asserts against it before it builds a player.
    return 0;
}

CPlayerDataLeagueShopItemDto Ware(std::string guid, ELeague unlock, int price, int charges) {
    return {.Guid = std::move(guid),
            .UnlockLeague = unlock,
            .RemainingCharges = charges,
            .Price = {ECurrency::LeagueCoin, price},
            .CurrencyRewards = {{ECurrency::SoftCurrency, 100}}};
}

// One player serves all the cases. Each case sends its request and returns the error, and the
// stored player is compared as text with what it was before the first case, so a case that needs
// an edit has to undo it before it returns.
TEST(CheatingEventRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    const int64_t now = DuringAnEvent();
    ASSERT_NE(now, 0);
    Testing::CStoredPlayer player(now, [&](CTransportUserInfoDto& state) {
        state.Progress->Level = 30;
        state.Progress->HighestUnlockedRegion = ERegion::Region2;
        Testing::FinishSideContractSites(state, ERegion::Region1);
        // The 25 coins pay for the ware at 20 but not for the one at 1000. No hard currency is
        // held, and the cases that try to pay with it depend on that.
        state.Currencies = {{ECurrency::LeagueCoin, 25}, {ECurrency::SoftCurrency, 10}};
        // The event is cleared first so that the one due at this clock is assigned afresh. The
        // league is started before its contracts are filled in.
        state.LiveEvents = nullptr;
        LiveEvents::AssignIfDue(state, now);
        Leagues::StartIfDue(state, now);
        CSideContracts(state, now).FillLeaguePositions(ELeague::Wood1, 0);
        // The wares replace whatever the shop held. Each of the last three fails in one respect
        // only: the price, the league, or the charges. "locked" and "sold" cost 1 coin, so a lack
        // of coins cannot be what refuses them.
        state.LeagueShop->Items = {Ware("fair", ELeague::Wood1, 20, 1), Ware("dear", ELeague::Wood1, 1000, 1),
                                   Ware("locked", ELeague::Wood2, 1, 1), Ware("sold", ELeague::Wood1, 1, 0)};
    });
    // The ids that the requests below use are taken from this one snapshot, which works because
    // every case leaves the stored player as it was.
    const auto state = player.State();
    std::string leagueContract, eventChallenge;
    for (const CContractItemDto& contract : state->Contracts->Contracts)
        if (contract.Type == EContractType::League)
            leagueContract = contract.Id;
    for (const CChallengeDto& challenge : state->Challenges->ActiveChallenges)
        if (challenge.Type == EChallengeType::Event)
            eventChallenge = challenge.Guid;
    ASSERT_FALSE(leagueContract.empty());
    ASSERT_FALSE(eventChallenge.empty());
    const ELiveEvent event = state->LiveEvents->LiveEventId;
    // Both locks must still lie ahead, or the other cases could be refused for being late instead
    // of for their own reason.
    ASSERT_GT(state->League->LeagueLockTime, now);
    ASSERT_GT(state->LiveEvents->EventLockTime, now);

    // A trip to the league contract, with its material in the warehouse, and the event challenge at its target;
    // `locked` moves the lock of the league or of the event to just before now.
    const auto withStock = [&](bool locked) {
        // The returned edit runs after this call has ended, so `locked` is captured by value; the
        // other captures are locals of the test, which outlive it.
        return [&, locked](CTransportUserInfoDto& edited) {
            const auto& held = edited.Contracts->Contracts;
            const auto contract = std::ranges::find(held, leagueContract, &CContractItemDto::Id);
            edited.Materials = std::vector{CMaterialItemDto{.Id = contract->MaterialToTransport, .Amount = 50}};
            if (locked)
                edited.League->LeagueLockTime = now - 1;
        };
    };
    const auto trip = [&] {
        CHitGoForContractRequest request;
        request.GoForContractRecords = {
            {leagueContract, state->Vehicles->Vehicles.front().Id, state->Dispatchers->front().Id, now}};
        return player.Send(std::move(request)).Error;
    };
    const auto complete = [&](bool locked) {
        return [&, locked](CTransportUserInfoDto& edited) {
            // Filling the points leaves the lock as the only thing that can stand between the
            // challenge and its claim.
            for (CChallengeDto& challenge : edited.Challenges->ActiveChallenges)
                if (challenge.Guid == eventChallenge)
                    challenge.ProgressPoints = challenge.TargetProgressPoints;
            if (locked)
                edited.LiveEvents->EventLockTime = now - 1;
        };
    };
    const auto claim = [&] { return player.Send(CClaimChallengeRequest{.Guid = eventChallenge}).Error; };

    // Nothing is sent here: the call returns a function that sends when the case is run, and that
    // keeps its own copy of the guid.
    const auto buy = [&](std::string guid) {
        return [&player, guid] { return player.Send(CHitBuyFromLeagueShopRequest{.Guid = guid}).Error; };
    };
    const auto seen = [&] { return [&player] { return player.Send(CHitSpecialOfferSeenRequest{}).Error; }; };
    struct SCheat {
        std::string_view what;
        std::function<EErrorState()> send;
    };
    const std::vector<SCheat> cheats = {
        {"a ware the shop does not hold", buy("elsewhere")},
        {"a ware dearer than the coins", buy("dear")},
        {"a ware of a better league", buy("locked")},
        {"a ware sold out", buy("sold")},
        {"a league contract not delivered",
         [&] { return player.Send(CHitCollectContractRequest{.ContractId = leagueContract}).Error; }},
        {"the reward of a period that runs", [&] { return player.Send(CHitClaimLeagueRewardRequest{}).Error; }},
        {"the standings of a period that runs", [&] { return player.Send(CHitGetLeagueResultsRequest{}).Error; }},
        {"a league tutorial state that is none",
         [&] {
             return player.Send(CHitSetLeagueTutorialStateRequest{.State = static_cast<ETutorialStateLeagues>(7)})
                 .Error;
         }},
        {"an event tier without the hard currency",
         [&] { return player.Send(CHitEventPassUnlockTierRequest{}).Error; }},
        {"the board's reward while the event runs",
         [&] { return player.Send(CClaimEventLeaderboardRewardRequest{}).Error; }},
        {"an event pass tier of another event",
         [&] {
             // The two cases of the event pass each get one half wrong: this one names no event,
             // the next names the running event with a reward that does not exist.
             return player
                 .Send(CHitClaimEventTransportPassRequest{.EventId = ELiveEvent::None, .RewardGuid = "event-1-free-0"})
                 .Error;
         }},
        {"an event pass tier that is none",
         [&] {
             return player.Send(CHitClaimEventTransportPassRequest{.EventId = event, .RewardGuid = "nothing"}).Error;
         }},
        {"an event challenge not complete",
         [&] { return player.Send(CClaimChallengeRequest{.Guid = eventChallenge}).Error; }},
        {"a discard paid twice over",
         [&] {
             return player
                 .Send(CHitDiscardChallengeRequest{.Guid = eventChallenge, .UseAd = true, .UseHardCurrency = true})
                 .Error;
         }},
        {"a discard paid in hard currency not held",
         [&] {
             // With its next time a minute ahead the discard is not free, so it has to be paid
             // for, and there is nothing to pay with.
             player.Edit([&](CTransportUserInfoDto& edited) {
                 edited.LiveEvents->NextAvailableChallengeDiscardTime = now + 60;
             });
             const EErrorState error =
                 player.Send(CHitDiscardChallengeRequest{.Guid = eventChallenge, .UseHardCurrency = true}).Error;
             // The time is put back by hand. Zero has to be the value that it had before the edit,
             // or the comparison after this case fails.
             player.Edit(
                 [&](CTransportUserInfoDto& edited) { edited.LiveEvents->NextAvailableChallengeDiscardTime = 0; });
             return error;
         }},
        {"a discard by an advert whose cooldown runs",
         [&] {
             // Two parts are edited here, one of them the whole list of adverts, so the full state
             // is kept and written back afterwards.
             const auto kept = player.State();
             player.Edit([&](CTransportUserInfoDto& edited) {
                 // The free discard and the advert both become available at now + 60, so neither
                 // way is open at now.
                 edited.LiveEvents->NextAvailableChallengeDiscardTime = now + 60;
                 edited.RemainingAds = {
                     {.AdType = EAdType::EventChallengeDiscard, .RemainingUsesCount = -1, .NextUseTime = now + 60}};
             });
             const EErrorState error =
                 player.Send(CHitDiscardChallengeRequest{.Guid = eventChallenge, .UseAd = true}).Error;
             player.Edit([&](CTransportUserInfoDto& edited) { edited = *kept; });
             return error;
         }},
        {"a reveal of no special offer", seen()},
        {"a trip to a league contract after the league locked",
         [&] { return Testing::WhileStored(player, withStock(true), trip); }},
        {"an event challenge completed before the event locked, claimed after",
         [&] { return Testing::WhileStored(player, complete(true), claim); }},
    };
    // This is taken after the setup and before the first case. A case that left a change behind
    // would also fail the comparison in those after it.
    const std::string before = player.Stored();
    for (const SCheat& cheat : cheats) {
        SCOPED_TRACE(cheat.what);
        // Any error will do; which one the server answers with is not checked.
        EXPECT_NE(cheat.send(), EErrorState::Ok);
        EXPECT_EQ(player.Stored(), before);
    }
    // Before the locks, the same trip and the same claim are taken.
    EXPECT_EQ(Testing::WhileStored(player, withStock(false), trip), EErrorState::Ok);
    // These two differ from the refused cases in the `locked` flag alone, which shows that it was
    // the lock, and not the trip or the claim, that had them refused.
    EXPECT_EQ(Testing::WhileStored(player, complete(false), claim), EErrorState::Ok);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both stored players in full.
    EXPECT_TRUE(player.Stored() == before);
    // The fair form of the first is taken, once: its one charge is spent.
    EXPECT_EQ(buy("fair")(), EErrorState::Ok);
    const std::string bought = player.Stored();
    EXPECT_NE(bought, before);
    // The first purchase used the only charge and left 25 - 20 = 5 coins, so the second lacks both
    // a charge and the price.
    EXPECT_NE(buy("fair")(), EErrorState::Ok) << "the ware bought again";
    EXPECT_TRUE(player.Stored() == bought);
}

}  // namespace
}  // namespace LocalServer
