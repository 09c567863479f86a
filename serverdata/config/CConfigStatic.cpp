/*
 * Builds the whole set of sections on first use and serves each one through its accessor. An
 * accessor asks Current() for a set: normally the shared one, but the half-built one while this
 * thread is inside the constructor. That lets a section's constructor call the same accessors as
 * other code does, as long as it reads only sections already built. Members, build steps and
 * accessors are all expanded from CONFIG_SECTIONS, so they follow one order.
 */
#include "serverdata/config/CConfigStatic.h"

#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticCityHall.h"
#include "serverdata/config/city/CConfigStaticCityPollution.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/config/contracts/CConfigStaticCasualContract.h"
#include "serverdata/config/contracts/CConfigStaticChallenges.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/contracts/CConfigStaticCustomers.h"
#include "serverdata/config/contracts/CConfigStaticLeagueContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/contracts/CConfigStaticVipContract.h"
#include "serverdata/config/events/CConfigStaticBoosters.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/game/CConfigStaticValidation.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/config/rewards/CConfigStaticDailyRewards.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticDailyDeals.h"
#include "serverdata/config/shop/CConfigStaticMenuTriggers.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"
#include "serverdata/config/world/CConfigStaticWasteDump.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <fmt/format.h>

#include <stdexcept>

namespace ServerData {

namespace {

[[noreturn]] void FailUnbuilt(std::string_view name) {
    throw std::logic_error(
        fmt::format("The section {} is not built yet: a section may read only those that come before it", name));
}

}  // namespace

// The pointers start out null and are filled one by one, so a null member means that its section's
// turn has not come. Members are destroyed in reverse order, so a section goes before those that
// it may have read.
struct CConfigStatic::Sections {
#define DECLARE_MEMBER(Name, Class) std::unique_ptr<const Class> Name;
    CONFIG_SECTIONS(DECLARE_MEMBER)
};

thread_local const CConfigStatic::Sections* CConfigStatic::underConstruction = nullptr;

CConfigStatic::CConfigStatic() : sections(std::make_unique<Sections>()) {
    // A guard rather than plain assignments: the pointer is cleared even if a section's
    // constructor throws, so later calls on this thread do not read a destroyed set. It is reset
    // to null, not to its previous value, so builds must not nest.
    struct Building {
        explicit Building(const Sections& set) { underConstruction = &set; }
        ~Building() { underConstruction = nullptr; }
    } const building(*sections);

// The pointer is assigned only after the constructor returns, so a section that reads itself or a
// later one finds null and fails. Regions, for example, may read Materials, but Materials may not
// read Regions.
#define BUILD(Name, Class) sections->Name = std::make_unique<const Class>();
    CONFIG_SECTIONS(BUILD)
}

CConfigStatic::~CConfigStatic() = default;

const CConfigStatic::Sections& CConfigStatic::Current() {
    // This test must come before the static below. The sections' constructors run while that
    // static is being initialized, and entering the same initialization again on the same thread
    // is undefined behaviour.
    if (underConstruction)
        return *underConstruction;
    // Never destroyed: another thread may still be reading it while the process exits.
    static const CConfigStatic* const shared = new CConfigStatic;
    return *shared->sections;
}

// Without the null test, a section read too early would be a null dereference; FailUnbuilt turns
// it into an error that names the section.
#define DEFINE_ACCESSOR(Name, Class)                                                                                   \
    const Class& CConfigStatic::Name() {                                                                               \
        const auto& section = Current().Name;                                                                          \
        if (!section)                                                                                                  \
            FailUnbuilt(#Name);                                                                                        \
        return *section;                                                                                               \
    }
CONFIG_SECTIONS(DEFINE_ACCESSOR)

}  // namespace ServerData
