/// The workshop's merges on the server: what a fair client never sends is refused with the stored player unchanged,
/// and a fair merge runs from its start to its claim.
#include "platform/base/Json.h"
#include "server/player/Balances.h"
#include "server/player/CPlayerPresets.h"
#include "server/player/CPlayerSession.h"
#include "server/production/CWarehouse.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/protocol/messages/Vehicles.h"
#include "serverdata/rules/CVehicleRules.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace LocalServer {
namespace {

const SPlayer player{.id = 3, .publicUid = "f00d", .created = 1'700'000'000};
constexpr int64_t now = 1'700'000'000;
// What a merge uses up. It is of the lowest tier, so it can be an ingredient but never a result,
// which one case below relies on.
constexpr EMaterialId item = EMaterialId::PlaneEngine1;
// What a merge gives. A request names this result and not the ingredient.
const EMaterialId made = CConfigStaticMergingBase::GetEvolutionItemOneTierHigher(item);

/// The preset's workshop, placed in the city.
CPlayerDataBuildingDto& Workshop(CTransportUserInfoDto& state) {
    // Skips workshops in the stash and expects to find a placed one, as the result is used without
    // a check. Once a test has stashed the workshop, this must not be called on that state again.
    return *std::ranges::find_if(state.City->Buildings, [](const CPlayerDataBuildingDto& building) {
        return building.CityBuildingId == ECityBuildingId::Workshop && !building.IsInStash;
    });
}

int Amount(const CTransportUserInfoDto& state, EMaterialId id) {
    // An item that the player has never held has no entry, which counts as 0.
    const auto held = std::ranges::find(*state.Materials, id, &CMaterialItemDto::Id);
    return held == state.Materials->end() ? 0 : held->Amount;
}

class MergeHandlers : public testing::Test {
protected:
    // Asks for the fair result unless a case names another material.
    static CHitStartEvolutionItemMergeRequest Start(int workshop, EMaterialId what = made) {
        CHitStartEvolutionItemMergeRequest request;
        request.BuildingId = workshop;
        request.MaterialToMerge = what;
        return request;
    }
    // With `speedup` the rest of the time is paid for in gold; without it the merge has to be due.
    static CHitClaimEvolutionItemMergeRequest Claim(int workshop, bool speedup) {
        CHitClaimEvolutionItemMergeRequest request;
        request.BuildingId = workshop;
        request.IsSpeedup = speedup;
        return request;
    }

    /// The preset's workshop with two merges' worth of items, coins and gold.
    Testing::CStoredPlayer store{now, [](CTransportUserInfoDto& state) {
                                     // The preset replaces the whole state, so the stored player's
                                     // own profile is taken out first and put back after.
                                     const auto profile = state.Profile;
                                     state = *CPlayerPresets::Make("workshop-ready", player, 0, now);
                                     state.Profile = profile;
                                     // Enough for two merges, because the fair test runs one to
                                     // its end and speeds up a second.
                                     std::ranges::find(*state.Materials, item, &CMaterialItemDto::Id)->Amount =
                                         2 * CConfigStaticMerging::ItemsRequiredToMerge;
                                     SetBalance(state, ECurrency::SoftCurrency, 10'000'000);
                                     SetBalance(state, ECurrency::HardCurrency, 100'000);
                                 }};
    // This and the two members below read the stored player, so they have to be declared after
    // `store`: members are set up in the order of their declaration.
    const int uid = Workshop(*store.State()).BuildingId;
    const int workshopLevel = Workshop(*store.State()).Level;
    // Depends on the stars of the ingredient and the level of the workshop, so it follows the
    // config and the preset and is not a fixed number here.
    const int64_t duration =
        CVehicleRules::MergingDuration(CConfigStatic::Merging().GetStarsCount(item), workshopLevel);
};

TEST_F(MergeHandlers, WhatAFairClientNeverSendsIsRefusedWithThePlayerUnchanged) {
    // A claim is accepted up to 40 s before its time. Were the merge shorter than that, the claims
    // made at its start would be fair and the cases below would test nothing.
    ASSERT_GT(duration, 2 * ClientTimeToleranceSeconds) << "a merge long enough to claim too early";
    // An empty `setUp` means that the fair player is used as it is. The loop checks for that, as
    // calling an empty std::function throws.
    struct SCheat {
        std::string_view what;
        /// Changes the stored player first, where the case needs it.
        std::function<void(CTransportUserInfoDto&)> setUp;
        std::function<EErrorState()> send;
    };
    // A merge started at `now`, put straight into the state without taking its items or coins. It
    // is named so that other cases can call it and then add their own change.
    const std::function<void(CTransportUserInfoDto&)> running = [this](CTransportUserInfoDto& state) {
        state.EvolutionMerge = std::make_shared<CPlayerDataEvolutionMergeDto>();
        state.EvolutionMerge->RunningMerges.push_back(
            {.CompletionTime = now + duration, .WorkshopGuid = uid, .MaterialId = made});
    };
    const std::vector<SCheat> cheats = {
        {"a merge in a stashed workshop", [](CTransportUserInfoDto& state) { Workshop(state).IsInStash = true; },
         [&] { return store.Send(Start(uid)).Error; }},
        {"a merge in a workshop not owned", {}, [&] { return store.Send(Start(uid + 1000)).Error; }},
        {"a merge of the lowest tier, which nothing makes", {}, [&] { return store.Send(Start(uid, item)).Error; }},
        {"a merge of what is no evolution item", {}, [&] { return store.Send(Start(uid, EMaterialId::None)).Error; }},
        {"a second merge in the same workshop", running, [&] { return store.Send(Start(uid)).Error; }},
        {"a merge short of the items",
         [](CTransportUserInfoDto& state) {
             // One item below what a merge needs, the nearest count that must still be refused.
             std::ranges::find(*state.Materials, item, &CMaterialItemDto::Id)->Amount =
                 CConfigStaticMerging::ItemsRequiredToMerge - 1;
         },
         [&] { return store.Send(Start(uid)).Error; }},
        {"a merge short of the coins",
         [](CTransportUserInfoDto& state) { SetBalance(state, ECurrency::SoftCurrency, 0); },
         [&] { return store.Send(Start(uid)).Error; }},
        {"a claim of no merge", {}, [&] { return store.Send(Claim(uid, false)).Error; }},
        {"a claim too early", running, [&] { return store.Send(Claim(uid, false)).Error; }},
        {"a claim too early by a clock far ahead", running,
         [&] { return store.ErrorAt(Claim(uid, false), now + duration); }},
        {"a speed-up 41 s late", running,
         [&] { return store.ErrorAt(Claim(uid, true), now - ClientTimeToleranceSeconds - 1); }},
        {"a speed-up 41 s ahead, which would lower its price", running,
         [&] { return store.ErrorAt(Claim(uid, true), now + ClientTimeToleranceSeconds + 1); }},
        {"a speed-up short of the gold",
         [&](CTransportUserInfoDto& state) {
             // A running merge would make the speed-up fair, so the missing gold is what is left
             // to refuse.
             running(state);
             SetBalance(state, ECurrency::HardCurrency, 0);
         },
         [&] { return store.Send(Claim(uid, true)).Error; }},
        {"a speed-up into a full warehouse",
         [&](CTransportUserInfoDto& state) {
             running(state);
             // Adds exactly the free room: with a capacity of 500 and 430 held, 70 more. The item
             // the claim would give then no longer fits.
             std::ranges::find(*state.Materials, item, &CMaterialItemDto::Id)->Amount +=
                 int(CWarehouse::Capacity(state) - CWarehouse::Total(state));
         },
         [&] { return store.Send(Claim(uid, true)).Error; }},
    };
    const std::string fair = store.Stored();
    for (const SCheat& cheat : cheats) {
        SCOPED_TRACE(cheat.what);
        // Each case starts from the saved fair player, so a case that is wrongly accepted does not
        // upset the ones after it.
        store.Edit([&](CTransportUserInfoDto& state) {
            state = Platform::FromJson<CTransportUserInfoDto>(fair);
            if (cheat.setUp)
                cheat.setUp(state);
        });
        // Taken after the set-up, whose own change must not count as one made by the request.
        const std::string before = store.Stored();
        EXPECT_NE(cheat.send(), EErrorState::Ok);
        EXPECT_EQ(store.Stored(), before);
    }
}

TEST_F(MergeHandlers, AFairMergeTakesItsPriceAndGivesOneItemOfTheNextTierWhenDue) {
    // Read before the start, since the coins are taken when a merge starts and not when it is
    // claimed.
    const int coins = Balance(*store.State(), ECurrency::SoftCurrency);
    ASSERT_EQ(store.Send(Start(uid)).Error, EErrorState::Ok);
    const auto started = store.State();
    ASSERT_EQ(started->EvolutionMerge->RunningMerges.size(), 1u);
    // The time is fixed at the start. The claims below are measured against it.
    EXPECT_EQ(started->EvolutionMerge->RunningMerges.front().CompletionTime, now + duration);
    // The price goes by the stars of the ingredient, as the duration does, and not by those of the
    // result.
    EXPECT_EQ(Balance(*started, ECurrency::SoftCurrency),
              coins - CConfigStatic::Merging().GetRequiredSoftCurrency(CConfigStatic::Merging().GetStarsCount(item)));
    // Twice the needed amount was held, so one merge's worth must be left. The items go at the
    // start, like the coins.
    EXPECT_EQ(Amount(*started, item), CConfigStaticMerging::ItemsRequiredToMerge);

    // Due by the client's clock within the tolerance of ours.
    store.now = now + duration - ClientTimeToleranceSeconds;
    // Sent at the earliest moment that is accepted: exactly the tolerance before the completion
    // time. One second earlier would be too early.
    ASSERT_EQ(store.Send(Claim(uid, false)).Error, EErrorState::Ok);
    const auto claimed = store.State();
    EXPECT_TRUE(claimed->EvolutionMerge->RunningMerges.empty());
    // Compared with the state after the start, so what the player held of the higher tier before
    // does not matter.
    EXPECT_EQ(Amount(*claimed, made), Amount(*started, made) + CConfigStaticMerging::FinalAmountOfItemsAfterMerge);

    // The next merge is sped up at once for the price of its whole duration.
    ASSERT_EQ(store.Send(Start(uid)).Error, EErrorState::Ok);
    // Read after the start, so that the difference below is the price of the speed-up alone.
    const int gold = Balance(*store.State(), ECurrency::HardCurrency);
    ASSERT_EQ(store.Send(Claim(uid, true)).Error, EErrorState::Ok);
    // No time passes between the start and the claim, so the price is that of the full duration
    // and not of a rest.
    EXPECT_EQ(Balance(*store.State(), ECurrency::HardCurrency), gold - CConfigStaticMerging::GetSpeedupPrice(duration));
    // Measured from the first claim, so it shows the one item of the second merge.
    EXPECT_EQ(Amount(*store.State(), made),
              Amount(*claimed, made) + CConfigStaticMerging::FinalAmountOfItemsAfterMerge);
}

}  // namespace
}  // namespace LocalServer
