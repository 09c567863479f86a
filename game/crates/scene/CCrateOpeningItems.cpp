#include "game/crates/scene/CCrateOpeningItems.h"

#include "engine/base/CDebug.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBundleManager.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshMerge.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/rules/CCrateRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningScrew)
DEFINE_COMPONENT(CCrateOpeningSpecialItem)
DEFINE_COMPONENT(CCrateOpeningVehicleWrapper)

namespace {

ERarity VehicleRarity(EVehicleId vehicle) {
    const CConfigStaticVehicleItem* const row = CConfigStatic::Vehicles().GetVehicle(vehicle);
    return row ? row->Rarity : ERarity::Common;
}

}  // namespace

int32_t CCrateOpeningScrew::GetScrewId(ERarity rarity, EScrewSize size) {
    return CCrateRules::ScrewId(rarity, size);
}

int32_t CCrateOpeningSpecialItem::GetSpecialItemId(ESpecialItemSize size, std::span<const EMaterialId> materials) {
    return CCrateRules::SpecialItemId(size, materials);
}

namespace {

/// The pose of `node` in the axes and units of its parent, from its own place, turn and scale alone.
Mat4 LocalPose(const Node& node) {
    return Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

/// Calls `use` with each point of each shown part of the model, in the axes and units of the model's parent, from the
/// model's origin: the mesh's own vertices, or the corners of its bounds for a mesh kept only for drawing. Composed
/// from the local poses between the part and the model alone, so that a model measures the same whatever stands
/// above it, a scene that arrives scaled or not yet placed included.
template <class Use>
void ForEachPoint(Node& model, Use use) {
    for (const MeshRenderer* const renderer : model.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (!renderer->IsEnabled() || !renderer->mesh || renderer->mesh->GetBounds().IsEmpty())
            continue;
        // A part under a node switched off is not shown, whether or not the model itself is active yet.
        bool shown = true;
        Mat4 toModelParent(1);
        for (const Node* node = &renderer->Owner(); node && node != &model; node = node->Parent()) {
            shown = shown && node->IsActiveSelf();
            toModelParent = LocalPose(*node) * toModelParent;
        }
        if (!shown)
            continue;
        toModelParent = LocalPose(model) * toModelParent;
        const Vec3 origin = model.LocalPosition();
        const std::span<const Vertex> vertices = renderer->mesh->Vertices();
        if (!vertices.empty()) {
            for (const Vertex& vertex : vertices)
                use(Vec3(toModelParent * Vec4(vertex.position, 1)) - origin);
            continue;
        }
        const Bounds& bounds = renderer->mesh->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z};
            use(Vec3(toModelParent * Vec4(local, 1)) - origin);
        }
    }
}

void ShrinkTo(Node& model, float limit, float measured) {
    if (limit > 0 && measured > limit)
        model.SetLocalScale(model.LocalScale() * (limit / measured));
}

}  // namespace

float ModelReach(Node& model) {
    float reach = 0;
    ForEachPoint(model, [&reach](Vec3 point) { reach = std::max(reach, std::hypot(point.x, point.z)); });
    return reach;
}

float ModelHalfWidth(Node& model, float yaw) {
    const Quat turn = FromEuler({0, yaw, 0});
    float half = 0;
    ForEachPoint(model, [&half, turn](Vec3 point) {
        const Vec3 turned = turn * point;
        half = std::max({half, std::abs(turned.x), std::abs(turned.z)});
    });
    return half;
}

float ModelDepthBelowOrigin(Node& model) {
    float depth = 0;
    ForEachPoint(model, [&depth](Vec3 point) { depth = std::max(depth, -point.y); });
    return depth;
}

void StandModelOnItsLowestPoint(Node& model) {
    if (const float depth = ModelDepthBelowOrigin(model); depth > 0)
        model.SetLocalPosition(model.LocalPosition() + Vec3(0, depth, 0));
}

void FitModelReach(Node& model, float reach) {
    ShrinkTo(model, reach, reach > 0 ? ModelReach(model) : 0);
}

void FitModelHalfWidth(Node& model, float halfWidth, float yaw) {
    ShrinkTo(model, halfWidth, halfWidth > 0 ? ModelHalfWidth(model, yaw) : 0);
}

void CCrateOpeningVehicleWrapper::LoadVehicle(EVehicleId vehicle) {
    // Without the presentation tables nothing is drawn, and there is no model to load.
    const CResources* const resources = CResources::Instance();
    if (!resources)
        return;
    const std::shared_ptr<CConfigVehicle> config = resources->Vehicles().GetConfig(vehicle);
    if (!config) {
        OrvelEngine::CDebug::LogError(fmt::format("{} has no presentation in the vehicle configs", EnumName(vehicle)));
        return;
    }
    const OrvelEngine::SBundleLink& link = config->CrateOpeningModel();
    if (!link.Object.IsAssigned())
        OrvelEngine::CDebug::LogError(fmt::format("{} model is not assigned in vehicle config", EnumName(vehicle)));
    CBundleManagerWrapper* const bundles =
        CBundleManagerWrapper::IsNull() ? nullptr : CBundleManagerWrapper::Instance();
    if (!bundles)
        return;
    const float scale = config->CrateOpeningScale();
    bundles->BundleManager().LoadItemAsync<Node>(link,
                                                 {this, [this, scale](Node* original, const std::shared_ptr<void>&) {
                                                      if (isDestroyed || !original || model)
                                                          return;
                                                      model = &Instantiate(*original, &Owner());
                                                      model->SetLocalScale(Vec3(scale));
                                                      // Nothing of it moves on the pedestal: its pieces are drawn
                                                      // as one mesh a material.
                                                      MergeMeshes(*model);
                                                      FitModelHalfWidth(*model, maxHalfWidth, yawInCase);
                                                  }});
}

CCrateOpeningItemVehicle::CCrateOpeningItemVehicle(EVehicleId vehicle, ERegion region, Node* reward, Node* queueRoot)
    : CCrateOpeningItemBase(int32_t(vehicle), VehicleRarity(vehicle), reward, queueRoot), Region(region) {}

CCrateOpeningItemScrew::CCrateOpeningItemScrew(int32_t id, ERarity rarity, EScrewSize size, Node* reward,
                                               Node* queueRoot)
    : CCrateOpeningItemBase(id, rarity, reward, queueRoot), ScrewSize(size) {}

CCrateOpeningItemScrew::CCrateOpeningItemScrew(const CCrateOpeningScrew& screw, Node* reward, Node* queueRoot)
    : CCrateOpeningItemScrew(screw.ScrewId(), screw.Rarity(), screw.ScrewSize(), reward, queueRoot) {}

CCrateOpeningItemSpecialItem::CCrateOpeningItemSpecialItem(int32_t id, ERarity rarity,
                                                           std::vector<EMaterialId> materials, Node* reward,
                                                           Node* queueRoot)
    : CCrateOpeningItemBase(id, rarity, reward, queueRoot), Materials(std::move(materials)) {}

CCrateOpeningItemSpecialItem::CCrateOpeningItemSpecialItem(const CCrateOpeningSpecialItem& item, Node* reward,
                                                           Node* queueRoot)
    : CCrateOpeningItemSpecialItem(item.SpecialItemId(), CConfigStaticSpecialItem::GetSpecialItemRarity(item.Size()),
                                   item.Materials(), reward, queueRoot) {}

}  // namespace Brinmoor
