/*
 * Builds the city's factories and their recipes in the constructor and answers lookups on them
 * afterwards. AddFactory and CanMake hand out references into the maps, and the constructor uses
 * them to fill one factory at a time. SetFactoriesByLevel then derives an index by product and a
 * list of pointers sorted by unlock level. GetNext, GetPrevious, GetFirst and GetLast walk that
 * sorted list, while the other lookups go to the maps. A recipe stores no unlock level: it is read
 * from the materials table when asked for. The price functions are static and depend on their
 * arguments alone.
 */
#include "serverdata/config/production/CConfigStaticFactories.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"

#include <algorithm>
#include <array>

namespace ServerData {

// Looked up at each call and not stored, so building the factories does not need the materials
// table. The product must be in that table, as the pointer is used without a check. The level can
// lie far above the factory's own: the smelting factory opens at 3, but its Glass waits for 210
// and its Bottle for 330.
int CConfigStaticFactoryMaterial::UnlockLevel() const {
    return CConfigStatic::Materials().GetMaterial(Id)->UnlockLevel;
}

// The halving ends at level 10: Steel with its 180 seconds takes 90 at level 9 and 180 at level
// 10. A fraction of a second is dropped.
int64_t CConfigStaticFactoryMaterial::GetProductionTime(int playerProfileLevel) const {
    const float factor = playerProfileLevel < 10 ? 0.5f : 1;
    return CMath::FloorToInt(factor * float(ProductionTime));
}

// Returns the recipe itself so that inputs can be chained. Inputs are appended as they come, so
// naming the same material twice gives two entries and not one larger amount.
CConfigStaticFactoryMaterial& CConfigStaticFactoryMaterial::WhichRequires(EMaterialId id, int amount) {
    RequiredMaterials.push_back({.Id = id, .Amount = amount});
    return *this;
}

const CConfigStaticFactoryMaterial* CConfigStaticFactoryItem::GetFactoryMaterial(EMaterialId materialId) const {
    return FactoryMaterials.Find(materialId);
}

std::vector<const CConfigStaticFactoryMaterial*> CConfigStaticFactoryItem::GetAllFactoryMaterials() const {
    return FactoryMaterials.Pointers();
}

// The id is stored both as the key and inside the recipe, because UnlockLevel() has only the
// recipe to go by.
CConfigStaticFactoryMaterial& CConfigStaticFactoryItem::CanMake(EMaterialId id, int64_t completionTime, int amount) {
    return FactoryMaterials.Add(id, {.Id = id, .ProductionTime = completionTime, .Amount = amount});
}

const CConfigStaticFactoryItem* CConfigStaticFactoriesBase::GetFactory(EFactoryBuildingId factory) const {
    return allFactories.Find(factory);
}

bool CConfigStaticFactoriesBase::IsValidFactoryForLevel(EFactoryBuildingId factory, int level) const {
    return level >= allFactories.At(factory).UnlockLevel;
}

// Looks at the product's unlock level only; whether the factory itself is open is the question
// IsValidFactoryForLevel answers. A known factory without this recipe logs an error and gives
// false.
bool CConfigStaticFactoriesBase::IsValidMaterialFactoryForLevel(EMaterialId materialId, EFactoryBuildingId factory,
                                                                int level) const {
    if (const CConfigStaticFactoryMaterial* recipe = allFactories.At(factory).GetFactoryMaterial(materialId))
        return level >= recipe->UnlockLevel();
    CDebug::LogError(fmt::format("Material {0} pro faktorku {1} je null", materialId, factory));
    return false;
}

// The ids come from the same map that GetFactory searches, so its pointer is never null here. The
// result keeps the map's order, not the order of unlocking. Level 65 gives six factories, the
// first mail factory included.
std::vector<EFactoryBuildingId> CConfigStaticFactoriesBase::GetFactoriesUpToLevel(int level) const {
    std::vector<EFactoryBuildingId> ids = GetAllFactories();
    std::erase_if(ids, [&](EFactoryBuildingId id) { return GetFactory(id)->UnlockLevel > level; });
    return ids;
}

// Only an exact match counts: 65 gives the first mail factory alone, and 66 gives an empty list.
std::vector<EFactoryBuildingId> CConfigStaticFactoriesBase::GetFactoriesOnLevel(int level) const {
    std::vector<EFactoryBuildingId> ids = GetAllFactories();
    std::erase_if(ids, [&](EFactoryBuildingId id) { return GetFactory(id)->UnlockLevel != level; });
    return ids;
}

// Answers from the index that SetFactoriesByLevel fills. A material that no recipe makes, such as
// Coal, gives `None`.
EFactoryBuildingId CConfigStaticFactoriesBase::GetFactoryThatCanMake(EMaterialId material) const {
    return factoriesByProduct.ValueOr(material);
}

// Wraps from the last factory to the first. An unknown factory has the list's size as its place,
// so it also leads to the first.
const CConfigStaticFactoryItem& CConfigStaticFactoriesBase::GetNext(EFactoryBuildingId currentFactory) const {
    const size_t next = PlaceOf(currentFactory) + 1;
    return next < factoriesByUnlockLevel.size() ? *factoriesByUnlockLevel[next] : GetFirst();
}

// Wraps from the first factory to the last. An unknown factory gets the last too, since its place
// is one past the end.
const CConfigStaticFactoryItem& CConfigStaticFactoriesBase::GetPrevious(EFactoryBuildingId currentFactory) const {
    const size_t place = PlaceOf(currentFactory);
    return place > 0 ? *factoriesByUnlockLevel[place - 1] : *factoriesByUnlockLevel.back();
}

// The list ascends by level, so the last match in the loop is the highest one: level 100 ends at
// the mail factory of 65, as the next opens at 130. Below level 3 nothing matches and the starting
// value stays.
const CConfigStaticFactoryItem& CConfigStaticFactoriesBase::GetLast(int maxLevel) const {
    const CConfigStaticFactoryItem* last = &GetFirst();
    for (const CConfigStaticFactoryItem* factory : factoriesByUnlockLevel)
        if (factory->UnlockLevel <= maxLevel)
            last = factory;
    return *last;
}

CConfigStaticFactoryItem& CConfigStaticFactoriesBase::AddFactory(EFactoryBuildingId factory, int unlockLevel) {
    return allFactories.Add(factory, {.Id = factory, .UnlockLevel = unlockLevel});
}

// Keeps pointers into `allFactories`, which is why it runs after the last AddFactory and CanMake.
// It must run once only, as a second run would list each factory twice.
void CConfigStaticFactoriesBase::SetFactoriesByLevel() {
    for (const auto& [id, factory] : allFactories) {
        factoriesByUnlockLevel.push_back(&factory);
        // The first factory met for a product keeps it. Both mail factories make the same
        // products, so the check leaves one entry for each.
        for (const auto& [product, recipe] : factory.FactoryMaterials)
            if (!factoriesByProduct.Contains(product))
                factoriesByProduct.Add(product, id);
    }
    // GetFirst, GetLast and the two neighbour lookups rely on this order. The unlock levels all
    // differ, so no tie is left to chance.
    std::ranges::sort(factoriesByUnlockLevel, {}, &CConfigStaticFactoryItem::UnlockLevel);
}

size_t CConfigStaticFactoriesBase::PlaceOf(EFactoryBuildingId factory) const {
    const auto found = std::ranges::find(factoriesByUnlockLevel, factory, &CConfigStaticFactoryItem::Id);
    return size_t(found - factoriesByUnlockLevel.begin());
}

CConfigStaticFactories::CConfigStaticFactories() {
    using enum EMaterialId;
    using F = EFactoryBuildingId;

    // A recipe reads: product, seconds, amount made; then each input and its amount.
    // clang-format off
    CConfigStaticFactoryItem& smelt = AddFactory(F::SmeltFactory, 3);
    // One run makes as much as it takes in: 20 IronOre and 20 Coal give 40 Steel.
    smelt.CanMake(Steel,     180,  40).WhichRequires(IronOre, 20).WhichRequires(Coal, 20);
    smelt.CanMake(Sulfur,   1200,  30).WhichRequires(SulfurOre, 30);
    smelt.CanMake(Aluminum,  900,  80).WhichRequires(Bauxite, 50).WhichRequires(Coal, 30);
    smelt.CanMake(Glass,     600, 100).WhichRequires(Quartz, 50).WhichRequires(Limestone, 50);
    // Takes exactly one run of Glass and one of Aluminum, both made in this same factory.
    smelt.CanMake(Bottle,   2100, 180).WhichRequires(Glass, 100).WhichRequires(Aluminum, 80);

    // Adding a factory ends the use of the reference before it, so each factory gets all its
    // recipes before the next is added.
    CConfigStaticFactoryItem& forge = AddFactory(F::ForgeFactory, 4);
    forge.CanMake(Fasteners,        240,  40).WhichRequires(Steel, 40);
    forge.CanMake(Bearings,         360,  60).WhichRequires(Steel, 40).WhichRequires(IronOre, 20);
    forge.CanMake(ExcavatorBucket,  900,  80).WhichRequires(Steel, 40).WhichRequires(Fasteners, 40);
    forge.CanMake(ConcreteMixer,   3600, 100).WhichRequires(Bearings, 60).WhichRequires(Steel, 40);
    forge.CanMake(Can,             1200, 110).WhichRequires(Aluminum, 80).WhichRequires(Bauxite, 30);

    CConfigStaticFactoryItem& chemical = AddFactory(F::ChemicalFactory, 20);
    chemical.CanMake(Chemicals,   600,  70).WhichRequires(CrudeOil, 40).WhichRequires(Sulfur, 30);
    chemical.CanMake(Tnt,         900, 100).WhichRequires(Chemicals, 70).WhichRequires(Sulfur, 30);
    chemical.CanMake(Plastics,   1800,  80).WhichRequires(CrudeOil, 50).WhichRequires(Coal, 30);
    chemical.CanMake(Paint,      3600, 130).WhichRequires(IronOre, 60).WhichRequires(Chemicals, 70);
    chemical.CanMake(Glue,       2700, 180).WhichRequires(Chemicals, 70).WhichRequires(Can, 110);
    chemical.CanMake(Fertilizer,  600,  80).WhichRequires(Sulfur, 30).WhichRequires(Seafood, 50);
    // The FruitsAndVegetables come from the food factory, which in turn needs Fertilizer from
    // here. Inputs are named by id alone, so a recipe may use a product of a factory added further
    // down.
    chemical.CanMake(Biofuel,    3600, 230).WhichRequires(FruitsAndVegetables, 130).WhichRequires(Wheat, 100);

    CConfigStaticFactoryItem& construction = AddFactory(F::ConstructionFactory, 40);
    construction.CanMake(FilterCartridge, 1200, 120).WhichRequires(Plastics, 80).WhichRequires(Fasteners, 40);
    construction.CanMake(Tools,           1500, 120).WhichRequires(Steel, 40).WhichRequires(Plastics, 80);
    construction.CanMake(Insulation,      3600, 170).WhichRequires(Chemicals, 70).WhichRequires(Paper, 100);
    construction.CanMake(Window,          2700, 180).WhichRequires(Glass, 100).WhichRequires(Aluminum, 80);

    CConfigStaticFactoryItem& wood = AddFactory(F::WoodFactory, 60);
    wood.CanMake(Lumber,    1200,  50).WhichRequires(Wood, 50);
    // 100 Lumber is two runs of the recipe above, which makes 50.
    wood.CanMake(Wardrobe,  3300, 220).WhichRequires(Lumber, 100).WhichRequires(Tools, 120);
    wood.CanMake(Paper,     1500, 100).WhichRequires(Wood, 50).WhichRequires(Limestone, 50);
    wood.CanMake(Wallpaper, 3000, 230).WhichRequires(Paper, 110).WhichRequires(Paint, 130);
    wood.CanMake(Table,     3600, 140).WhichRequires(Fasteners, 40).WhichRequires(Lumber, 100);

    AddMailFactory(F::MailFactory, UnlockMailFactory);
    AddMailFactory(F::MailFactory2, UnlockMailFactory2);

    CConfigStaticFactoryItem& food = AddFactory(F::FoodFactory, 130);
    food.CanMake(Salmon,               900,  80).WhichRequires(Seafood, 80);
    food.CanMake(CannedSalmon,        1200, 190).WhichRequires(Salmon, 80).WhichRequires(Can, 110);
    food.CanMake(FruitsAndVegetables,  600, 130).WhichRequires(Seeds, 50).WhichRequires(Fertilizer, 80);
    food.CanMake(SalmonSalad,         3600, 210).WhichRequires(Salmon, 80).WhichRequires(FruitsAndVegetables, 130);
    food.CanMake(Flour,                900, 100).WhichRequires(Wheat, 50).WhichRequires(Seeds, 50);
    food.CanMake(Milk,                2400, 150).WhichRequires(Paper, 100).WhichRequires(Livestock, 50);

    CConfigStaticFactoryItem& highTech = AddFactory(F::HighTechFactory, 250);
    highTech.CanMake(ElectricParts,  900, 100).WhichRequires(Quartz, 50).WhichRequires(Bauxite, 50);
    highTech.CanMake(LedBulb,       2400, 200).WhichRequires(Glass, 100).WhichRequires(ElectricParts, 100);
    highTech.CanMake(ElectricMotor, 1800, 240).WhichRequires(ElectricParts, 100).WhichRequires(Bearings, 60).WhichRequires(Aluminum, 80);

    CConfigStaticFactoryItem& textile = AddFactory(F::TextileFactory, 320);
    textile.CanMake(Wool,   1800, 120).WhichRequires(Livestock, 50).WhichRequires(Chemicals, 70);
    textile.CanMake(Carpet, 2700, 300).WhichRequires(Wool, 120).WhichRequires(Glue, 180);
    // clang-format on

    SetFactoriesByLevel();
}

// Gives both mail factories the same recipes, so that a change here reaches the two alike. The
// second opens at 180, when MailPackage (65) is long unlocked but MailSack (240) is not.
void CConfigStaticFactories::AddMailFactory(EFactoryBuildingId buildingId, int unlockLevel) {
    CConfigStaticFactoryItem& factory = AddFactory(buildingId, unlockLevel);
    factory.CanMake(EMaterialId::MailPackage, 600, 40).WhichRequires(EMaterialId::Mail, 160);
    factory.CanMake(EMaterialId::MailSack, 1200, 40).WhichRequires(EMaterialId::Mail, 240);
}

int CConfigStaticFactories::SpeedupPrice(int64_t seconds) {
    // 1 for a minute and 20 for an hour. Unlike the global price it goes on at that rate.
    constexpr float pricePerSecond = 0.0053672316f;
    return CMath::FloorToInt(std::max(1.0f, (float(static_cast<int32_t>(seconds)) - 60) * pricePerSecond + 1));
}

// Slots 0 to 5 have a price: 0 and 1 cost 30, 5 costs 500. A negative or larger slot logs an error
// and costs 1000, so the table must grow along with the slots that can be bought.
int CConfigStaticFactories::FactoryUpgradePrice(int actualSlot) {
    // From the first slot on.
    static constexpr std::array factoryUpgradePrice = {30, 30, 90, 180, 320, 500};
    if (actualSlot >= 0 && actualSlot < std::ssize(factoryUpgradePrice))
        return factoryUpgradePrice[size_t(actualSlot)];
    CDebug::LogError(fmt::format("Nenasel jsem cenu pro slot {0}, vracim 1000, musi se opravit!!", actualSlot));
    return 1000;
}

// The lead is 5 levels up to level 47 and then an eighth of the level, rounded down. At level 100
// it is 12, so recipes up to 112 are shown: Aluminum (110) is, Insulation (120) is not.
bool CConfigStaticFactories::IsFactoryMaterialAvailable(int playerLevel, int materialUnlockLevel) {
    return playerLevel + std::max(5, playerLevel / 8) >= materialUnlockLevel;
}

}  // namespace ServerData
