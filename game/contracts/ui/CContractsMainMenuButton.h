/// The HUD's contracts button carries two badges: how many contracts are ready to collect, and how many open ones the
/// player has not looked at yet. A lone count of unseen contracts takes the place of the collect badge.
#pragma once

#include "game/contracts/model/CPlayerDataContracts.h"
#include "platform/scene/Component.h"

namespace Platform {
class Text;
}

namespace Brinmoor {

class CPlayerDataContractsManager;

class CContractsMainMenuButton final : public Platform::Component {
public:
    void Construct(CPlayerDataContractsManager& contractsManager) { contracts = &contractsManager; }

    void RefreshMarker();
    /// None while the button is hidden.
    int FullyTransportedContracts() const;
    int NotYetSeenContracts() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnContractChanged(const CContractDecoratorPtr& decorator, const CContractDataPrototype& prototype);

    Platform::Ref<Platform::Node> claimMarker;
    Platform::Ref<Platform::Text> claimMarkerText;
    Platform::Ref<Platform::Node> newMarker;
    Platform::Ref<Platform::Text> newMarkerText;
    Platform::Ref<Platform::Node> newMarkerHolder;
    Platform::Ref<Platform::Node> claimMarkerHolder;
    COMPONENT(CContractsMainMenuButton, Platform::Component, claimMarker, claimMarkerText, newMarker, newMarkerText,
              newMarkerHolder, claimMarkerHolder)

    CPlayerDataContractsManager* contracts = nullptr;
    bool listening = false;
};

}  // namespace Brinmoor
