/// The three kinds of turntable item (a vehicle, a screw, a special item), the scene components that mark the screw
/// and special-item model templates with the id that ties a drawn reward to them, and the wrapper that holds a
/// vehicle's turntable model while it loads.
#pragma once

#include "game/crates/scene/CCrateOpeningItemBase.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/RewardSizes.h"
#include "serverdata/config/shop/CSpecialItem.h"

#include <span>
#include <vector>

namespace Brinmoor {

/// Marks a screw model in the scene. `screwId` must be the id that its rarity and size give, for the wheels look
/// templates up by the computed id.
class CCrateOpeningScrew final : public Platform::Component {
public:
    int32_t ScrewId() const { return screwId; }
    ServerData::ERarity Rarity() const { return rarity; }
    ServerData::EScrewSize ScrewSize() const { return screwSize; }
    /// The id of a screw of this rarity and size: its size plus ten times the rarity's flag.
    static int32_t GetScrewId(ServerData::ERarity rarity, ServerData::EScrewSize size);

    int32_t screwId = 0;
    ServerData::ERarity rarity = ServerData::ERarity::Common;
    ServerData::EScrewSize screwSize = ServerData::EScrewSize::S;
    COMPONENT(CCrateOpeningScrew, Platform::Component, screwId, rarity, screwSize)
};

/// Marks a special item's model in the scene; `specialItemId` must be the id that its size and materials give.
class CCrateOpeningSpecialItem final : public Platform::Component {
public:
    int32_t SpecialItemId() const { return specialItemId; }
    ServerData::ESpecialItemSize Size() const { return size; }
    const std::vector<ServerData::EMaterialId>& Materials() const { return materials; }
    /// The size plus, for each material in order, ten times its place (from 1) times its number above the first
    /// special material: the order counts.
    static int32_t GetSpecialItemId(ServerData::ESpecialItemSize size,
                                    std::span<const ServerData::EMaterialId> materials);

    int32_t specialItemId = 0;
    ServerData::ESpecialItemSize size = ServerData::ESpecialItemSize::Small;
    std::vector<ServerData::EMaterialId> materials;
    COMPONENT(CCrateOpeningSpecialItem, Platform::Component, specialItemId, size, materials)
};

/// How far the shown parts of a model (its switched-on renderers on nodes switched on below it) reach from the upright
/// through its origin, in the axes and units of its parent: the radius that it sweeps as it turns about that upright.
/// Taken point by point of the parts' meshes through every part's own place, turn and scale, whatever stands above
/// the model. 0 for a model that shows nothing.
float ModelReach(Platform::Node& model);
/// The half-width of the smallest square about the model's origin, upright, that holds its shown parts seen from
/// above, in its parent's units, with the parent's axes turned by `yaw` degrees about the upright.
float ModelHalfWidth(Platform::Node& model, float yaw);
/// How far the shown parts of a model reach below its origin, in its parent's units: 0 for one that stands on it.
float ModelDepthBelowOrigin(Platform::Node& model);
/// Raises a model whose shown parts reach below its origin (a propeller's blade below the wheels) until it stands on
/// its lowest point, so that nothing of it sinks into what it stands on.
void StandModelOnItsLowestPoint(Platform::Node& model);
/// Shrinks a model about its origin until it reaches no further than `reach` from its upright, or fits the square of
/// that half-width at that turn; one that fits already, or a limit of 0, keeps its scale.
void FitModelReach(Platform::Node& model, float reach);
void FitModelHalfWidth(Platform::Node& model, float halfWidth, float yaw);

/// Holds one vehicle's turntable model, which arrives from its bundle whenever the load completes; the wrapper itself
/// is the item's model from the start. A model that would pass the glass case round its pedestal is shown smaller.
class CCrateOpeningVehicleWrapper final : public Platform::Component {
public:
    void Init(ServerData::EVehicleId vehicle) { LoadVehicle(vehicle); }
    void LoadVehicle(ServerData::EVehicleId vehicle);
    /// The loaded model, or null while it loads.
    Platform::Node* Model() const { return model; }

private:
    void OnDestroy() override { isDestroyed = true; }

    Platform::Node* model = nullptr;
    bool isDestroyed = false;
    /// The half-width of the glass case that the model must stay inside, in the wrapper's units, and the turn of the
    /// wrapper in the case; a half-width of 0 lets every model keep its scale.
    float maxHalfWidth = 0;
    float yawInCase = 0;
    COMPONENT(CCrateOpeningVehicleWrapper, Platform::Component, maxHalfWidth, yawInCase)
};

class CCrateOpeningItemVehicle final : public CCrateOpeningItemBase {
public:
    /// Its rarity is the vehicle's own.
    CCrateOpeningItemVehicle(ServerData::EVehicleId vehicle, ServerData::ERegion region, Platform::Node* reward,
                             Platform::Node* queueRoot);

    ServerData::EVehicleId Vehicle() const { return ServerData::EVehicleId(Id); }
    const ServerData::ERegion Region;
};

class CCrateOpeningItemScrew final : public CCrateOpeningItemBase {
public:
    CCrateOpeningItemScrew(int32_t id, ServerData::ERarity rarity, ServerData::EScrewSize size, Platform::Node* reward,
                           Platform::Node* queueRoot);
    CCrateOpeningItemScrew(const CCrateOpeningScrew& screw, Platform::Node* reward, Platform::Node* queueRoot);

    const ServerData::EScrewSize ScrewSize;
};

class CCrateOpeningItemSpecialItem final : public CCrateOpeningItemBase {
public:
    CCrateOpeningItemSpecialItem(int32_t id, ServerData::ERarity rarity, std::vector<ServerData::EMaterialId> materials,
                                 Platform::Node* reward, Platform::Node* queueRoot);
    /// Its rarity is that of its size.
    CCrateOpeningItemSpecialItem(const CCrateOpeningSpecialItem& item, Platform::Node* reward,
                                 Platform::Node* queueRoot);

    const std::vector<ServerData::EMaterialId> Materials;
    /// What the server's reward holds, with the counts: set only for an item that stands on no pedestal, whose
    /// counts the crate's table may not have. Empty for the wheel's items, whose counts are the table's.
    std::vector<ServerData::CSpecialItemMaterial> Contents;
};

}  // namespace Brinmoor
