/// The player's allowance of rewarded adverts: for each place that offers one, how many are left today and when the
/// next may be watched. The server owns both; the client predicts a use when an advert has paid out and takes the
/// server's values from its answers. At a new day every count starts again from the configuration's maximum.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "serverdata/config/ids/Ads.h"
#include "serverdata/protocol/ITimeProvider.h"
#include "serverdata/protocol/dto/Rewards.h"

#include <map>
#include <vector>

namespace Brinmoor {

/// One place's allowance.
struct CRemainingAds : IPlayerData {
    static constexpr int unlimited = -1;

    CRemainingAds(ServerData::EAdType type, int64_t nextUseTime, int remainingUses)
        : Type(type), NextUseTime(nextUseTime), RemainingUses(remainingUses) {}

    /// None left, or before the cooldown has passed at `currentTime` (Unix seconds), is not usable.
    bool IsUsable(int64_t currentTime) const;
    /// The prediction of one use at `now`: an unlimited allowance stays unlimited and an empty one empty.
    void MarkUsed(int cooldownForNextUsage, int64_t now);
    void UpdateData(const ServerData::CRemainingAdDto& dto, EPlayerDataType dataType);
    /// A cell says nothing of its own, so the flags are not needed.
    bool IsConsistent(bool, bool) const { return NextUseTime.IsConsistent() && RemainingUses.IsConsistent(); }
    std::string ToString() const { return "CRemainingAds"; }

    const ServerData::EAdType Type;
    /// Unix seconds of the server's clock; 0 is at once. Predicted by the client's copy of that clock, so it is
    /// consistent within the usual tolerance.
    CDataServerTime NextUseTime;
    /// -1 is unlimited.
    CDataInt RemainingUses;
};

struct CPlayerDataAds : IPlayerData {
    /// A record for each configured place, full for the day, and then the server's records over them.
    explicit CPlayerDataAds(const std::vector<ServerData::CRemainingAdDto>& serverData);

    /// A record of a place that has none yet is added, in both copies.
    void SyncAds(const std::vector<ServerData::CRemainingAdDto>& records, EPlayerDataType dataType);
    /// In both copies; the cooldowns run on.
    void RefreshAdsOnNewDay();

    CDataCollectionCounted<std::map<ServerData::EAdType, CRemainingAds>> AdsDb;
};

class CPlayerDataAdsManager final : public CPlayerDataManagerBase<CPlayerDataAds>,
                                    public IModifiedDataSection,
                                    public IAdsNewDay {
public:
    explicit CPlayerDataAdsManager(CPlayerDataAds& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataAdsManager() override { Dispose(); }

    /// The server's clock, by which the cooldowns run.
    void Construct(const ServerData::ITimeProvider& clock) { this->clock = &clock; }

    /// Null for a place that has no record.
    CRemainingAds* Get(ServerData::EAdType type);
    /// It has a record that is usable now.
    bool AnyAdRemains(ServerData::EAdType type) const;
    /// One advert of the place has paid out: a use, and the place's cooldown from now.
    void MarkUsed(ServerData::EAdType type);
    int64_t Now() const { return clock ? clock->GetTime() : 0; }

    void SyncAds(const std::vector<ServerData::CRemainingAdDto>& remainingAds, EPlayerDataType dataType);
    void RefreshAdsOnNewDay() { data->RefreshAdsOnNewDay(); }
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override;
    void NewDayStarted() override { RefreshAdsOnNewDay(); }
    void Dispose() { OnAdsChange.RemoveAllListeners(); }

    /// After each sync.
    OrvelEngine::CEvent<> OnAdsChange;

private:
    const ServerData::ITimeProvider* clock = nullptr;
};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataAds& part);

}  // namespace Brinmoor
