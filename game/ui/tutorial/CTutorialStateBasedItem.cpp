/*
 * Locks or unlocks pieces of UI by the player's progress. Init stores the managers, subscribes to
 * what is still missing and refreshes once; each later event ends in Refresh, where a subclass
 * applies the answer of ShouldBeActive to its object, button or picture. The checks read the
 * managers anew rather than keep a result, so a refresh may be repeated freely.
 */
#include "game/ui/tutorial/CTutorialStateBasedItem.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMaterials.h"

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialStateBasedItemSetActive)
DEFINE_COMPONENT(CTutorialStateBasedItemSetButtonInteractable)
DEFINE_COMPONENT(CTutorialStateBasedItemSetGrayscale)

void CTutorialStateBasedItemBase::Init(CPlayerDataProgressManager& progress, CPlayerDataContractsManager* contracts) {
    progressManager = &progress;
    playerDataContractsManager = contracts;
    // A threshold already reached gets no listener, which relies on state and seen level only
    // rising. With level 5 asked, a seen level of 3 subscribes and one of 5 does not.
    if (progress.TutorialState() < unlockState)
        progress.OnTutorialStateChanged.AddListener(this, &CTutorialStateBasedItemBase::OnTutorialStateChanged);
    if (progress.LastSeenLevel() < minPlayerLevel)
        progress.OnSeenLevelChanged.AddListener(this, &CTutorialStateBasedItemBase::RefreshFromSeenLevel);
    if (requiredStoryContract != ServerData::EStoryContract::None && contracts)
        contracts->OnContractChanged.AddListener(this, &CTutorialStateBasedItemBase::OnContractChanged);
    Refresh(progress.TutorialState(), progress.Level());
}

bool CTutorialStateBasedItemBase::ShouldBeActive(ServerData::ETutorialState state, int playerLevel) const {
    if (state < unlockState || playerLevel < minPlayerLevel)
        return false;
    if (requiredStoryContract == ServerData::EStoryContract::None)
        return true;
    // With a story contract asked but no contracts manager given, the item stays locked.
    return playerDataContractsManager && playerDataContractsManager->IsStoryContractFinished(requiredStoryContract);
}

void CTutorialStateBasedItemBase::OnTutorialStateChanged() {
    RefreshFromSeenLevel();
}

void CTutorialStateBasedItemBase::RefreshFromSeenLevel() {
    // The events' values are not used: both are read again.
    Refresh(progressManager->TutorialState(), progressManager->LastSeenLevel());
}

void CTutorialStateBasedItemBase::OnContractChanged(std::shared_ptr<CPlayerDataContractDecorator> contract,
                                                    CContractDataPrototype) {
    // Changes to other stories' contracts cannot alter the answer, so they are skipped.
    if (contract && contract->Contract->ContractStoryContext.Story == requiredStoryContract)
        RefreshFromSeenLevel();
}

void CTutorialStateBasedItemBase::Unsubscribe() {
    // Both managers are null if Init never ran. Removal goes by listener, so it need not know
    // which events Init chose.
    if (progressManager) {
        progressManager->OnTutorialStateChanged.RemoveListenersOf(*this);
        progressManager->OnSeenLevelChanged.RemoveListenersOf(*this);
    }
    if (playerDataContractsManager)
        playerDataContractsManager->OnContractChanged.RemoveListenersOf(*this);
}

void CTutorialStateBasedItemSetButtonInteractable::Init(CPlayerDataProgressManager& progress,
                                                        CPlayerDataContractsManager* contracts) {
    // Must come before the base Init, which ends by calling Refresh, and that uses the button.
    button = &Owner().Require<Platform::Button>();
    CTutorialStateBasedItemBase::Init(progress, contracts);
}

void CTutorialStateBasedItemSetButtonInteractable::Refresh(ServerData::ETutorialState state, int playerLevel) {
    button->SetInteractable(ShouldBeActive(state, playerLevel));
}

void CTutorialStateBasedItemSetGrayscale::Refresh(ServerData::ETutorialState state, int playerLevel) {
    if (ShouldBeActive(state, playerLevel)) {
        targetImage->SetMaterial(nullptr);
        return;
    }
    // A material already in the field is kept; otherwise the grey one is fetched at the first
    // locked refresh and reused.
    if (!grayScaleMaterial)
        grayScaleMaterial = Platform::UiMaterials::Grey();
    targetImage->SetMaterial(grayScaleMaterial);
}

}  // namespace Brinmoor
