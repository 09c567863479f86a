/// The regions of the world map. Each region scene holds one `CRegionController`, which, once its scene is up, hands
/// the region's places, buildings, moving props and story sites to the world scene's managers and then registers with
/// the `CRegionManager`; the manager shows the regions of the continent that is entered and answers whether a region
/// is loaded and shown. Entries are weak, so a region whose scene was unloaded counts as not loaded until it comes
/// back.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "serverdata/config/ids/Regions.h"

#include <map>
#include <vector>

namespace OrvelEngine {
class CStaticBatcherScene;
}

namespace Brinmoor {

class CBuildingManagerWorld;
class CContractsPositionsManager;
class CDynamicPropsMovementController;
class CRegionBuildingsManager;
class CRegionContractsPositionsManager;
class CRegionDynamicPropsMovementManager;
class CRegionManager;
class CRegionStoryContractsManager;
class CStoryContractsManager;
class CTrafficDepotInject;
class CTrafficManager;
class CWasteDumpPositionsManagerWorld;
class CWasteSpawnerControllerSceneWorld;

class CRegionController final : public Platform::Component, public Platform::IInitializable {
public:
    /// The buildings, props, story sites, traffic and waste are missing only when the region is shown without the
    /// world.
    void Construct(CRegionManager& regions, CContractsPositionsManager& positions, CBuildingManagerWorld* buildings,
                   CDynamicPropsMovementController* props, CStoryContractsManager* storyContracts,
                   CTrafficManager* traffic, CWasteSpawnerControllerSceneWorld* wasteSpawner = nullptr);
    void Initialize() override;

    /// Shows or hides the region's content.
    void SetState(bool state);
    ServerData::ERegion Region() const { return region; }
    bool IsActive() const { return isActive; }

private:
    ServerData::ERegion region{};
    Platform::Ref<Platform::Node> regionData;
    Platform::Ref<CRegionContractsPositionsManager> regionContractsPositionsManager;
    Platform::OptionalRef<CRegionBuildingsManager> regionBuildingsManager;
    Platform::OptionalRef<CRegionDynamicPropsMovementManager> regionDynamicPropsMovementManager;
    Platform::OptionalRef<CRegionStoryContractsManager> regionStoryContractsManager;
    /// Over the depots of the region's casual and VIP places.
    std::vector<Platform::Ref<CTrafficDepotInject>> depots;
    Platform::OptionalRef<CWasteDumpPositionsManagerWorld> wasteDumpPositionsManager;
    Platform::OptionalRef<OrvelEngine::CStaticBatcherScene> staticBatcher;
    COMPONENT(CRegionController, Component, region, regionData, regionContractsPositionsManager, regionBuildingsManager,
              regionDynamicPropsMovementManager, regionStoryContractsManager, depots, wasteDumpPositionsManager,
              staticBatcher)

    CRegionManager* regionManager = nullptr;
    CContractsPositionsManager* contractsPositionsManager = nullptr;
    CBuildingManagerWorld* buildingManager = nullptr;
    CDynamicPropsMovementController* propsController = nullptr;
    CStoryContractsManager* storyContractsManager = nullptr;
    CTrafficManager* trafficManager = nullptr;
    CWasteSpawnerControllerSceneWorld* wasteSpawnerController = nullptr;
    bool isActive = false;
};

class CRegionManager final : public Platform::Component, public Platform::IDisposable {
public:
    void Init() {}
    void Dispose() override { OnWorldRegionLoaded.RemoveAllListeners(); }

    /// A region registers once; a new object of a region whose scene was unloaded replaces the dead one.
    void RegisterController(CRegionController& controller);
    /// Shows the registered regions of the continent, in its presentation order.
    void EnableContinent(ServerData::EContinent continent);
    /// Hides every registered region, of every continent.
    void DisableContinent();

    bool IsRegionInited(ServerData::ERegion region) const { return Find(region) != nullptr; }
    bool IsRegionActive(ServerData::ERegion region) const;
    CRegionController* Find(ServerData::ERegion region) const;

    OrvelEngine::CEvent<ServerData::ERegion> OnWorldRegionLoaded;

private:
    COMPONENT(CRegionManager, Component)

    std::map<ServerData::ERegion, Platform::Ref<CRegionController>> regions;
};

}  // namespace Brinmoor
