/// The continents of the world map. Each continent scene holds one `CContinentController` with its region graphics
/// and the camera's area; the world scene's `CContinentManager` registers them as their scenes come up, shows the one
/// that the world mode was entered for and hides it when the mode is left. Showing a continent also reveals, once, a
/// region that the player's level has newly opened.
#pragma once

#include "game/world/model/CRegionReveal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "serverdata/config/ids/Regions.h"

#include <map>
#include <vector>

namespace OrvelEngine {
class CLightProbe;
class CLightProbeManager;
class CStaticBatcherScene;
}  // namespace OrvelEngine

namespace Brinmoor {

class CContinentGraphicsManager;
class CContinentManager;
class CContractsPositionsManager;
class CGameModeManager;
class CMenuManagerWorld;
class CGameModeControllerWorld;
class CMovement;
class CMovementContinentData;
class CRegionManager;
class CWasteSpawnerControllerSceneWorld;

/// The continent's light probes, which tint the sun by where the camera stands.
class CContinentData final : public Platform::Component {
public:
    const std::vector<Platform::Ref<OrvelEngine::CLightProbe>>& LightProbes() const { return lightProbes; }

private:
    std::vector<Platform::Ref<OrvelEngine::CLightProbe>> lightProbes;
    COMPONENT(CContinentData, Component, lightProbes)
};

class CContinentController final : public Platform::Component, public Platform::IInitializable {
public:
    /// The camera is the world mode's: a continent's scene that is loaded while the city's is up would otherwise find
    /// the city's camera above it.
    void Construct(CContinentManager& continents, CGameModeControllerWorld& worldMode,
                   CMovementContinentData& continentData, OrvelEngine::CLightProbeManager* lightProbes,
                   CMenuManagerWorld& menus, CContractsPositionsManager& positions, CGameModeManager& modes,
                   CServerHits& hits, CPlayerDataProgressManager& progress, CModifiedDataHandler& modifiedData,
                   CPlayerDataStoryProgressionManager* storyProgression,
                   CWasteSpawnerControllerSceneWorld* wasteSpawner = nullptr);
    /// Registers with the continent manager once the scene is up.
    void Initialize() override;
    void Init();

    void EnableContinent(ServerData::EContinent continent);
    void DisableContinent();
    /// Reveals the region that the level last seen has opened, if it was not yet revealed.
    void ProcessNewRegion();
    void OpenRegion(ServerData::ERegion region);

    ServerData::EContinent Continent() const { return continent; }

private:
    ServerData::EContinent continent{};
    Platform::Ref<CContinentGraphicsManager> continentGraphicsManager;
    Platform::OptionalRef<CContinentData> continentData;
    Platform::OptionalRef<OrvelEngine::CStaticBatcherScene> staticBatcher;
    COMPONENT(CContinentController, Component, continent, continentGraphicsManager, continentData, staticBatcher)

    CContinentManager* continentManager = nullptr;
    CMovement* movement = nullptr;
    CMovementContinentData* movementContinentData = nullptr;
    OrvelEngine::CLightProbeManager* lightProbeManager = nullptr;
    CMenuManagerWorld* menuManagerWorld = nullptr;
    CContractsPositionsManager* contractsPositionsManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CWasteSpawnerControllerSceneWorld* wasteSpawnerController = nullptr;
    CRegionReveal regionReveal;
};

class CContinentManager final : public Platform::Component, public Platform::IInitializable {
public:
    void Construct(CRegionManager& regions, CGameModeManager& modes);
    /// Takes the continent of a world mode that is being loaded.
    void Initialize() override;
    void Release() {}

    /// A continent registers once; a new object of one whose scene was unloaded replaces the dead one.
    void RegisterContinent(CContinentController& controller);
    /// Logs and changes nothing for a continent whose scene never came up.
    void EnableContinent(ServerData::EContinent continent);
    void DisableContinent();

    ServerData::EContinent ActiveContinent = ServerData::EContinent::None;
    CRegionManager& RegionManager() const { return *regionManager; }
    CContinentController* Find(ServerData::EContinent continent) const;

private:
    COMPONENT(CContinentManager, Component)

    CRegionManager* regionManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    std::map<ServerData::EContinent, Platform::Ref<CContinentController>> controllers;
};

}  // namespace Brinmoor
