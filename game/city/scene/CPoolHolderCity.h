/// The city's pools: road pieces, building objects, and the small markers (pedestals, outlines, the hammer's outline,
/// pollution particles). Each pooled template carries a pool-id component that names its entry. As the city scene
/// starts, its mode's controller has the holder fill the pools, then lay the roads and build the buildings, in that
/// order; the builder tells the city manager once every building is in.
#pragma once

#include "engine/core/CPoolHolder.h"
#include "game/city/scene/CCityTypes.h"
#include "game/core/resources/CResourceIds.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/City.h"

namespace Brinmoor {

class CBuildingBuilder;
class CRoadBuilder;

class CPoolHolderCity : public Platform::Component,
                        public OrvelEngine::CPoolHolder<EPoolWrapperIdCity>,
                        public OrvelEngine::IBundleManagerSource {
public:
    /// The holder of the city scene that runs now; null while none does.
    static CPoolHolderCity* Current();

    void Construct(CRoadBuilder* pRoadBuilder = nullptr, CBuildingBuilder* pBuildingBuilder = nullptr);

    OrvelEngine::CPoolControllerBase* CityRoads() { return GetPoolController(EPoolWrapperIdCity::Roads); }
    OrvelEngine::CPoolControllerBase* CityBuildings() { return GetPoolController(EPoolWrapperIdCity::CityBuildings); }
    OrvelEngine::CPoolControllerBase* Others() { return GetPoolController(EPoolWrapperIdCity::Others); }

    /// The city's start: the pools a wrapper a frame, then the roads, then the buildings. Without bundles (a scene
    /// shown alone) the pools stay empty and the rest still runs.
    void InitPoolAsync();
    bool IsLoading() const { return loading.IsRunning(); }
    /// Whether the scene names any template for that pool.
    bool HasTemplates(EPoolWrapperIdCity id) const;

    OrvelEngine::CBundleManagerBase& BundleManager() override;
    /// Where the city's bundles are: set by a test, else the game's.
    void SetBundleManager(OrvelEngine::CBundleManagerBase* bundles) { bundleManager = bundles; }

private:
    Platform::Routine LoadCity();
    void OnCreate() override;
    void OnDestroy() override;

    COMPONENT(CPoolHolderCity, Platform::Component, pools)

    CRoadBuilder* roadBuilder = nullptr;
    CBuildingBuilder* buildingBuilder = nullptr;
    OrvelEngine::CBundleManagerBase* bundleManager = nullptr;
    Platform::RoutineHandle loading;
};

/// The pool ids return their objects to the city's holder that runs now.
class CPoolIdRoad : public OrvelEngine::CPoolIdBase {
public:
    int GetId() const override { return static_cast<int>(poolId); }
    const Platform::EnumInfo* GetEnumType() const override;
    OrvelEngine::CPoolControllerBase* GetPoolController() const override;

    ERoadType poolId = ERoadType::None;

private:
    COMPONENT(CPoolIdRoad, OrvelEngine::CPoolIdBase, poolId)
};

class CPoolIdBuilding : public OrvelEngine::CPoolIdBase {
public:
    int GetId() const override { return static_cast<int>(poolId); }
    const Platform::EnumInfo* GetEnumType() const override;
    OrvelEngine::CPoolControllerBase* GetPoolController() const override;

    ServerData::ECityBuildingId poolId = ServerData::ECityBuildingId::None;

private:
    COMPONENT(CPoolIdBuilding, OrvelEngine::CPoolIdBase, poolId)
};

class CPoolIdOthers : public OrvelEngine::CPoolIdBase {
public:
    int GetId() const override { return static_cast<int>(poolId); }
    const Platform::EnumInfo* GetEnumType() const override;
    OrvelEngine::CPoolControllerBase* GetPoolController() const override;

    EPoolOthers poolId = EPoolOthers::None;

private:
    COMPONENT(CPoolIdOthers, OrvelEngine::CPoolIdBase, poolId)
};

}  // namespace Brinmoor
