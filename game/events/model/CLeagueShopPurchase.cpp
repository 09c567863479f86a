/*
 * Checks a league shop offer, applies its purchase locally and sends it to the server.
 * `BuyLeagueShopOffer` finds the offer by guid, lets `CanBuyLeagueShopOffer` refuse it before
 * anything changes, then takes the charge and the price and adds the gains before the request goes
 * out. The success callback reports the purchase, puts the server's item in place of the predicted
 * one, hands over the queued rewards and calls the caller last. Copies of the offer and of the
 * paid currencies travel with the callback, so the report describes what was bought.
 */
#include "game/events/model/CLeagueShopPurchase.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/services/model/CAnalytics.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

namespace {

/// The offer as the server would send it, for taking a changed copy in place.
CPlayerDataLeagueShopItemDto ToDto(const CLeagueShopOffer& offer) {
    return {.Guid = offer.Guid,
            .UnlockLeague = offer.UnlockLeague,
            .RemainingCharges = offer.RemainingCharges,
            .Price = offer.Price,
            .RewardIds = offer.Rewards,
            .CurrencyRewards = offer.CurrencyRewards,
            .MaterialRewards = offer.MaterialRewards};
}

std::vector<SCurrency> PaidCurrencies(const CPlayerDataLeague::CLeagueShopItemData& offer, ERegion region) {
    std::vector<SCurrency> paid;
    // The region can change an amount, so the result may differ from the offer's own list; the
    // balance and the report both use this one.
    for (const SCurrency currency : offer.CurrencyRewards)
        paid.push_back(CConfigStatic::Regions().GetModifiedCurrency(currency, region, false));
    return paid;
}

void LogPurchase(const CPlayerDataLeagueShopItemDto& offer, const std::vector<SCurrency>& paid,
                 const CHitBuyFromLeagueShopResponse& response) {
    using CurrencyAmount = CAnalytics::SAmount<ECurrency>;
    std::vector<CurrencyAmount> currencies;
    for (const SCurrency currency : paid)
        currencies.push_back({currency.Id, currency.Value});
    std::vector<CAnalytics::SAmount<EMaterialId>> materials;
    for (const SMaterial material : offer.MaterialRewards)
        materials.push_back({material.Id, material.Value});
    // Null when the answer has no queued rewards or their reward is empty.
    const CPlayerQueuedRewardDto* queued =
        response.QueuedRewards ? response.QueuedRewards->QueuedReward.get() : nullptr;
    std::vector<CurrencyAmount> compensation;
    if (queued)
        for (const SCurrency currency : queued->CurrencyCompensation)
            compensation.push_back({currency.Id, currency.Value});
    // A null compensation means that no reward was queued; an empty list means that one was queued
    // without any.
    CAnalytics::LeagueShopPurchase(offer.Price.Value, &currencies, &materials, &offer.RewardIds,
                                   queued ? &compensation : nullptr);
}

}  // namespace

const CLeagueShopOffer* FindLeagueShopOffer(const CPlayerDataLeagueManager& league, std::string_view guid) {
    const auto& wares = league.ShopWares();
    const auto found = std::ranges::find(wares, guid, &CLeagueShopOffer::Guid);
    return found == wares.end() ? nullptr : &*found;
}

ELeagueShopRefusal CanBuyLeagueShopOffer(const CPlayerDataLeagueManager& league,
                                         const CPlayerDataCurrencyManager& currencies, const CLeagueShopOffer* offer) {
    // The order decides which reason is given: an offer that is both locked and sold out reports
    // `Locked`. The null check has to come first, since the rest read the offer.
    if (!offer)
        return ELeagueShopRefusal::Missing;
    if (IsLeagueShopOfferLocked(league, *offer))
        return ELeagueShopRefusal::Locked;
    if (offer->RemainingCharges < 1)
        return ELeagueShopRefusal::SoldOut;
    // A balance equal to the price is enough.
    if (currencies.GetCurrencyAmount(offer->Price.Id, EPlayerDataType::Local) < offer->Price.Value)
        return ELeagueShopRefusal::TooDear;
    return ELeagueShopRefusal::None;
}

int LeagueShopPurchasesPaidFor(const CPlayerDataLeagueManager& league, const CPlayerDataCurrencyManager& currencies,
                               const CLeagueShopOffer* offer) {
    if (CanBuyLeagueShopOffer(league, currencies, offer) != ELeagueShopRefusal::None)
        return 0;
    // A free offer is limited by its charges alone, and the division below never meets a zero
    // price.
    if (offer->Price.Value <= 0)
        return offer->RemainingCharges;
    // With 5 charges, a price of 30 and a balance of 100, the balance pays for 100 / 30 = 3, so
    // the result is 3; with a balance of 300 the 5 charges are the limit.
    return std::min(offer->RemainingCharges,
                    currencies.GetCurrencyAmount(offer->Price.Id, EPlayerDataType::Local) / offer->Price.Value);
}

ELeagueShopRefusal BuyLeagueShopOffer(const SLeagueShopPeers& peers, std::string_view guid, ERegion region,
                                      CParticleSource source,
                                      Platform::Callback<const CHitBuyFromLeagueShopResponse&> onAnswer) {
    const CLeagueShopOffer* offer = FindLeagueShopOffer(peers.league, guid);
    if (const ELeagueShopRefusal refusal = CanBuyLeagueShopOffer(peers.league, peers.currencies, offer);
        refusal != ELeagueShopRefusal::None)
        return refusal;
    // The offer as bought, kept for the answer's report: the day's assortment may be replaced before it comes.
    CPlayerDataLeagueShopItemDto bought = ToDto(*offer);
    CPlayerDataLeagueShopItemDto predicted = bought;
    // The check above guarantees at least one charge, so this does not go below 0. `bought` keeps
    // the count from before the purchase.
    --predicted.RemainingCharges;
    peers.league.ReplaceItem(predicted);
    peers.currencies.SpendCurrency(bought.Price.Id, bought.Price.Value);
    // The currencies follow the highest unlocked region, while `region` goes only into the
    // request.
    const std::vector<SCurrency> paid = PaidCurrencies(*offer, peers.progress.HighestUnlockedRegion());
    for (const SCurrency currency : paid)
        peers.currencies.AddCurrencyAmount(currency, source);
    if (peers.materials)
        for (const SMaterial material : bought.MaterialRewards)
            peers.materials->AddMaterial(material.Id, material.Value, source);
    if (peers.storyProgression)
        peers.storyProgression->AddRequirementProgress(EStoryProgressionRequirement::BuyItemFromLeagueShop, 1);
    if (peers.challenges)
        peers.challenges->AddChallengeProgress(EChallengeId::BuyLeagueItem, 1);
    // The league's manager owns the answer, which must be applied even when the shop's card or menu is gone.
    CPlayerDataLeagueManager* const league = &peers.league;
    // The callback captures the pointers themselves, not `peers`, which is a reference that may no
    // longer be valid when the answer comes.
    CPlayerDataQueuedRewardsManager* const queuedRewards = peers.queuedRewards;
    peers.hits.Hit(CHitBuyFromLeagueShopRequest{.Guid = std::string(guid), .OverrideRegion = region}, false)
        .SuccessCallback({league,
                          [league, queuedRewards, bought = std::move(bought), paid,
                           onAnswer = std::move(onAnswer)](const CHitBuyFromLeagueShopResponse& response) {
                              LogPurchase(bought, paid, response);
                              // Without item data in the answer the predicted offer stays as it
                              // is.
                              if (response.NewItemData)
                                  league->ReplaceItem(*response.NewItemData);
                              if (queuedRewards)
                                  queuedRewards->HandlePurchase(response, true);
                              // Last, so that the caller sees the league's item and the queued
                              // rewards already updated.
                              if (onAnswer)
                                  onAnswer(response);
                          }})
        .Go();
    // `None` says that the purchase was applied locally and sent, not that the server has
    // confirmed it; `onAnswer` tells that.
    return ELeagueShopRefusal::None;
}

}  // namespace Brinmoor
