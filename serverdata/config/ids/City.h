/// The buildings and plots of the player's city.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(ECityBuildingId,
    None = 0,
    // Transport
    AirPort = 1, Seaport = 2, TrainStation = 3, TransferStation = 4,
    // Homes
    ClassicApartments = 20000, ClassicTownhouse = 20001, ModernTownhouse = 20002, ClassicSkyscraper = 20003,
    ModernApartments = 20004, ModernSkyscraper = 20005, FuturisticTownhouse = 20006, FuturisticApartments = 20007,
    FuturisticSkysrcaper = 20008,
    // Parks, schools and monuments
    SmallPark = 30000, GradeSchool = 30001, University = 30002, EiffelTower = 30003, SagradaFamilia = 30004,
    ThePearl = 30005, BurjKhalifa = 30006, LondonEye = 30007, ArcDeTriomphe = 30008, ModernPark = 30009,
    BigBen = 30010, SensoJiPagoda = 30011, SpinnakerTower = 30012, OrientalPearl = 30013, Sphinx = 30014,
    BrandenburgGate = 30015, NotreDame = 30016, BTTower = 30017, WashingtonMonument = 30018, Church = 30019,
    Amphitheater = 30020, LincolnMemorial = 30021, ChineseDragon = 30022, MilanCathedral = 30023, OldTownHall = 30024,
    ChristmasBellTower = 30025,
    // Landmark towers
    TwinPeaks = 40001, ShanghaiTower = 40002, TowerOfPisa = 40003, OneWtc = 40004, Elphi = 40005, FourCylinder = 40006,
    EmpireStateBuilding = 40007, BurjAlArab = 40008, GrandLisboa = 40009, TheShard = 40010, MarinaBaySands = 40011,
    ChryslerBuilding = 40012, FlatironBuilding = 40013, TTower = 40014, Gherkin = 40015, Atlantis = 40016,
    TimesSquare = 40017, SantasWorkshop = 40018, GingerbreadHouse = 40019,
    // Live events
    HauntedHouse = 50000, WinterMaintenanceOffice = 50100, ArcticShelter = 50101, WeatherStation = 50102,
    ShamrockBank = 50200, EasterResidence = 50300,
    // Buildings with a function in the game
    Headquarters = 90001, CityHall = 90002, Warehouse = 90005, BuildingOffice = 90006, RecyclingCenter = 90007,
    Workshop = 90008, RecyclingCenterPremium = 90009,
    // Offers
    ToyStore = 100000);

// The role of a building, which is separate from its id. The ids above come in seven blocks, such
// as homes from 20000, landmark towers from 40001 and live events from 50000, while there are only
// five roles here, so the blocks and the roles do not match one to one and a role should not be
// worked out from the range of an id. The challenge UpgradeAnyEconomyOrSupportBuilding names two
// of these roles, so a change to what counts as Economy or Support also touches the meaning of
// that goal.
ENUM(ECityBuildingType, None = 0, Basic = 1, Economy = 2, Support = 3, Inventory = 4, Vehicle = 5);

/// The looks in which one building comes.
ENUM(ECityBuildingVariant, None = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, Shadow = 1000);

/// The model shown for a level of a building.
ENUM(EBuildingVisual, None = 0, Visual1 = 1, Visual2 = 2, Visual3 = 3, Visual4 = 4, Visual5 = 5, Visual6 = 6);

/// In degrees.
ENUM(EBuildingRotation, _0 = 0, _90 = 90, _180 = 180, _270 = 270);

/// What a level of a building grants.
ENUM(EBuildingReward,
    None = 0, Population = 1, TaxRate = 2, Level = 3, PostalPackageCapacity = 4, PostalPackage = 5,
    MaxVehiclesInAction = 6, BoostAreaRange = 7, BoostPopulation = 8, BoostPostalPackages = 9,
    MaxBuildingsInConstruction = 10, PollutionDecrease = 11, EvolutionProductionSpeed = 12, BoostPackageCapacity = 13);

/// Where a premium building is sold.
ENUM(EPremiumBuildingType, None = 0, DailyDeal = 1);

/// Which set of claim buttons the city hall shows.
ENUM(ECityHallVariant, None = 0, SeriesGraphics = 1, Series = 2);

// The number in a member's name is also its value, with no gaps from 1 to 52: LandForSale17 is 17.
// A new plot keeps this up by taking the next number, 53, in both its name and its value. Zero is
// None and not a plot, so a loop over the plots starts at 1 and ends at 52 inclusive. The building
// ids above do not have this property: they jump between blocks and also skip numbers within one,
// as from 90002 to 90005, so counting through them would meet values without a member.
ENUM(ELandForSale,
    None = 0, LandForSale1 = 1, LandForSale2 = 2, LandForSale3 = 3, LandForSale4 = 4, LandForSale5 = 5,
    LandForSale6 = 6, LandForSale7 = 7, LandForSale8 = 8, LandForSale9 = 9, LandForSale10 = 10, LandForSale11 = 11,
    LandForSale12 = 12, LandForSale13 = 13, LandForSale14 = 14, LandForSale15 = 15, LandForSale16 = 16,
    LandForSale17 = 17, LandForSale18 = 18, LandForSale19 = 19, LandForSale20 = 20, LandForSale21 = 21,
    LandForSale22 = 22, LandForSale23 = 23, LandForSale24 = 24, LandForSale25 = 25, LandForSale26 = 26,
    LandForSale27 = 27, LandForSale28 = 28, LandForSale29 = 29, LandForSale30 = 30, LandForSale31 = 31,
    LandForSale32 = 32, LandForSale33 = 33, LandForSale34 = 34, LandForSale35 = 35, LandForSale36 = 36,
    LandForSale37 = 37, LandForSale38 = 38, LandForSale39 = 39, LandForSale40 = 40, LandForSale41 = 41,
    LandForSale42 = 42, LandForSale43 = 43, LandForSale44 = 44, LandForSale45 = 45, LandForSale46 = 46,
    LandForSale47 = 47, LandForSale48 = 48, LandForSale49 = 49, LandForSale50 = 50, LandForSale51 = 51,
    LandForSale52 = 52);
// clang-format on

}  // namespace ServerData
