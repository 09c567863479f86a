/// What the followed vehicle is doing while the camera follows it over the map: the vehicle, the customer or the
/// material of its trip, and how far the trip has come; its parts are in CMenuFollowVehicleParts.h. A tap on the map
/// ends the following.
#pragma once

#include "engine/base/CListening.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/dispatch/ui/CMenuFollowVehicleParts.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Vehicles.h"

#include <map>

namespace Brinmoor {

class CCameraController;
class CMainMenu;
class CPlayerDataContractsManager;
class CPlayerDataDispatcherDecorator;
class CPlayerDataDispatchersManager;
class CPlayerDataProgressManager;
class CPlayerDataStoreManager;
class CPlayerDataVehicleDecorator;
class CPlayerDataVehiclesManager;
class CTrafficManager;
class CGameModeManager;

class CMenuFollowVehicle final : public CMenuQuentaBase, public IFollowVehicleMenu {
public:
    void Construct(CPlayerDataDispatchersManager& dispatchersManager, CPlayerDataContractsManager& contractsManager,
                   CPlayerDataVehiclesManager& vehiclesManager, CInputController& inputController,
                   CPlayerDataStoreManager& storeManager, CCameraController* cameraController, CMainMenu* mainMenu,
                   CTrafficManager* trafficManager, CGameModeManager* gameModeManager,
                   CPlayerDataProgressManager* progressManager = nullptr);

    int GetMenuId() const override { return int(EGlobalMenuId::FollowVehicle); }
    bool CanBeClosedByEscape() const override { return true; }

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// Binds the menu to `vehicle`; a second call turns it to another vehicle.
    void UpdateData(ServerData::EVehicleId vehicle) override;
    void Release();
    void OnButtonInspectClick(EMenuFollowVehicleType type);
    /// Shows the followed vehicle in the live view of its transport type; false when it has none.
    bool InspectInLiveView();

    ServerData::EVehicleId VehicleId() const override { return vehicleId; }
    /// Null when the player does not own the followed vehicle.
    CPlayerDataVehicleDecorator* AssignedVehicle() const { return assignedVehicle; }
    CPlayerDataDispatcherDecorator* AssignedDispatcher() const { return assignedDispatcher; }
    /// The contract of a contract trip; null for any other trip, and for a contract that has gone meanwhile.
    const CContractDecoratorPtr& AssignedContract() const { return assignedContract; }
    CPlayerDataDispatchersManager& Dispatchers() const { return *dispatchers; }
    CPlayerDataVehiclesManager& Vehicles() const { return *vehicles; }

    /// The share of the trip done, from 0 to 1.
    static float Progress(int64_t start, int64_t end, int64_t now);
    /// The first of the day's special offers that gives `vehicle`; `None` when none does.
    static ServerData::EProductId GetSpecialOffer(const CPlayerDataStoreManager& store, ServerData::EVehicleId vehicle);

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;

private:
    void OnUpdate() override;
    void OnPointer(EInputKeyState state);

    COMPONENT(CMenuFollowVehicle, CMenuQuentaBase)

    std::vector<IMenuFollowVehicleComponent*> components;
    std::map<EMenuFollowVehicleType, CMenuFollowVehicleInfo*> vehicleInfos;
    CMenuFollowVehicleInfo* shownInfo = nullptr;
    bool updating = false;

    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    CPlayerDataVehiclesManager* vehicles = nullptr;
    CInputController* input = nullptr;
    CPlayerDataStoreManager* store = nullptr;
    CCameraController* camera = nullptr;
    CMainMenu* hud = nullptr;
    CTrafficManager* traffic = nullptr;
    CGameModeManager* modes = nullptr;
    CPlayerDataProgressManager* progress = nullptr;

    ServerData::EVehicleId vehicleId = ServerData::EVehicleId::None;
    CPlayerDataVehicleDecorator* assignedVehicle = nullptr;
    CPlayerDataDispatcherDecorator* assignedDispatcher = nullptr;
    CContractDecoratorPtr assignedContract;
    /// On from the start of the opening to the start of the closing.
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
