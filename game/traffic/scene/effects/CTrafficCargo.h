/// The cargo that traffic vehicles show: pieces of each material (a heap of coal, a stack of logs, crates), pooled per
/// vehicle type and material, which ride in the holders of a vehicle's parts and stand in piles at the depots. A bulk
/// material goes into bulk holders, a solid one into solid holders.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/core/base/EGameMode.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "game/traffic/scene/vehicles/CTrafficDataQueue.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

#include <map>
#include <vector>

namespace Platform {
class MeshRenderer;
}

namespace Brinmoor {

class CTrafficManager;
class CTrafficMaterialManager;

/// One piece of cargo.
class CTrafficMaterial final : public Platform::Component {
public:
    static constexpr float RiseDepth = 1.5f;
    static constexpr float RiseSeconds = 0.6f;

    void Init(CTrafficMaterialManager& owner, ServerData::EMaterialId material);
    void SetState(bool enabled);
    /// Pops up where it stands, as on a depot's pile.
    void ScaleUp();
    /// Back to its pool once it has popped away; at once when it has already shrunk.
    void Return();
    void ReturnForce();
    /// Into a holder's slot; unless `force` it rises into it from below.
    void SetParent(Platform::Node& slot, bool force);

    ETrafficMaterialType Type() const { return type; }
    ServerData::EMaterialId Material() const { return material; }
    bool IsActive() const { return isActive; }
    void SetActiveState(bool state) { isActive = state; }

    ETrafficMaterialType type = ETrafficMaterialType::None;

private:
    /// Below the manager, where it was in the world, with its animations stopped.
    void Detach();
    void PlayPop(bool up);

    COMPONENT(CTrafficMaterial, Platform::Component, type)

    CTrafficMaterialManager* manager = nullptr;
    ServerData::EMaterialId material = ServerData::EMaterialId::None;
    std::vector<Platform::MeshRenderer*> renderers;
    bool isActive = false;
};

/// The cargo slots of a part: a bed, a hold, a tank.
class CTrafficMaterialHolder final : public Platform::Component {
public:
    void Init() {}
    int Size() const { return int(materialTransforms.size()); }
    bool HasMaterials() const { return !materials.empty(); }
    /// Piece i goes into slot i; unless `force` each rises into it.
    void SetMaterials(std::vector<CTrafficMaterial*> pieces, bool force);
    /// Every piece pops away back to its pool.
    void Release();
    void SetState(bool enabled);
    ETrafficMaterialType Type() const { return type; }
    const std::vector<CTrafficMaterial*>& Materials() const { return materials; }

    ETrafficMaterialType type = ETrafficMaterialType::Bulk;
    std::vector<Platform::Ref<Platform::Node>> materialTransforms;

private:
    COMPONENT(CTrafficMaterialHolder, Platform::Component, type, materialTransforms)

    std::vector<CTrafficMaterial*> materials;
};

/// The cargo pieces of one vehicle type, a pool for each material of the regions the player has opened.
class CTrafficMaterialManager : public Platform::Component, public ITrafficManager {
public:
    static constexpr int DataSize = 10;

    void Init(CTrafficManager& manager);
    /// `None` for a material without cargo for this type.
    ETrafficMaterialType GetMaterialType(ServerData::EMaterialId material) const;
    /// None for a material without cargo for this type.
    std::vector<CTrafficMaterial*> GetMaterials(ServerData::EMaterialId material, int count);
    void ReturnMaterials(const std::vector<CTrafficMaterial*>& pieces);
    void ReturnMaterial(CTrafficMaterial& piece);
    /// The free pieces of the material; -1 without a pool.
    int FreeCount(ServerData::EMaterialId material) const;
    CTrafficManager& TrafficManager() const { return *trafficManager; }

private:
    void OnDestroy() override;
    void OnGameModeChange(EGameMode mode);
    void CreateMaterials(ServerData::EMaterialId material, int count);

    COMPONENT(CTrafficMaterialManager, Platform::Component)

    std::map<ServerData::EMaterialId, CTrafficMaterial*> prototypes;
    std::map<ServerData::EMaterialId, CTrafficDataQueue<CTrafficMaterial>> materials;
    std::map<ServerData::EMaterialId, ETrafficMaterialType> materialTypes;
    CTrafficManager* trafficManager = nullptr;
};

#define TRAFFIC_MATERIAL_MANAGER(Class, type)                                                                          \
    class Class final : public CTrafficMaterialManager {                                                               \
    public:                                                                                                            \
        ETrafficVehicleType TrafficType() const override {                                                             \
            return ETrafficVehicleType::type;                                                                          \
        }                                                                                                              \
                                                                                                                       \
    private:                                                                                                           \
        COMPONENT(Class, CTrafficMaterialManager)                                                                      \
    };

TRAFFIC_MATERIAL_MANAGER(CTrafficMaterialManagerPlane, Plane)
TRAFFIC_MATERIAL_MANAGER(CTrafficMaterialManagerShip, Ship)
TRAFFIC_MATERIAL_MANAGER(CTrafficMaterialManagerTruck, Truck)
TRAFFIC_MATERIAL_MANAGER(CTrafficMaterialManagerTrain, Train)
TRAFFIC_MATERIAL_MANAGER(CTrafficMaterialManagerHelicopter, Helicopter)
#undef TRAFFIC_MATERIAL_MANAGER

}  // namespace Brinmoor
