/*
 * Stores the player's material amounts and world building states by id, creating entries on
 * demand. Lookups that must not create an entry return null instead. Changes to an amount go
 * through a clamp that keeps it between 0 and the largest int.
 */
#include "game/production/model/data/CPlayerDataMaterials.h"

#include <algorithm>
#include <cstdint>

namespace Brinmoor {

using namespace ServerData;

std::string CMaterialItem::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "Id", Id, "Amount", Amount.ToString());
}

CPlayerDataMaterials::CPlayerDataMaterials(std::span<const CMaterialItemDto> materials) {
    // If an id comes twice, the first record stays and the later one is ignored.
    for (const CMaterialItemDto& material : materials)
        MaterialsOwned.Collection.try_emplace(material.Id, material);
}

CMaterialItem& CPlayerDataMaterials::GetMaterialOrCreate(EMaterialId id) {
    // An existing entry is left as it is. The reference stays valid when other materials are
    // added, as a std::map does not move its nodes.
    return MaterialsOwned.Collection.try_emplace(id, id, 0).first->second;
}

CMaterialItem* CPlayerDataMaterials::GetOwnedMaterial(EMaterialId id) {
    const auto found = MaterialsOwned.Collection.find(id);
    return found != MaterialsOwned.Collection.end() ? &found->second : nullptr;
}

const CMaterialItem* CPlayerDataMaterials::GetOwnedMaterial(EMaterialId id) const {
    // Casting const away is sound here because the other overload only searches and changes
    // nothing.
    return const_cast<CPlayerDataMaterials*>(this)->GetOwnedMaterial(id);
}

void CPlayerDataMaterials::AddMaterial(EMaterialId id, int amount, EPlayerDataType dataType) {
    if (CMaterialItem* owned = GetOwnedMaterial(id)) {
        // Summed in 64 bits so that the int cannot overflow before the clamp: 3 with -5 gives 0,
        // and 2147483647 with 1 stays at 2147483647.
        const int64_t total = int64_t{owned->Amount.GetValue(dataType)} + amount;
        owned->Amount.UpdateValue(static_cast<int>(std::clamp<int64_t>(total, 0, INT32_MAX)), dataType);
        return;
    }
    CMaterialItem& added = MaterialsOwned.Collection.try_emplace(id, id, 0).first->second;
    // Spending from a missing entry leaves it at 0.
    added.Amount.LocalValue = std::max(0, amount);
}

void CPlayerDataMaterials::AddWorldBuilding(EWorldBuildingId id, bool isUnlocked) {
    const auto [entry, added] = WorldBuildings.Collection.try_emplace(id, id, isUnlocked);
    if (!added)
        entry->second.IsUnlocked.LocalValue = isUnlocked;
}

bool Walk(const CWalk& walk, const CPlayerDataMaterials& part) {
    constexpr std::string_view owner = "CPlayerDataMaterials";
    return walk.Cell("MaterialsOwned", part.MaterialsOwned, owner) &&
           walk.Cell("WorldBuildings", part.WorldBuildings, owner);
}

}  // namespace Brinmoor
