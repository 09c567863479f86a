#include "game/ui/tutorial/CGoToButton.h"

#include "engine/ui/CTranslation.h"
#include "game/core/scene/NotBuiltYet.h"
#include "game/ui/tutorial/CGoToController.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CGoToButton)

/// Where a setter makes the button lead: the caption that it shows, and the name that tells the player that the way
/// is not built while the controller has no handler for its request.
struct SGoToWay {
    std::string_view captionKey;
    std::string_view name;
};

namespace {

constexpr std::string_view goToKey = "GoToButton.GoTo";
constexpr std::string_view getMoreKey = "Generic.GetMore";

// The ways, one to a setter.
constexpr SGoToWay shopTab{goToKey, "shop go-to"};
constexpr SGoToWay currencyExchange{getMoreKey, "currency exchange go-to"};
constexpr SGoToWay missingMaterial{getMoreKey, "missing material go-to"};
constexpr SGoToWay cityBuilding{goToKey, "city building go-to"};
constexpr SGoToWay challenges{goToKey, "challenges go-to"};
constexpr SGoToWay vehicleRepair{"VehicleMenu.Repair", "vehicle repair go-to"};
constexpr SGoToWay contracts{goToKey, "contracts go-to"};
constexpr SGoToWay warehouseUpgrade{goToKey, "warehouse upgrade go-to"};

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

void CGoToButton::Set(std::shared_ptr<const IGoToData> request, const SGoToWay& way) {
    goToData = std::move(request);
    goToWay = &way;
    buttonText.SetValue(Translate(way.captionKey));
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
        NotBuiltYet(goToWay->name);
        return;
    }
    goToController->ProcessAction(goToData);
}

void CGoToButton::OnDestroy() {
    if (button)
        button->Clicked.Remove({this, &CGoToButton::GoTo});
}

}  // namespace Brinmoor
