/*
 * Runs the chain of part checks behind the player data's consistency test. One walk object, made
 * from the caller's two flags, goes through an overloaded `Walk` for each listed part of the root,
 * and the result is true when all of them return true. The parts are read through the root's
 * getters on a const object, so the player data stays as it was.
 */
#include "game/core/root/CPlayerDataProperties.h"

#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/root/CPlayerData.h"
#include "game/dispatch/model/data/CPlayerDataDispatchers.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/pass/model/CPlayerDataDailyRewards.h"
#include "game/pass/model/CPlayerDataLuckyWheel.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/production/model/data/CPlayerDataFactories.h"
#include "game/production/model/data/CPlayerDataMaterials.h"
#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "game/world/model/CPlayerDataWasteDumps.h"

namespace Brinmoor {

// The `&&` chain stops at the first part that fails: if `Contracts` disagrees, `Progress` and
// `Profile` have been walked and `Currencies` and what follows it are not visited. One run
// therefore tells of the first failing part, and later ones may disagree as well. A part added to
// the root is checked once it is listed here, at its place in the root's order.
bool CPlayerDataProperties::ValidateObject(const CPlayerData& targetObject, bool debug, bool logErrors) {
    // Shared by the whole chain, so both flags hold for each part alike.
    const CWalk walk(debug, logErrors);
    // In the root's order; the reward queue and the daily deals are not walked, and messages, the offerwall and the
    // pity counts hold no cells.
    // Each feature's part is walked by the `Walk` beside it; the root's order is that of its table.
    return Walk(walk, targetObject.Progress()) && Walk(walk, targetObject.Profile()) &&
           Walk(walk, targetObject.Contracts()) && Walk(walk, targetObject.Currencies()) &&
           Walk(walk, targetObject.Vehicles()) && Walk(walk, targetObject.Materials()) &&
           Walk(walk, targetObject.Dispatchers()) && Walk(walk, targetObject.Factories()) &&
           Walk(walk, targetObject.CustomData()) && Walk(walk, targetObject.OwnedLandForSale()) &&
           Walk(walk, targetObject.City()) && Walk(walk, targetObject.Ads()) && Walk(walk, targetObject.Challenges()) &&
           Walk(walk, targetObject.TransportPass()) && Walk(walk, targetObject.StoreSortiment()) &&
           Walk(walk, targetObject.DailyRewards()) && Walk(walk, targetObject.LuckyWheel()) &&
           Walk(walk, targetObject.WasteDumps()) && Walk(walk, targetObject.StoryProgression()) &&
           Walk(walk, targetObject.WasteContainers()) && Walk(walk, targetObject.Hyperloop()) &&
           Walk(walk, targetObject.Evolution()) && Walk(walk, targetObject.League()) &&
           Walk(walk, targetObject.LiveEvents());
}

}  // namespace Brinmoor
