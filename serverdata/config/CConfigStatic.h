/// The root of the design data that client and server share. `CConfigStatic::Vehicles()` gives one section; include
/// that section's own header to use it.
///
/// The first use builds every section, holding back other threads meanwhile. After that all is read-only.
#pragma once

#include "serverdata/Namespace.h"

#include <memory>

/// Each section's accessor and class, in the order of building. A constructor may read the sections above its own.
#define CONFIG_SECTIONS(SECTION)                                                                                       \
    SECTION(Game, CConfigStaticGame)                                                                                   \
    SECTION(Customers, CConfigStaticCustomers)                                                                         \
    SECTION(StoreSortiment, CConfigStaticStoreSortiment)                                                               \
    SECTION(Rewards, CConfigStaticRewards)                                                                             \
    SECTION(Profile, CConfigStaticProfile)                                                                             \
    SECTION(City, CConfigStaticCity)                                                                                   \
    SECTION(CityHall, CConfigStaticCityHall)                                                                           \
    SECTION(TransportPass, CConfigStaticTransportPass)                                                                 \
    SECTION(CityBuildingsLevel, CConfigStaticCityBuildingsLevel)                                                       \
    SECTION(LandForSale, CConfigStaticLandForSale)                                                                     \
    SECTION(WorldBuildings, CConfigStaticWorldBuildings)                                                               \
    SECTION(Materials, CConfigStaticMaterials)                                                                         \
    SECTION(CityBuildings, CConfigStaticCityBuildings)                                                                 \
    SECTION(Regions, CConfigStaticRegions)                                                                             \
    SECTION(VehicleUpgrades, CConfigStaticVehicleUpgrades)                                                             \
    SECTION(Vehicles, CConfigStaticVehicle)                                                                            \
    SECTION(ContractsPositions, CConfigStaticContractsPositions)                                                       \
    SECTION(StoryContracts, CConfigStaticStoryContract)                                                                \
    SECTION(Factories, CConfigStaticFactories)                                                                         \
    SECTION(Dispatchers, CConfigStaticDispatchers)                                                                     \
    SECTION(Ads, CConfigStaticAds)                                                                                     \
    SECTION(Challenges, CConfigStaticChallenges)                                                                       \
    SECTION(Screw, CConfigStaticScrew)                                                                                 \
    SECTION(SpecialItem, CConfigStaticSpecialItem)                                                                     \
    SECTION(DailyDeals, CConfigStaticDailyDeals)                                                                       \
    SECTION(CasualContracts, CConfigStaticCasualContract)                                                              \
    SECTION(DailyRewards, CConfigStaticDailyRewards)                                                                   \
    SECTION(LuckyWheel, CConfigStaticLuckyWheel)                                                                       \
    SECTION(VipContracts, CConfigStaticVipContract)                                                                    \
    SECTION(WasteDump, CConfigStaticWasteDump)                                                                         \
    SECTION(SpecialOffers, CConfigStaticSpecialOffers)                                                                 \
    SECTION(VehicleReliability, CConfigStaticVehicleReliability)                                                       \
    SECTION(StoryProgression, CConfigStaticStoryProgression)                                                           \
    SECTION(WasteContainer, CConfigStaticWasteContainer)                                                               \
    SECTION(MenuTriggers, CConfigStaticMenuTriggers)                                                                   \
    SECTION(DailyBuildings, CConfigStaticDailyBuildings)                                                               \
    SECTION(Hyperloop, CConfigStaticHyperloop)                                                                         \
    SECTION(Validation, CConfigStaticValidation)                                                                       \
    SECTION(Continent, CConfigStaticContinent)                                                                         \
    SECTION(Headquarters, CConfigStaticHeadquarters)                                                                   \
    SECTION(Pollution, CConfigStaticCityPollution)                                                                     \
    SECTION(Merging, CConfigStaticMerging)                                                                             \
    SECTION(VehicleEvolution, CConfigStaticVehicleEvolution)                                                           \
    SECTION(Leagues, CConfigStaticLeagues)                                                                             \
    SECTION(LiveEvents, CConfigStaticLiveEvents)                                                                       \
    SECTION(LeagueContracts, CConfigStaticLeagueContract)                                                              \
    SECTION(Boosters, CConfigStaticBoosters)

namespace ServerData {

// One row of the list declares a section everywhere: this header expands it into a class and an
// accessor, CConfigStatic.cpp into a member, a build step and the accessor's body. A new section
// also needs its header included there, and its class must lie in this namespace and have a
// default constructor. The macro is undefined after use so that it does not leak into the files
// that include this header.
#define DECLARE_CLASS(Name, Class) class Class;
// Forward declarations suffice because the accessors only return references. A file that uses a
// section's members without including that section's header does not compile; in return, a change
// to one section's header need not rebuild the users of the others.
CONFIG_SECTIONS(DECLARE_CLASS)
#undef DECLARE_CLASS

class CConfigStatic {
public:
// The row for Vehicles becomes static const CConfigStaticVehicle& Vehicles(). An accessor throws
// std::logic_error when a section's constructor asks for its own section or one below it. Once the
// shared set is complete that cannot happen, and references into it stay valid until the process
// ends.
#define DECLARE_ACCESSOR(Name, Class) static const Class& Name();
    CONFIG_SECTIONS(DECLARE_ACCESSOR)
#undef DECLARE_ACCESSOR

    /// Builds a set of sections apart from the shared one, which is of use only to measure the building.
    CConfigStatic();
    // Defined in CConfigStatic.cpp, where Sections is complete, because the unique_ptr needs the
    // full type to delete it; defaulted here, it would not compile in files that destroy such an
    // object. Together with that pointer it also makes the object neither copyable nor movable.
    ~CConfigStatic();

private:
    // Left incomplete here, so that the headers of all the sections are needed only by the source
    // file that defines it. It holds one owning pointer per section.
    struct Sections;

    // Gives the set that an accessor must read: the one under construction on this thread, or else
    // the shared one, which the first call builds. While another thread is building the shared
    // set, a caller waits here until it is done. If that building throws, the next caller starts
    // it anew.
    static const Sections& Current();

    /// The set that this thread is building, which is the one that its sections' constructors must read.
    static thread_local const Sections* underConstruction;

    // Allocated before the first section is built and kept at one address, so underConstruction
    // can point at it while the constructor fills it. This object owns the set; the shared object
    // is never destroyed, so its set is never freed.
    std::unique_ptr<Sections> sections;
};

}  // namespace ServerData
