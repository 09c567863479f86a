/// Requests of the lucky wheel, the welcome rewards and the transport pass that a fair client never sends: each is
/// refused, and the stored player stays as it was; a one-time claim sent again is refused the same way.
#include "server/player/Balances.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"
#include "serverdata/config/rewards/CConfigStaticDailyRewards.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"
#include "serverdata/protocol/messages/Pass.h"
#include "tests/server/CCheats.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

using Testing::leastInt;
using Testing::mostInt;
using Testing::SCheat;

constexpr int64_t now = 1'700'000'000;

/// A player past the levels of the wheel and the pass, with the season's first tier reached and gold for one skip.
class CheatingPassRequests : public Testing::CCheatTable {
protected:
    CheatingPassRequests() : CCheatTable(now) {
        // The whole list of currencies is replaced, which leaves no transport tokens: the first
        // tier is reached at zero tokens and the second is not. The gold is exactly the price of
        // one skip, so a skip past the last tier is not refused for want of gold.
        store.Edit([](CTransportUserInfoDto& state) {
            state.Progress->Level = state.Progress->LastSeenLevel = 12;
            state.Currencies = {{ECurrency::HardCurrency, CConfigStaticTransportPass::TierUnlockHardCurrencyCost}};
        });
    }

    EErrorState Spin(int start, int count, int most) {
        return Send(CClaimLuckyWheelRequest{.MaxDailySpins = most, .SpinsCount = count, .StartSpin = start});
    }
    EErrorState Welcome(int seed = 1, int64_t at = now) {
        CClaimDailyRewardRequest request;
        request.RewardGuidSeed = seed;
        request.ClientTime = at;
        return Send(request);
    }
    // A guid of nullopt is a claim that names no tier, as an extra one does. The last two flags
    // stand in the reverse order of the request's fields: Tier(first, true, true) asks for the
    // double and Tier(first, true, false, true) for an extra tier.
    EErrorState Tier(std::optional<std::string> guid, bool free, bool doubled = false, bool extra = false) {
        return Send(CClaimTransportPassRewardRequest{
            .Guid = std::move(guid), .IsFree = free, .IsExtraRewardRequest = extra, .IsDouble = doubled});
    }

    const int spins = CConfigStatic::LuckyWheel().GetVariant(0).MaxDailySpins;
};

TEST_F(CheatingPassRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    const auto season = store.State()->TransportPass;
    ASSERT_TRUE(season && season->Data.FreeItems.size() > 2);
    const std::string first = season->Data.FreeItems[0].Guid;
    const std::string second = season->Data.FreeItems[1].Guid;
    const std::string premium = season->Data.PremiumItems[0].Guid;
    const auto low = [](CTransportUserInfoDto& state) {
        state.Progress->Level = state.Progress->LastSeenLevel = CConfigStaticLuckyWheel::UnlockLevel - 1;
    };
    const auto lastDay = [](CTransportUserInfoDto& state) {
        // ClaimedDay is an index that stands at -1 before the first claim, so with seven rewards
        // the last day would be 6 and no reward of index 7 would be left to take.
        state.DailyRewards->ClaimedDay = CConfigStatic::DailyRewards().GetRewardsCount() - 1;
        state.DailyRewards->LastAvailableClaimDay = 0;
    };
    // With the greatest token balance there is no tier left to reach, and a claimed count equal to
    // the number of extra rewards leaves none of those either. The balance has no room for more
    // tokens, so adding to it would overflow an int.
    const auto lastTier = [&](CTransportUserInfoDto& state) {
        SetBalance(state, ECurrency::TransportToken, mostInt);
        state.TransportPass->Data.ClaimedExtraRewardsCount =
            static_cast<int>(state.TransportPass->Data.ExtraRewards.size());
    };
    // The lambdas hold the guids and edits above by reference and are called from
    // ExpectEachRefused, so those locals have to outlive the table. A limit of spins + 1 sent with
    // as many spins agrees with itself, and only the server's own limit exposes it. The sum
    // mostInt + mostInt, wrapped to 32 bits, is -2, which a plain check of the end against the
    // limit would let through.
    const std::vector<SCheat> cheats = {
        {"a spin below the wheel's level",
         [&] { return While(low, CClaimLuckyWheelRequest{.MaxDailySpins = spins, .SpinsCount = 1}); }},
        {"no spin", [&] { return Spin(0, 0, spins); }},
        {"a negative number of spins", [&] { return Spin(0, -1, spins); }},
        {"the least number of spins", [&] { return Spin(0, leastInt, spins); }},
        {"more spins than the day has", [&] { return Spin(0, spins + 1, spins); }},
        {"the greatest number of spins", [&] { return Spin(0, mostInt, spins); }},
        {"a day of more spins than the wheel's", [&] { return Spin(0, spins + 1, spins + 1); }},
        {"a run that starts after the spins made", [&] { return Spin(1, 1, spins); }},
        {"a run that starts before the spins made", [&] { return Spin(-1, 1, spins); }},
        {"a run whose end overflows", [&] { return Spin(mostInt, mostInt, spins); }},
        {"a welcome reward of a negative seed", [&] { return Welcome(-1); }},
        {"a welcome reward a day ahead of the clock", [&] { return Welcome(1, now + 86400); }},
        {"a welcome reward past the last day", [&] { return While(lastDay, CClaimDailyRewardRequest{}); }},
        {"a tier not reached", [&] { return Tier(second, true); }},
        {"a tier of no guid", [&] { return Tier(std::nullopt, true); }},
        {"a tier the pass does not hold", [&] { return Tier("pass-99-free-0", true); }},
        {"a premium tier without premium", [&] { return Tier(premium, false); }},
        {"a doubled tier without an advert left",
         [&] {
             return While(
                 [](CTransportUserInfoDto& state) {
                     // The tier itself may be claimed, as the plain claim further down shows, so
                     // the missing advert is what is left to refuse.
                     state.RemainingAds = {{.AdType = EAdType::TransportPassDoubleReward, .RemainingUsesCount = 0}};
                 },
                 CClaimTransportPassRewardRequest{.Guid = first, .IsFree = true, .IsDouble = true});
         }},
        {"an extra tier that names a guid", [&] { return Tier(first, true, false, true); }},
        {"an extra tier not reached", [&] { return Tier(std::nullopt, true, false, true); }},
        {"a tier skipped without the gold",
         [&] {
             // The fixture holds the price of a skip, so the purse has to be emptied for this
             // case.
             return While([](CTransportUserInfoDto& state) { state.Currencies = {}; },
                          CTransportPassUnlockTierRequest{});
         }},
        {"a tier skipped past the last", [&] { return While(lastTier, CTransportPassUnlockTierRequest{}); }},
        {"an extra tier past the last",
         [&] { return While(lastTier, CClaimTransportPassRewardRequest{.IsExtraRewardRequest = true}); }},
        {"a pass tutorial state of no name",
         [&] {
             return Send(
                 CHitSetTransportPassTutorialStateRequest{.State = static_cast<ETutorialStateTransportPass>(987654)});
         }},
    };
    // Run before the honest claims below, which need an untouched wheel, welcome day and first
    // tier: a cheat that had been stored would make them fail as well.
    Testing::ExpectEachRefused(store, cheats);

    // Each one-time claim is taken once, and refused when it is sent again.
    ASSERT_EQ(Spin(0, 1, spins), EErrorState::Ok);
    ASSERT_EQ(Welcome(), EErrorState::Ok);
    ASSERT_EQ(Tier(first, true), EErrorState::Ok);
    Testing::ExpectEachRefused(store, {
                                          {"the day's first spin again", [&] { return Spin(0, 1, spins); }},
                                          {"the day's welcome reward again", [&] { return Welcome(); }},
                                          {"the day's welcome reward an hour later",
                                           [&] {
                                               // The clock and the request move together, so the
                                               // claim is not ahead of time. In UTC the start is
                                               // 22:13:20, and an hour later is still the same day;
                                               // two hours would reach the next one.
                                               store.now += 3600;
                                               const EErrorState error = Welcome(1, store.now);
                                               store.now = now;
                                               return error;
                                           }},
                                          {"a tier claimed again", [&] { return Tier(first, true); }},
                                          {"a claimed tier doubled after", [&] { return Tier(first, true, true); }},
                                      });
    // The rest of the day's spins in one run, which then ends the day's wheel.
    ASSERT_EQ(Spin(1, spins - 1, spins), EErrorState::Ok);
    // The start equals the number of spins made, so the run is in order and only the day's limit
    // is left to refuse it.
    Testing::ExpectEachRefused(store, {{"a spin after the day's last", [&] { return Spin(spins, 1, spins); }}});
}

}  // namespace
}  // namespace LocalServer
