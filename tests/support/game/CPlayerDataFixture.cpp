/*
 * Builds a player from a fixed JSON snapshot, wires the managers over it to one another, and lets
 * a test drive them step by step. The fixture's constructor sets the default answer and the token,
 * then points `hits` at the test server, and constructs the managers last. From then on a test
 * updates `hits` through PumpUntil or Settle, and runs the fake screens' timers with Advance.
 */
#include "tests/support/game/CPlayerDataFixture.h"

#include "platform/base/Json.h"
#include "platform/services/Services.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <thread>

namespace Brinmoor::Testing {

using namespace std::chrono_literals;

// The text is parsed anew on each call, so a test can change its snapshot without touching
// another's.
std::shared_ptr<ServerData::CTransportUserInfoDto> NewPlayerSnapshot() {
    constexpr std::string_view json = R"({
        "Progress": {"Level": 1, "LastSeenLevel": 1, "Xp": 0, "HighestUnlockedRegion": 1, "LastRegionSeen": 1,
                     "TutorialStates": {"TutorialStateGlobal": 50}, "RegionData": [{"Region": 1, "VehicleRepairsCount": 2}]},
        "Currencies": [{"Id": 2, "Value": 500}, {"Id": 1, "Value": 20}, {"Id": 8, "Value": 3}],
        "Dispatchers": [{"Id": 1, "Status": 0, "ExpirationTime": -1}, {"Id": 2, "Status": 0, "ExpirationTime": -1}],
        "Factories": [], "Materials": [{"Id": 6, "Amount": 3}],
        "CustomPlayerData": [{"Id": 2, "Value": {"BoolValue": false, "IntValue": 1}}],
        "QueuedReward": {"RewardsInQueue": []},
        "Contracts": {"Contracts": [], "CompletedContractsCount": 0, "NextDiscardTime": 0},
        "StoryContracts": {"CompletedContracts": []},
        "StoryProgression": {"HighestCompletedStoryProgressionTaskId": 0, "ActiveTasks": []},
        "Vehicles": {"Vehicles": [{"Id": 3, "CurrentCapacity": 4, "Reliability": 1}], "VehicleShards": []},
        "RemainingAds": [{"AdType": 8, "RemainingUsesCount": 6, "NextUseTime": 0}],
        "Profile": {"PlayerId": "p1", "PublicUid": "u1", "Name": "Brinmoor Freight", "WarehouseLevel": 1},
        "Headquarters": {"Icons": [], "Frames": []},
        "InAppProducts": {"Products": [{"Id": 1, "StoreId": "bucks.small"}, {"Id": 2, "StoreId": "bucks.large"}]},
        "Challenges": {"ActiveChallenges": []},
        "TransportPass": {"SeasonId": 1},
        "LiveEvents": {},
        "City": {"CityHall": {"LastClaimTime": 0, "LastChangeTime": 0}, "Buildings": [], "RoadsString": ""},
        "DailyDeals": {"DailyDeals": []}
    })";
    return std::make_shared<ServerData::CTransportUserInfoDto>(
        Platform::FromJson<ServerData::CTransportUserInfoDto>(json));
}

// CityHall is the one section made here; the others stay as the DTO's default constructor leaves
// them.
std::shared_ptr<ServerData::CModifiedDataDto> EmptyDelta() {
    auto delta = std::make_shared<ServerData::CModifiedDataDto>();
    delta->CityHall = std::make_shared<ServerData::CCityHallDto>();
    return delta;
}

void CFakeRewardScreens::Advance(float seconds) {
    now += seconds;
    // Timers still to come go to the front and due ones to the back. With `now` at 100, a delay of
    // 2 is stored as 102 and runs once `now` reaches 102, since an equal time counts as due. The
    // partition is not stable, so timers due together may run in any order.
    auto due = std::ranges::partition(timers, [this](const auto& timer) { return timer.first > now; });
    // Due actions are copied out and erased before one runs, because an action may add a timer and
    // so reallocate the vector. Such a timer waits for the next Advance, even with no delay.
    std::vector<std::pair<float, Platform::Action>> calls(due.begin(), due.end());
    timers.erase(due.begin(), due.end());
    for (const auto& [at, action] : calls)
        action();
}

CPlayerDataQueuedRewardsManager::SCollaborators
QueueCollaborators(CServerHits& hits, CPlayerDataCurrencyManager& currencies, CModifiedDataHandler& modifiedData,
                   CPlayerDataProgressManager& progress, CFakeRewardScreens& screens) {
    return {.hits = hits,
            .currencies = currencies,
            .modifiedDataHandler = modifiedData,
            .progress = progress,
            .screens = screens,
            .timer = screens};
}

void SCoreManagers::Construct() const {
    // The managers refer to one another in a circle, so this one is handed `currencies` and
    // `modifiedData` before their own Construct has run.
    progress.Construct(hits, currencies, modifiedData, nullptr, &peers, nullptr, nullptr);
    currencies.Construct(hits, modifiedData, progress, &peers, &peers);
    auto queue = QueueCollaborators(hits, currencies, modifiedData, progress, screens);
    queue.challenges = &peers;
    queue.storyProgression = &peers;
    queue.purchasing = &screens;
    queuedRewards.Construct(queue);
    toRequest.Construct(hits, peers, nullptr);
    modifiedData.Construct(currencies, toRequest, {});
}

PlayerDataTest::PlayerDataTest() {
    // The server's thread calls `answer`, so it is set before Init gives `hits` the port.
    answer = [](const ServerData::CAnyHit&) { return ServerData::MakeHit(ServerData::CHitResponseBase()); };
    ServerData::CBaseRequestData::SetToken("token");
    hits.Init({.doCrypt = true,
               .port = server.Port(),
               .crypt = std::make_shared<ServerData::CClientCrypt>(CTestGameServer::Cipher())},
              "1.0.0");
    SCoreManagers{hits, peers, screens, progress, currencies, queuedRewards, toRequest, modifiedData}.Construct();
    customFlags.Construct(hits);
    queuedRewards.Initialize();
}

PlayerDataTest::~PlayerDataTest() {
    // The token is static and would otherwise outlive the fixture into the next test.
    ServerData::CBaseRequestData::SetToken({});
    Platform::Services::ResetToDesktop();
}

bool PlayerDataTest::PumpUntil(const std::function<bool()>& condition) {
    // 2000 frames with a sleep of 2 ms give at least 4 seconds. Update comes before the check, so
    // even a condition that already holds costs one frame.
    for (int frame = 0; frame < 2000; ++frame) {
        hits.Update();
        if (condition())
            return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

void PlayerDataTest::Settle() {
    // A fixed wait that reports nothing; PumpUntil suits a test that has a result to wait for.
    const auto end = std::chrono::steady_clock::now() + 150ms;
    while (std::chrono::steady_clock::now() < end) {
        hits.Update();
        std::this_thread::sleep_for(2ms);
    }
}

}  // namespace Brinmoor::Testing
