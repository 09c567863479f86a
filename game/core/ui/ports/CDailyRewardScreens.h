/// What the welcome rewards ask of the screens: the showcase of a welcome vehicle, and the way back from it. The
/// crates feature's crate opening attaches itself to show the vehicle; until it does, the vehicle is handed over where
/// the player is: it joins the fleet, the collect runs at once, so that the claim reaches the server, and the game
/// stays in its mode.
#pragma once

#include "game/core/ui/ports/CScreenPort.h"
#include "game/pass/model/CPlayerDataDailyRewards.h"
#include "platform/base/Lifetime.h"

namespace Brinmoor {

class CGameModeManager;
class CPlayerDataVehiclesManager;

/// The crate opening, as it shows a welcome vehicle; `onCollect` runs when the player collects it.
class IWelcomeVehicleShowcase {
public:
    virtual void LoadCrateOpening(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                                  Platform::Action onCollect) = 0;

protected:
    ~IWelcomeVehicleShowcase() = default;
};

class CDailyRewardScreens final : public IDailyRewardScreens, public CScreenPort<IWelcomeVehicleShowcase> {
public:
    /// Without `modes` the game never leaves a mode.
    explicit CDailyRewardScreens(CGameModeManager* modes);

    /// The fleet that the stand-in hands the vehicle to, once the player data's managers are there.
    void SetStandIn(CPlayerDataVehiclesManager& vehicles);

    void LoadCrateOpening(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                          Platform::Action onCollect) override;
    /// Only from the crate opening: elsewhere the player has not left the mode.
    void LoadPreviousGameMode() override;

private:
    Platform::Ref<CGameModeManager> modes;
    CPlayerDataVehiclesManager* vehicles = nullptr;
};

}  // namespace Brinmoor
