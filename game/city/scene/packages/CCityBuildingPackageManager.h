/// The postal packages of the city's economy buildings: a building's package is ready six hours after its last claim
/// while it holds mail, and a claim gathers the ready packages of a whole area of neighbouring economy buildings once
/// the city has ten of them. A full warehouse refuses. It sits beside the building manager, which starts and ends it.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

#include <array>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CCityBuildingBase;
class CCityBuildingManager;
class CCityGrid;
class CPlayerDataBuildingDecorator;
class CPlayerDataCityManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPulseController;
class CUiNameTagManagerCity;

class CCityBuildingPackageManager : public Platform::Component {
public:
    static constexpr int WaitingTime = 21600;
    static constexpr float SyncDelay = 2.0f;
    static constexpr int DataSize = 50;
    /// Right, forward, left, back: the spiral's turns.
    static constexpr std::array<Platform::Int3, 4> directions{{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}};

    struct CBuildingPackageData {
        int BuildingId = 0;
        /// Server seconds from which the package may be ready.
        int64_t PackageTime = 0;
        bool IsAvailable = false;
    };

    /// The HUD's pulse and the tags are there in the game.
    void Construct(CPlayerDataCityManager& pCityManager, CPlayerDataMaterialsManager& pMaterialManager,
                   CCityGrid& pCityGrid, CPlayerDataProgressManager& pProgressManager,
                   CPulseController* pPulseController, CUiNameTagManagerCity* pNameTagManager);

    void Init(CCityBuildingManager& buildingManager);
    void Dispose();
    bool IsPackageAvailable(int uid) const;
    /// The first building whose package is ready; 0 when none is.
    int GetBuildingWithAvailablePackage() const;
    /// What the building's package holds now: its mail, at most its level's capacity.
    int GetMaterialCount(int uid) const;
    /// Claims the building's package, flying it out of `sourceRect`, or with enough economy buildings the area's
    /// packages around it, flying out of the first claimed building's tag.
    void TryClaimPackage(int uid, Platform::Ref<Platform::RectTransform> sourceRect);
    /// False below `PackageAreaRequiredEconomyBuildings`; otherwise claims what the spiral from `start` reaches.
    bool TryClaimPackageArea(int economyCount, Platform::Int3 start);
    /// Marks each building's package ready or not, and refreshes the tags of those that are.
    void UpdateBuildingPackages();
    const CBuildingPackageData* GetPackageData(int uid) const { return buildingPackages.Find(uid); }

    /// The side of the square that an area claim searches, by the city's economy buildings.
    static int AreaSide(int economyCount);
    /// Visits the cells of a square spiral from `start`: the start, 1 step right, 1 forward, 2 left, 2 back, 3 right
    /// and so on, `side` squared cells in all, while `visit` returns true.
    template <class Visit>
    static void WalkSpiral(Platform::Int3 start, int side, Visit&& visit);

private:
    void OnUpdate() override;
    void AddBuilding(CPlayerDataBuildingDecorator& record);
    /// The area claim's step for one building; whether it took the package.
    bool ClaimInArea(int uid);
    void TakePackage(CBuildingPackageData& data, int64_t now);
    CCityBuildingBase* PlacedBuilding(int uid) const;
    void UpdateNameTag(int uid) const;
    bool IsWarehouseFullWith(int materials) const;

    COMPONENT(CCityBuildingPackageManager, Platform::Component)

    Platform::OrderedMap<int, CBuildingPackageData> buildingPackages;
    std::vector<int> buildingsWithMaterials;
    std::vector<int> packageBuildingIds;
    std::vector<int> packageBuildingMaterials;
    std::unordered_set<int> areaSet;
    CCityBuildingManager* buildingManager = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CPlayerDataMaterialsManager* materialManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPulseController* pulseController = nullptr;
    CUiNameTagManagerCity* nameTagManager = nullptr;
    CCityGrid* cityGrid = nullptr;
    float time = 0;
    /// The running area claim's mail.
    int areaMaterials = 0;
    /// The tag that the area claim's materials fly from: that of the first building that it takes.
    Platform::Ref<Platform::RectTransform> areaSource;
};

template <class Visit>
void CCityBuildingPackageManager::WalkSpiral(Platform::Int3 start, int side, Visit&& visit) {
    Platform::Int3 position = start;
    int legLength = 1;
    int steps = 0;
    int legs = 0;
    size_t direction = 0;
    for (int visited = 1;; ++visited) {
        if (!visit(position))
            return;
        if (steps >= legLength) {
            steps = 0;
            if (legs + 1 > 1) {
                legs = 0;
                ++legLength;
            } else {
                ++legs;
            }
            direction = (direction + 1) % directions.size();
        }
        if (visited >= side * side)
            return;
        position += directions[direction];
        ++steps;
    }
}

}  // namespace Brinmoor
