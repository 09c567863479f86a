/// The HUD's contracts button carries two badges: how many contracts are ready to collect, and how many open ones the
/// player has not looked at yet. A lone count of unseen contracts takes the place of the collect badge. It is the HUD
/// element itself, so that it knows when it is hidden: a hidden button counts nothing ready and listens to nothing.
#pragma once

#include "engine/base/CListening.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/ui/overlays/CVariableUIController.h"

namespace Platform {
class Text;
}

namespace Brinmoor {

class CPlayerDataContractsManager;

class CContractsMainMenuButton final : public CVariableUIElement {
public:
    void Construct(CPlayerDataContractsManager& contractsManager) { playerDataContractsManager = &contractsManager; }

    void SetVisible(bool state) override;
    void RefreshMarker();
    /// None while the button is hidden.
    int FullyTransportedContracts() const;
    int NotYetSeenContracts() const;

protected:
    void OnDestroy() override;

private:
    void OnContractChanged(const CContractDecoratorPtr& decorator, const CContractDataPrototype& prototype);

    Platform::Ref<Platform::Node> claimMarker;
    Platform::Ref<Platform::Text> claimMarkerText;
    Platform::Ref<Platform::Node> newMarker;
    Platform::Ref<Platform::Text> newMarkerText;
    Platform::Ref<Platform::Node> newMarkerHolder;
    Platform::Ref<Platform::Node> claimMarkerHolder;
    COMPONENT(CContractsMainMenuButton, CVariableUIElement, claimMarker, claimMarkerText, newMarker, newMarkerText,
              newMarkerHolder, claimMarkerHolder)

    CPlayerDataContractsManager* playerDataContractsManager = nullptr;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
