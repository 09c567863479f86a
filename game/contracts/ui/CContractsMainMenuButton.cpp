/*
 * Recounts the contracts and repaints two badges when the button's visibility or a contract
 * changes. Subscribing follows visibility, so a change that happens while the button is hidden is
 * picked up by the recount when it is shown again.
 */
#include "game/contracts/ui/CContractsMainMenuButton.h"

#include "engine/core/CExtension.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using OrvelEngine::CExtension::SetActiveObject;

DEFINE_COMPONENT(CContractsMainMenuButton)

void CContractsMainMenuButton::SetVisible(bool state) {
    CVariableUIElement::SetVisible(state);
    // Showing a button that is already shown must not subscribe it twice, hence the check of
    // `listening`.
    if (playerDataContractsManager && state && !listening.IsOn())
        listening.Add(playerDataContractsManager->OnContractChanged, this,
                      &CContractsMainMenuButton::OnContractChanged);
    else if (!state)
        listening.Stop();
    RefreshMarker();
}

void CContractsMainMenuButton::OnDestroy() {
    listening.Stop();
    CVariableUIElement::OnDestroy();
}

void CContractsMainMenuButton::OnContractChanged(const CContractDecoratorPtr&, const CContractDataPrototype&) {
    RefreshMarker();
}

int CContractsMainMenuButton::FullyTransportedContracts() const {
    if (!playerDataContractsManager || !IsVisible)
        return 0;
    int ready = 0;
    for (const CContractDecoratorPtr& decorator : playerDataContractsManager->GetAllContracts())
        if (playerDataContractsManager->IsContractFullyTransported(*decorator))
            ++ready;
    return ready;
}

int CContractsMainMenuButton::NotYetSeenContracts() const {
    // Unlike the ready count, this one does not depend on visibility.
    if (!playerDataContractsManager)
        return 0;
    int unseen = 0;
    for (const CContractDecoratorPtr& decorator : playerDataContractsManager->GetAllContracts())
        if (!decorator->Contract->SeenContract.LocalValue && decorator->IsStoryUnlocked)
            ++unseen;
    return unseen;
}

void CContractsMainMenuButton::RefreshMarker() {
    // With 2 ready and 3 unseen both badges show, the second one in newMarkerHolder; with 0 ready
    // the 3 moves to claimMarkerHolder.
    const int ready = FullyTransportedContracts();
    const int unseen = NotYetSeenContracts();
    SetActiveObject(*claimMarker, ready > 0);
    claimMarkerText->SetText(std::to_string(ready));
    SetActiveObject(*newMarker, unseen > 0);
    newMarkerText->SetText(std::to_string(unseen));
    // Alone, the count of unseen contracts sits where the collect badge would.
    newMarker->SetParent(ready > 0 ? newMarkerHolder.Get() : claimMarkerHolder.Get());
    // A change of parent may leave an offset, so the badge is put at its holder's origin.
    newMarker->SetLocalPosition({0, 0, 0});
}

}  // namespace Brinmoor
