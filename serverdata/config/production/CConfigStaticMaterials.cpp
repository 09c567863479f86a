/*
 * Holds the table of materials and works out what a missing amount costs in hard currency. The
 * constructor adds the goods, the special items and the two price tables, then calls Init, which
 * builds the lists by region and difficulty as pointers into the table. For that reason nothing
 * may be added after Init. Lookups by id go to the table and the others to those lists.
 * MissingMaterialPrice brings the parts together, choosing a rate by the kind of material and then
 * charging by tens or by piece.
 */
#include "serverdata/config/production/CConfigStaticMaterials.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"

#include <algorithm>
#include <array>

namespace ServerData {

namespace {

using enum EMaterialId;
using Difficulty = EObtainingDifficultyMaterial;

// From lowest to highest. GetLowerDifficulty steps back one place in this list, so the order
// matters and a new difficulty has to go in at its rank.
constexpr std::array orderedDifficultyMaterials = {Difficulty::Raw, Difficulty::Easy, Difficulty::Medium,
                                                   Difficulty::Hard, Difficulty::VeryHard};
constexpr std::array twoStarsEvolutionItems = {PlaneEngine2, TruckWheel2, ShipPropeller2, TrainAxle2};
// Only membership counts here; the order has no effect.
constexpr std::array materialShowcaseSet = {IronOre,   SulfurOre, CrudeOil, Steel,   Chemicals, Wood,
                                            Limestone, Lumber,    Seafood,  Bauxite, Aluminum,  Glass,
                                            Quartz,    Seeds,     Wheat,    Flour,   Livestock};

// The amount is not rounded up to full tens: 24 pieces at 3 cost 7.2, so 7. The result is never
// below 1, which holds for a single piece (0.3) and for an amount of 0 as well.
int PriceByTens(int amount, int pricePerTen) {
    return std::max(1, CMath::RoundToInt(float(amount) / 10 * float(pricePerTen)));
}

/// Stops at the largest int, where a plain product would turn a huge price into a negative one.
int PriceByPiece(int amount, int pricePerPiece) {
    // The cast comes before the multiplication, so the product is formed as a double and cannot
    // overflow an int. There is no minimum of 1 as in PriceByTens: an amount of 0 costs 0.
    return Truncate(double(amount) * pricePerPiece);
}

}  // namespace

std::string CConfigStaticMaterialItem::ToString() const {
    // Names and values alternate in the arguments, so a new field needs both of them and two more
    // placeholders.
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}", "Region", Region, "MaterialId",
                       MaterialId, "Raw", Raw ? "True" : "False", "SpecialItemType", SpecialItemType, "UnlockLevel",
                       UnlockLevel, "ObtainingDifficultyMaterial", ObtainingDifficultyMaterial);
}

// Null for an unknown id. The pointer leads into the table itself, so it lasts as long as this
// object.
const CConfigStaticMaterialItem* CConfigStaticMaterialsBase::GetMaterial(EMaterialId materialId) const {
    return allMaterialsById.Find(materialId);
}

// Sorted by material id, since Init fills these lists from the sorted one. The list for Region1
// also holds all special items, because AddSpecialItems puts them there. A region without
// materials gives an empty list.
auto CConfigStaticMaterialsBase::GetMaterialsFromRegion(ERegion region) const -> Items {
    return allMaterialsByRegion.ValueOr(region);
}

// Returns everything unlocked by this level, not just what the level itself adds, and special
// items are included. The source ascends by region and then id, so after the reversal the
// materials of the latest region come first.
std::vector<EMaterialId> CConfigStaticMaterialsBase::GetMaterialsUnlockedOnLevel(int level) const {
    std::vector<EMaterialId> unlocked;
    for (const CConfigStaticMaterialItem* material : allMaterialsOrderedByRegion)
        if (material->UnlockLevel <= level)
            unlocked.push_back(material->MaterialId);
    std::ranges::reverse(unlocked);
    return unlocked;
}

// The argument may combine several difficulties: Raw | Easy returns both groups, one after the
// other. Materials with difficulty None, such as Mail, have no flag to match and are never
// returned.
auto CConfigStaticMaterialsBase::GetMaterialsByDifficulty(Difficulty difficulty) const -> Items {
    Items found;
    for (const auto& [key, materials] : materialsByDifficulty)
        if (HasAnyFlag(difficulty, key))
            found.insert(found.end(), materials.begin(), materials.end());
    return found;
}

// VeryHard gives Hard, and Easy gives Raw. The search starts at the second place because Raw has
// nothing below it; Raw itself, None and combined flags all end at Raw.
Difficulty CConfigStaticMaterialsBase::GetLowerDifficulty(Difficulty currentDifficulty) {
    for (size_t place = 1; place < orderedDifficultyMaterials.size(); ++place)
        if (orderedDifficultyMaterials[place] == currentDifficulty)
            return orderedDifficultyMaterials[place - 1];
    return orderedDifficultyMaterials.front();
}

// The ids in `specialItems` were taken from the table, so GetMaterial finds each one and needs no
// check. Asking for None gives an empty list, as Init leaves ordinary goods out of `specialItems`.
auto CConfigStaticMaterialsBase::GetSpecialMaterials(ESpecialItemType specialItemType) const -> Items {
    Items found;
    for (const EMaterialId id : specialItems)
        if (const CConfigStaticMaterialItem* item = GetMaterial(id); item->SpecialItemType == specialItemType)
            found.push_back(item);
    return found;
}

// Narrower than IsMaterialSpecialItemType, which also accepts evolution items: Wrench passes both,
// PlaneEngine1 only the other. An id that is not in the table throws.
bool CConfigStaticMaterialsBase::IsMaterialSpecialItem(EMaterialId materialId) const {
    return IsMaterialSpecialItemType(materialId) && !IsMaterialEvolutionItem(materialId);
}

bool CConfigStaticMaterialsBase::IsMaterialEvolutionItem(EMaterialId materialId) const {
    return allMaterialsById.At(materialId).SpecialItemType == ESpecialItemType::Evolution;
}

bool CConfigStaticMaterialsBase::IsMaterialSpecialItemType(EMaterialId materialId) const {
    return allMaterialsById.At(materialId).SpecialItemType != ESpecialItemType::None;
}

bool CConfigStaticMaterialsBase::IsTwoStarsEvolutionMaterial(EMaterialId materialId) {
    return std::ranges::count(twoStarsEvolutionItems, materialId) > 0;
}

// These three have difficulty None and so no price multiplier; MissingMaterialPrice gives them
// rates of their own.
bool CConfigStaticMaterialsBase::IsMailMaterial(EMaterialId materialId) {
    return materialId == Mail || materialId == MailPackage || materialId == MailSack;
}

bool CConfigStaticMaterialsBase::IsMaterialShowcase(EMaterialId materialId) {
    return std::ranges::count(materialShowcaseSet, materialId) > 0;
}

// Only the four ads that hand out a special item have a source. Other ad types give None, so a new
// ad of this kind needs a case here.
ESpendMaterialSource CConfigStaticMaterialsBase::GetMaterialSpendSource(EAdType adType) {
    using Source = ESpendMaterialSource;
    switch (adType) {
    case EAdType::BuySpecialItemCityExpansions: return Source::BuySpecialItemCityExpansionsForAd;
    case EAdType::BuySpecialItemVehicleRepair: return Source::BuySpecialItemVehicleRepairForAd;
    case EAdType::BuySpecialItemWarehouseIncrease: return Source::BuySpecialItemWarehouseIncreaseForAd;
    case EAdType::BuySpecialItemBuildingsUpgrade: return Source::BuySpecialItemBuildingsUpgradeForAd;
    default: return Source::None;
    }
}

void CConfigStaticMaterialsBase::AddMaterial(const CConfigStaticMaterialItem& material) {
    allMaterialsById.Add(material.MaterialId, material);
}

void CConfigStaticMaterialsBase::AddPriceMultPerObtainingDifficulty(Difficulty difficulty, float mult) {
    priceMultPerObtainingDifficulty.Add(difficulty, mult);
}

void CConfigStaticMaterialsBase::AddPriceHcForEvolutionItems(int stars, int priceHardCurrency) {
    priceHcForEvolutionItems.Add(stars, priceHardCurrency);
}

// Must run once, after the last AddMaterial. The lists hold pointers into `allMaterialsById`, and
// a second run would append everything again.
void CConfigStaticMaterialsBase::Init() {
    for (const auto& [id, material] : allMaterialsById) {
        allMaterialsOrderedByRegion.push_back(&material);
        // Filled before the sort below, so the order inside a difficulty is that of the table and
        // not by region.
        materialsByDifficulty[material.ObtainingDifficultyMaterial].push_back(&material);
    }
    // Region comes first and the id settles ties. As ids are unique in the table, the order is
    // fully determined.
    std::ranges::sort(allMaterialsOrderedByRegion, {}, [](const CConfigStaticMaterialItem* material) {
        return std::pair(material->Region, material->MaterialId);
    });
    // Runs over the sorted list, so the lists by region and `specialItems` take over its order
    // without a sort of their own.
    for (const CConfigStaticMaterialItem* material : allMaterialsOrderedByRegion) {
        allMaterialsByRegion[material->Region].push_back(material);
        if (material->SpecialItemType != ESpecialItemType::None)
            specialItems.push_back(material->MaterialId);
    }
}

CConfigStaticMaterials::CConfigStaticMaterials() {
    AddGoods();
    AddSpecialItems();

    // Hard currency for ten pieces, rounded to a whole number when used. None has no entry, so an
    // ordinary good with that difficulty would throw in MissingMaterialPrice unless it is handled
    // earlier, as the mail is.
    AddPriceMultPerObtainingDifficulty(Difficulty::Raw, 1);
    AddPriceMultPerObtainingDifficulty(Difficulty::Easy, 2);
    AddPriceMultPerObtainingDifficulty(Difficulty::Medium, 2.5f);
    AddPriceMultPerObtainingDifficulty(Difficulty::Hard, 3);
    AddPriceMultPerObtainingDifficulty(Difficulty::VeryHard, 3.5f);

    // Price of one piece by stars; each star triples it.
    AddPriceHcForEvolutionItems(1, 10);
    AddPriceHcForEvolutionItems(2, 30);
    AddPriceHcForEvolutionItems(3, 90);
    AddPriceHcForEvolutionItems(4, 270);
    AddPriceHcForEvolutionItems(5, 810);

    Init();
}

// The level in a row also decides when a recipe for that product unlocks, because the factories
// read it from here. The difficulty sets the price of a missing amount. MailPackage has the same
// level, 65, as the first mail factory that makes it.
void CConfigStaticMaterials::AddGoods() {
    using enum ERegion;
    using D = Difficulty;

    // clang-format off
    static constexpr CConfigStaticMaterialItem rows[] = {
        // region material             level difficulty   raw
        {Region1, Coal,                1,    D::Raw,      true},
        {Region1, IronOre,             1,    D::Raw,      true},
        {Region1, Steel,               3,    D::Easy,     true},
        {Region1, Fasteners,           4,    D::Easy,     false},
        {Region1, Bearings,            5,    D::Easy,     false},
        {Region1, ExcavatorBucket,     7,    D::Medium,   false},
        {Region1, Mail,                12,   D::None,     false},

        {Region2, CrudeOil,            15,   D::Raw,      true},
        {Region2, SulfurOre,           15,   D::Raw,      true},
        {Region2, Sulfur,              17,   D::Medium,   false},
        {Region2, Chemicals,           20,   D::Easy,     true},
        {Region2, Tnt,                 25,   D::Medium,   false},
        {Region2, Plastics,            30,   D::Medium,   false},
        {Region2, ConcreteMixer,       35,   D::Hard,     false},
        {Region2, FilterCartridge,     40,   D::Hard,     false},

        {Region3, Wood,                50,   D::Raw,      true},
        {Region3, Limestone,           50,   D::Raw,      true},
        {Region3, Tools,               54,   D::Medium,   false},
        {Region3, Lumber,              60,   D::Easy,     true},
        {Region3, Paint,               65,   D::Hard,     false},
        {Region3, Wardrobe,            70,   D::VeryHard, false},
        {Region3, Paper,               80,   D::Medium,   false},
        {Region3, MailPackage,         65,   D::None,     false},

        {Region4, Bauxite,             100,  D::Raw,      true},
        {Region4, Seafood,             100,  D::Raw,      true},
        {Region4, Aluminum,            110,  D::Easy,     true},
        {Region4, Insulation,          120,  D::Hard,     false},
        {Region4, Salmon,              130,  D::Easy,     false},
        {Region4, Can,                 140,  D::Medium,   false},
        {Region4, Glue,                150,  D::Hard,     false},
        {Region4, CannedSalmon,        160,  D::Hard,     false},
        {Region4, Wallpaper,           180,  D::VeryHard, false},

        {Region5, Quartz,              200,  D::Raw,      true},
        {Region5, Seeds,               200,  D::Raw,      true},
        {Region5, Glass,               210,  D::Easy,     true},
        {Region5, Fertilizer,          220,  D::Medium,   false},
        {Region5, FruitsAndVegetables, 230,  D::Medium,   false},
        {Region5, Window,              240,  D::Hard,     false},
        {Region5, ElectricParts,       250,  D::Easy,     false},
        {Region5, Table,               260,  D::Hard,     false},
        {Region5, SalmonSalad,         270,  D::VeryHard, false},
        {Region5, LedBulb,             280,  D::Hard,     false},
        {Region5, MailSack,            240,  D::None,     false},

        {Region6, Wheat,               300,  D::Raw,      true},
        {Region6, Livestock,           300,  D::Raw,      true},
        {Region6, Flour,               310,  D::Easy,     true},
        {Region6, Wool,                320,  D::Medium,   false},
        {Region6, Bottle,              330,  D::Medium,   false},
        {Region6, Biofuel,             340,  D::VeryHard, false},
        {Region6, Milk,                350,  D::Hard,     false},
        {Region6, ElectricMotor,       360,  D::Hard,     false},
        {Region6, Carpet,              380,  D::VeryHard, false},
    };
    // clang-format on
    for (const CConfigStaticMaterialItem& row : rows)
        AddMaterial(row);
}

void CConfigStaticMaterials::AddSpecialItems() {
    // All special items go to Region1, whatever their unlock level, and so appear in that region's
    // list.
    const auto add = [this](ESpecialItemType type, int unlockLevel, std::initializer_list<EMaterialId> ids) {
        for (const EMaterialId id : ids)
            AddMaterial(
                {.Region = ERegion::Region1, .MaterialId = id, .UnlockLevel = unlockLevel, .SpecialItemType = type});
    };
    using Type = ESpecialItemType;
    add(Type::VehicleRepairItem, 18, {Wrench, MotorOil, BenchVise});
    add(Type::CityExpansionsItem, 18, {BuildingPlans, TotalStation, RoadBarricade});
    add(Type::WarehouseIncreaseItem, 18, {Camera, Lock, Rack});
    add(Type::BuildingUpgrade, 18, {AirConditioning, Boiler, FireHydrant});
    // Five grades for each of four vehicle parts. Their price depends on the star count, unlike
    // the items above, which have one price for their whole type.
    add(Type::Evolution, 68, {PlaneEngine1, PlaneEngine2, PlaneEngine3, PlaneEngine4, PlaneEngine5});
    add(Type::Evolution, 68, {ShipPropeller1, ShipPropeller2, ShipPropeller3, ShipPropeller4, ShipPropeller5});
    add(Type::Evolution, 68, {TruckWheel1, TruckWheel2, TruckWheel3, TruckWheel4, TruckWheel5});
    add(Type::Evolution, 68, {TrainAxle1, TrainAxle2, TrainAxle3, TrainAxle4, TrainAxle5});
}

// The last level at which the material counts as fresh. The span after the unlock grows with the
// number of levels in the region until it reaches its cap.
int CConfigStaticMaterials::GetFreshUnlockLevel(EMaterialId materialId, int levelsInRegion) const {
    return allMaterialsById.At(materialId).UnlockLevel +
           std::min(MaxMaterialFreshnessLevelCap, levelsInRegion / FreshnessLevelCap);
}

// Only the upper end is checked, so a material that the player has not unlocked yet counts as
// fresh too. The last fresh level itself still counts.
bool CConfigStaticMaterials::IsMaterialFresh(EMaterialId materialId, int levelsInRegion, int playerLevel) const {
    return GetFreshUnlockLevel(materialId, levelsInRegion) >= playerLevel;
}

// Climbs in a straight line from 0.6 at the unlock level to 1 at the end of the fresh span. With
// an unlock at 100 and a span of 10 levels, level 105 is halfway and gives 0.8.
float CConfigStaticMaterials::GetMaterialFreshnessAgainstPlayerLevel(EMaterialId materialId, int levelsInRegion,
                                                                     int playerLevel) const {
    const int freshLevel = GetFreshUnlockLevel(materialId, levelsInRegion);
    // Returning here also keeps an unlocked material with a span of 0 away from the division
    // below, where the divisor would be 0.
    if (playerLevel >= freshLevel)
        return 1;
    const int unlockLevel = allMaterialsById.At(materialId).UnlockLevel;
    return CMath::Lerp(0.6f, 1, float(playerLevel - unlockLevel) / float(freshLevel - unlockLevel));
}

// Mail is settled first because the general path has no multiplier for it. 160 Mail cost 16 x 3 =
// 48, and 40 MailSack cost 4 x 8 = 32.
int CConfigStaticMaterials::MissingMaterialPrice(EMaterialId materialId, int materialAmount) const {
    switch (materialId) {
    case Mail: return PriceByTens(materialAmount, 3);
    case MailPackage: return PriceByTens(materialAmount, 5);
    case MailSack: return PriceByTens(materialAmount, 8);
    default: break;
    }

    const CConfigStaticMaterialItem& material = allMaterialsById.At(materialId);
    switch (material.SpecialItemType) {
    case ESpecialItemType::None:
        // 100 Steel are Easy, at 2 for ten, and cost 20; 100 ConcreteMixer are Hard, at 3, and
        // cost 30. The multiplier is rounded before it is applied to the amount, not after.
        return PriceByTens(materialAmount,
                           CMath::RoundToInt(priceMultPerObtainingDifficulty.At(material.ObtainingDifficultyMaterial)));
    case ESpecialItemType::Evolution:
        // Two pieces with two stars cost 2 x 30 = 60. A star count outside 1 to 5 has no entry and
        // throws.
        return PriceByPiece(materialAmount,
                            priceHcForEvolutionItems.At(CConfigStatic::Merging().GetStarsCount(materialId)));
    case ESpecialItemType::WarehouseIncreaseItem:
    case ESpecialItemType::CityExpansionsItem: return PriceByPiece(materialAmount, 30);
    // Covers the items for vehicle repair and building upgrades. A new special type would also
    // cost 10 apiece until it gets a case.
    default: return PriceByPiece(materialAmount, 10);
    }
}

}  // namespace ServerData
