/*
 * Passes each request on to the audio controller, the attached showcase, the game root or the
 * start-up queue. The two reward hand-overs ask `Attached()` first: a showcase takes over the
 * callback, and without one the hand-over ends on the spot by running it here. `SetStandIn` has to
 * come before a final vehicle that no showcase takes, or the claim runs without the fleet gaining
 * it.
 */
#include "game/core/ui/ports/CContractsScreens.h"

#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CAttCommand.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/services/Services.h"

namespace Brinmoor {

using namespace Platform;

CContractsScreens::CContractsScreens(CBaseGame& root, CMenuStartupQueue& queue, CAudioController* audioController)
    : game(root), startupQueue(queue), audio(audioController) {}

void CContractsScreens::SetStandIn(CPlayerDataVehiclesManager& fleet) {
    vehicles = &fleet;
}

void CContractsScreens::PlayClaimContractSound() {
    if (audio)
        audio->PlayClipOnClaimContract();
}

void CContractsScreens::PlayCurrencySound(ServerData::ECurrency currency) {
    if (audio)
        audio->PlayClip(currency == ServerData::ECurrency::HardCurrency ? EAudioSound::Bucks : EAudioSound::Coins);
}

void CContractsScreens::ShowFinalRewardVehicle(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                                               Action claimed) {
    if (IStoryRewardShowcase* const showcase = Attached()) {
        showcase->ShowFinalRewardVehicle(vehicle, region, std::move(claimed));
        return;
    }
    // A vehicle the fleet already holds is not added again, but `claimed` still runs below. The
    // new one joins under region `None`, not under the `region` passed in.
    if (vehicles && !vehicles->ContainsVehicle(vehicle))
        vehicles->AddVehicle(vehicle, ServerData::ERegion::None);
    claimed();
}

void CContractsScreens::ShowStoryProgressionCrate(ServerData::ERewardId reward, ServerData::ERegion region,
                                                  Callback<ServerData::ERegion> claim) {
    if (IStoryRewardShowcase* const showcase = Attached()) {
        showcase->ShowStoryProgressionCrate(reward, region, std::move(claim));
        return;
    }
    claim(region);
}

void CContractsScreens::RequestTrackingConsentIfUndetermined() {
    // On Android the first test ends the method before the tracking status is read. Elsewhere a
    // player who has already answered is not asked again.
    if (Services::Current().device.platform == DevicePlatform::Android ||
        CATTRequest::Status() != CATTRequest::AuthorizationTrackingStatus::NOT_DETERMINED)
        return;
    CAttCommand(game.RemoteConfig()).Run({this, [] {}}, CAttCommand::EAttTestPlacement::AfterTutorial);
}

void CContractsScreens::QueueNotificationPermission() {
    // The availability check is constantly true, so no condition set here holds the request back;
    // permission is asked for when the queue runs the action.
    startupQueue.AddDelayedAction(std::make_shared<CStartupAction>(
                                      EStartupActionType::PermitNotifications,
                                      Action{this, [this] { game.TryPermitNotifications(); }}, [] { return true; }, 1),
                                  CMenuStartupQueue::triggerDelaySeconds);
}

}  // namespace Brinmoor
