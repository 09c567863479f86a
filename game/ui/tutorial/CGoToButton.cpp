/*
 * Turns a destination into a request object paired with a caption key, and hands that request to
 * the controller on a tap. Each setter builds its own kind of request and passes it through Set,
 * which replaces the previous request and caption together. Init connects the tap to GoTo, and
 * OnDestroy disconnects it.
 */
#include "game/ui/tutorial/CGoToButton.h"

#include "engine/ui/CTranslation.h"
#include "game/ui/tutorial/CGoToController.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CGoToButton)

namespace {

constexpr std::string_view goToKey = "GoToButton.GoTo";
constexpr std::string_view getMoreKey = "Generic.GetMore";

// The captions, by the kind of way.
constexpr std::string_view shopTab = goToKey;
constexpr std::string_view currencyExchange = getMoreKey;
constexpr std::string_view missingMaterial = getMoreKey;
constexpr std::string_view cityBuilding = goToKey;
constexpr std::string_view challenges = goToKey;
constexpr std::string_view vehicleRepair = "VehicleMenu.Repair";
constexpr std::string_view contracts = goToKey;
constexpr std::string_view warehouseUpgrade = goToKey;

using OrvelEngine::TextOrKey;

}  // namespace

// The controller is kept as a plain pointer, not owned, so it must outlive the taps of this
// button.
void CGoToButton::Init(CGoToController& controller) {
    goToController = &controller;
    button = Owner().Require<Platform::Button>();
    button->Clicked.Add(this, &CGoToButton::GoTo);
    buttonText.Init();
    if (bgMultiImage)
        bgMultiImage->Init();
}

// The request is shared and const: a later call swaps the pointer here and leaves a request
// already handed out unchanged.
void CGoToButton::Set(std::shared_ptr<const IGoToData> request, std::string_view captionKey) {
    goToData = std::move(request);
    buttonText.SetValue(TextOrKey(captionKey));
}

void CGoToButton::SetGoTo(EShopMenuTab shopMenuTab) {
    Set(std::make_shared<CGoToShop>(CGoToShop().SetGoToShopMenuTab(shopMenuTab)), shopTab);
}

void CGoToButton::SetGoTo(ServerData::ECurrency currency, int32_t amount) {
    Set(std::make_shared<CGoToShop>(CGoToShop().SetGoToCurrencyExchange(currency, amount)), currencyExchange);
}

void CGoToButton::SetGoTo(ServerData::EMaterialId material, int32_t amount) {
    Set(std::make_shared<CGotoMissingMaterial>(material, amount), missingMaterial);
}

// Building and flag travel in one request; the caption is the same whatever the flag.
void CGoToButton::SetGoTo(ServerData::ECityBuildingId building, CGoToBuilding::EBuildingFlag specialFlag) {
    Set(std::make_shared<CGoToBuilding>(CGoToBuilding().SetGoToBuilding(building).SetGoToSpecial(specialFlag)),
        cityBuilding);
}

void CGoToButton::SetGoTo(ServerData::EChallengeId challengeId) {
    Set(std::make_shared<CGoToChallenges>(challengeId), challenges);
}

void CGoToButton::SetGoTo(ServerData::EVehicleId vehicleId) {
    Set(std::make_shared<CGoToVehicle>(vehicleId), vehicleRepair);
}

void CGoToButton::SetGoToContracts(ServerData::EContractType contractType) {
    Set(std::make_shared<CGoToContracts>(contractType), contracts);
}

void CGoToButton::SetGoToWarehouseUpgradeDescription() {
    Set(std::make_shared<CGoToWarehouseUpgradeDescription>(), warehouseUpgrade);
}

// Changes the caption alone. After a currency request, passing true shows the go-to text while a
// tap still sends the currency request; the next setter overwrites this caption.
void CGoToButton::SetButtonText(bool goTo) {
    buttonText.SetValue(TextOrKey(goTo ? goToKey : getMoreKey));
}

void CGoToButton::SetBgImage(int index) {
    if (bgMultiImage)
        bgMultiImage->SetImage(index);
}

void CGoToButton::GoTo() {
    // Before its first request the button has nowhere to go; the controller takes no empty request.
    if (goToBlocked || !goToData || !goToController || goToController->IsProcessingAction())
        return;
    // ProcessAction does not itself turn away a second request, as DoAction does. It would take a
    // new request number, and the report of the running request would then be dropped; hence the
    // check above.
    goToController->ProcessAction(goToData);
}

void CGoToButton::OnDestroy() {
    // The button is empty if Init never ran.
    if (button)
        button->Clicked.Remove({this, &CGoToButton::GoTo});
}

}  // namespace Brinmoor
