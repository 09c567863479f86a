/// What the contracts and the story's goals ask of the screens: the claim's and the currencies' sounds, the hand-over
/// of a story's final vehicle and of a drawn goal reward, the tracking-consent prompt and the notification permission.
/// The crates feature's crate opening attaches itself to show the rewards; until it does, a final vehicle joins the
/// fleet at once, as a vehicle shown on its own does, so that the server's reward is confirmed and the queue behind it
/// goes on, and a goal reward's region is the highest one that it offers.
#pragma once

#include "game/contracts/model/IContractsPeers.h"
#include "game/core/ui/ports/CScreenPort.h"
#include "platform/base/Lifetime.h"

namespace Brinmoor {

class CAudioController;
class CBaseGame;
class CMenuStartupQueue;
class CPlayerDataVehiclesManager;

/// The crate opening, as it shows what a story hands over.
class IStoryRewardShowcase {
public:
    virtual void ShowFinalRewardVehicle(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                                        Platform::Action claimed) = 0;
    virtual void ShowStoryProgressionCrate(ServerData::ERewardId reward, ServerData::ERegion region,
                                           Platform::Callback<ServerData::ERegion> claim) = 0;

protected:
    ~IStoryRewardShowcase() = default;
};

class CContractsScreens final : public IContractsScreens,
                                public CScreenPort<IStoryRewardShowcase>,
                                public Platform::Tracked {
public:
    /// Without `audio` nothing is heard.
    CContractsScreens(CBaseGame& game, CMenuStartupQueue& startupQueue, CAudioController* audio);

    /// The fleet that the stand-in hands a vehicle to, once the player data's managers are there.
    void SetStandIn(CPlayerDataVehiclesManager& vehicles);

    void PlayClaimContractSound() override;
    void PlayCurrencySound(ServerData::ECurrency currency) override;
    void ShowFinalRewardVehicle(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                                Platform::Action claimed) override;
    void ShowStoryProgressionCrate(ServerData::ERewardId reward, ServerData::ERegion region,
                                   Platform::Callback<ServerData::ERegion> claim) override;
    void RequestTrackingConsentIfUndetermined() override;
    void QueueNotificationPermission() override;

private:
    CBaseGame& game;
    CMenuStartupQueue& startupQueue;
    CAudioController* audio;
    CPlayerDataVehiclesManager* vehicles = nullptr;
};

}  // namespace Brinmoor
