/// What the reward queue asks of the screens: whether the crate opening or a loading screen is up, the signals to the
/// active mode, the HUD's input locks and the dialog of a payment granted in an earlier run. A crate that the queue
/// opens loads the crate-opening mode with it, unless something that shows crates otherwise has attached itself.
#pragma once

#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/ui/ports/CScreenPort.h"
#include "platform/base/Lifetime.h"

#include <map>
#include <memory>
#include <string>

namespace Brinmoor {

class CBaseGameErrorManager;
class CGameModeManager;
class CInputLock;
class CUiInputBlocker;
class ILoadingScreenState;

/// The crate opening, as the queue hands it its crates.
class IRewardCrateOpening {
public:
    virtual void LoadCrateOpening(std::shared_ptr<CPlayerQueuedReward> reward, ServerData::ERegion region) = 0;
    virtual void LoadCrateOpening(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) = 0;

protected:
    ~IRewardCrateOpening() = default;
};

class CQueuedRewardsScreens final : public IQueuedRewardsScreens, public CScreenPort<IRewardCrateOpening> {
public:
    /// `inputBlocker` may be null: then nothing blocks the touches.
    CQueuedRewardsScreens(CGameModeManager& modes, ILoadingScreenState& loadingScreen, CBaseGameErrorManager& errors,
                          CUiInputBlocker* inputBlocker);
    ~CQueuedRewardsScreens();
    CQueuedRewardsScreens(const CQueuedRewardsScreens&) = delete;
    CQueuedRewardsScreens& operator=(const CQueuedRewardsScreens&) = delete;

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

private:
    /// Gone before the player data's managers, which may still ask while they are taken down.
    Platform::Ref<CGameModeManager> modes;
    ILoadingScreenState& loadingScreen;
    CBaseGameErrorManager& errors;
    /// A part of the base scene, which may be gone before these services when the game is taken down.
    Platform::Ref<CUiInputBlocker> inputBlocker;
    std::map<std::string, std::unique_ptr<CInputLock>, std::less<>> locks;
};

}  // namespace Brinmoor
