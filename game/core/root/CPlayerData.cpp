/*
 * Splits the player's snapshot into the section objects that the game works with. The constructor
 * passes the matching part of the snapshot to each section, and the Required helpers turn a
 * missing mandatory part into a DataError that names it. Optional parts go in as null pointers or
 * as default records. The snapshot itself is kept, since the store's product identifiers are read
 * from it on demand.
 */
#include "game/core/root/CPlayerData.h"

#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/dispatch/model/data/CPlayerDataDispatchers.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/pass/model/CPlayerDataDailyRewards.h"
#include "game/pass/model/CPlayerDataLuckyWheel.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/production/model/data/CPlayerDataFactories.h"
#include "game/production/model/data/CPlayerDataMaterials.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "game/shop/model/CPlayerDataOfferwall.h"
#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "platform/base/Value.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace Brinmoor {

namespace {

// The overload that does the check; the other two reduce their holder to a plain pointer and end
// here. It returns a reference into the snapshot, not a copy, so the result is valid only as long
// as the snapshot is.
template <class Section>
const Section& Required(const Section* section, std::string_view name) {
    // A snapshot without contracts, for example, throws "The player's snapshot has no Contracts".
    if (!section)
        throw Platform::DataError(fmt::format("The player's snapshot has no {0}", name));
    return *section;
}

template <class Section>
const Section& Required(const std::shared_ptr<Section>& section, std::string_view name) {
    return Required(section.get(), name);
}

// For sections held by value. The pointer leads into the optional itself, so no copy is made, and
// an empty optional becomes null and throws like a null pointer.
template <class Section>
const Section& Required(const std::optional<Section>& section, std::string_view name) {
    return Required(section ? &*section : nullptr, name);
}

}  // namespace

// Either builds all the sections or throws, in which case no CPlayerData exists and the sections
// already made are destroyed. No section is given another one, so the order here only decides
// which missing part is reported first: with both Progress and City absent, the error names
// Progress.
CPlayerData::CPlayerData(std::shared_ptr<const ServerData::CTransportUserInfoDto> userInfo)
    : originalUserInfo(std::move(userInfo)) {
    // Reads the member, because the parameter was moved from and is null by now. A null snapshot
    // is reported as missing "content".
    const ServerData::CTransportUserInfoDto& snapshot = Required(originalUserInfo, "content");
    profile = std::make_unique<CPlayerDataProfile>(Required(snapshot.Profile, "Profile"),
                                                   Required(snapshot.Headquarters, "Headquarters"));
    progress = std::make_unique<CPlayerDataProgress>(Required(snapshot.Progress, "Progress"));
    // All three parts are optional here; the section receives null for any that is absent.
    storeSortiment = std::make_unique<CPlayerDataStoreSortiment>(
        snapshot.StoreSortiment.get(), snapshot.PurchasedOffers.get(), snapshot.DynamicOffers.get());
    // Only the contracts are mandatory; a player without story contracts passes null for them.
    contracts = std::make_unique<CPlayerDataContracts>(Required(snapshot.Contracts, "Contracts"),
                                                       snapshot.StoryContracts.get());
    customData = std::make_unique<CPlayerDataCustomFlags>(Required(snapshot.CustomPlayerData, "CustomPlayerData"));
    challenges = std::make_unique<CPlayerDataChallenges>(Required(snapshot.Challenges, "Challenges"));
    transportPass = std::make_unique<CPlayerDataTransportPass>(Required(snapshot.TransportPass, "TransportPass"));
    weekendMiniEvents = std::make_unique<CPlayerDataWeekendMiniEvents>(snapshot.WeekendMiniEvent.get());
    // Makes a plain pointer by hand, null when the part is absent, to match what get() gives for
    // the other optional parts.
    ownedLandForSale = std::make_unique<CPlayerDataOwnedLandForSale>(
        snapshot.OwnedLandForSale ? &*snapshot.OwnedLandForSale : nullptr);
    ads = std::make_unique<CPlayerDataAds>(Required(snapshot.RemainingAds, "RemainingAds"));
    // The city must be present, while the daily buildings may be null.
    city = std::make_unique<CPlayerDataCity>(Required(snapshot.City, "City"), snapshot.DailyBuildings.get());
    vehicles = std::make_unique<CPlayerDataVehicles>(Required(snapshot.Vehicles, "Vehicles"));
    dispatchers = std::make_unique<CPlayerDataDispatchers>(Required(snapshot.Dispatchers, "Dispatchers"));
    factories = std::make_unique<CPlayerDataFactories>(Required(snapshot.Factories, "Factories"));
    currencies = std::make_unique<CPlayerDataCurrencies>(Required(snapshot.Currencies, "Currencies"));
    materials = std::make_unique<CPlayerDataMaterials>(Required(snapshot.Materials, "Materials"));
    queuedRewards = std::make_unique<CPlayerDataQueuedRewards>(Required(snapshot.QueuedReward, "QueuedReward"));
    dailyDeals = std::make_unique<CPlayerDataDailyDeals>(snapshot.DailyDeals.get());
    // A player before the first day's draw has neither, which is the same as an unclaimed start.
    dailyRewards = std::make_unique<CPlayerDataDailyRewards>(snapshot.DailyRewards ? *snapshot.DailyRewards
                                                                                   : ServerData::CDailyRewardsDto());
    luckyWheel = std::make_unique<CPlayerDataLuckyWheel>(snapshot.LuckyWheel ? *snapshot.LuckyWheel
                                                                             : ServerData::CLuckyWheelDataDto());
    // From here on mandatory and optional parts still alternate: Required marks those whose
    // absence stops the loading, and a bare get() those that a player may lack. Moving a part from
    // one form to the other changes which snapshots are accepted, and the section's constructor
    // must then cope with null.
    wasteDumps = std::make_unique<CPlayerDataWasteDumps>(snapshot.WasteDumps.get());
    storyProgression =
        std::make_unique<CPlayerDataStoryProgression>(Required(snapshot.StoryProgression, "StoryProgression"));
    messages = std::make_unique<CPlayerDataMessages>(snapshot.MessagesData.get());
    wasteContainers = std::make_unique<CPlayerDataWasteContainers>(snapshot.WasteContainers.get());
    hyperloop = std::make_unique<CPlayerDataHyperloop>(snapshot.Hyperloop.get());
    evolution = std::make_unique<CPlayerDataEvolution>(snapshot.EvolutionMerge.get());
    offerwall = std::make_unique<CPlayerDataOfferwall>(snapshot.OfferWall.get());
    liveEvents = std::make_unique<CPlayerDataLiveEvents>(Required(snapshot.LiveEvents, "LiveEvents"));
    pityGatcha = std::make_unique<CPlayerDataPityGatcha>(snapshot.PityGacha.get());
    league = std::make_unique<CPlayerDataLeague>(snapshot.League.get(), snapshot.LeagueShop.get());
}

// Defined here because deleting a section through std::unique_ptr needs its complete class, which
// the includes above provide.
CPlayerData::~CPlayerData() = default;

// Lists the identifiers in the snapshot's order, keeping duplicates. They come from the snapshot
// given at construction, so later changes to the sections do not show here.
std::vector<std::string> CPlayerData::GetAllStoreProductIdsForPlayer() const {
    std::vector<std::string> ids;
    // InAppProducts is not checked by the constructor, so a snapshot without it loads and this
    // call throws the DataError. A present but empty product list gives an empty result.
    for (const ServerData::CInAppProductDto& product :
         Required(originalUserInfo->InAppProducts, "InAppProducts").Products)
        ids.push_back(product.StoreId);
    return ids;
}

}  // namespace Brinmoor
