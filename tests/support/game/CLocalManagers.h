/// Every player-data manager of the base scene, bound as the installer binds them, on the snapshot of a local game:
/// a test plays through the real managers and the real server, with fakes only where a screen would be.
#pragma once

#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/root/CPlayerDataManagers.h"
#include "game/crates/model/CCrateOpeningRewards.h"
#include "game/shop/model/CPurchasingBq.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <map>
#include <string>
#include <vector>

namespace Brinmoor::Testing {

/// The player-data timer of the production and the trips: what is added waits until the test lets time pass.
struct CPendingTimers final : IPlayerDataTimers {
    Platform::Guid AddTimer(Platform::Action action, float delaySeconds, bool) override;
    void StopTimer(std::optional<Platform::Guid> timer) override;
    /// Calls every timer that is due `seconds` from the last call; those that they add wait for the next.
    void Advance(float seconds);

    float now = 0;
    std::map<Platform::Guid, std::pair<float, Platform::Action>> timers;
};

/// A day refresh that nothing holds back; its dialogs are kept.
struct CFreeDayRefresh final : IDayRefreshScreens {
    bool IsRefreshBlocked() const override { return false; }
    void ShowMiniEventDialog(std::string_view header, std::string_view) override { dialogs.emplace_back(header); }

    std::vector<std::string> dialogs;
};

/// The welcome vehicle's showcase, collected at once, and the offerwall's pop-up, run when the test says. A story's
/// final vehicle and a drawn goal reward are taken at once too, as the game takes them until its crate opening exists.
struct CFakeFeatureScreens final : IDailyRewardScreens, IOfferwallPeers, IContractsScreens {
    /// As the showcase's collect does: the vehicle joins the garage before the claim goes out, with no region of
    /// its own, as a vehicle shown on its own is added.
    void LoadCrateOpening(ServerData::EVehicleId vehicle, ServerData::ERegion, Platform::Action onCollect) override {
        shownVehicles.push_back(vehicle);
        if (vehicles && !vehicles->ContainsVehicle(vehicle))
            vehicles->AddVehicle(vehicle, ServerData::ERegion::None);
        onCollect();
    }
    void LoadPreviousGameMode() override {}
    bool IsOfferWallActionQueued() const override { return static_cast<bool>(offerwallAction); }
    void AddOfferWallAction(Platform::Action action, std::function<bool()>) override {
        offerwallAction = std::move(action);
    }
    void OpenOfferwallMenu() override {}
    bool MigratedToNewAccountInThisSession() const override { return false; }
    void PlayClaimContractSound() override {}
    void PlayCurrencySound(ServerData::ECurrency) override {}
    void ShowFinalRewardVehicle(ServerData::EVehicleId vehicle, ServerData::ERegion,
                                Platform::Action claimed) override {
        shownVehicles.push_back(vehicle);
        if (vehicles && !vehicles->ContainsVehicle(vehicle))
            vehicles->AddVehicle(vehicle, ServerData::ERegion::None);
        claimed();
    }
    void ShowStoryProgressionCrate(ServerData::ERewardId, ServerData::ERegion region,
                                   Platform::Callback<ServerData::ERegion> claim) override {
        claim(region);
    }
    void RequestTrackingConsentIfUndetermined() override {}
    void QueueNotificationPermission() override {}

    std::vector<ServerData::EVehicleId> shownVehicles;
    Platform::Action offerwallAction;
    CPlayerDataVehiclesManager* vehicles = nullptr;
};

/// Keeps the offer pictures that the managers ask for, as "url" for each offer that names one, a call at a time.
struct CRecordingOfferImages final : IDynamicOfferImages {
    void HandleImagesForDynamicOffers(const std::vector<ServerData::CPlayerDataDynamicOffersSetDto>* sets,
                                      bool clearEverythingElse) override;

    struct SCall {
        std::vector<std::string> urls;
        bool clearEverythingElse = false;
    };
    std::vector<SCall> calls;
};

class CLocalManagers {
public:
    /// On the snapshot that `game` connected with last; `dailyRewards` stands for the welcome vehicle's showcase of
    /// `featureScreens`, and without `tutorial` only the tutorial states count.
    explicit CLocalManagers(CLocalGame& game, IDailyRewardScreens* dailyRewards = nullptr,
                            ITutorialContext* tutorial = nullptr);

    /// Sends what waits, lets the answers arrive, and walks the whole player data as the server client does when it
    /// is idle.
    bool IsConsistent();
    /// Time passes with the game open: the clocks move on and the timers that came due fire.
    void PassTime(int64_t seconds);

    CLocalGame& game;
    CRecordingPeers peers;
    CFakeRewardScreens rewardScreens;
    CPendingTimers timers;
    CFreeDayRefresh dayRefresh;
    CFakeFeatureScreens featureScreens;
    CRecordingOfferImages offerImages;
    CRemoteConfigQuenta remoteConfig;
    /// Over the desktop's store.
    CPurchasingBq purchasing;
    CPlayerData playerData;
    CPlayerDataManagers managers;
    /// What the crate-opening mode does to the data, for a test that plays the showcase's claim.
    CWarehouseAdapter crateMaterials{managers.materials};
    CCrateOpeningRewards crateOpening;
};

}  // namespace Brinmoor::Testing
