/// The main tutorial's last phase, the player's first visit to the city: into the smelt factory, one production
/// started, sped up and moved to the warehouse, out of the factory and on to the contracts list. It owns the states
/// `GoToCity` and `MaterialInProduction` and writes `Done` once the first finished material has been collected.
///
/// Each visit starts again at the beginning of the stored state's step; what a step waits on is held by the phase and
/// ends with the city scene.
#pragma once

#include "game/tutorial/city/CTutorialPhaseCity.h"
#include "serverdata/config/ids/Materials.h"

#include <functional>

namespace Brinmoor {

class CPlayerDataFactoryDecorator;
class CUiMenuFactory;

class CTutorialPhaseCity1 final : public CTutorialPhaseCity {
public:
    explicit CTutorialPhaseCity1(CTutorialControllerCity& owner);

    /// Before the tutorial is done the city opens over the smelt factory.
    void TryMoveCameraToInitialPosition();
    /// State `GoToCity`.
    void OpenFactory();
    /// State `MaterialInProduction`.
    void OpenCompleteMaterialProduction();

    /// Tops the smelt factory's first recipe up to what it takes, locally; nothing is sent.
    void AddRequiredMaterialsToPlayer();

    ServerData::EFactoryBuildingId FactoryId() const { return factoryId; }

private:
    CUiMenuFactory* FactoryMenu() const;
    CPlayerDataFactoryDecorator& Factory() const;

    /// Leads the player into the factory's menu through its name tag, then runs `onComplete`.
    void DoOpenFactory(std::function<void()> onComplete);
    void PointAtFactoryTag(std::function<void()> onComplete);
    void PointAtFirstRecipe();
    void WaitForProduction();
    void StartPhase();
    void ClaimMaterial();
    void OnMaterialClaimed();
    void ShowContracts();
    void PointAtContractsButton();

    const ServerData::EFactoryBuildingId factoryId;
};

}  // namespace Brinmoor
