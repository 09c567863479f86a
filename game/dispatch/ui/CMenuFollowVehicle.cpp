/*
 * Runs the menu that accompanies a followed vehicle, and keeps the state that its parts read. Init
 * collects the parts, UpdateData resolves the vehicle into its owner's record, dispatcher and
 * contract and passes the id on, and OnUpdate then refreshes the parts each frame. Opening hides
 * the main buttons and starts listening for taps; closing undoes both and gives up the camera's
 * follow. The bound data outlives the start of the closing and is cleared only at its end, because
 * the closing steps and the fading parts still use it.
 */
#include "game/dispatch/ui/CMenuFollowVehicle.h"

#include "engine/base/CDebug.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CMenuFollowVehicle)

// --- the menu

void CMenuFollowVehicle::Construct(CPlayerDataDispatchersManager& dispatchersManager,
                                   CPlayerDataContractsManager& contractsManager,
                                   CPlayerDataVehiclesManager& vehiclesManager, CInputController& inputController,
                                   CPlayerDataStoreManager& storeManager, CCameraController* cameraController,
                                   CMainMenu* mainMenu, CTrafficManager* trafficManager,
                                   CGameModeManager* gameModeManager, CPlayerDataProgressManager* progressManager) {
    progress = progressManager;
    dispatchers = &dispatchersManager;
    contracts = &contractsManager;
    vehicles = &vehiclesManager;
    input = &inputController;
    store = &storeManager;
    camera = cameraController;
    hud = mainMenu;
    traffic = trafficManager;
    modes = gameModeManager;
}

// A trip without a positive length counts as done, which also avoids a division by zero. With
// start 100 and end 300, a time of 150 gives 0.25 and a time of 350 is clamped to 1.
float CMenuFollowVehicle::Progress(int64_t start, int64_t end, int64_t now) {
    return end > start ? std::clamp(float(now - start) / float(end - start), 0.0f, 1.0f) : 1.0f;
}

// Walks from offer to product to rewards to vehicles and stops at the first match, so the order of
// the generated offers decides between two that give the same vehicle. Offers whose product is not
// in the configuration are skipped, as are rewards that are not a CRewardConstant.
ServerData::EProductId CMenuFollowVehicle::GetSpecialOffer(const CPlayerDataStoreManager& store, EVehicleId vehicle) {
    using namespace ServerData;
    for (const CDataSpecialOffer& offer : store.GeneratedSpecialOffers()) {
        const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(offer.Id);
        if (!product)
            continue;
        for (const ERewardId rewardId : product->rewards) {
            const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(rewardId);
            if (reward &&
                std::ranges::find(reward->vehicles, vehicle, &CRewardVehicle::vehicleId) != reward->vehicles.end())
                return offer.Id;
        }
    }
    return EProductId::None;
}

OrvelEngine::CMenuBase& CMenuFollowVehicle::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Inactive children must be included: the info panels are switched off by deactivating their
    // nodes, and a plain search could miss them.
    components = Owner().GetAllInChildren<IMenuFollowVehicleComponent>(Search::IncludeInactive);
    for (IMenuFollowVehicleComponent* component : components)
        component->Init(*this);
    updating = false;
    // The panels are parts like the others, but are also indexed by type so that UpdateData can
    // choose one. Of two panels with the same type, the later one found takes the entry.
    for (CMenuFollowVehicleInfo* info : Owner().GetAllInChildren<CMenuFollowVehicleInfo>(Search::IncludeInactive))
        vehicleInfos[info->Type()] = info;
    return CMenuQuentaBase::Init(owner);
}

void CMenuFollowVehicle::UpdateData(EVehicleId vehicle) {
    // The id and the three assigned fields must be set before the parts are updated, since the
    // parts read them back through the menu's getters.
    vehicleId = vehicle;
    assignedVehicle = vehicles->GetVehicle(vehicle);
    assignedDispatcher = dispatchers->GetDispatcherAssignedTo(vehicle, true);
    // Cleared first because the menu can be turned to another vehicle without a Release in
    // between; the previous contract would otherwise stay for a vehicle on a plain trip.
    assignedContract = nullptr;
    // A contract that has gone meanwhile shows as a plain trip.
    if (assignedDispatcher && assignedDispatcher->CurrentStatus() == ServerData::EDispatcherStatus::GoForContract &&
        assignedDispatcher->AssignedContract())
        assignedContract = contracts->GetContract(*assignedDispatcher->AssignedContract(), true);
    for (IMenuFollowVehicleComponent* component : components)
        component->UpdateData(vehicle);
    for (const auto& [type, info] : vehicleInfos)
        info->SetShown(false);
    // Ownership alone picks the panel. With no panel of that type, shownInfo becomes null and the
    // menu opens without one.
    const auto shown = vehicleInfos.find(vehicles->ContainsVehicle(vehicle) ? EMenuFollowVehicleType::Player
                                                                            : EMenuFollowVehicleType::Premium);
    shownInfo = shown != vehicleInfos.end() ? shown->second : nullptr;
    if (shownInfo)
        shownInfo->SetShown(true);
    // The first following of a vehicle is told to the server once.
    store->AddFollowedVehicle(vehicle);
}

// Drops the binding but keeps the collected parts and panels, so the next UpdateData can bind the
// same menu again. The parts must not be updated between the two calls, hence the flag goes first.
void CMenuFollowVehicle::Release() {
    updating = false;
    vehicleId = EVehicleId::None;
    for (IMenuFollowVehicleComponent* component : components)
        component->Release();
    assignedVehicle = nullptr;
    assignedDispatcher = nullptr;
    assignedContract = nullptr;
}

void CMenuFollowVehicle::OnUpdate() {
    // The flag is set when the opening starts and cleared in Release, so the parts keep running
    // while the menu opens and closes.
    if (!updating)
        return;
    for (IMenuFollowVehicleComponent* component : components)
        component->UpdateState();
}

void CMenuFollowVehicle::OnButtonInspectClick(EMenuFollowVehicleType type) {
    // An owned vehicle goes to its live view. Any other case, including a Player panel without an
    // assigned vehicle, looks for an offer to sell. The menu closes only if one of the two modes
    // was requested.
    if (type == EMenuFollowVehicleType::Player && assignedVehicle) {
        if (!InspectInLiveView())
            return;
    } else if (const ServerData::EProductId offer = GetSpecialOffer(*store, vehicleId);
               offer != ServerData::EProductId::None && modes) {
        // The showcase that sells the vehicle through its offer; once the purchase is validated, the offer is bought.
        const ServerData::ERegion region = progress ? progress->HighestUnlockedRegion() : ServerData::ERegion::None;
        auto data = std::make_shared<CGameModeDataCrateOpening>(vehicleId, region, nullptr, true);
        // The callback holds the store and the offer id but not this menu, which is about to close
        // while the purchase is still to come. The offer is marked as bought before a modified
        // list, if the response has one, replaces the offers.
        data->SetVehicleForRealMoney(
            offer, {store, [store = store, offer](const ServerData::CValidatePurchaseResponse& response) {
                        store->SetSpecialOfferBought(offer);
                        if (response.ModifiedSpecialOffers)
                            store->ReplaceSpecialOffers(*response.ModifiedSpecialOffers, EPlayerDataType::All);
                    }});
        modes->LoadGameMode(EGameMode::CrateOpening, std::move(data));
    } else {
        // No offer of the day gives this vehicle, so there is nothing to sell.
        return;
    }
    QueuCloseThisMenu();
}

bool CMenuFollowVehicle::InspectInLiveView() {
    const CResources* const resources = CResources::Instance();
    const std::shared_ptr<CConfigVehicle> config = resources ? resources->Vehicles().GetConfig(vehicleId) : nullptr;
    // Checked before anything is loaded, so false means that no mode change was requested and the
    // caller can leave the menu open.
    if (!modes || !config || config->GetVehicleLiveScene() == ESceneId::None) {
        // The player is told, and the menu stays over the vehicle.
        OrvelEngine::CDebug::LogError(fmt::format("The vehicle {} has no live view", EnumName(vehicleId)));
        CUiSimpleTooltip::ShowMain("VehicleLive.Missing");
        return false;
    }
    auto data = std::make_shared<CGameModeDataVehicleLive>();
    data->SetVehicleId(vehicleId, config->GetVehicleLiveScene());
    modes->LoadGameMode(EGameMode::VehicleLive, std::move(data));
    return true;
}

void CMenuFollowVehicle::MenuOpenStart() {
    // The check keeps a repeated opening from adding a second listener, with which one tap would
    // be handled twice.
    if (!listening.IsOn())
        input->AddKeyListener(listening, EInputKey::LeftMouseButton, {this, &CMenuFollowVehicle::OnPointer});
    updating = true;
    if (hud)
        hud->HideButtonsAnim(true, nullptr, EMainMenuButtons::All);
    CMenuQuentaBase::MenuOpenStart();
}

void CMenuFollowVehicle::MenuOpenEnd() {
    // Only the visible panel is told, so a hidden panel does not start its button animation.
    if (shownInfo)
        shownInfo->OnMenuOpened();
    CMenuQuentaBase::MenuOpenEnd();
}

void CMenuFollowVehicle::OnPointer(EInputKeyState state) {
    // Not while it still fades in: a close that overtakes the opening leaves the panel standing.
    if (state == EInputKeyState::Down && MenuState() == OrvelEngine::EMenuState::Opened &&
        !(camera && camera->IsPointerOverUi()))
        QueuCloseThisMenu();
}

void CMenuFollowVehicle::MenuCloseStart() {
    // Needs vehicleId, so it must run before Release resets the id to None at the end of the
    // closing.
    if (traffic)
        traffic->ReleaseVehicleFollow(vehicleId, true);
    if (hud)
        hud->HideButtonsAnim(false, nullptr, EMainMenuButtons::All);
    if (auto* menus = dynamic_cast<CMenuManagerGlobal*>(Manager()))
        menus->OpenMaterialMenu();
    // Stopped as soon as the closing starts, so a further tap cannot queue another close.
    listening.Stop();
    CMenuQuentaBase::MenuCloseStart();
}

void CMenuFollowVehicle::MenuCloseEnd() {
    // Waits for the end of the closing, so the parts keep their data while they can still be seen.
    Release();
    CMenuQuentaBase::MenuCloseEnd();
}

}  // namespace Brinmoor
