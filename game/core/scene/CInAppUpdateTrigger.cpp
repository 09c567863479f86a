/*
 * Turns the news of a downloaded flexible update into a delayed action of the menu's start-up
 * queue, which shows the dialog that offers the installation. Construct must come before
 * Initialize, which uses the update component without a test, and Dispose ends the subscription.
 */
#include "game/core/scene/CInAppUpdateTrigger.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CInAppUpdate.h"
#include "game/core/scene/CMenuStartupQueue.h"

namespace Brinmoor {

using namespace Platform;

void CInAppUpdateTrigger::Construct(CMenuStartupQueue& queue, CPlayerDataProgressManager& progressManager,
                                    CInAppUpdate& update) {
    inAppUpdate = update;
    startupQueue = &queue;
    playerDataProgressManager = &progressManager;
}

void CInAppUpdateTrigger::Initialize() {
    if (!inAppUpdate->FlexibleUpdateIsReadyToInstall())
        inAppUpdate->OnFlexibleUpdateReadyToInstall.AddListener(this, &CInAppUpdateTrigger::OnInAppUpdateReady);
}

void CInAppUpdateTrigger::Dispose() {
    if (inAppUpdate)
        inAppUpdate->OnFlexibleUpdateReadyToInstall.RemoveListenersOf(*this);
}

void CInAppUpdateTrigger::OnInAppUpdateReady() {
    // An update that becomes ready before the tutorial is done is dropped here, not queued for
    // later.
    if (playerDataProgressManager->TutorialState() < ServerData::ETutorialState::Done)
        return;
    // The condition captures this pointer instead of the trigger, so the queued action does not
    // depend on the trigger's lifetime. The progress manager, however, must outlive the action.
    CPlayerDataProgressManager* const progress = playerDataProgressManager;
    startupQueue->AddDelayedAction(std::make_shared<CStartupAction>(
                                       EStartupActionType::InstallFlexibleUpdate, Unowned([] {
                                           CBaseGame::Instance()->ErrorManager().ShowFlexibleUpdateDialog();
                                       }),
                                       [progress] { return !progress->IsInTutorial(); }, 1),
                                   offerDelaySeconds);
}

}  // namespace Brinmoor
