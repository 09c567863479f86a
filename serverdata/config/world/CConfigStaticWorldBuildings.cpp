/*
 * Fills two maps with a fixed table of buildings while the config object is constructed, and
 * afterwards only answers lookups from them. Rows are stored by building id; a second map leads
 * from a material to the id of the building that yields it, so a search by material takes two
 * steps and ends in the same row. Both lookups return a pointer into this object's own map, or
 * null when there is no match, so the object must outlive what it hands out.
 */
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

namespace ServerData {

const CConfigStaticWorldBuildingItem* CConfigStaticWorldBuildingsBase::GetBuilding(EWorldBuildingId id) const {
    return worldBuildings.Find(id);
}

const CConfigStaticWorldBuildingItem*
CConfigStaticWorldBuildingsBase::GetBuildingByMaterial(EMaterialId materialId) const {
    // For `EMaterialId::Steel` the first lookup gives `SteelFactory` and the second its row, with
    // `Region1` and 240 seconds. `EMaterialId::None` is never a key here, so asking for it gives
    // null rather than one of the cities.
    const EWorldBuildingId* id = worldBuildingsByMaterial.Find(materialId);
    return id ? GetBuilding(*id) : nullptr;
}

void CConfigStaticWorldBuildingsBase::AddBuilding(const CConfigStaticWorldBuildingItem& building) {
    worldBuildings.Add(building.Id, building);
    // The three cities all have `None` as their material and would compete for one key, so they
    // can be found by id only. Each other row of the table has a material of its own, which keeps
    // the way back from material to building unambiguous.
    if (building.GeneratedMaterial != EMaterialId::None)
        worldBuildingsByMaterial.Add(building.GeneratedMaterial, building.Id);
}

// The rows are filled by position, so their columns must follow the order in which
// `CConfigStaticWorldBuildingItem` declares its fields. A row added for a material that another
// row already yields would break the one-to-one index.
CConfigStaticWorldBuildings::CConfigStaticWorldBuildings() {
    using enum ETransportType;
    using B = EWorldBuildingId;
    using M = EMaterialId;
    using R = ERegion;
    constexpr ERarity anyRarity = ERarity::None;

    // clang-format off
    static constexpr CConfigStaticWorldBuildingItem rows[] = {
        // building                region      transport          material      time rarity
        {B::PlayerCity_Continent1, R::Region1, All,               M::None,      0,   ERarity::Common},
        {B::PlayerCity_Continent2, R::Region4, All,               M::None,      0,   ERarity::Common},
        {B::PlayerCity_Continent3, R::Region7, All,               M::None,      0,   ERarity::Common},
        {B::CoalMine,              R::Region1, Sea | Rail | Road, M::Coal,      25,  anyRarity},
        {B::IronOreMine,           R::Region1, Rail | Road,       M::IronOre,   25,  anyRarity},
        {B::CrudeOilField,         R::Region2, Sea | Air,         M::CrudeOil,  240, anyRarity},
        {B::SulfurMine,            R::Region2, Rail | Road,       M::SulfurOre, 240, anyRarity},
        {B::LimestoneQuarry,       R::Region3, Air | Road,        M::Limestone, 240, anyRarity},
        {B::SawMill,               R::Region3, Rail | Road,       M::Wood,      240, anyRarity},
        {B::BauxiteQuarry,         R::Region4, Air | Road,        M::Bauxite,   240, anyRarity},
        {B::SeafoodFarm,           R::Region4, Sea | Rail,        M::Seafood,   240, anyRarity},
        {B::QuartzQuarry,          R::Region5, Air | Rail,        M::Quartz,    240, anyRarity},
        {B::SeedsFarm,             R::Region5, Sea | Road,        M::Seeds,     240, anyRarity},
        {B::WheatFarm,             R::Region6, Sea | Rail,        M::Wheat,     240, anyRarity},
        {B::LivestockFarm,         R::Region6, Air | Road,        M::Livestock, 240, anyRarity},
        {B::SteelFactory,          R::Region1, Sea | Air,         M::Steel,     240, ERarity::Top3},
        {B::ChemicalFactory,       R::Region2, Air | Rail,        M::Chemicals, 240, ERarity::Top3},
        {B::LumberMill,            R::Region3, Sea | Rail,        M::Lumber,    240, ERarity::Top3},
        {B::AluminumFactory,       R::Region4, Sea | Air,         M::Aluminum,  240, ERarity::Top3},
        {B::GlassFactory,          R::Region5, Sea | Road,        M::Glass,     240, ERarity::Top3},
        {B::FlourMill,             R::Region6, Rail | Road,       M::Flour,     240, ERarity::Top3},
    };
    // clang-format on
    for (const CConfigStaticWorldBuildingItem& row : rows)
        AddBuilding(row);
}

}  // namespace ServerData
