/// The go-to button of requirement rows and list items. Its owner gives it the controller and, through one of the
/// setters, a request and the caption that goes with it; a tap sends the request unless the button is blocked or
/// another request runs. Before any request is set a tap does nothing.
///
///     goToButton->Init(goTo);
///     goToButton->SetGoTo(EMaterialId::Coal, 20);  // "Get more"
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/model/CGoToData.h"
#include "platform/scene/Node.h"

#include <string_view>

namespace Platform {
class Button;
}

namespace Brinmoor {

class CGoToController;

class CGoToButton : public Platform::Component {
public:
    void Init(CGoToController& controller);

    void SetGoTo(EShopMenuTab shopMenuTab);
    void SetGoTo(ServerData::ECurrency currency, int32_t amount);
    void SetGoTo(ServerData::EMaterialId material, int32_t amount);
    void SetGoTo(ServerData::ECityBuildingId building, CGoToBuilding::EBuildingFlag specialFlag);
    void SetGoTo(ServerData::EChallengeId challengeId);
    void SetGoTo(ServerData::EVehicleId vehicleId);
    void SetGoToContracts(ServerData::EContractType contractType);
    void SetGoToWarehouseUpgradeDescription();

    /// "Go to" when true, else "Get more".
    void SetButtonText(bool goTo);
    void SetActive(bool state) { Owner().SetActive(state); }
    /// A blocked button keeps its caption and its request.
    void BlockGoTo(bool state) { goToBlocked = state; }
    void SetBgImage(int index);

    const std::shared_ptr<const IGoToData>& GoToData() const { return goToData; }
    const std::string& Caption() const { return buttonText.Text(); }

    /// The tap.
    void GoTo();

private:
    void OnDestroy() override;
    void Set(std::shared_ptr<const IGoToData> request, std::string_view captionKey);

    OrvelEngine::CUiText buttonText;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> bgMultiImage;
    COMPONENT(CGoToButton, Platform::Component, buttonText, bgMultiImage)

    CGoToController* goToController = nullptr;
    Platform::Ref<Platform::Button> button;
    std::shared_ptr<const IGoToData> goToData;
    bool goToBlocked = false;
};

}  // namespace Brinmoor
