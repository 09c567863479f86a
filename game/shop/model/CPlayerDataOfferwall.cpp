/*
 * Runs the offerwall's rewards through a loop of one dialog at a time. `ProcessRewards` starts it
 * and sets `isProcessing`; the dialog's claim goes to the server, and `ValidateClaim` puts the
 * server's queue in place of the local one and either continues or stops. While the flag is set,
 * further syncs only replace the queue and start no second dialog. `Construct` must come before
 * the other calls of the manager.
 */
#include "game/shop/model/CPlayerDataOfferwall.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <limits>

namespace Brinmoor {

using namespace ServerData;

void CPlayerDataOfferwall::Replace(const COfferWallDto* dto) {
    // Clearing comes first, as the server sends the whole queue and not additions to it.
    rewardQueue.clear();
    if (!dto)
        return;
    for (const COfferWallRewardDto& reward : dto->Rewards)
        rewardQueue.push_back({reward.Reward, reward.EventId, reward.RewardMultiplicator});
}

void CPlayerDataOfferwallManager::Construct(CServerHits& hits, CModifiedDataHandler& modifiedDataHandler,
                                            CPlayerDataProgressManager& progress,
                                            const CRemoteConfigQuenta& remoteConfig, IOfferwallPeers& peers) {
    this->hits = &hits;
    this->modifiedDataHandler = &modifiedDataHandler;
    this->progress = &progress;
    this->remoteConfig = &remoteConfig;
    this->peers = &peers;
}

void CPlayerDataOfferwallManager::Initialize() {
    ProcessRewards();
}

void CPlayerDataOfferwallManager::Sync(const COfferWallDto* dto) {
    data->Replace(dto);
    ProcessRewards();
}

void CPlayerDataOfferwallManager::SyncModifiedData(const CModifiedDataDto& delta) {
    Sync(delta.OfferWall.get());
}

bool CPlayerDataOfferwallManager::IsAvailable() const {
    if (Platform::Services::Current().device.platform == Platform::DevicePlatform::Ios)
        return false;
    return progress->Level() >= StartLevel() && !peers->MigratedToNewAccountInThisSession();
}

int CPlayerDataOfferwallManager::StartLevel() const {
    if (const std::optional<CRemoteConfigValue> value = remoteConfig->GetValue(ERemoteConfigKey::OfferwallStartLevel))
        return value->IntValue;
    // Before the configuration has its keys, the level that it would give by default.
    const auto& defaults = CRemoteConfigQuenta::DefaultKeys();
    const auto key = std::ranges::find(defaults, ERemoteConfigKey::OfferwallStartLevel,
                                       &CRemoteConfigQuenta::CDefaultRemoteConfigKey::Id);
    // With no default either, the level is the largest `int`, which in effect keeps the offerwall
    // closed.
    return key != defaults.end() ? CRemoteConfigValue().Init(key->Key, key->DefaultValue).IntValue
                                 : std::numeric_limits<int>::max();
}

void CPlayerDataOfferwallManager::ClaimCurrent() {
    if (data->rewardQueue.empty())
        return;
    CHitOfferWallClaimRequest request;
    // The event id is copied into the request while the reward is still at the front; `pop_front`
    // below ends the reference.
    request.EventId = GetCurrentReward().EventId;
    hits->Hit(std::move(request), false).SuccessCallback({this, &CPlayerDataOfferwallManager::ValidateClaim}).Go();
    data->rewardQueue.pop_front();
}

void CPlayerDataOfferwallManager::OpenMenu() {
    peers->OpenOfferwallMenu();
}

void CPlayerDataOfferwallManager::ProcessRewards() {
    if (isProcessing || data->rewardQueue.empty())
        return;
    isProcessing = true;
    ProcessNext();
}

void CPlayerDataOfferwallManager::ProcessNext() {
    // An action already waiting will show the front of the queue when it runs, so a second one is
    // not added. `isProcessing` stays set.
    if (peers->IsOfferWallActionQueued())
        return;
    peers->AddOfferWallAction(Platform::Action(this, [this] { OpenMenu(); }),
                              [life = Lifetime(), this] { return life.IsAlive() && !data->rewardQueue.empty(); });
}

void CPlayerDataOfferwallManager::ValidateClaim(const CHitOfferWallClaimResponse& response) {
    // Replaces the queue directly instead of through `Sync`; the flag is still set, so the next
    // dialog is queued by `Continue` alone, after the delta has been taken.
    data->Replace(response.NewOfferWallDataDto.get());
    if (modifiedDataHandler->SyncData(response.ModifiedDataDto))
        Continue();
    else
        isProcessing = false;  // the next answer that brings the offerwall starts its rewards again
}

void CPlayerDataOfferwallManager::Continue() {
    if (!data->rewardQueue.empty())
        ProcessNext();
    else
        isProcessing = false;
}

}  // namespace Brinmoor
