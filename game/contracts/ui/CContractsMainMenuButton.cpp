#include "game/contracts/ui/CContractsMainMenuButton.h"

#include "engine/core/CExtension.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using OrvelEngine::CExtension::SetActiveObject;

DEFINE_COMPONENT(CContractsMainMenuButton)

void CContractsMainMenuButton::OnEnable() {
    if (contracts && !std::exchange(listening, true))
        contracts->OnContractChanged.AddListener(this, &CContractsMainMenuButton::OnContractChanged);
    RefreshMarker();
}

void CContractsMainMenuButton::OnDisable() {
    if (contracts && std::exchange(listening, false))
        contracts->OnContractChanged.RemoveListenersOf(*this);
}

void CContractsMainMenuButton::OnContractChanged(const CContractDecoratorPtr&, const CContractDataPrototype&) {
    RefreshMarker();
}

int CContractsMainMenuButton::FullyTransportedContracts() const {
    if (!contracts || !Owner().IsActive())
        return 0;
    int ready = 0;
    for (const CContractDecoratorPtr& decorator : contracts->GetAllContracts())
        if (contracts->IsContractFullyTransported(*decorator))
            ++ready;
    return ready;
}

int CContractsMainMenuButton::NotYetSeenContracts() const {
    if (!contracts)
        return 0;
    int unseen = 0;
    for (const CContractDecoratorPtr& decorator : contracts->GetAllContracts())
        if (!decorator->Contract->SeenContract.LocalValue && decorator->IsStoryUnlocked)
            ++unseen;
    return unseen;
}

void CContractsMainMenuButton::RefreshMarker() {
    const int ready = FullyTransportedContracts();
    const int unseen = NotYetSeenContracts();
    SetActiveObject(*claimMarker, ready > 0);
    claimMarkerText->SetText(std::to_string(ready));
    SetActiveObject(*newMarker, unseen > 0);
    newMarkerText->SetText(std::to_string(unseen));
    // Alone, the count of unseen contracts sits where the collect badge would.
    newMarker->SetParent(ready > 0 ? newMarkerHolder.Get() : claimMarkerHolder.Get());
    newMarker->SetLocalPosition({0, 0, 0});
}

}  // namespace Brinmoor
