/// What the player data asks of the screens and the modes, answered by the base scene's objects: the mode manager,
/// the loading screen, the error dialogs and the input blocker.
#pragma once

#include "game/contracts/model/IContractsPeers.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/pass/model/CPlayerDataDailyRewards.h"
#include "game/shop/model/CPlayerDataOfferwall.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>
#include <string>

namespace Brinmoor {

class CAudioController;
class CBaseGame;
class CCrateOpeningRewards;
class CGameModeManager;
class CInputLock;
class CMenuStartupQueue;
class CPlayerDataManagers;
class CPlayerDataProgressManager;
class CPlayerDataVehiclesManager;
class CUiInputBlocker;
class ILoadingScreen;

class CBaseScreens final : public Platform::Tracked,
                           public IQueuedRewardsScreens,
                           public IDayRefreshScreens,
                           public IDailyRewardScreens,
                           public IOfferwallPeers,
                           public IContractsScreens {
public:
    /// `inputBlocker` may be null: then nothing blocks the touches; without `audio` nothing is heard.
    CBaseScreens(CBaseGame& game, CGameModeManager& modes, ILoadingScreen& loadingScreen,
                 CMenuStartupQueue& startupQueue, CUiInputBlocker* inputBlocker, CAudioController* audio = nullptr);
    ~CBaseScreens() override;

    bool IsCrateOpeningActive() const override;
    bool IsLoading() const override;
    OrvelEngine::CEvent<>& LoadingDone() override;
    void LoadCrateOpening(std::shared_ptr<CPlayerQueuedReward> reward, ServerData::ERegion region) override;
    void LoadCrateOpening(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) override;
    void SignalQueuedReward(std::shared_ptr<CPlayerQueuedReward> reward) override;
    void SignalQueuedDynamicReward(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) override;
    void SignalRewardsQueueEmpty() override;
    void AddInputLock(std::string_view id) override;
    void RemoveInputLock(std::string_view id) override;
    void ShowPendingPurchaseDialog() override;

    bool IsRefreshBlocked() const override;
    void ShowMiniEventDialog(std::string_view header, std::string_view content) override;

    void LoadCrateOpening(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                          Platform::Action onCollect) override;
    void LoadPreviousGameMode() override;

    bool IsOfferWallActionQueued() const override;
    void AddOfferWallAction(Platform::Action action, std::function<bool()> isAvailable) override;
    void OpenOfferwallMenu() override;
    bool MigratedToNewAccountInThisSession() const override;

    void PlayClaimContractSound() override;
    void PlayCurrencySound(ServerData::ECurrency currency) override;
    void ShowFinalRewardVehicle(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                                Platform::Action claimed) override;
    void ShowStoryProgressionCrate(ServerData::ERewardId reward, ServerData::ERegion region,
                                   Platform::Callback<ServerData::ERegion> claim) override;
    void RequestTrackingConsentIfUndetermined() override;
    void QueueNotificationPermission() override;

    /// The fleet that a vehicle handed over joins, and what a crate's opening gives, once the managers are there.
    void SetManagers(CPlayerDataManagers& managers);

private:
    CBaseGame& game;
    /// Gone before the player data's managers, which may still ask while they are taken down.
    Platform::Ref<CGameModeManager> modes;
    ILoadingScreen& loadingScreen;
    CMenuStartupQueue& startupQueue;
    CUiInputBlocker* inputBlocker;
    CAudioController* audio;
    CPlayerDataVehiclesManager* vehicles = nullptr;
    const CPlayerDataProgressManager* progress = nullptr;
    CCrateOpeningRewards* crateOpening = nullptr;
    std::map<std::string, std::unique_ptr<CInputLock>, std::less<>> locks;
};

}  // namespace Brinmoor
