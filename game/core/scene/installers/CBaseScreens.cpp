#include "game/core/scene/installers/CBaseScreens.h"

#include "game/core/camera/CInputLock.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/root/CPlayerDataManagers.h"
#include "game/core/scene/CAttCommand.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/IDialogMenu.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/IGameScenes.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"

namespace Brinmoor {

using namespace Platform;

CBaseScreens::CBaseScreens(CBaseGame& root, CGameModeManager& gameModes, ILoadingScreen& screen,
                           CMenuStartupQueue& queue, CUiInputBlocker* blocker, CAudioController* audioController)
    : game(root),
      modes(gameModes),
      loadingScreen(screen),
      startupQueue(queue),
      inputBlocker(blocker),
      audio(audioController) {}

CBaseScreens::~CBaseScreens() {
    if (inputBlocker)
        for (const auto& [id, lock] : locks)
            inputBlocker->RemoveLock(*lock);
}

bool CBaseScreens::IsCrateOpeningActive() const {
    return modes && modes->ActiveGameMode() == EGameMode::CrateOpening;
}

bool CBaseScreens::IsLoading() const {
    return loadingScreen.IsLoadingScreenShown();
}

OrvelEngine::CEvent<>& CBaseScreens::LoadingDone() {
    return loadingScreen.LoadingDone();
}

void CBaseScreens::SetManagers(CPlayerDataManagers& managers) {
    vehicles = &managers.vehicles;
    progress = &managers.progress;
    crateOpening = &managers.crateOpening;
}

void CBaseScreens::LoadCrateOpening(std::shared_ptr<CPlayerQueuedReward> reward, ServerData::ERegion region) {
    // TODO(crates): the crate opening's mode is entered with the reward; until then it is opened unseen.
    if (crateOpening)
        crateOpening->OpenUnseen(reward, region);
}

void CBaseScreens::LoadCrateOpening(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) {
    // TODO(crates): the crate opening's mode is entered with the reward; until then it is opened unseen.
    if (crateOpening && progress)
        crateOpening->OpenUnseen(reward, progress->HighestUnlockedRegion());
}

void CBaseScreens::SignalQueuedReward(std::shared_ptr<CPlayerQueuedReward> reward) {
    if (modes)
        modes->InvokeSignal(CGameModeSignalQueuedReward(std::move(reward)));
}

void CBaseScreens::SignalQueuedDynamicReward(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) {
    if (modes)
        modes->InvokeSignal(CGameModeSignalQueuedDynamicReward(std::move(reward)));
}

void CBaseScreens::SignalRewardsQueueEmpty() {
    if (modes)
        modes->InvokeSignal(CGameModeSignalRewardsQueueEmptyCommand());
}

void CBaseScreens::AddInputLock(std::string_view id) {
    auto found = locks.find(id);
    if (found == locks.end())
        found = locks.emplace(std::string(id), std::make_unique<CInputLock>(std::string(id))).first;
    if (inputBlocker)
        inputBlocker->AddLock(*found->second);
}

void CBaseScreens::RemoveInputLock(std::string_view id) {
    const auto found = locks.find(id);
    if (found != locks.end() && inputBlocker)
        inputBlocker->RemoveLock(*found->second);
}

void CBaseScreens::ShowPendingPurchaseDialog() {
    game.ErrorManager().ShowPendingPurchaseDialog();
}

bool CBaseScreens::IsRefreshBlocked() const {
    // TODO(pass): the lucky wheel's open menu holds the refresh back too.
    // The advert's last finish reads as now while one is shown.
    const float now = Time::RealNow();
    return IsLoading() || IsCrateOpeningActive() || game.AdsManager().LastAdFinishTime() >= now;
}

void CBaseScreens::ShowMiniEventDialog(std::string_view header, std::string_view content) {
    game.OpenDialog({this, [this, header = std::string(header), content = std::string(content)](IDialogMenu& dialog) {
                         dialog.InitAsOneButton({this, [this] { game.ErrorManager().RestartGame(); }}, content)
                             .SetHeaderText(header, false)
                             .SetButtonText(EDialogButton::Confirm, "Server.Dialog.Button.RestartGame")
                             .SetType(EDialogType::MiniEvent);
                     }});
}

void CBaseScreens::LoadCrateOpening([[maybe_unused]] ServerData::EVehicleId vehicle,
                                    [[maybe_unused]] ServerData::ERegion region, [[maybe_unused]] Action onCollect) {
    // TODO(crates): the crate opening's showcase shows the welcome vehicle, and `onCollect` runs on its collection.
}

void CBaseScreens::LoadPreviousGameMode() {
    if (modes)
        modes->LoadPreviousGameMode(nullptr);
}

bool CBaseScreens::IsOfferWallActionQueued() const {
    return startupQueue.IsActionOfTypeQueued(EStartupActionType::OfferWall);
}

void CBaseScreens::AddOfferWallAction(Action action, std::function<bool()> isAvailable) {
    startupQueue.AddImmediateAction(
        std::make_shared<CStartupAction>(EStartupActionType::OfferWall, std::move(action), std::move(isAvailable), 1));
}

void CBaseScreens::OpenOfferwallMenu() {
    // TODO(shop): the global manager opens the offerwall's menu.
}

bool CBaseScreens::MigratedToNewAccountInThisSession() const {
    // TODO(services): the account migration tells; until it is there no account moves.
    return false;
}

void CBaseScreens::PlayClaimContractSound() {
    if (audio)
        audio->PlayClipOnClaimContract();
}

void CBaseScreens::PlayCurrencySound(ServerData::ECurrency currency) {
    if (audio)
        audio->PlayClip(currency == ServerData::ECurrency::HardCurrency ? EAudioSound::Bucks : EAudioSound::Coins);
}

void CBaseScreens::ShowFinalRewardVehicle(ServerData::EVehicleId vehicle, [[maybe_unused]] ServerData::ERegion region,
                                          Action claimed) {
    // TODO(crates): the crate opening's showcase hands the vehicle over; until then it joins the fleet at once, as a
    // vehicle shown on its own does, so that the server's reward is confirmed and the queue behind it goes on.
    if (vehicles && !vehicles->ContainsVehicle(vehicle))
        vehicles->AddVehicle(vehicle, ServerData::ERegion::None);
    claimed();
}

void CBaseScreens::ShowStoryProgressionCrate([[maybe_unused]] ServerData::ERewardId reward, ServerData::ERegion region,
                                             Callback<ServerData::ERegion> claim) {
    // TODO(crates): the crate opening lets the player choose the region; until then it is the highest one.
    claim(region);
}

void CBaseScreens::RequestTrackingConsentIfUndetermined() {
    if (Services::Current().device.platform == DevicePlatform::Android ||
        CATTRequest::Status() != CATTRequest::AuthorizationTrackingStatus::NOT_DETERMINED)
        return;
    CAttCommand(game.RemoteConfig()).Run({this, [] {}}, CAttCommand::EAttTestPlacement::AfterTutorial);
}

void CBaseScreens::QueueNotificationPermission() {
    startupQueue.AddDelayedAction(std::make_shared<CStartupAction>(
                                      EStartupActionType::PermitNotifications,
                                      Action{this, [this] { game.TryPermitNotifications(); }}, [] { return true; }, 1),
                                  CMenuStartupQueue::triggerDelaySeconds);
}

}  // namespace Brinmoor
