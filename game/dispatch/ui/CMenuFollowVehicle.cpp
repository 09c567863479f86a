#include "game/dispatch/ui/CMenuFollowVehicle.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/NotBuiltYet.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::SOrvelTimeSpan;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CMenuFollowVehicle)

// --- the menu

void CMenuFollowVehicle::Construct(CPlayerDataDispatchersManager& dispatchersManager,
                                   CPlayerDataContractsManager& contractsManager,
                                   CPlayerDataVehiclesManager& vehiclesManager, CInputController& inputController,
                                   CPlayerDataStoreManager& storeManager, CCameraController* cameraController,
                                   CMainMenu* mainMenu, CTrafficManager* trafficManager) {
    dispatchers = &dispatchersManager;
    contracts = &contractsManager;
    vehicles = &vehiclesManager;
    input = &inputController;
    store = &storeManager;
    camera = cameraController;
    hud = mainMenu;
    traffic = trafficManager;
}

float CMenuFollowVehicle::Progress(int64_t start, int64_t end, int64_t now) {
    return end > start ? std::clamp(float(now - start) / float(end - start), 0.0f, 1.0f) : 1.0f;
}

void CMenuFollowVehicle::UpdateData(EVehicleId vehicle) {
    vehicleId = vehicle;
    assignedVehicle = vehicles->GetVehicle(vehicle);
    assignedDispatcher = dispatchers->GetDispatcherAssignedTo(vehicle, true);
    assignedContract.clear();
    if (assignedDispatcher && assignedDispatcher->CurrentStatus() == ServerData::EDispatcherStatus::GoForContract &&
        assignedDispatcher->AssignedContract())
        assignedContract = *assignedDispatcher->AssignedContract();
    const CResources* resources = CResources::Instance();
    if (resources)
        if (const auto config = resources->Vehicles().GetConfig(vehicle)) {
            if (textVehicle)
                textVehicle->SetText(config->VehicleName());
            if (iconVehicle)
                iconVehicle->SetSprite(CResourceLinks::LoadSprite(config->VehicleImage()));
        }
    const ServerData::CConfigStaticVehicleBase& table = ServerData::CConfigStatic::Vehicles();
    const auto* row = table.GetVehicle(vehicle);
    const int current =
        assignedVehicle ? assignedVehicle->GetCurrentCapacity() : (row ? table.GetInitialCapacity(row->Rarity) : 0);
    const int max = assignedVehicle ? assignedVehicle->GetMaxCapacity() : table.GetMaxCapacity(vehicle);
    if (textCapacity)
        textCapacity->SetText(fmt::format("{0}/{1}", current, std::max(current, max)));
    // A contract that has gone meanwhile shows as a plain trip.
    const CContractDecoratorPtr contract =
        assignedContract.empty() ? nullptr : contracts->GetContract(assignedContract, true);
    if (customerCg)
        SetEnableCanvas(*customerCg, contract != nullptr);
    if (materialCg)
        SetEnableCanvas(*materialCg, contract == nullptr);
    if (contract && iconCustomer && resources)
        if (const auto customer = resources->Customers().GetConfig(contract->Contract->Customer))
            iconCustomer->SetSprite(SpriteOf(customer->Image(), EImageSize::S_or_M));
    if (assignedDispatcher && resources) {
        if (const auto material = resources->Materials().GetConfig(assignedDispatcher->MaterialId());
            material && iconMaterial)
            iconMaterial->SetSprite(CImageData::GetBestImage(material->MaterialImage(), EImageSize::L_or_Xl));
        if (textMaterial)
            textMaterial->SetText(std::to_string(assignedDispatcher->Data().TransportedMaterialAmount.LocalValue));
    }
    if (pathCg)
        SetEnableCanvas(*pathCg, assignedDispatcher != nullptr);
    cachedTime = -1;
    // The first following of a vehicle is told to the server once.
    store->AddFollowedVehicle(vehicle);
}

void CMenuFollowVehicle::Release() {
    vehicleId = EVehicleId::None;
    assignedVehicle = nullptr;
    assignedDispatcher = nullptr;
    assignedContract.clear();
}

void CMenuFollowVehicle::OnUpdate() {
    if (!IsActive() || !assignedDispatcher)
        return;
    const CDispatcherItem& trip = assignedDispatcher->Data();
    const int64_t now = dispatchers->Now();
    const int64_t left = trip.CompletionTime.LocalValue - now;
    if (left == cachedTime)
        return;
    cachedTime = left;
    if (textRemainingTime)
        textRemainingTime->SetText(
            SOrvelTimeSpan(std::max<int64_t>(left, 0), SOrvelTimeSpan::DefaultFormatTwoParts).GetTime());
    if (slider)
        slider->SetValueWithoutNotify(Progress(trip.StartTime.LocalValue, trip.CompletionTime.LocalValue, now));
}

void CMenuFollowVehicle::OnButtonInspectClick() {
    // Both ways out of the map lead to modes whose menus are not there yet.
    NotBuiltYet(assignedVehicle ? "vehicle live view" : "shop");
}

void CMenuFollowVehicle::MenuOpenStart() {
    if (buttonInspect && !listening)
        buttonInspect->Clicked.Add(this, &CMenuFollowVehicle::OnButtonInspectClick);
    if (!std::exchange(listening, true))
        input->AddKeyListener(EInputKey::LeftMouseButton, {this, &CMenuFollowVehicle::OnPointer});
    if (hud)
        hud->HideButtonsAnim(true, nullptr, EMainMenuButtons::All);
    CMenuQuentaBase::MenuOpenStart();
}

void CMenuFollowVehicle::OnPointer(EInputKeyState state) {
    if (state == EInputKeyState::Down && IsActive() && !(camera && camera->IsPointerOverUi()))
        QueuCloseThisMenu();
}

void CMenuFollowVehicle::MenuCloseStart() {
    if (traffic)
        traffic->ReleaseVehicleFollow(vehicleId, true);
    if (hud)
        hud->HideButtonsAnim(false, nullptr, EMainMenuButtons::All);
    if (auto* menus = dynamic_cast<CMenuManagerGlobal*>(Manager()))
        menus->OpenMaterialMenu();
    if (std::exchange(listening, false)) {
        input->RemoveKeyListener(EInputKey::LeftMouseButton, {this, &CMenuFollowVehicle::OnPointer});
        if (buttonInspect)
            buttonInspect->Clicked.RemoveAllOf(*this);
    }
    CMenuQuentaBase::MenuCloseStart();
}

void CMenuFollowVehicle::MenuCloseEnd() {
    Release();
    CMenuQuentaBase::MenuCloseEnd();
}

void CMenuFollowVehicle::OnDestroy() {
    if (std::exchange(listening, false) && input)
        input->RemoveKeyListener(EInputKey::LeftMouseButton, {this, &CMenuFollowVehicle::OnPointer});
    CMenuQuentaBase::OnDestroy();
}

}  // namespace Brinmoor
