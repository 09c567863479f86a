#include "game/ui/tutorial/CGoToButton.h"

#include "engine/ui/CTranslation.h"
#include "game/core/scene/NotBuiltYet.h"
#include "game/ui/tutorial/CGoToController.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CGoToButton)

namespace {

constexpr std::string_view goToKey = "GoToButton.GoTo";
constexpr std::string_view getMoreKey = "Generic.GetMore";

std::string Translate(std::string_view key) {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    std::optional<std::string> text = translation ? translation->GetText(key) : std::nullopt;
    return text ? *text : std::string(key);
}

}  // namespace

void CGoToButton::Init(CGoToController& controller) {
    goToController = &controller;
    button = Owner().Require<Platform::Button>();
    button->Clicked.Add(this, &CGoToButton::GoTo);
    buttonText.Init();
    if (bgMultiImage)
        bgMultiImage->Init();
}

void CGoToButton::Set(std::shared_ptr<const IGoToData> request, std::string_view captionKey, std::string_view what) {
    goToData = std::move(request);
    goToName = what;
    buttonText.SetValue(Translate(captionKey));
}

void CGoToButton::SetGoTo(EShopMenuTab shopMenuTab) {
    Set(std::make_shared<CGoToShop>(CGoToShop().SetGoToShopMenuTab(shopMenuTab)), goToKey, "shop go-to");
}

void CGoToButton::SetGoTo(ServerData::ECurrency currency, int32_t amount) {
    Set(std::make_shared<CGoToShop>(CGoToShop().SetGoToCurrencyExchange(currency, amount)), getMoreKey,
        "currency exchange go-to");
}

void CGoToButton::SetGoTo(ServerData::EMaterialId material, int32_t amount) {
    Set(std::make_shared<CGotoMissingMaterial>(material, amount), getMoreKey, "missing material go-to");
}

void CGoToButton::SetGoTo(ServerData::ECityBuildingId building, CGoToBuilding::EBuildingFlag specialFlag) {
    Set(std::make_shared<CGoToBuilding>(CGoToBuilding().SetGoToBuilding(building).SetGoToSpecial(specialFlag)),
        goToKey, "city building go-to");
}

void CGoToButton::SetGoTo(ServerData::EChallengeId challengeId) {
    Set(std::make_shared<CGoToChallenges>(challengeId), goToKey, "challenges go-to");
}

void CGoToButton::SetGoTo(ServerData::EVehicleId vehicleId) {
    Set(std::make_shared<CGoToVehicle>(vehicleId), "VehicleMenu.Repair", "vehicle repair go-to");
}

void CGoToButton::SetGoToContracts(ServerData::EContractType contractType) {
    Set(std::make_shared<CGoToContracts>(contractType), goToKey, "contracts go-to");
}

void CGoToButton::SetGoToWarehouseUpgradeDescription() {
    Set(std::make_shared<CGoToWarehouseUpgradeDescription>(), goToKey, "warehouse upgrade go-to");
}

void CGoToButton::SetButtonText(bool goTo) {
    buttonText.SetValue(Translate(goTo ? goToKey : getMoreKey));
}

void CGoToButton::SetBgImage(int index) {
    if (bgMultiImage)
        bgMultiImage->SetImage(index);
}

void CGoToButton::GoTo() {
    // Before its first request the button has nowhere to go; the controller takes no empty request.
    if (goToBlocked || !goToData || !goToController || goToController->IsProcessingAction())
        return;
    // The ways into features that are still to come have no handler yet.
    if (!goToController->HasHandler(*goToData)) {
        NotBuiltYet(goToName);
        return;
    }
    goToController->ProcessAction(goToData);
}

void CGoToButton::OnDestroy() {
    if (button)
        button->Clicked.Remove({this, &CGoToButton::GoTo});
}

}  // namespace Brinmoor
