/*
 * Holds the day's deals and carries a purchase through two stages: a local prediction, then the
 * server's answer. `BuyDeal` lowers the count, credits and spends at once, and `HandleResponse`
 * later overwrites the same deal object with what the server says. Deals are shared objects found
 * by index, type or guid, so a change made through one holder is seen by the others. `Construct`
 * must precede the marker, and `ConstructPurchases` must precede a purchase, which otherwise
 * returns false.
 */
#include "game/shop/model/CPlayerDataDailyDeals.h"

#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/shop/CConfigStaticDailyDeals.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Shop.h"

#include <algorithm>
#include <optional>

namespace Brinmoor {

using namespace ServerData;

CDailyDealScrewReward::CDailyDealScrewReward(const CDailyDealScrewRewardDto* dto) {
    if (dto) {
        Reward = dto->Reward;
        HasReward = true;
    }
}

CDailyDeal::CDailyDeal(const CDailyDealDto& dto)
    : Guid(dto.Guid),
      AnalyticsId(dto.AnalyticsId),
      Price(dto.Price),
      CurrencyReward(dto.CurrencyReward.get()),
      RemainingCount(dto.RemainingCount),
      Region(dto.DealRegion),
      DealType(dto.DealType) {}

void CPlayerDataDailyDeals::Replace(const CDailyDealsDto* dto) {
    // Cleared before the null check, so a missing list leaves no deals of the previous day behind.
    // Holders of an old deal keep their object, but lookups no longer find it.
    Deals.clear();
    if (!dto) {
        Platform::Log::Error("Daily deals: the server sent no list");
        return;
    }
    for (const CDailyDealDto& deal : dto->DailyDeals) {
        // The shop looks both up in tables of its own.
        if (!Platform::IsDefined(deal.DealType) || !Platform::IsDefined(deal.DealRegion)) {
            Platform::Log::Error("Daily deal {0} left out: type {1}, region {2}", deal.Guid,
                                 static_cast<int>(deal.DealType), static_cast<int>(deal.DealRegion));
            continue;
        }
        // Appended in the server's order, on which `freeDealIndex` (0) and `adDealIndex` (1) rely.
        Deals.push_back(std::make_shared<CDailyDeal>(deal));
    }
}

void CPlayerDataDailyDealsManager::Construct(IChallengesProgress* challenges, CPlayerDataProgressManager& progress) {
    this->challenges = challenges;
    this->progress = &progress;
}

void CPlayerDataDailyDealsManager::ConstructPurchases(SPurchasePeers peers) {
    hits = &peers.hits;
    currencies = &peers.currencies;
    queuedRewards = peers.queuedRewards;
    profile = peers.profile;
}

ERewardId CPlayerDataDailyDealsManager::GetCrateRewardFromDailyDeal(EDailyDealType type) {
    return CrateOfDailyDeal(type);
}

SCurrency CPlayerDataDailyDealsManager::GetPriorityPrice(const CDailyDeal& deal, bool highPriority) {
    // One table serves both directions. With prices in soft currency and common screws, the
    // forward search gives soft currency and the reverse search gives common screws; with a single
    // listed price both give that one.
    static constexpr ECurrency order[] = {ECurrency::HardCurrency, ECurrency::SoftCurrency, ECurrency::LegendaryScrew,
                                          ECurrency::EpicScrew,    ECurrency::RareScrew,    ECurrency::UncommonScrew,
                                          ECurrency::CommonScrew};
    const auto first = [&](auto begin, auto end) -> std::optional<SCurrency> {
        for (auto currency = begin; currency != end; ++currency)
            if (const auto found = std::ranges::find(deal.Price, *currency, &SCurrency::Id); found != deal.Price.end())
                return *found;
        return std::nullopt;
    };
    const std::optional<SCurrency> found =
        highPriority ? first(std::begin(order), std::end(order)) : first(std::rbegin(order), std::rend(order));
    if (found)
        return *found;
    // Reached when no price is in a listed currency, or when there are no prices at all, which
    // gives a default `SCurrency`.
    return deal.Price.empty() ? SCurrency() : deal.Price.front();
}

std::shared_ptr<CDailyDeal> CPlayerDataDailyDealsManager::GetDeal(int index) const {
    // `std::ssize` is signed, so the comparison with an `int` index holds for an empty list too:
    // index 0 against size 0 gives null.
    if (index < 0 || index >= std::ssize(data->Deals))
        return nullptr;
    return data->Deals[static_cast<size_t>(index)];
}

std::shared_ptr<CDailyDeal> CPlayerDataDailyDealsManager::GetDeal(EDailyDealType type) const {
    const auto found = std::ranges::find(data->Deals, type, &CDailyDeal::DealType);
    if (found == data->Deals.end()) {
        Platform::Log::Error("Daily deal:{0} not found!", type);
        return nullptr;
    }
    return *found;
}

std::shared_ptr<CDailyDeal> CPlayerDataDailyDealsManager::GetDealByGuid(const std::string& guid) const {
    const auto found = std::ranges::find(data->Deals, guid, &CDailyDeal::Guid);
    return found == data->Deals.end() ? nullptr : *found;
}

bool CPlayerDataDailyDealsManager::IsDailyDealForAdAvailable() const {
    const std::shared_ptr<CDailyDeal> deal = GetDeal(adDealIndex);
    return deal && deal->RemainingCount.LocalValue > 0;
}

void CPlayerDataDailyDealsManager::ClaimDeal(const std::string& guid, EPlayerDataType type) {
    const std::shared_ptr<CDailyDeal> deal = GetDealByGuid(guid);
    if (!deal) {
        Platform::Log::Error("Daily deal with guid {0} no tfound", guid);
        return;
    }
    // Comes after the lookup, so an unknown guid adds no challenge progress.
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::ClaimDailyDeal, 1);
    // The new count is worked out from the side that `type` names and written back to that side: a
    // local 3 becomes a local 2.
    deal->RemainingCount.UpdateValue(deal->RemainingCount.GetValue(type) - 1, type);
}

bool CPlayerDataDailyDealsManager::BuyDeal(const std::shared_ptr<CDailyDeal>& deal, ERegion region, bool freeCard,
                                           CParticleSource rewardSource, CParticleSource spendTarget) {
    // `hits` and `currencies` stay null until `ConstructPurchases`. The local count is tested, so
    // a second tap on a deal with one buy left is refused before the server has answered the
    // first.
    if (!deal || !hits || !currencies || deal->RemainingCount.LocalValue < 1)
        return false;
    if (freeCard) {
        const std::shared_ptr<CDailyDeal> freeDeal = GetDeal(freeDealIndex);
        // The free card shows two deals, and comparing the pointers tells them apart: the object
        // at index 0 is the free one, another counts as paid by advert.
        CAnalytics::BuyDailyDeals(deal->AnalyticsId,
                                  deal == freeDeal ? EDailyDealPaymentType::Free : EDailyDealPaymentType::Ad, 0);
    } else {
        // Analytics takes one price, the card's first, although the loop below spends each price
        // of the deal.
        const SCurrency price = GetPriorityPrice(*deal, true);
        CAnalytics::BuyDailyDeals(deal->AnalyticsId,
                                  price.Id == ECurrency::SoftCurrency ? EDailyDealPaymentType::SoftCurrency
                                                                      : EDailyDealPaymentType::HardCurrency,
                                  price.Value);
    }
    ClaimDeal(deal->Guid, EPlayerDataType::Local);
    if (deal->CurrencyReward.HasReward)
        currencies->AddCurrencyAmount(deal->CurrencyReward.Reward, rewardSource);
    bool spent = false;
    for (const SCurrency& price : deal->Price)
        if (price.Value >= 1) {
            currencies->SpendCurrency(price.Id, price.Value, spendTarget);
            spent = true;
        }
    CHitDailyDealClaimRequest request{.Guid = deal->Guid, .RequestSendTime = hits->ServerTime().GetTime()};
    request.OverrideRegion = region;
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, [this](const CHitDailyDealClaimResponse& response) { HandleResponse(response); }})
        .Go();
    return spent;
}

void CPlayerDataDailyDealsManager::HandleResponse(const CHitDailyDealClaimResponse& response) {
    // The deal is settled before the rewards are handed on. An answer without a changed deal
    // leaves the predicted count standing.
    if (response.ModifiedDeal)
        SyncDeal(*response.ModifiedDeal);
    // The screws come with the delta, and a bought box opens from the reward queue, which also takes the pity counters.
    if (queuedRewards)
        queuedRewards->HandlePurchase(response, true);
    constexpr int64_t conversionWindowSeconds = 172800;
    // The window is two days and includes its last second: a first entry at 1000 counts up to
    // 173800. The counts are matched exactly, so a fifth or seventh claim sends no event.
    if (profile && hits->ServerTime().GetTime() <= profile->FirstEntryTime() + conversionWindowSeconds) {
        if (response.ClaimedDealsCount == 6)
            CAnalytics::ConversionEvent("F_BuyDailyDeals6");
        else if (response.ClaimedDealsCount == 4)
            CAnalytics::ConversionEvent("F_BuyDailyDeals4");
    }
}

void CPlayerDataDailyDealsManager::SyncDeal(const CDailyDealDto& dto) {
    const std::shared_ptr<CDailyDeal> deal = GetDealByGuid(dto.Guid);
    if (!deal) {
        Platform::Log::Error("Daily deal with guid {0} no tfound", dto.Guid);
        return;
    }
    // Written into the existing object, so a shop tab that holds the deal sees the new values. The
    // event comes last, so its listeners read a deal that is fully updated.
    deal->RemainingCount.UpdateValue(dto.RemainingCount, EPlayerDataType::Remote);
    deal->CurrencyReward = CDailyDealScrewReward(dto.CurrencyReward.get());
    deal->DealType = dto.DealType;
    deal->SyncPrice(dto.Price);
    OnDealSynced.Invoke();
}

void CPlayerDataDailyDealsManager::SyncDayData(const CTransportUserInfoComplement& day) {
    ReplaceDeals(day.DailyDeals.get());
}

int CPlayerDataDailyDealsManager::DailyDealsMarkerValue() const {
    if (progress->TutorialState() < ETutorialState::TrainClaimed)
        return 0;
    const std::shared_ptr<CDailyDeal> freeDeal = GetDeal(freeDealIndex);
    // The conditional binds more loosely than `&&`, so the whole chain must hold for a 1. An empty
    // list has no free deal and gives 0.
    return progress->Level() >= markerLevel && freeDeal && freeDeal->RemainingCount.LocalValue != 0 ? 1 : 0;
}

}  // namespace Brinmoor
