/// What the followed vehicle is doing while the camera follows it over the map: the vehicle, the customer or the
/// material of its trip, and how far the trip has come. A tap on the map ends the following.
#pragma once

#include "game/core/camera/CInputController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "serverdata/config/ids/Vehicles.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CCameraController;
class CMainMenu;
class CPlayerDataContractsManager;
class CPlayerDataDispatcherDecorator;
class CPlayerDataDispatchersManager;
class CPlayerDataStoreManager;
class CPlayerDataVehicleDecorator;
class CPlayerDataVehiclesManager;
class CTrafficManager;

class CMenuFollowVehicle final : public CMenuQuentaBase, public IFollowVehicleMenu {
public:
    void Construct(CPlayerDataDispatchersManager& dispatchersManager, CPlayerDataContractsManager& contractsManager,
                   CPlayerDataVehiclesManager& vehiclesManager, CInputController& inputController,
                   CPlayerDataStoreManager& storeManager, CCameraController* cameraController, CMainMenu* mainMenu,
                   CTrafficManager* trafficManager);

    int GetMenuId() const override { return int(EGlobalMenuId::FollowVehicle); }
    bool CanBeClosedByEscape() const override { return true; }

    /// Binds the menu to `vehicle`; a second call turns it to another vehicle.
    void UpdateData(ServerData::EVehicleId vehicle) override;
    void Release();
    void OnButtonInspectClick();

    ServerData::EVehicleId VehicleId() const override { return vehicleId; }
    CPlayerDataDispatcherDecorator* AssignedDispatcher() const { return assignedDispatcher; }
    bool ShowsContract() const { return !assignedContract.empty(); }
    /// The share of the trip done, from 0 to 1.
    static float Progress(int64_t start, int64_t end, int64_t now);

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void OnPointer(EInputKeyState state);

    Platform::OptionalRef<Platform::Image> iconVehicle;
    Platform::OptionalRef<Platform::Text> textVehicle;
    Platform::OptionalRef<Platform::Text> textCapacity;
    Platform::OptionalRef<Platform::Button> buttonInspect;
    Platform::OptionalRef<Platform::CanvasGroup> customerCg;
    Platform::OptionalRef<Platform::Image> iconCustomer;
    Platform::OptionalRef<Platform::CanvasGroup> materialCg;
    Platform::OptionalRef<Platform::Image> iconMaterial;
    Platform::OptionalRef<Platform::Text> textMaterial;
    Platform::OptionalRef<Platform::CanvasGroup> pathCg;
    Platform::OptionalRef<Platform::Slider> slider;
    Platform::OptionalRef<Platform::Text> textRemainingTime;
    COMPONENT(CMenuFollowVehicle, CMenuQuentaBase, iconVehicle, textVehicle, textCapacity, buttonInspect, customerCg,
              iconCustomer, materialCg, iconMaterial, textMaterial, pathCg, slider, textRemainingTime)

    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    CPlayerDataVehiclesManager* vehicles = nullptr;
    CInputController* input = nullptr;
    CPlayerDataStoreManager* store = nullptr;
    CCameraController* camera = nullptr;
    CMainMenu* hud = nullptr;
    CTrafficManager* traffic = nullptr;

    ServerData::EVehicleId vehicleId = ServerData::EVehicleId::None;
    CPlayerDataVehicleDecorator* assignedVehicle = nullptr;
    CPlayerDataDispatcherDecorator* assignedDispatcher = nullptr;
    std::string assignedContract;
    int64_t cachedTime = -1;
    bool listening = false;
};

}  // namespace Brinmoor
