/// The rows of the city-buildings section. Their order is the order in which menus list the buildings.
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

namespace ServerData {

namespace {

using enum ECityBuildingId;
using V = ECityBuildingVariant;
using Building = CConfigStaticCityBuildingItem;
using UpgradeItem = CConfigStaticCityBuildingUpgradeItem;
using Reward = EBuildingReward;

constexpr ECityBuildingType economy = ECityBuildingType::Economy;
constexpr ECityBuildingType support = ECityBuildingType::Support;
// These four are plain bools, so the compiler cannot notice a `premium` written in the materials
// column or a `harder` in the class column. The names are there to make such a slip visible in the
// table.
constexpr bool regular = false;
constexpr bool premium = true;
constexpr bool normal = false;
constexpr bool harder = true;
// A price in which no amount is set. It fills the price column for rows that name neither a soft
// nor a hard amount, and it can be constexpr only while `SPrice` gives its members default values.
constexpr SPrice noPrice;

// Building times are kept in seconds, so a row of `7 * time1Day` stores 604800, well within an
// int.
constexpr int time1Min = 60;
constexpr int time1Hour = 3600;
constexpr int time1Day = 86400;

// Names one currency and leaves the other members of `SPrice` at their defaults, so a price made
// here or by `Hard` asks for a single currency.
constexpr SPrice Soft(int amount) {
    return {.SoftCurrency = amount};
}

constexpr SPrice Hard(int amount) {
    return {.HardCurrency = amount};
}

/// An economy or a support building, whose levels follow from a few numbers.
struct SGeneratedRow {
    ECityBuildingId id;
    ECityBuildingType type;
    ECityBuildingVariant maxVariant;
    // Ground in cells, x by y: a {5, 3} building takes 15. The space report multiplies these two
    // numbers by the count a player may own.
    SInt2 size;
    // Also read by the population report, which leaves out a premium economy or support building
    // when its allowance is marked as given from the start.
    bool isPremium;
    SPrice price;
    // Keep this a multiple of 5, because `Generate` divides it by 5 in whole numbers. 35 levels
    // give 7 for each model, whereas 12 would give 2, and the five steps would be used up by level
    // 10.
    int levels;
    int baseUpgradePrice;
    // Passed on for support buildings alone. Economy rows carry 0 here, which `Generate` does not
    // read.
    int areaRange;
    bool isHarder;
    // The two defaults let most rows end at the materials column. They are positional, so a row
    // that needs a bundle but no event still has to spell out `ELiveEvent::None`, as the one for
    // `ToyStore` does.
    ELiveEvent liveEvent = ELiveEvent::None;
    EBundleId overrideBundle = EBundleId::None;
};

// clang-format off
constexpr SGeneratedRow generatedRows[] = {
    // building, type, last variant, size, class, price, levels, base price of upgrades, range, materials, event, bundle
    {ClassicTownhouse,        economy, V::C, {3, 3}, regular, Soft(100),   10, 10,  0, normal},
    {ClassicApartments,       economy, V::B, {5, 3}, regular, Soft(200),   15, 20,  0, harder},
    {ModernTownhouse,         economy, V::B, {4, 3}, regular, Soft(600),   20, 60,  0, harder},
    {ClassicSkyscraper,       economy, V::B, {4, 3}, regular, Hard(60),    20, 20,  0, harder},
    {ModernApartments,        economy, V::B, {5, 3}, regular, Soft(4000),  25, 80,  0, harder},
    {ModernSkyscraper,        economy, V::B, {4, 3}, regular, Hard(150),   25, 40,  0, harder},
    {FuturisticTownhouse,     economy, V::C, {4, 3}, regular, Soft(10000), 30, 80,  0, harder},
    {FuturisticApartments,    economy, V::B, {5, 3}, regular, Soft(40000), 35, 100, 0, harder},
    {FuturisticSkysrcaper,    economy, V::B, {4, 3}, regular, Hard(300),   35, 100, 0, harder},
    {HauntedHouse,            economy, V::A, {5, 3}, premium, noPrice,     25, 50,  0, normal, ELiveEvent::Halloween},
    {SantasWorkshop,          economy, V::A, {5, 3}, premium, Hard(300),   25, 50,  0, normal, ELiveEvent::Christmas},
    {ChristmasBellTower,      support, V::A, {3, 3}, premium, Hard(300),   25, 50,  8, normal, ELiveEvent::Christmas},
    {GingerbreadHouse,        economy, V::A, {5, 3}, premium, noPrice,     25, 50,  0, normal, ELiveEvent::Christmas},
    {WinterMaintenanceOffice, economy, V::A, {4, 4}, premium, noPrice,     25, 50,  0, normal, ELiveEvent::Winter},
    {ArcticShelter,           economy, V::A, {4, 4}, premium, Hard(300),   25, 50,  0, normal, ELiveEvent::Winter},
    {WeatherStation,          support, V::A, {3, 3}, premium, Hard(300),   25, 50,  8, normal, ELiveEvent::Winter},
    {ShamrockBank,            economy, V::A, {4, 4}, premium, Hard(300),   25, 50,  0, normal, ELiveEvent::StPatricksDay},
    {EasterResidence,         economy, V::A, {4, 4}, premium, Hard(300),   25, 50,  0, normal, ELiveEvent::Easter},
    {ToyStore,                economy, V::A, {4, 4}, premium, Hard(300),   25, 50,  0, normal, ELiveEvent::None, EBundleId::Offer_BuildingToystore},
    {ShanghaiTower,           economy, V::A, {4, 4}, premium, Hard(150),   20, 40,  0, normal},
    {OneWtc,                  economy, V::A, {3, 3}, premium, Hard(150),   20, 40,  0, normal},
    {Elphi,                   economy, V::A, {5, 3}, premium, Hard(150),   20, 40,  0, normal},
    {FourCylinder,            economy, V::A, {4, 4}, premium, Hard(150),   20, 40,  0, normal},
    {EmpireStateBuilding,     economy, V::A, {5, 3}, premium, Hard(150),   20, 40,  0, normal},
    {ThePearl,                economy, V::A, {4, 4}, premium, Hard(150),   20, 40,  0, normal},
    {BurjKhalifa,             economy, V::A, {4, 4}, premium, Hard(150),   20, 40,  0, normal},
    {GrandLisboa,             economy, V::A, {5, 5}, premium, Hard(600),   30, 10,  0, normal},
    {MarinaBaySands,          economy, V::A, {5, 3}, premium, Hard(300),   25, 50,  0, normal},
    {ChryslerBuilding,        economy, V::A, {4, 4}, premium, Hard(300),   25, 50,  0, normal},
    {BurjAlArab,              economy, V::A, {4, 4}, premium, Hard(300),   25, 50,  0, normal},
    {TheShard,                economy, V::A, {4, 4}, premium, Hard(300),   25, 50,  0, normal},
    {BTTower,                 economy, V::A, {3, 3}, premium, Hard(300),   25, 50,  0, normal},
    {TTower,                  economy, V::A, {4, 4}, premium, Hard(450),   30, 50,  0, normal},
    {Gherkin,                 economy, V::A, {3, 3}, premium, Hard(450),   30, 50,  0, normal},
    {Atlantis,                economy, V::A, {5, 3}, premium, Hard(450),   30, 50,  0, normal},
    {FlatironBuilding,        economy, V::A, {4, 3}, premium, Hard(450),   30, 50,  0, normal},
    {TimesSquare,             economy, V::A, {4, 4}, premium, Hard(450),   30, 50,  0, normal},
    {SmallPark,               support, V::A, {3, 3}, regular, Soft(400),   10, 50,  4, normal},
    {University,              support, V::A, {4, 3}, regular, Hard(60),    20, 50,  6, normal},
    {GradeSchool,             support, V::A, {4, 3}, regular, Soft(600),   15, 70,  5, harder},
    {ModernPark,              support, V::A, {4, 3}, regular, Soft(4000),  20, 80,  6, harder},
    {Church,                  support, V::A, {4, 3}, regular, Soft(20000), 25, 80,  6, harder},
    {EiffelTower,             support, V::A, {3, 3}, premium, Hard(150),   20, 40,  7, normal},
    {SagradaFamilia,          support, V::A, {5, 5}, premium, Hard(600),   25, 40,  9, normal},
    {TowerOfPisa,             support, V::A, {3, 3}, premium, Hard(150),   20, 40,  7, normal},
    {LondonEye,               support, V::A, {5, 3}, premium, Hard(150),   20, 40,  7, normal},
    {ArcDeTriomphe,           support, V::A, {4, 3}, premium, Hard(150),   20, 40,  7, normal},
    {BigBen,                  support, V::A, {3, 3}, premium, Hard(150),   20, 40,  7, normal},
    {SensoJiPagoda,           support, V::A, {3, 3}, premium, Hard(150),   20, 40,  7, normal},
    {OrientalPearl,           support, V::A, {3, 3}, premium, Hard(150),   20, 40,  7, normal},
    {Sphinx,                  support, V::A, {5, 3}, premium, Hard(300),   25, 50,  8, normal},
    {NotreDame,               support, V::A, {5, 3}, premium, Hard(300),   25, 50,  8, normal},
    {WashingtonMonument,      support, V::A, {3, 3}, premium, Hard(300),   25, 50,  8, normal},
    {SpinnakerTower,          support, V::A, {3, 3}, premium, Hard(300),   25, 50,  8, normal},
    {BrandenburgGate,         support, V::A, {5, 3}, premium, Hard(300),   25, 50,  8, normal},
    {MilanCathedral,          support, V::A, {5, 3}, premium, Hard(450),   30, 50,  8, normal},
    {ChineseDragon,           support, V::A, {5, 3}, premium, Hard(450),   30, 50,  8, normal},
    {Amphitheater,            support, V::A, {5, 3}, premium, Hard(450),   30, 50,  8, normal},
    {OldTownHall,             support, V::A, {3, 3}, premium, Hard(450),   30, 40,  8, normal},
    {LincolnMemorial,         support, V::A, {5, 3}, premium, Hard(450),   30, 50,  8, normal},
};

// Stands apart from the table because `AddBuildings` adds it after the service and vehicle
// buildings. Moved into `generatedRows`, it would show up earlier in the menus.
constexpr SGeneratedRow twinPeaksRow = {TwinPeaks, support, V::A, {5, 4}, premium, noPrice, 20, 50, 6, normal};

/// One level of a building whose levels are written out. Level 1 is the building as placed, and asks for nothing.
struct SLevelRow {
    // The time it takes to reach this level from the one before. The first row of each table has 0
    // here.
    int seconds;
    /// The change in the building's main effect.
    float change;
    // Stays 0 in the first row of a table, where it is never read, since `AddLevels` calls the
    // requirement function from level 2 on.
    int softPrice = 0;
    /// The player level, or the amount of each special item, where the building asks for one.
    int requirement = 0;
};

// Population, and the player level.
constexpr SLevelRow headquartersLevels[] = {
    {0,              100},
    {10 * time1Min,  100,  250,    15},
    {12 * time1Hour, 200,  1500,   50},
    {time1Day,       400,  5000,   100},
    {3 * time1Day,   800,  40000,  200},
    {7 * time1Day,   1600, 250000, 300},
};

// Builders.
constexpr SLevelRow buildingOfficeLevels[] = {
    {0,              3},
    {time1Hour,      1, 600},
    {4 * time1Hour,  1, 1200},
    {16 * time1Hour, 1, 5000},
    {2 * time1Day,   1, 20000},
    {4 * time1Day,   1, 80000},
};

// Pollution taken away, and special items.
constexpr SLevelRow recyclingCenterLevels[] = {
    {0,             1},
    {time1Hour,     1, 1000, 3},
    {2 * time1Hour, 1, 1500, 5},
    {3 * time1Hour, 1, 2000, 7},
    {4 * time1Hour, 1, 3000, 9},
    {5 * time1Hour, 1, 5000, 12},
};

// The effect and the times match the ordinary recycling center, but each upgrade asks for just 1
// of each special item, and the last two are cheaper: 2500 and 3000 instead of 3000 and 5000.
constexpr SLevelRow premiumRecyclingCenterLevels[] = {
    {0,             1},
    {time1Hour,     1, 1000, 1},
    {2 * time1Hour, 1, 1500, 1},
    {3 * time1Hour, 1, 2000, 1},
    {4 * time1Hour, 1, 2500, 1},
    {5 * time1Hour, 1, 3000, 1},
};

// Speed as a fraction, and special items.
constexpr SLevelRow workshopLevels[] = {
    {0,              1},
    {2 * time1Hour,  0.5f, 1000,  2},
    {6 * time1Hour,  0.5f, 3000,  4},
    {8 * time1Hour,  0.5f, 5000,  6},
    {12 * time1Hour, 0.5f, 7500,  8},
    {time1Day,       1,    10000, 12},
};

// Population.
constexpr SLevelRow cityHallLevels[] = {
    {0,              150},
    {time1Hour,      50,  600},
    {8 * time1Hour,  100, 1200},
    {16 * time1Hour, 200, 5000},
    {2 * time1Day,   400, 50000},
    {7 * time1Day,   800, 250000},
};
// clang-format on

constexpr float firstTaxRate = 15;

// Fills in the fixed properties first and then lets the building work out its own levels from the
// row's few numbers. The result is returned by value and belongs to no list until `AddBuilding`
// takes it.
Building Generate(const SGeneratedRow& row) {
    // Designated initialisers have to follow the order in which the members are declared, so a new
    // property must be slotted in at its place in the struct and not simply appended.
    Building building{.Id = row.id,
                      .Size = row.size,
                      .IsPremium = row.isPremium,
                      .Type = row.type,
                      .LiveEvent = row.liveEvent,
                      .OverrideBundle = row.overrideBundle,
                      .MaxVariant = row.maxVariant,
                      .Price = row.price};
    // The five models after the first are spread evenly, so that the last level brings the last.
    const int levelsPerModel = row.levels / 5;
    // Whatever is not economy is treated as support, so a row of a third type would silently get
    // support levels. Such buildings belong in `AddServiceBuildings` or need a branch of their
    // own.
    if (row.type == economy)
        building.AddEconomicAutoUpgradeLevels(row.levels, levelsPerModel, row.baseUpgradePrice, row.isHarder);
    else
        building.AddSupportAutoUpgradeLevels(row.levels, levelsPerModel, row.baseUpgradePrice, row.areaRange,
                                             row.isHarder);
    return building;
}

// Used for the headquarters, whose upgrades depend on no other building. Level 2, for example,
// asks for player level 15 and 250 soft currency.
void RequirePlayerLevel(UpgradeItem& level, const SLevelRow& row) {
    level.AddRequirement(CCityBuildingUpgradeCurrencyProfileLevel(row.requirement))
        .AddRequirement({ECurrency::SoftCurrency, row.softPrice});
}

// Ties a level to the same level of the headquarters: level 3 of the building office costs 1200
// and needs headquarters level 3, which in turn needs player level 50. `level.Level` must be set
// before the call. Never use this for the headquarters itself, because a level that requires
// itself would send `IsReachable` into endless recursion.
void RequireHeadquarters(UpgradeItem& level, const SLevelRow& row) {
    level.AddRequirement({ECurrency::SoftCurrency, row.softPrice}).AddRequirement({Headquarters, level.Level});
}

void RequireTwoSpecialItems(UpgradeItem& level, const SLevelRow& row) {
    // One item description is added twice below, which makes two separate requirements of the same
    // amount. Level 2 of the recycling center has 3 in its row and so asks for 3 and 3, not for 3
    // in total.
    const CCityBuildingUpgradeCurrencyMaterialAutoSpecialItem item(1, SMinMax(row.requirement));
    level.AddRequirement({ECurrency::SoftCurrency, row.softPrice}).AddRequirement(item).AddRequirement(item);
}

/// Each of these levels has a model of its own.
void AddLevels(Building& building, std::span<const SLevelRow> rows, Reward effect,
               void (*require)(UpgradeItem&, const SLevelRow&)) {
    // The production speed is written as a fraction (0.5f for half as much again of the base), so
    // its reward has to be flagged. The other effects are plain amounts.
    const bool isPercentage = effect == Reward::EvolutionProductionSpeed;
    for (const SLevelRow& row : rows) {
        // Numbers follow from the position in the table: a building without levels starts at 1,
        // and the six rows of a table become levels 1 to 6. The number is also cast straight to a
        // model, so a table must not have more rows than there are models.
        const int number = building.MaxLevel() + 1;
        // The reference is used up within this pass, before the next level is added, so nothing
        // here depends on earlier levels staying where they are in memory.
        UpgradeItem& level =
            building.AddUpgradeLevel({.Level = number, .Visual = EBuildingVisual(number), .BuildingTime = row.seconds});
        // `row.change` is what this level adds, not the total reached. The headquarters rows 100,
        // 100 and 200 make a population of 400 at level 3.
        level.AddReward({Reward::Level, 1}).AddReward({effect, row.change, isPercentage});
        // The first row names no price or requirement. Without this test level 1 would get
        // requirements of zero, and the building office would need headquarters level 1 merely to
        // be placed.
        if (number > 1)
            require(level, row);
    }
}

// Leaves the premium flag and the stash setting at their defaults. That holds for
// `RecyclingCenterPremium` too, which differs by its hard price and its table, not by the flag.
Building Basic(ECityBuildingId id, SInt2 size, SPrice price) {
    return {.Id = id, .Size = size, .Type = ECityBuildingType::Basic, .Price = price};
}

/// A building that every player has from the start and cannot put away.
Building Permanent(ECityBuildingId id, ECityBuildingType type, SInt2 size, bool isPremium) {
    // No price is set, since the player never buys such a building.
    return {.Id = id, .Size = size, .IsPremium = isPremium, .Type = type, .CanBeInStash = false};
}

}  // namespace

// The sequence of calls is what fixes the menu order, so a new group must be inserted where its
// buildings should be listed.
void CConfigStaticCityBuildings::AddBuildings() {
    for (const SGeneratedRow& row : generatedRows)
        AddBuilding(Generate(row));
    AddServiceBuildings();
    // A size of {0, 0} means that these take up no building ground. Their levels come from a
    // generator of their own, called on the building that `AddBuilding` returns.
    for (const ECityBuildingId id : {AirPort, Seaport, TrainStation, TransferStation})
        AddBuilding(Permanent(id, ECityBuildingType::Vehicle, {0, 0}, premium)).AddVehicleAutoUpgradeLevels();
    AddBuilding(Generate(twinPeaksRow));
}

// Each building is first added without levels, and `AddLevels` then fills it through the returned
// reference. The function passed last decides what an upgrade asks for and must match the meaning
// of the table's `requirement` column.
void CConfigStaticCityBuildings::AddServiceBuildings() {
    constexpr ECityBuildingType inventory = ECityBuildingType::Inventory;

    AddLevels(AddBuilding(Permanent(Headquarters, inventory, {5, 4}, regular)), headquartersLevels, Reward::Population,
              RequirePlayerLevel);
    // The first row gives 3 builders and the five upgrades one more each, so the top level allows
    // 8 buildings under construction at once.
    AddLevels(AddBuilding(Basic(BuildingOffice, {4, 3}, Soft(50))), buildingOfficeLevels,
              Reward::MaxBuildingsInConstruction, RequireHeadquarters);
    AddLevels(AddBuilding(Basic(RecyclingCenter, {5, 4}, Soft(500))), recyclingCenterLevels, Reward::PollutionDecrease,
              RequireTwoSpecialItems);
    AddLevels(AddBuilding(Basic(RecyclingCenterPremium, {5, 4}, Hard(500))), premiumRecyclingCenterLevels,
              Reward::PollutionDecrease, RequireTwoSpecialItems);
    // The fractions add up to 4 at level 6: 1, then four times 0.5, then 1.
    AddLevels(AddBuilding(Basic(Workshop, {4, 4}, Soft(500))), workshopLevels, Reward::EvolutionProductionSpeed,
              RequireTwoSpecialItems);

    Building& cityHall = AddBuilding(Permanent(CityHall, inventory, {5, 4}, premium));
    AddLevels(cityHall, cityHallLevels, Reward::Population, RequireHeadquarters);
    // The tax rate is a second effect, which the rows have no column for, so it is added
    // afterwards; the loop would find no levels if it ran before `AddLevels`. Level 1 brings the
    // base rate of 15 and each later level the increase, so level 3 stands at 15 plus twice the
    // increase.
    for (UpgradeItem& level : cityHall.BuildingUpgradeItems)
        level.AddReward({Reward::TaxRate, level.Level == 1 ? firstTaxRate : CityHallTaxRateIncrease});

    // The warehouse grows by the profile section's table instead.
    AddBuilding(Permanent(Warehouse, inventory, {4, 4}, premium))
        .AddUpgradeLevel({.Level = 1, .Visual = EBuildingVisual::Visual1, .BuildingTime = time1Min});
}

}  // namespace ServerData
