#include "game/core/ui/ports/CDailyRewardScreens.h"

#include "game/core/ui/CGameModeManager.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"

namespace Brinmoor {

CDailyRewardScreens::CDailyRewardScreens(CGameModeManager* gameModes) : modes(gameModes) {}

void CDailyRewardScreens::SetStandIn(CPlayerDataVehiclesManager& fleet) {
    vehicles = &fleet;
}

void CDailyRewardScreens::LoadCrateOpening(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                                           Platform::Action onCollect) {
    if (IWelcomeVehicleShowcase* const showcase = Attached()) {
        showcase->LoadCrateOpening(vehicle, region, std::move(onCollect));
        return;
    }
    // As the showcase's collect does: the vehicle joins the garage, with no region of its own, before the claim goes.
    if (vehicles && !vehicles->ContainsVehicle(vehicle))
        vehicles->AddVehicle(vehicle, ServerData::ERegion::None);
    onCollect();
}

void CDailyRewardScreens::LoadPreviousGameMode() {
    if (modes && modes->ActiveGameMode() == EGameMode::CrateOpening)
        modes->LoadPreviousGameMode(nullptr);
}

}  // namespace Brinmoor
