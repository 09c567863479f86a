/// The controller of the vehicle live view: each transport type's live scene registers its scene controller here, and
/// the mode shows the one of the vehicle's scene.
#pragma once

#include "game/core/ui/CGameModeControllerBase.h"
#include "platform/base/OrderedMap.h"

namespace ServerData {
struct CConfigStaticVehicleItem;
}

namespace Brinmoor {

class CAudioController;
class CMenuManagerQuenta;

/// A vehicle live scene as the mode drives it.
class IVehicleLiveSceneController {
public:
    /// What the mode hands the scene to show.
    struct CSceneData {
        const ServerData::CConfigStaticVehicleItem& VehicleStaticData;
    };

    virtual ESceneId SceneId() const = 0;
    /// Shows the vehicle: its model, the camera and its sound.
    virtual void OnSceneActivated(const CSceneData& sceneData) = 0;
    virtual void OnSceneDeactivated() = 0;

protected:
    ~IVehicleLiveSceneController() = default;
};

class CGameModeControllerVehicleLive final : public CGameModeControllerBase {
public:
    void Construct(CMenuManagerQuenta* menuManager, CAudioController* audio) {
        menuManagerVehicleLive = menuManager;
        audioController = audio;
    }

    EGameMode GameMode() const override { return EGameMode::VehicleLive; }
    void Initialize() override;
    void OnGameModeChanged([[maybe_unused]] EGameMode mode) override {}
    /// Without data the mode stays blank; a scene id that no scene registered shows nothing.
    void OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) override;
    void OnGameModeDisabled() override;

    /// A second registration under one scene id is an error.
    void RegisterVehicleLiveSceneController(IVehicleLiveSceneController& controller);
    const ServerData::CConfigStaticVehicleItem* ActiveVehicle() const { return activeVehicleCfg; }

private:
    COMPONENT(CGameModeControllerVehicleLive, CGameModeControllerBase)

    CMenuManagerQuenta* menuManagerVehicleLive = nullptr;
    CAudioController* audioController = nullptr;
    Platform::OrderedMap<ESceneId, IVehicleLiveSceneController*> vehicleLiveSceneControllers;
    IVehicleLiveSceneController* activeVehicleLiveSceneController = nullptr;
    const ServerData::CConfigStaticVehicleItem* activeVehicleCfg = nullptr;
};

}  // namespace Brinmoor
