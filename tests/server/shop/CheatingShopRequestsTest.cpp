/// Requests of the shop's daily deals, the offerwall, the promo codes, the free reward packs and the free screw box
/// that a fair client never sends: each is refused, and the stored player stays as it was; a one-time claim sent
/// again is refused the same way.
#include "server/shop/RewardPacks.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/server/CCheats.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

using Testing::mostInt;
using Testing::SCheat;

// The time that the requests claim to be sent at. The store's own clock starts from it but can be
// moved separately.
constexpr int64_t now = 1'700'000'000;

/// A new player's deals, an offerwall reward waiting, a fresh welcome-back pack, and no currency at all.
class CheatingShopRequests : public Testing::CCheatTable {
protected:
    // The edit runs first and the guids are read from the stored state afterwards, so they name
    // the deals that the requests will meet.
    CheatingShopRequests() : CCheatTable(now) {
        store.Edit([](CTransportUserInfoDto& state) {
            state.Progress->Level = state.Progress->LastSeenLevel = 12;
            // With an empty purse a priced deal is refused for its price. Cases that are about
            // something else put currency in for their own request.
            state.Currencies = {};
            // Only wall-1 can be paid. The others hold 0, a negative amount and one more than the
            // largest int, which is widened to 64 bits before the addition so that the sum does
            // not overflow.
            state.OfferWall = std::make_shared<COfferWallDto>(
                COfferWallDto{.Rewards = {{.Reward = 40, .EventId = "wall-1"},
                                          {.Reward = 0, .EventId = "wall-none"},
                                          {.Reward = -40, .EventId = "wall-negative"},
                                          {.Reward = int64_t{mostInt} + 1, .EventId = "wall-huge"}}});
            state.StoreSortiment->SpecialRewardPacks = {RewardPacks::Fresh(ESpecialRewardPack::WelcomeBack, now)};
        });
        const auto state = store.State();
        // The cases rely on the order of the day's deals: 0 is free, 1 costs an advert, 2 has a
        // price and 4 is a crate. With fewer than five deals, at() throws and the fixture fails at
        // once.
        const auto& deals = state->DailyDeals->DailyDeals;
        freeDeal = deals.at(0).Guid;
        adDeal = deals.at(1).Guid;
        paidDeal = deals.at(2).Guid;
        crateDeal = deals.at(4).Guid;
    }

    // The defaults make an honest claim, so a case changes just the one argument that it is about.
    EErrorState Deal(std::string guid, int64_t sent = now, ERegion region = ERegion::None) {
        CHitDailyDealClaimRequest request;
        request.Guid = std::move(guid);
        request.RequestSendTime = sent;
        request.OverrideRegion = region;
        return Send(request);
    }
    EErrorState Pack(ESpecialRewardPack pack, int64_t at = now) {
        CHitClaimSpecialRewardPackRequest request;
        request.PackId = pack;
        request.ClientTime = at;
        return Send(request);
    }
    EErrorState Wall(std::string event) { return Send(CHitOfferWallClaimRequest{.EventId = std::move(event)}); }
    /// A promo code's claim that is turned down answers with why, and no error: it is a refusal when it pays nothing.
    EErrorState Promo(std::string code) {
        // For example, a code that has run out may answer Ok with a state other than Valid. That
        // becomes InternalHitError here, so the table can treat it like other refusals. An error
        // that the answer already carries is passed on as it is.
        const CHitClaimPromoCodeResponse answer = store.Send(CHitClaimPromoCodeRequest{.PromoCode = std::move(code)});
        return answer.Error == EErrorState::Ok && answer.PromoCodeState != EPromoCodeState::Valid
                   ? EErrorState::InternalHitError
                   : answer.Error;
    }
    // The product goes into both id fields, so the two never disagree in these cases.
    EErrorState ScrewBox(EProductId product) {
        CValidatePurchaseRequest request;
        request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
            CAppSpecificPurchaseDataDto{.ProductId = product, .InternalProductId = product});
        return Send(request);
    }

    std::string freeDeal, adDeal, paidDeal, crateDeal;
};

TEST_F(CheatingShopRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    // Gives back an edit that replaces the whole advert list by one entry with no uses left. The
    // inner lambda copies the advert because the outer call has ended by the time the edit runs.
    const auto usedUp = [](EAdType advert) {
        return [advert](CTransportUserInfoDto& state) {
            state.RemainingAds = {{.AdType = advert, .RemainingUsesCount = 0}};
        };
    };
    // The cases are only stored here and run later, one after another, on the same player. Each
    // must therefore leave the player as it found it, or those after it start from another state.
    const std::vector<SCheat> cheats = {
        {"a deal of no guid", [&] { return Deal(""); }},
        {"a deal the day does not hold", [&] { return Deal("elsewhere-0"); }},
        {"a deal sent 41 s late", [&] { return Deal(freeDeal, now - 41); }},
        {"a deal sent at the epoch", [&] { return Deal(freeDeal, 0); }},
        {"a deal for a region not open", [&] { return Deal(freeDeal, now, ERegion::Region2); }},
        {"a deal for a region of no number", [&] { return Deal(freeDeal, now, static_cast<ERegion>(987654)); }},
        {"a crate's deal for a region of no number",
         [&] {
             CHitDailyDealClaimRequest request;
             request.Guid = crateDeal;
             request.RequestSendTime = now;
             request.OverrideRegion = static_cast<ERegion>(987654);
             // Without currency the claim could be refused for its price, and the region would go
             // untested.
             return While([](CTransportUserInfoDto& state) { state.Currencies = {{ECurrency::SoftCurrency, 100'000}}; },
                          request);
         }},
        {"a paid deal without its price", [&] { return Deal(paidDeal); }},
        {"the advert's deal with no advert left",
         [&] {
             CHitDailyDealClaimRequest request;
             request.Guid = adDeal;
             request.RequestSendTime = now;
             // The deal itself is still on offer, so only the spent allowance stands in the way.
             return While(usedUp(EAdType::DailyDeal), request);
         }},
        {"a sold-out deal",
         [&] {
             CHitDailyDealClaimRequest request;
             request.Guid = freeDeal;
             request.RequestSendTime = now;
             // This edit must not outlast the request, because the same free deal is claimed with
             // success further down.
             return While([](CTransportUserInfoDto& state) { state.DailyDeals->DailyDeals[0].RemainingCount = 0; },
                          request);
         }},
        {"an offerwall reward of no event", [&] { return Wall(""); }},
        {"an offerwall reward not reported", [&] { return Wall("wall-2"); }},
        {"an offerwall reward of nothing", [&] { return Wall("wall-none"); }},
        {"an offerwall reward below nothing", [&] { return Wall("wall-negative"); }},
        {"an offerwall reward beyond a whole number", [&] { return Wall("wall-huge"); }},
        {"a promo code that is none", [&] { return Promo("nothing"); }},
        {"a promo code that is empty", [&] { return Promo(""); }},
        {"a promo code that has run out",
         [&] {
             // Only the server's clock moves. The error is kept in a local so that the clock can
             // be set back before returning; otherwise the later cases, which send the original
             // time, would be judged against the wrong one.
             store.now = 1'725'148'801;  // the day after its last
             const EErrorState error = Promo("summer2024");
             store.now = now;
             return error;
         }},
        {"a promo code above the level", [&] { return Promo("fjord20"); }},
        {"a reward pack not held", [&] { return Pack(ESpecialRewardPack::LuckyDay); }},
        {"a reward pack of no number", [&] { return Pack(static_cast<ESpecialRewardPack>(987654)); }},
        {"a reward pack all claimed",
         [&] {
             CHitClaimSpecialRewardPackRequest request;
             request.PackId = ESpecialRewardPack::WelcomeBack;
             request.ClientTime = now;
             return While(
                 [](CTransportUserInfoDto& state) { state.StoreSortiment->SpecialRewardPacks[0].ClaimedIndex = 2; },
                 request);
         }},
        {"the screw box of an advert while the free one waits", [&] { return ScrewBox(EProductId::ScrewBox2); }},
        {"a followed vehicle of no number",
         [&] { return Send(CHitVehicleFollowRequest{.Vehicle = static_cast<EVehicleId>(987654)}); }},
        {"a followed vehicle that is none",
         [&] { return Send(CHitVehicleFollowRequest{.Vehicle = EVehicleId::None}); }},
    };
    // The refusals run before the honest claims below, which need the deal, the offerwall reward
    // and the pack still unspent.
    Testing::ExpectEachRefused(store, cheats);

    // Each one-time claim is taken once, and refused when it is sent again.
    ASSERT_EQ(Deal(freeDeal), EErrorState::Ok);
    ASSERT_EQ(Wall("wall-1"), EErrorState::Ok);
    ASSERT_EQ(Promo("abc"), EErrorState::Ok);
    ASSERT_EQ(Pack(ESpecialRewardPack::WelcomeBack), EErrorState::Ok);
    ASSERT_EQ(ScrewBox(EProductId::ScrewBox), EErrorState::Ok);
    // Here the unchanged player is the one who has just made the five claims, so a second payment
    // of any of them would show.
    Testing::ExpectEachRefused(
        store,
        {
            {"the free deal again", [&] { return Deal(freeDeal); }},
            {"the offerwall reward again", [&] { return Wall("wall-1"); }},
            {"the promo code again", [&] { return Promo("abc"); }},
            {"the promo code again, typed otherwise", [&] { return Promo(" ABC "); }},
            {"the pack's next day at once", [&] { return Pack(ESpecialRewardPack::WelcomeBack); }},
            {"the pack's next day by a client clock set 18 hours ahead",
             [&] { return Pack(ESpecialRewardPack::WelcomeBack, now + CConfigStaticRewards::SpecialPackDayInterval); }},
            {"the screw box again, with no advert left",
             [&] {
                 // The helper builds and sends its own request, so the edit is wrapped around the
                 // whole call. With the free box gone, a further one draws on the CrateOpening
                 // allowance, which is empty here.
                 return Testing::WhileStored(store, usedUp(EAdType::CrateOpening),
                                             [&] { return ScrewBox(EProductId::ScrewBox); });
             }},
        });
    // After its free claim the box is the advert's once, and then waits for its cooldown.
    ASSERT_EQ(ScrewBox(EProductId::ScrewBox2), EErrorState::Ok);
    // Both products are tried, so asking for the free box does not get round the wait that the
    // advert's box began.
    Testing::ExpectEachRefused(
        store, {
                   {"the screw box in its cooldown", [&] { return ScrewBox(EProductId::ScrewBox); }},
                   {"the advert's screw box in its cooldown", [&] { return ScrewBox(EProductId::ScrewBox2); }},
               });
}

/// A hidden offer's reveal pays once: a record twice in one batch, or sent again, adds nothing.
TEST_F(CheatingShopRequests, AnOffersRevealPaysOnce) {
    const EProductId offer = store.State()->StoreSortiment->SpecialOffers->SpecialOffers.at(0).Id;
    const auto reveal = [&](std::vector<CHitSpecialOfferSeenRecord> records) {
        CHitSpecialOfferSeenRequest request;
        request.Records = std::move(records);
        return store.Send(request);
    };
    // The same offer twice in one batch gives 1, not 2.
    ASSERT_EQ(reveal({{offer}, {offer}}).AllClearedSpecialOffers, 1);
    // Taken after the reveal that pays, so that the three requests below can be compared with it
    // together.
    const std::string revealed = store.Stored();
    // The answer gives the total cleared so far, so a repeat still says 1 rather than 0.
    EXPECT_EQ(reveal({{offer}}).AllClearedSpecialOffers, 1);
    // An empty batch is an error, while for the unknown product below only the unchanged count is
    // checked.
    EXPECT_NE(reveal({}).Error, EErrorState::Ok);
    EXPECT_EQ(reveal({{static_cast<EProductId>(987654)}}).AllClearedSpecialOffers, 1);
    // Compared as a bool, so a failure prints the short message and not two whole stored players.
    EXPECT_TRUE(store.Stored() == revealed) << "a reveal sent again paid";
}

}  // namespace
}  // namespace LocalServer
