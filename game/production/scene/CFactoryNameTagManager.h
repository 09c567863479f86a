/// The tags over the city's factories: one for each factory placed in the industrial zone, shown while the city is,
/// with what the factory makes and has made, how far it is and whether it is blocked.
#pragma once

#include "engine/base/CEvent.h"
#include "game/ui/nametags/CNameTagData.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <map>
#include <optional>
#include <vector>

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

struct CFactoryDataPrototype;
class CGameModeControllerCity;
class CPlayerDataFactoriesManager;
class CPlayerDataFactoryDecorator;
class CUiNameTagManagerCity;

class CFactoryNameTagManager : public Platform::Component, public Platform::ITickable {
public:
    static constexpr int MaxMaterials = 4;

    struct CFactoryData {
        ServerData::EFactoryBuildingId Id = ServerData::EFactoryBuildingId::None;
        /// While the tag is spawned.
        std::optional<int> NameTagId;
        Platform::Vec3 Position{};
    };

    void Construct(CPlayerDataFactoriesManager& factories, CUiNameTagManagerCity& nameTags);
    /// By the city's controller, as it starts.
    void Init(CGameModeControllerCity& city);
    void Tick() override;

    void SpawnNameTags();
    void ReleaseNameTags();
    /// For the city's building, which hides the tags while a building is placed.
    void EnableNameTags() { SpawnNameTags(); }
    void DisableNameTags() { ReleaseNameTags(); }
    void Dispose();

    /// Logged, and ignored, for a factory that has an entry.
    void AddFactory(ServerData::EFactoryBuildingId factory, Platform::Vec3 position);
    /// The record for a factory's tag: its progress, time left and blocked state, and its slots when asked.
    CNameTagDataFactory GetNameTagData(const CFactoryData& entry, bool updateMaterials) const;
    /// At most four: the material in production first, then the finished ones by material, in their first order.
    static std::vector<CFactoryMaterialData> GetFactoryMaterials(const CPlayerDataFactoryDecorator& factory);
    /// 1 for an idle factory.
    static float CompleteAmount(int64_t startTime, int64_t completionTime, int64_t now);

    /// The anchor of a factory's spawned tag that the tutorial points at; null while it has none.
    Platform::RectTransform* GetNameTagTutorialRectTransform(ServerData::EFactoryBuildingId factory) const;
    const std::map<ServerData::EFactoryBuildingId, CFactoryData>& FactoryData() const { return factoryData; }

    /// A factory's tag was spawned.
    OrvelEngine::CEvent<ServerData::EFactoryBuildingId> OnNameTagFactorySpawned;

private:
    bool IsCityActive() const;
    void OnFactorySpawned(CPlayerDataFactoryDecorator& factory, glm::vec3 position);
    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before);
    void OnDestroy() override;

    COMPONENT(CFactoryNameTagManager, Platform::Component)

    std::map<ServerData::EFactoryBuildingId, CFactoryData> factoryData;
    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    CUiNameTagManagerCity* nameTagManager = nullptr;
    CGameModeControllerCity* gameModeCity = nullptr;
    bool isInited = false;
};

}  // namespace Brinmoor
