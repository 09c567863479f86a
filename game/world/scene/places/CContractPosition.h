/// The world map's contract places: each `CContractPosition` stands where a customer's site is drawn in a region scene,
/// carries the point over which the contract's name tag floats, and takes taps on its colliders while a held contract
/// stands there. Each region scene lists its own in a `CRegionContractsPositionsManager`; the world scene's
/// `CContractsPositionsManager` collects them as the regions come up.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/ui/ICollisionHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Platform {
class Collider;
}

namespace Brinmoor {

class CContractsPositionsManager;
class CGameModeControllerWorld;
class CPlayerDataContractsManager;
struct CContractDataPrototype;
class CPlayerDataContractDecorator;

class CContractPosition final : public Platform::Component, public ICollisionHandler {
public:
    /// Keeps the registry, gathers the colliders below and switches them by whether a contract stands here.
    void Init(CContractsPositionsManager& registry);
    void SetColliderState(bool enabled);
    /// Takes taps while any held contract stands here.
    void UpdateColliderState();

    /// The first held contract here that is available goes to the jump controller.
    void OnPointerClick() override;
    void OnPointerHold() override {}

    ServerData::EContractPosition ContractPosition() const { return contractPosition; }
    Platform::Node& NameTagTransform() const { return *nameTagTransform; }

private:
    ServerData::EContractPosition contractPosition{};
    Platform::Ref<Platform::Node> nameTagTransform;
    COMPONENT(CContractPosition, Component, contractPosition, nameTagTransform)

    std::vector<Platform::Ref<Platform::Collider>> colliders;
    CContractsPositionsManager* manager = nullptr;
};

/// A region scene's places, as the scene lists them.
class CRegionContractsPositionsManager final : public Platform::Component {
public:
    std::span<const Platform::Ref<CContractPosition>> RegionContractsPositions() const {
        return regionContractsPositions;
    }

private:
    std::vector<Platform::Ref<CContractPosition>> regionContractsPositions;
    COMPONENT(CRegionContractsPositionsManager, Component, regionContractsPositions)
};

/// Every loaded region's places, by region and by place. The entries are weak: a place whose region scene was unloaded
/// counts as absent, and the region registers its new objects when it is loaded again.
class CContractsPositionsManager final : public Platform::Component {
public:
    void Construct(CGameModeControllerWorld& controller, CPlayerDataContractsManager& contracts);
    /// Listens to the contracts' changes, from the world mode's start to its end.
    void Init();
    void Dispose();

    /// From each region controller as it starts.
    void AddContractsPositions(ServerData::ERegion region, std::span<const Platform::Ref<CContractPosition>> positions);
    /// The point over the place, or null (logged) when no loaded region has it.
    Platform::Node* GetContractNameTagPosition(ServerData::EContractPosition position) const;
    /// The point over the place where the region's story starts.
    Platform::Node* GetFirstContractPosition(ServerData::ERegion region) const;
    /// The place's object, or null.
    CContractPosition* FindPosition(ServerData::EContractPosition position) const;

    CGameModeControllerWorld& GameModeController() const { return *gameModeController; }
    CPlayerDataContractsManager& ContractsManager() const { return *contractsManager; }

private:
    void OnContractChanged(const std::shared_ptr<CPlayerDataContractDecorator>& decorator,
                           const CContractDataPrototype& prototype);

    COMPONENT(CContractsPositionsManager, Component)

    CGameModeControllerWorld* gameModeController = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    std::map<ServerData::ERegion, std::vector<Platform::Ref<CContractPosition>>> contractsPositionsByRegion;
    std::map<ServerData::EContractPosition, Platform::Ref<CContractPosition>> contractPositions;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
