/*
 * Carries the reward queue's requests to the mode manager, the loading screen, the error manager
 * and the input blocker. The mode manager and the blocker are weakly held and tested before each
 * use, so a request that comes after they are gone is dropped without an error. Input locks are
 * kept by id in one map, which ties each removal to the lock added earlier and lets the destructor
 * take them all back.
 */
#include "game/core/ui/ports/CQueuedRewardsScreens.h"

#include "game/core/camera/CInputLock.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"

namespace Brinmoor {

CQueuedRewardsScreens::CQueuedRewardsScreens(CGameModeManager& gameModes, ILoadingScreenState& screen,
                                             CBaseGameErrorManager& errorManager, CUiInputBlocker* blocker)
    : modes(gameModes), loadingScreen(screen), errors(errorManager), inputBlocker(blocker) {}

// The locks belong to the map and die with it right after this body, while the blocker has been
// handed references to them. They have to come off the blocker first.
CQueuedRewardsScreens::~CQueuedRewardsScreens() {
    if (inputBlocker)
        for (const auto& [id, lock] : locks)
            inputBlocker->RemoveLock(*lock);
}

bool CQueuedRewardsScreens::IsCrateOpeningActive() const {
    return modes && modes->ActiveGameMode() == EGameMode::CrateOpening;
}

bool CQueuedRewardsScreens::IsLoading() const {
    return loadingScreen.IsLoadingScreenShown();
}

OrvelEngine::CEvent<>& CQueuedRewardsScreens::LoadingDone() {
    return loadingScreen.LoadingDone();
}

// An attached screen takes precedence over the mode. With neither a screen nor a mode manager the
// reward is let go here and nothing opens.
void CQueuedRewardsScreens::LoadCrateOpening(std::shared_ptr<CPlayerQueuedReward> reward, ServerData::ERegion region) {
    if (IRewardCrateOpening* const screen = Attached())
        screen->LoadCrateOpening(std::move(reward), region);
    else if (modes)
        modes->LoadGameMode(EGameMode::CrateOpening,
                            std::make_shared<CGameModeDataCrateOpening>(std::move(reward), region, nullptr));
}

void CQueuedRewardsScreens::LoadCrateOpening(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) {
    if (IRewardCrateOpening* const screen = Attached())
        screen->LoadCrateOpening(std::move(reward));
    else if (modes)
        modes->LoadGameMode(EGameMode::CrateOpening, std::make_shared<CGameModeDataCrateOpening>(std::move(reward)));
}

void CQueuedRewardsScreens::SignalQueuedReward(std::shared_ptr<CPlayerQueuedReward> reward) {
    if (modes)
        modes->InvokeSignal(CGameModeSignalQueuedReward(std::move(reward)));
}

void CQueuedRewardsScreens::SignalQueuedDynamicReward(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) {
    if (modes)
        modes->InvokeSignal(CGameModeSignalQueuedDynamicReward(std::move(reward)));
}

void CQueuedRewardsScreens::SignalRewardsQueueEmpty() {
    if (modes)
        modes->InvokeSignal(CGameModeSignalRewardsQueueEmptyCommand());
}

// One lock object serves an id for the whole life of this object: a second add of the same id
// finds the first lock instead of making another. The entry is made even without a blocker.
void CQueuedRewardsScreens::AddInputLock(std::string_view id) {
    auto found = locks.find(id);
    if (found == locks.end())
        found = locks.emplace(std::string(id), std::make_unique<CInputLock>(std::string(id))).first;
    if (inputBlocker)
        inputBlocker->AddLock(*found->second);
}

// Takes the lock off the blocker but leaves it in the map for the next add. An id that was never
// added is ignored.
void CQueuedRewardsScreens::RemoveInputLock(std::string_view id) {
    const auto found = locks.find(id);
    if (found != locks.end() && inputBlocker)
        inputBlocker->RemoveLock(*found->second);
}

void CQueuedRewardsScreens::ShowPendingPurchaseDialog() {
    errors.ShowPendingPurchaseDialog();
}

}  // namespace Brinmoor
