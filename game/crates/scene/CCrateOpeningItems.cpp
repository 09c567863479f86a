#include "game/crates/scene/CCrateOpeningItems.h"

#include "engine/base/CDebug.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBundleManager.h"
#include "platform/render/MeshMerge.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/rules/CCrateRules.h"

#include <fmt/format.h>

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
