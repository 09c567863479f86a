/// Static batches of the story sites' stages, by squares of 200 x 200 units of the map: a site adds the stage it
/// shows to its square and bakes the square when it changed; when the world opens, every square of the continent is
/// baked once all of its open regions are up. Objects that are destroyed drop out, and their square is baked again.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "serverdata/config/ids/Regions.h"

#include <map>
#include <span>
#include <vector>

namespace Brinmoor {

class CContinentManager;
class CGameModeControllerWorld;
class CPlayerDataProgressManager;
class CRegionManager;
class ILoadingScreenState;

struct CQuadrantData {
    bool IsDirty = false;
    std::vector<Platform::Ref<Platform::Node>> Objects;
};

class CWorldContractsBatcher final : public Platform::Component,
                                     public Platform::IInitializable,
                                     public Platform::IDisposable {
public:
    static constexpr float QuadrantSize = 200;
    static constexpr float QuadrantRow = 7789;

    /// The square of a point of the map; its height plays no part.
    static int QuadrantKey(Platform::Vec3 position);

    void Construct(CRegionManager& regions, CPlayerDataProgressManager& progress, CGameModeControllerWorld* controller,
                   CContinentManager* continents, ILoadingScreenState* loading);
    void Initialize() override;
    void Dispose() override;

    // The continent plays a part only for the shadows.
    void AddObjects(ServerData::EContinent continent, std::span<Platform::Node* const> objects,
                    std::span<Platform::Node* const> shadows, Platform::Vec3 position);
    void AddShadows(ServerData::EContinent continent, std::span<Platform::Node* const> objects);
    /// After dropping the square's destroyed objects, which makes it dirty too.
    bool IsDirty(ServerData::EContinent continent, Platform::Vec3 position);
    void Bake(ServerData::EContinent continent, Platform::Vec3 position);
    /// Every square that changed, then the continent's shadows.
    void Bake(ServerData::EContinent continent);
    void BakeShadows(ServerData::EContinent continent);
    CQuadrantData& GetQuadrant(ServerData::EContinent continent, Platform::Vec3 position);

private:
    static bool ClearNulls(CQuadrantData& quadrant);
    static void BakeQuadrant(CQuadrantData& quadrant);
    void OnGameModeEnabledLate();
    void OnLoadingStart();

    COMPONENT(CWorldContractsBatcher, Component)

    CRegionManager* regionManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CGameModeControllerWorld* gameModeController = nullptr;
    CContinentManager* continentManager = nullptr;
    ILoadingScreenState* loadingScreen = nullptr;
    std::map<int, CQuadrantData> batcherQuadants;
    std::map<ServerData::EContinent, CQuadrantData> shadows;
};

}  // namespace Brinmoor
