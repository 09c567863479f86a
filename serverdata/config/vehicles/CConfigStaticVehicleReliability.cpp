/*
 * Works out what a repair costs and how much reliability a trip takes away. Each region has rows
 * for ranges of the repair count plus one open-ended row, which the constructor adds and the
 * lookup falls back to when no range fits. The chosen row gives the currency price and says how
 * many repair items to draw. The draw is seeded from the vehicle, its repair count and the player,
 * so the same repair gets the same price each time while the configs are unchanged.
 */
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"

#include "engine/base/CDebug.h"
#include "engine/base/CRandom.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace ServerData {

const CConfigVehicleRepairPrice* CConfigStaticVehicleReliabilityBase::GetConfig(int vehicleRepairsCount,
                                                                                ERegion vehicleRegion) const {
    const CConfigVehicleRepairPriceWrapper* rows = configs.Find(vehicleRegion);
    // An unknown region is logged and gives null, which the price calculation turns into an
    // exception.
    if (!rows) {
        CDebug::LogError(fmt::format("RepairPriceConfig not found for vehicle Repairs:{0} for region:{1}",
                                     vehicleRepairsCount, vehicleRegion));
        return nullptr;
    }
    // Rows are tried in the order in which they were added, and the first match wins. Neighbouring
    // rows share a bound, such as 5 in {0, 5} and {5, 20}, so keep them ascending.
    for (const CConfigVehicleRepairPrice& row : rows->Configs)
        if (row.MaxRepairsCountUntilConfigIsValid.Contains(vehicleRepairsCount))
            return &row;
    // The open-ended row answers for any count that no range took; its own lower bound is not
    // checked. The returned pointer leads into the table, so it must not be kept while rows are
    // still being added.
    return rows->Fallback ? &*rows->Fallback : nullptr;
}

SVehicleRepairPrice CConfigStaticVehicleReliabilityBase::GetRepairPrice(int vehicleRepairsCount, EVehicleId vehicleId,
                                                                        ERegion vehicleRegion,
                                                                        int playerRandomSeed) const {
    const CConfigVehicleRepairPrice* config = GetConfig(vehicleRepairsCount, vehicleRegion);
    if (!config)
        throw std::out_of_range(fmt::format("A repair in {} has no price", vehicleRegion));

    // The sum is made in unsigned arithmetic, where overflow wraps around instead of being
    // undefined. Vehicle id 10 with 3 repairs and player seed 1000 gives 10 + 291 + 1000 = 1301.
    // Any change to this formula changes the items that players are asked for.
    CRandom random(int32_t(uint32_t(vehicleId) + uint32_t(vehicleRepairsCount) * 97 + uint32_t(playerRandomSeed)));
    // This must be a local copy, because drawn candidates are removed from it.
    auto candidates = CConfigStatic::Materials().GetSpecialMaterials(ESpecialItemType::VehicleRepairItem);
    std::vector<SMaterialToRepair> items;
    // Ends early when the candidates run out, so the list can be shorter than the row asks. A row
    // that requires 0 materials gives an empty list.
    while (std::ssize(items) < config->RequiredMaterialsCount && !candidates.empty()) {
        // The material is drawn before its count. Swapping the two draws would use the random
        // sequence differently and change the result for the same seed.
        const auto drawn = candidates.begin() + random.Next(0, int(candidates.size()));
        const int count = random.Next(config->RequiredMaterialsAmount.min, config->RequiredMaterialsAmount.max);
        items.push_back({.Material = (*drawn)->MaterialId, .Count = count});
        // Removing the candidate keeps a material from being asked for twice. It has to come last,
        // since erasing invalidates the iterator that was just read.
        candidates.erase(drawn);
    }
    return {.StaticCurrencyPrice = config->StaticCurrencyPrice, .Materials = std::move(items)};
}

void CConfigStaticVehicleReliabilityBase::AddRepairPrice(ERegion region, const CConfigVehicleRepairPrice& price) {
    CConfigVehicleRepairPriceWrapper& rows = configs[region];
    // A negative upper bound marks the open-ended row: {60, -1} is stored as the fallback and not
    // among the ranges.
    if (price.MaxRepairsCountUntilConfigIsValid.max >= 0) {
        rows.Configs.push_back(price);
        return;
    }
    // A region has room for one fallback. A second is logged and then replaces the first.
    if (rows.Fallback)
        CDebug::LogError("Config pro fallback cenu opravy už existuje - mel by byt jen jeden");
    rows.Fallback = price;
}

CConfigStaticVehicleReliability::CConfigStaticVehicleReliability() {
    using enum ERegion;
    using ECurrency::SoftCurrency;

    // clang-format off
    //             region   repairs    price                 items of each
    AddRepairPrice(Region1, {{0, 5},   {SoftCurrency, 40},   0,    {0, 0}});
    AddRepairPrice(Region1, {{5, 20},  {SoftCurrency, 60},   1,    {1, 1}});
    AddRepairPrice(Region1, {{20, 60}, {SoftCurrency, 80},   1,    {1, 3}});
    // Covers the counts beyond the ranges above it, so a vehicle with 75 repairs pays 100 and one
    // kind of item.
    AddRepairPrice(Region1, {{60, -1}, {SoftCurrency, 100},  1,    {1, 3}});

    AddRepairPrice(Region2, {{0, 10},  {SoftCurrency, 60},   1,    {1, 1}});
    AddRepairPrice(Region2, {{10, 20}, {SoftCurrency, 100},  1,    {2, 2}});
    AddRepairPrice(Region2, {{20, 60}, {SoftCurrency, 150},  2,    {1, 3}});
    AddRepairPrice(Region2, {{60, -1}, {SoftCurrency, 200},  2,    {2, 2}});

    AddRepairPrice(Region3, {{0, 10},  {SoftCurrency, 150},  1,    {1, 3}});
    AddRepairPrice(Region3, {{10, 20}, {SoftCurrency, 200},  2,    {1, 3}});
    AddRepairPrice(Region3, {{20, 60}, {SoftCurrency, 300},  2,    {1, 3}});
    AddRepairPrice(Region3, {{60, -1}, {SoftCurrency, 400},  2,    {2, 4}});

    AddRepairPrice(Region4, {{0, 10},  {SoftCurrency, 300},  1,    {1, 3}});
    AddRepairPrice(Region4, {{10, 20}, {SoftCurrency, 400},  2,    {2, 2}});
    AddRepairPrice(Region4, {{20, 60}, {SoftCurrency, 500},  2,    {2, 4}});
    AddRepairPrice(Region4, {{60, -1}, {SoftCurrency, 600},  2,    {2, 4}});

    AddRepairPrice(Region5, {{0, 10},  {SoftCurrency, 500},  1,    {2, 4}});
    AddRepairPrice(Region5, {{10, 40}, {SoftCurrency, 600},  2,    {2, 2}});
    // This region's ranges end at 40 rather than 60. A count of 50 fits neither range, so it comes
    // here: 800 and two different items.
    AddRepairPrice(Region5, {{40, -1}, {SoftCurrency, 800},  2,    {3, 5}});

    AddRepairPrice(Region6, {{0, 10},  {SoftCurrency, 700},  1,    {3, 5}});
    AddRepairPrice(Region6, {{10, 40}, {SoftCurrency, 1000}, 2,    {3, 3}});
    AddRepairPrice(Region6, {{40, -1}, {SoftCurrency, 1500}, 2,    {4, 6}});
    // clang-format on
}

int CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel() {
    // Tied to the second region, so moving that region's required level also moves this unlock.
    return CConfigStatic::Regions().GetRegion(ERegion::Region2).RequiredPlayerLevel;
}

double CConfigStaticVehicleReliability::GetReliabilityDecreaseAmountPerTrip(ERegion vehicleRegion,
                                                                            bool isGoingForMaterial,
                                                                            EContractType contractType) {
    // These trips cost a fixed wear in whichever region the vehicle belongs to. When the trip is
    // for a material, the contract type has no effect.
    if (isGoingForMaterial || contractType == EContractType::Vip)
        return ReliabilityDecreasePerTripForMaterial;
    return CConfigStatic::Regions().GetRegion(vehicleRegion).VehicleReliabilityDecreasePerTrip;
}

}  // namespace ServerData
