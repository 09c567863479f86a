/// A new player's data, its core managers wired to one another, and a game server inside the test that answers their
/// requests with what the test says. The peers of features that are not part of the core record what they are asked.
#pragma once

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/model/CServerHits.h"
#include "game/core/root/CPlayerData.h"
#include "tests/support/game/CTestGameServer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <map>

namespace Brinmoor::Testing {

/// A new player as the server makes one: level 1 in the first region, the starting wallet, nothing queued.
std::shared_ptr<ServerData::CTransportUserInfoDto> NewPlayerSnapshot();

struct CRecordingPeers final : IChallengesProgress, IStoryProgress, IServerErrorDialogs, IWaitingScreen {
    void AddChallengeProgress(ServerData::EChallengeId challenge, int points) override {
        challengePoints[challenge] += points;
    }
    void AddRequirementProgress(ServerData::EStoryProgressionRequirement requirement, int amount) override {
        storyProgress[requirement] += amount;
    }
    void ShowError(ServerData::EErrorState error) override { errors.push_back(error); }
    void ShowBanDialog() override {}
    void ShowBadGameVersionDialog(int64_t, int64_t) override {}
    void ShowAwaitingValidationPurchaseDialog() override {}
    void ShowAccountDeletionDialog(int64_t, Platform::Action) override {}
    void Show() override { ++waitingShown; }
    void Hide() override {}

    std::map<ServerData::EChallengeId, int> challengePoints;
    std::map<ServerData::EStoryProgressionRequirement, int> storyProgress;
    std::vector<ServerData::EErrorState> errors;
    std::atomic<int> waitingShown = 0;
};

struct CFakeRewardScreens final : IQueuedRewardsScreens, IPlayerDataTimer, IQueuedRewardsPurchasing {
    bool IsCrateOpeningActive() const override { return crateOpeningActive; }
    bool IsLoading() const override { return loading; }
    OrvelEngine::CEvent<>& LoadingDone() override { return loadingDone; }
    void LoadCrateOpening(std::shared_ptr<CPlayerQueuedReward> reward, ServerData::ERegion region) override {
        shown.push_back(reward->Guid);
        if (openCrate)
            openCrate(reward, region);
    }
    void LoadCrateOpening(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) override {
        shown.push_back(reward->Guid);
        if (openDynamicCrate)
            openDynamicCrate(reward);
    }
    void SignalQueuedReward(std::shared_ptr<CPlayerQueuedReward> reward) override { shown.push_back(reward->Guid); }
    void SignalQueuedDynamicReward(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) override {
        shown.push_back(reward->Guid);
    }
    void SignalRewardsQueueEmpty() override { ++queueEmptySignals; }
    void AddInputLock(std::string_view) override { inputLocked = true; }
    void RemoveInputLock(std::string_view) override { inputLocked = false; }
    void ShowPendingPurchaseDialog() override { ++pendingPurchaseDialogs; }

    OrvelEngine::CEvent<const ServerData::CValidatePurchaseResponse&>& PurchaseValidatedEvent() override {
        return purchaseValidated;
    }
    OrvelEngine::CEvent<>& UnresolvedPurchaseProcessedEvent() override { return unresolvedPurchaseProcessed; }
    void SetPurchaseResolvingLocked(bool locked) override { purchaseResolvingLocked = locked; }

    void AddTimer(Platform::Action action, float delaySeconds, bool) override {
        timers.emplace_back(now + delaySeconds, std::move(action));
    }
    float Now() const override { return now; }
    /// Moves the clock on and calls what has come due.
    void Advance(float seconds);

    bool crateOpeningActive = false;
    bool loading = false;
    bool inputLocked = false;
    /// What the crate opening does with a crate it is given, beyond noting it.
    std::function<void(std::shared_ptr<CPlayerQueuedReward>, ServerData::ERegion)> openCrate;
    std::function<void(std::shared_ptr<CPlayerDataQueuedDynamicReward>)> openDynamicCrate;
    int queueEmptySignals = 0;
    int pendingPurchaseDialogs = 0;
    bool purchaseResolvingLocked = true;
    OrvelEngine::CEvent<const ServerData::CValidatePurchaseResponse&> purchaseValidated;
    OrvelEngine::CEvent<> unresolvedPurchaseProcessed;
    std::vector<std::string> shown;
    OrvelEngine::CEvent<> loadingDone;
    float now = 100;
    std::vector<std::pair<float, Platform::Action>> timers;
};

/// What every test's queue of rewards is built on: the core's managers, with the fake screens as its screens and its
/// timer. The peers of other features are the caller's to add.
CPlayerDataQueuedRewardsManager::SCollaborators
QueueCollaborators(CServerHits& hits, CPlayerDataCurrencyManager& currencies, CModifiedDataHandler& modifiedData,
                   CPlayerDataProgressManager& progress, CFakeRewardScreens& screens);

/// The core managers wired to one another and to `hits`, as the installer wires them.
struct SCoreManagers {
    CServerHits& hits;
    CRecordingPeers& peers;
    CFakeRewardScreens& screens;
    CPlayerDataProgressManager& progress;
    CPlayerDataCurrencyManager& currencies;
    CPlayerDataQueuedRewardsManager& queuedRewards;
    CPlayerDataToRequestManager& toRequest;
    CModifiedDataHandler& modifiedData;

    void Construct() const;
};

class PlayerDataTest : public testing::Test {
protected:
    PlayerDataTest();
    ~PlayerDataTest() override;

    /// Runs frames until the condition holds, for at most a few seconds.
    bool PumpUntil(const std::function<bool()>& condition);
    /// Lets the requests in flight be answered.
    void Settle();

    std::function<std::shared_ptr<ServerData::CAnyHit>(const ServerData::CAnyHit&)> answer;
    CTestGameServer server{[this](const ServerData::CAnyHit& request) { return answer(request); }};
    CRecordingPeers peers;
    CFakeRewardScreens screens;
    CServerHits hits{{.waitingScreen = &peers, .dialogs = &peers}};

    CPlayerData playerData{NewPlayerSnapshot()};
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataCustomFlagsManager customFlags{playerData.CustomData()};
    CPlayerDataQueuedRewardsManager queuedRewards{playerData.QueuedRewards()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
};

/// A delta that changes nothing, with every section that each delta carries.
std::shared_ptr<ServerData::CModifiedDataDto> EmptyDelta();

}  // namespace Brinmoor::Testing
