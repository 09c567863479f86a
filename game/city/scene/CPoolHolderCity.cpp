#include "game/city/scene/CPoolHolderCity.h"

#include "engine/base/CDebug.h"
#include "game/city/scene/CCityServices.h"
#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/core/base/CObjectList.h"
#include "game/core/ui/CModeSteps.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Stage.h"

#include <set>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CPoolHolderCity)
DEFINE_COMPONENT(CPoolIdRoad)
DEFINE_COMPONENT(CPoolIdBuilding)
DEFINE_COMPONENT(CPoolIdOthers)

SCENE_OBJECT(City, CPoolHolderCity);
MODE_STEP(City, Initialize, CPoolHolderCity, InitPoolAsync);

namespace {

/// The stage's city pools: there is one city scene at a time.
struct SCurrentCityPools {
    Ref<CPoolHolderCity> holder;
};

}  // namespace

CPoolHolderCity* CPoolHolderCity::Current() {
    return Stage::Exists() ? Stage::Current().Get<SCurrentCityPools>().holder.Get() : nullptr;
}

void CPoolHolderCity::Construct(CRoadBuilder* pRoadBuilder, CBuildingBuilder* pBuildingBuilder) {
    roadBuilder = pRoadBuilder;
    buildingBuilder = pBuildingBuilder;
}

void CPoolHolderCity::OnCreate() {
    Stage::Current().Get<SCurrentCityPools>().holder = *this;
    if (!bundleManager)
        bundleManager = CityBundles();
}

void CPoolHolderCity::OnDestroy() {
    SCurrentCityPools& current = Stage::Current().Get<SCurrentCityPools>();
    if (current.holder.Get() == this)
        current.holder = {};
}

bool CPoolHolderCity::HasTemplates(EPoolWrapperIdCity id) const {
    const auto wrapper = std::ranges::find(pools, id, &CPoolWrapper::id);
    return wrapper != pools.end() && (!wrapper->bundleLinks.empty() || !wrapper->controller.prefabs.empty());
}

OrvelEngine::CBundleManagerBase& CPoolHolderCity::BundleManager() {
    return *bundleManager;
}

void CPoolHolderCity::InitPoolAsync() {
    if (loading.IsRunning())
        return;
    loading = Start(LoadCity());
}

Routine CPoolHolderCity::LoadCity() {
    // The pools' nodes stand below the holder unless the scene says otherwise.
    for (CPoolWrapper& wrapper : pools)
        if (!wrapper.controller.poolHolder)
            wrapper.controller.poolHolder = Owner();
    if (bundleManager) {
        CPoolHolder::Construct(*this);
        // Each template may come from any of the bundles that its own link names.
        std::set<int> ids;
        for (const CPoolWrapper& wrapper : pools)
            for (const OrvelEngine::SBundleLink& link : wrapper.bundleLinks)
                ids.insert(link.BundleId);
        co_await CPoolHolder::InitPoolAsync(std::vector<int>(ids.begin(), ids.end()), {});
    } else {
        // A scene shown alone: the templates that the scene itself names.
        for (CPoolWrapper& wrapper : pools)
            wrapper.controller.Init({}, true);
    }
    // Roads first: the buildings ask the highway's set whether they are joined. A pool that the scene gives no
    // templates lays nothing, and says so, rather than report every road and building of the player as missing.
    if (roadBuilder && HasTemplates(EPoolWrapperIdCity::Roads))
        co_await roadBuilder->BuildRoadsServer();
    else if (roadBuilder)
        OrvelEngine::CDebug::LogWarning("The city's road pool has no templates: no roads are laid");
    // Then the buildings; the builder batches them in one pass once all are in and tells the city manager last.
    if (buildingBuilder && HasTemplates(EPoolWrapperIdCity::CityBuildings))
        co_await buildingBuilder->BuildBuildingsServer();
    else if (buildingBuilder)
        OrvelEngine::CDebug::LogWarning("The city's building pool has no templates: no buildings are built");
}

// The pool ids

const EnumInfo* CPoolIdRoad::GetEnumType() const {
    return &DescribeEnum(ERoadType{});
}

OrvelEngine::CPoolControllerBase* CPoolIdRoad::GetPoolController() const {
    CPoolHolderCity* const holder = CPoolHolderCity::Current();
    return holder ? holder->CityRoads() : nullptr;
}

const EnumInfo* CPoolIdBuilding::GetEnumType() const {
    return &DescribeEnum(ServerData::ECityBuildingId{});
}

OrvelEngine::CPoolControllerBase* CPoolIdBuilding::GetPoolController() const {
    CPoolHolderCity* const holder = CPoolHolderCity::Current();
    return holder ? holder->CityBuildings() : nullptr;
}

const EnumInfo* CPoolIdOthers::GetEnumType() const {
    return &DescribeEnum(EPoolOthers{});
}

OrvelEngine::CPoolControllerBase* CPoolIdOthers::GetPoolController() const {
    CPoolHolderCity* const holder = CPoolHolderCity::Current();
    return holder ? holder->Others() : nullptr;
}

}  // namespace Brinmoor
