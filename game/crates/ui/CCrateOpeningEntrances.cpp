/*
 * Turns a reward from another part of the game into a load of the crate opening mode. Initialize
 * attaches this object to the welcome and contracts screens, which can then call it through the
 * two showcase interfaces. Such a call builds the mode's data with the matching static function
 * and passes it to the mode manager, with the caller's callback moved inside. Construct has to
 * come before all of this, since it sets the pointers used here.
 */
#include "game/crates/ui/CCrateOpeningEntrances.h"

#include "game/core/base/CObjectList.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningEntrances)

SCENE_OBJECT(Base, CCrateOpeningEntrances);

void CCrateOpeningEntrances::Construct(CGameModeManager& pModes, CDailyRewardScreens* pWelcome,
                                       CContractsScreens* pContracts) {
    // The mode manager comes as a reference and is used later without a null check; the two
    // screens may be null and are checked at each use.
    modes = &pModes;
    welcome = pWelcome;
    contracts = pContracts;
}

void CCrateOpeningEntrances::Initialize() {
    if (welcome)
        welcome->Attach(*this);
    if (contracts)
        contracts->Attach(*this);
}

// Mirrors Initialize with the same checks, so a screen that was attached is detached again before
// this object goes.
void CCrateOpeningEntrances::Dispose() {
    if (welcome)
        welcome->Detach(*this);
    if (contracts)
        contracts->Detach(*this);
}

std::shared_ptr<CGameModeDataCrateOpening> CCrateOpeningEntrances::WelcomeVehicle(EVehicleId vehicle, ERegion region,
                                                                                  Action onCollect) {
    return std::make_shared<CGameModeDataCrateOpening>(vehicle, region, std::move(onCollect), false);
}

std::shared_ptr<CGameModeDataCrateOpening> CCrateOpeningEntrances::FinalRewardVehicle(EVehicleId vehicle,
                                                                                      ERegion region, Action claimed) {
    // The data starts out the same as a welcome vehicle's; it is changed here, before the mode
    // gets to see it.
    auto data = std::make_shared<CGameModeDataCrateOpening>(vehicle, region, std::move(claimed), false);
    // The contract's claim pays what the server gave for a vehicle owned already; the showcase must not pay it again.
    data->CurrencyCompensation.clear();
    return data;
}

std::shared_ptr<CGameModeDataCrateOpening>
CCrateOpeningEntrances::StoryProgressionCrate(ERewardId reward, ERegion region, Callback<ERegion> claim) {
    // One free opening, claimed for the region that the wheel shows when the player starts it.
    return std::make_shared<CGameModeDataCrateOpening>(reward, region, SCurrency(), std::move(claim), true, false);
}

void CCrateOpeningEntrances::LoadCrateOpening(EVehicleId vehicle, ERegion region, Action onCollect) {
    modes->LoadGameMode(EGameMode::CrateOpening, WelcomeVehicle(vehicle, region, std::move(onCollect)));
}

void CCrateOpeningEntrances::ShowFinalRewardVehicle(EVehicleId vehicle, ERegion region, Action claimed) {
    modes->LoadGameMode(EGameMode::CrateOpening, FinalRewardVehicle(vehicle, region, std::move(claimed)));
}

void CCrateOpeningEntrances::ShowStoryProgressionCrate(ERewardId reward, ERegion region, Callback<ERegion> claim) {
    modes->LoadGameMode(EGameMode::CrateOpening, StoryProgressionCrate(reward, region, std::move(claim)));
}

}  // namespace Brinmoor
