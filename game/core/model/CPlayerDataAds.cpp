/*
 * Holds one record per advert place, with a local and a server copy of its remaining count and
 * next time. IsUsable reads the local copies and MarkUsed changes only those, so a use counts
 * before the server has answered. SyncAds writes the server's records into the copies that its
 * caller selects. The manager adds the clock and raises OnAdsChange after a sync, but not after a
 * use or a new day.
 */
#include "game/core/model/CPlayerDataAds.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/protocol/dto/ModifiedData.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

bool CRemainingAds::IsUsable(int64_t currentTime) const {
    // The test is for 0 and not for a positive count, so that -1, unlimited, passes.
    return RemainingUses.LocalValue != 0 && currentTime >= NextUseTime.LocalValue;
}

void CRemainingAds::MarkUsed(int cooldownForNextUsage, int64_t now) {
    // Taking one from 0 would give -1, which is unlimited.
    if (RemainingUses.LocalValue > 0)
        RemainingUses.UpdateValue(RemainingUses.LocalValue - 1, EPlayerDataType::Local);
    // A use at 1000 with a cooldown of 300 gives 1300, and the place is usable again from 1300
    // itself.
    NextUseTime.UpdateValue(now + cooldownForNextUsage, EPlayerDataType::Local);
}

void CRemainingAds::UpdateData(const CRemainingAdDto& dto, EPlayerDataType dataType) {
    NextUseTime.UpdateValue(dto.NextUseTime, dataType);
    RemainingUses.UpdateValue(dto.RemainingUsesCount, dataType);
}

CPlayerDataAds::CPlayerDataAds(const std::vector<CRemainingAdDto>& serverData)
    : AdsDb(static_cast<int>(CConfigStatic::Ads().AllAdTypes.size()), {}) {
    const CConfigStaticAds& ads = CConfigStatic::Ads();
    for (const EAdType type : ads.AllAdTypes)
        AdsDb.Collection.try_emplace(type, type, 0, ads[type]->maxDailyCount);
    // Runs after the defaults are in place: a configured place that the server leaves out keeps
    // its full count and a next time of 0.
    SyncAds(serverData, EPlayerDataType::All);
}

void CPlayerDataAds::SyncAds(const std::vector<CRemainingAdDto>& records, EPlayerDataType dataType) {
    for (const CRemainingAdDto& record : records) {
        // The data type matters only for a record that exists already; a new one takes the
        // server's values whole.
        if (const auto found = AdsDb.Collection.find(record.AdType); found != AdsDb.Collection.end())
            found->second.UpdateData(record, dataType);
        else
            AdsDb.Collection.try_emplace(record.AdType, record.AdType, record.NextUseTime, record.RemainingUsesCount);
    }
}

void CPlayerDataAds::RefreshAdsOnNewDay() {
    for (auto& [type, record] : AdsDb.Collection)
        if (const CAdConfig* config = CConfigStatic::Ads()[type])
            record.RemainingUses.UpdateValue(config->maxDailyCount, EPlayerDataType::All);
}

CRemainingAds* CPlayerDataAdsManager::Get(EAdType type) {
    const auto found = data->AdsDb.Collection.find(type);
    return found != data->AdsDb.Collection.end() ? &found->second : nullptr;
}

bool CPlayerDataAdsManager::AnyAdRemains(EAdType type) const {
    const auto found = data->AdsDb.Collection.find(type);
    return found != data->AdsDb.Collection.end() && found->second.IsUsable(Now());
}

void CPlayerDataAdsManager::MarkUsed(EAdType type) {
    if (CRemainingAds* record = Get(type)) {
        const CAdConfig* config = CConfigStatic::Ads()[type];
        // A place without configuration still loses one use, but gets no cooldown.
        record->MarkUsed(config ? config->delayBetweenAdsInSecs : 0, Now());
    }
}

void CPlayerDataAdsManager::SyncAds(const std::vector<CRemainingAdDto>& remainingAds, EPlayerDataType dataType) {
    data->SyncAds(remainingAds, dataType);
    OnAdsChange.Invoke();
}

void CPlayerDataAdsManager::SyncModifiedData(const CModifiedDataDto& delta) {
    // Only the server copies change, so the local prediction stands beside them for the
    // consistency check.
    SyncAds(delta.AdsComplement, EPlayerDataType::Remote);
}

bool Walk(const CWalk& walk, const CPlayerDataAds& part) {
    return walk.Entries("AdsDb", part.AdsDb, "CPlayerDataAds", [&walk](const CRemainingAds& value, const std::string&) {
        constexpr std::string_view record = "CRemainingAds";
        return walk.Cell("NextUseTime", value.NextUseTime, record) &&
               walk.Cell("RemainingUses", value.RemainingUses, record);
    });
}

}  // namespace Brinmoor
