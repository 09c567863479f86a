#include "game/shop/model/CPlayerDataDailyDeals.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "platform/base/Log.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <algorithm>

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
        Deals.push_back(std::make_shared<CDailyDeal>(deal));
    }
}

void CPlayerDataDailyDealsManager::Construct(IChallengesProgress* challenges, CPlayerDataProgressManager& progress) {
    this->challenges = challenges;
    this->progress = &progress;
}

std::shared_ptr<CDailyDeal> CPlayerDataDailyDealsManager::GetDeal(int index) const {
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
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::ClaimDailyDeal, 1);
    deal->RemainingCount.UpdateValue(deal->RemainingCount.GetValue(type) - 1, type);
}

void CPlayerDataDailyDealsManager::SyncDeal(const CDailyDealDto& dto) {
    const std::shared_ptr<CDailyDeal> deal = GetDealByGuid(dto.Guid);
    if (!deal) {
        Platform::Log::Error("Daily deal with guid {0} no tfound", dto.Guid);
        return;
    }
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
    return progress->Level() >= markerLevel && freeDeal && freeDeal->RemainingCount.LocalValue != 0 ? 1 : 0;
}

}  // namespace Brinmoor
