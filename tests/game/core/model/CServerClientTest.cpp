/*
 * Runs the real server client against a test server on a local port and checks batching, order,
 * token renewal, errors, resets and connecting. A request enters through `Hit(...).Go()`, waits in
 * the queue or in a batch, and is exchanged with the server outside the game's frames; its
 * callbacks run later, inside `Update`. The tests therefore choose between pumping frames and
 * waiting without them. Game time comes from a manual clock and moves only when a test advances
 * it, while the waiting loops use real time. The request queue and the server clock are also
 * tested alone.
 */
#include "game/core/model/CServerHits.h"
#include "platform/base/DataFolder.h"
#include "serverdata/protocol/dto/Profile.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Production.h"
#include "serverdata/protocol/messages/Vehicles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/CTestGameServer.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

#include <future>

namespace Brinmoor {
namespace {

using namespace std::chrono_literals;
using namespace ServerData;
using Testing::CTestGameServer;
using testing::ElementsAre;

// Stands in for the four interfaces the client reports to, and records what it was told.
struct FakeScreens final : IWaitingScreen, IServerErrorDialogs, IPlayerValidator, IServiceNameLabel {
    void Show() override { waiting = true; }
    void Hide() override { waiting = false; }
    void ShowError(EErrorState error) override { errors.push_back(error); }
    void ShowBanDialog() override {}
    void ShowBadGameVersionDialog(int64_t, int64_t) override {}
    void ShowAwaitingValidationPurchaseDialog() override {}
    // Keeps the restore action instead of running it, so that a test can play the player's choice
    // later.
    void ShowAccountDeletionDialog(int64_t seconds, Platform::Action onRestore) override {
        deletionSeconds = seconds;
        restore = onRestore;
    }

    void ValidatePlayer() override { ++validations; }
    void RefreshServiceName() override { ++labelRepaints; }

    std::atomic<bool> waiting = false;
    int labelRepaints = 0;
    int validations = 0;
    std::vector<EErrorState> errors;
    int64_t deletionSeconds = 0;
    Platform::Action restore;
};

/// Answers every request of the tests with its own response, Ok unless the test says otherwise.
std::shared_ptr<CAnyHit> Answer(const CAnyHit& request, EErrorState error = EErrorState::Ok) {
    switch (request.Id()) {
    case EHit::RefreshTokenRequest: return MakeHit(CRefreshTokenResponse{.CommunicationToken = "fresh"});
    case EHit::VehicleUpgradeRequest: {
        CHitVehicleUpgradeResponse response;
        response.Records = request.As<CHitVehicleUpgradeRequest>()->Records;
        return MakeHit(std::move(response));
    }
    case EHit::BuyMaterialRequest: return MakeHit(CHitBuyMaterialResponse());
    // The error reaches only these responses; the cases above ignore it.
    default: {
        CHitRepairVehicleResponse response;
        response.Error = error;
        return MakeHit(std::move(response));
    }
    }
}

class ServerClientTest : public testing::Test {
protected:
    void SetUp() override {
        CBaseRequestData::SetToken("first");
        hits.Init({.doCrypt = true,
                   .port = server.Port(),
                   .crypt = std::make_shared<CClientCrypt>(CTestGameServer::Cipher())},
                  "1.0.0");
    }
    void TearDown() override {
        // Setting a promise twice throws, so this first looks whether the test has already
        // released the server.
        if (released.wait_for(0s) != std::future_status::ready)
            release.set_value();  // a test that stopped early must not leave the server waiting
        // The token is static and would otherwise be carried into the next test.
        CBaseRequestData::SetToken({});
        Platform::Services::ResetToDesktop();
    }

    /// Runs frames until the condition holds, for at most a few seconds of real time.
    bool PumpUntil(const std::function<bool()>& condition) {
        // 2000 rounds of 2 ms, so at least four seconds before it gives up. Results are delivered
        // in `Update`, hence one call before each look at the condition.
        for (int frame = 0; frame < 2000; ++frame) {
            hits.Update();
            if (condition())
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    // Runs frames for a stretch of real time, mostly to show that something does not happen. The
    // game's clock stands still meanwhile.
    void Pump(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            hits.Update();
            std::this_thread::sleep_for(2ms);
        }
    }
    /// Both exchanges are answered and both results wait for the next frame.
    bool AwaitTwoResults() {
        return AwaitServer([&] { return server.Acknowledged() == 2 && hits.ServerClient()->ProcessingHits() == 0; });
    }
    // Waits without calling `Update`, so answers may arrive but no callback runs. This is how a
    // test gets several results into the same frame.
    bool AwaitServer(const std::function<bool()>& condition) {
        for (int i = 0; i < 2000 && !condition(); ++i)
            std::this_thread::sleep_for(2ms);
        return condition();
    }

    /// Nothing is answered before `release` is set; the request that arrives `failing`-th (from 1) gets a server
    /// error.
    void HoldAnswers(size_t failing = 0) {
        // After the wait the size of the request list is the number of the request being answered,
        // as the client sends the next one only after an answer. The size is at least 1 here, so a
        // `failing` of 0 fails none.
        answer = [this, failing, held = released](const CAnyHit& request) {
            held.wait();
            return Answer(request,
                          server.Requests().size() == failing ? EErrorState::InternalServerError : EErrorState::Ok);
        };
    }

    void Repair(std::function<void()> onSuccess = {}, std::function<void(EErrorState)> onError = {},
                bool lockScreen = false) {
        // `Hit` only prepares the request; callbacks have to be attached before `Go` hands it
        // over.
        auto item = hits.Hit(CHitRepairVehicleRequest(), lockScreen);
        if (onSuccess)
            item.SuccessCallback(Platform::Unowned([onSuccess](const CHitRepairVehicleResponse&) { onSuccess(); }));
        if (onError)
            item.ErrorCallback(Platform::Unowned(onError));
        item.Go();
    }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
    Platform::ManualClock clock;
    FakeScreens screens;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::function<std::shared_ptr<CAnyHit>(const CAnyHit&)> answer = [](const CAnyHit& request) {
        return Answer(request);
    };
    // Declared after `answer` and `released`, which its handler uses, and before `hits`. Members
    // are destroyed in reverse, so the client goes first, then the server, then what the handler
    // reads.
    CTestGameServer server{[this](const CAnyHit& request) { return answer(request); }};
    CServerHits hits{{.waitingScreen = &screens, .dialogs = &screens, .validator = &screens, .serviceLabel = &screens}};
};

// The requests are made at 0, 600 and 1200 ms, and the loop leaves the clock at 1800. The delay
// runs from the first request and is not restarted by later ones, so the 200 ms added below
// complete it. The one response goes to the last caller; the first two are not called.
TEST_F(ServerClientTest, UpgradesWithinTheDelayLeaveAsOneRequestThatAnswersTheLastCaller) {
    std::vector<int> successes(3);
    for (int i = 0; i < 3; ++i) {
        hits.Hit(CHitVehicleUpgradeRequest{.Records = {{.VehicleId = EVehicleId(i + 1), .UpgradeCounts = 1}}}, false)
            .SuccessCallback(Platform::Unowned([&successes, i](const CHitVehicleUpgradeResponse&) { ++successes[i]; }))
            .Go();
        hits.Update();
        clock.Advance(600ms);
    }
    Pump(50ms);
    EXPECT_TRUE(server.Requests().empty()) << "the batch waits for its delay";

    clock.Advance(200ms);  // two seconds after the first
    ASSERT_TRUE(PumpUntil([&] { return successes[2] == 1; }));
    ASSERT_THAT(server.RequestIds(), ElementsAre(EHit::VehicleUpgradeRequest));
    EXPECT_EQ(server.Requests()[0]->As<CHitVehicleUpgradeRequest>()->Records.size(), 3u);
    EXPECT_THAT(successes, ElementsAre(0, 0, 1));
}

// Each purchase is priced on its own amount, so two quick ones travel together but stay two records.
TEST_F(ServerClientTest, TwoPurchasesOfOneMaterialLeaveTogetherAsTwoRecords) {
    for (const int amount : {5, 3})
        hits.Hit(CHitBuyMaterialRequest{.Records = {{.Material = EMaterialId(3), .BuyAmount = amount}}}, false).Go();
    // Sends the batch now. The clock does not move in this test, so the delay would not end by
    // itself.
    hits.TryExecuteMultiHit();
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() == 1; }));
    const auto& records = server.Requests()[0]->As<CHitBuyMaterialRequest>()->Records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].BuyAmount, 5);
    EXPECT_EQ(records[1].BuyAmount, 3);
}

// With the clock standing still, the repair alone can push the batch out. The purchase must arrive
// first, in the order of the calls.
TEST_F(ServerClientTest, ARequestOfAnotherKindSendsTheBatchFirst) {
    hits.Hit(CHitBuyMaterialRequest{.Records = {{.Material = EMaterialId(3), .BuyAmount = 1}}}, false).Go();
    Repair();
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() == 2; }));
    EXPECT_THAT(server.RequestIds(), ElementsAre(EHit::BuyMaterialRequest, EHit::RepairVehicleRequest));
}

TEST_F(ServerClientTest, TheTokenIsRenewedOnlyMoreThanNineteenMinutesAfterTheLastExchange) {
    int answered = 0;
    const auto count = [&] { ++answered; };
    clock.Advance(std::chrono::hours(5));
    Repair(count);  // the first of the process: nothing to renew however long the game has run
    ASSERT_TRUE(PumpUntil([&] { return answered == 1; }));

    clock.Advance(19min);
    Repair(count);
    ASSERT_TRUE(PumpUntil([&] { return answered == 2; }));
    EXPECT_THAT(server.RequestIds(), ElementsAre(EHit::RepairVehicleRequest, EHit::RepairVehicleRequest));

    // Exactly 19 minutes did not renew the token; one second more does. The refresh goes out ahead
    // of the repair that caused it.
    clock.Advance(19min + 1s);
    Repair(count);
    ASSERT_TRUE(PumpUntil([&] { return answered == 3; }));
    const auto requests = server.Requests();
    EXPECT_THAT(server.RequestIds(), ElementsAre(EHit::RepairVehicleRequest, EHit::RepairVehicleRequest,
                                                 EHit::RefreshTokenRequest, EHit::RepairVehicleRequest));
    // The repair was made while the token was still "first", so the token is filled in when the
    // request is sent, not when it is created.
    EXPECT_EQ(requests[3]->As<CHitRepairVehicleRequest>()->CommunicationToken, "fresh");
    EXPECT_EQ(CBaseRequestData::Token(), "fresh");
}

TEST_F(ServerClientTest, AServerErrorOnTheSecondOfThreeRequestsMeansTheThirdIsNeverSent) {
    // All three are queued before the first is answered, however busy the machine.
    HoldAnswers(2);
    std::vector<std::string> events;
    // Only the third locks the screen, so nothing but the dropping of the queue can take its waiting screen down.
    for (int i = 0; i < 3; ++i)
        Repair([&events, i] { events.push_back(fmt::format("ok {}", i)); },
               [&events, i](EErrorState error) { events.push_back(fmt::format("{} {}", error, i)); }, i == 2);
    // No frame has run yet: a locking request raises the screen as soon as it is handed over.
    EXPECT_TRUE(screens.waiting);
    release.set_value();
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 2; }));
    // Leaves time for the third request to arrive, should it be sent after all.
    Pump(100ms);
    EXPECT_THAT(events, ElementsAre("ok 0", "InternalServerError 1"));
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(hits.ServerClient()->QueueSize(), 0);
    EXPECT_FALSE(screens.waiting) << "the dropped request's waiting screen is hidden";
}

// The queue is dropped before the error callback runs, so the two retries made inside the callback
// survive. In the other order they would be thrown away together with the request that was
// waiting.
TEST_F(ServerClientTest, WhatAnErrorCallbackSendsIsNotDroppedWithTheQueue) {
    HoldAnswers(1);
    std::vector<std::string> events;
    Repair({}, [&](EErrorState) {
        events.emplace_back("first failed");
        Repair([&] { events.emplace_back("retry ok"); });
        Repair([&] { events.emplace_back("locking retry ok"); }, {}, true);
    });
    Repair([&] { events.emplace_back("dropped ok"); }, {}, true);
    release.set_value();
    ASSERT_TRUE(PumpUntil([&] { return !events.empty(); }));
    // Hiding the screen of the dropped request must not also take down the one that the locking
    // retry has just raised.
    EXPECT_TRUE(screens.waiting) << "the locking retry waits";
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 3; }));
    EXPECT_THAT(events, ElementsAre("first failed", "retry ok", "locking retry ok"));
    // The failed request and the two retries; the dropped one was not sent.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_FALSE(screens.waiting);
}

TEST_F(ServerClientTest, AResetWithAnExchangeInFlightCallsNobodyAfterwards) {
    HoldAnswers();
    int called = 0;
    Repair([&] { ++called; }, [&](EErrorState) { ++called; }, true);
    ASSERT_TRUE(AwaitServer([&] { return server.Requests().size() == 1; }));
    EXPECT_TRUE(screens.waiting);

    // The reset comes while the server still holds the answer, so the answer reaches a client that
    // no longer expects it.
    hits.ServerClient()->Reset();
    release.set_value();
    ASSERT_TRUE(AwaitServer([&] { return server.Acknowledged() == 1; }));
    Pump(100ms);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(screens.waiting);
    EXPECT_EQ(hits.ServerClient()->ProcessingHits(), 0);
}

TEST_F(ServerClientTest, ACallbackThatResetsTheClientEndsTheFrameOfResults) {
    std::vector<int> called;
    Repair([&] {
        called.push_back(0);
        hits.ServerClient()->Reset();
    });
    Repair([&] { called.push_back(1); });
    // Both results must be ready before the first frame, so that the reset in the first callback
    // happens with the second still to be delivered.
    ASSERT_TRUE(AwaitTwoResults());
    Pump(50ms);
    EXPECT_THAT(called, ElementsAre(0));
    EXPECT_EQ(screens.validations, 0) << "the player data of the ended conversation is not checked";

    // The client can be used again straight after a reset, without another `Init`.
    Repair([&] { called.push_back(2); });
    ASSERT_TRUE(PumpUntil([&] { return called.size() == 2; }));
    EXPECT_GT(screens.validations, 0) << "the new conversation's is";
}

/// What stands beside the one request of a case when its answer is handled.
struct SIdleCase {
    std::string name;
    /// Run once the request has gone out.
    std::function<void(CServerHits& hits, const void* blocker)> beside;
    // Whether the player is expected to be validated after the answer.
    bool checked;
};

class IdleCheck : public ServerClientTest, public testing::WithParamInterface<SIdleCase> {};

TEST_P(IdleCheck, RunsAfterAnAnswerOnlyWhenNothingElseWaitsOrBlocksIt) {
    // The second request of a case is held on the wire for as long as the test runs.
    answer = [this](const CAnyHit& request) {
        // `released` is not set by this test, so the request stays open until `TearDown` sets it.
        if (server.Requests().size() == 2)
            released.wait();
        return Answer(request);
    };
    bool answered = false;
    Repair([&] { answered = true; });
    ASSERT_TRUE(AwaitServer([&] { return server.Requests().size() == 1; }));
    // No frame has run since the request left, so whatever this adds is in place when the answer
    // is handled. `this` serves merely as a distinct address to name the blocker.
    GetParam().beside(hits, this);
    ASSERT_TRUE(PumpUntil([&] { return answered; }));
    Pump(50ms);
    EXPECT_EQ(screens.validations > 0, GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(
    ServerClientTest, IdleCheck,
    testing::Values(
        SIdleCase{"Idle", [](CServerHits&, const void*) {}, true},
        SIdleCase{"ABlockerIsSet",
                  [](CServerHits& hits, const void* blocker) { hits.ServerClient()->AddValidationBlock(blocker); },
                  false},
        SIdleCase{"ABatchIsPending",
                  [](CServerHits& hits, const void*) {
                      // The clock stands still, so the batch remains pending for the whole test.
                      hits.Hit(CHitVehicleUpgradeRequest{.Records = {{.VehicleId = EVehicleId(1), .UpgradeCounts = 1}}},
                               false)
                          .Go();
                  },
                  false},
        SIdleCase{"AnExchangeIsInFlightAndAnotherWaits",
                  [](CServerHits& hits, const void*) {
                      // Once the first answer is in, this request goes out and is held by the
                      // server, which leaves the next one waiting in the queue.
                      hits.Hit(CHitRepairVehicleRequest(), false).Go();
                      hits.Hit(CHitRepairVehicleRequest(), false).Go();
                  },
                  false}),
    [](const testing::TestParamInfo<SIdleCase>& info) { return info.param.name; });

TEST_F(ServerClientTest, AServerErrorStopsTheCheckUntilTheRestartAndALostExchangeDoesNot) {
    // Answers by order of arrival, and the unanswered request counts too: 1 is "lost", 2 "behind",
    // 3 "next", 4 "refused", 5 "after the error" and 6 "after the restart".
    answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
        switch (server.Requests().size()) {
        case 1: return nullptr;  // the connection closes unanswered
        case 4: return Answer(request, EErrorState::InternalServerError);
        default: return Answer(request);
        }
    };
    std::vector<std::string> events;
    // Both helpers copy the name, because the callbacks run after the helper has returned.
    const auto ok = [&events](std::string name) { return [&events, name] { events.push_back(name + " ok"); }; };
    const auto failed = [&events](std::string name) {
        return [&events, name](EErrorState) { events.push_back(name + " failed"); };
    };
    Repair(ok("lost"), failed("lost"));
    Repair(ok("behind"));
    ASSERT_TRUE(PumpUntil([&] { return !events.empty(); }));
    Pump(50ms);
    EXPECT_THAT(events, ElementsAre("lost failed"));
    // Unlike a server error, a lost connection does not drop the queue. What waits is sent when
    // another request is made, and ahead of it.
    EXPECT_EQ(hits.ServerClient()->QueueSize(), 1) << "the request behind the lost one waits for the next";

    Repair(ok("next"));
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 3; }));
    EXPECT_THAT(events, ElementsAre("lost failed", "behind ok", "next ok"));
    EXPECT_GT(screens.validations, 0) << "a lost exchange leaves the check on";

    Repair(ok("refused"), failed("refused"));
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 4; }));
    // Earlier answers have already raised the counter, so it is cleared to show what the next
    // answer adds.
    screens.validations = 0;
    Repair(ok("after the error"));
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 5; }));
    Pump(50ms);
    EXPECT_EQ(events[3], "refused failed");
    EXPECT_EQ(screens.validations, 0) << "after an error of the server's, nothing is checked until the restart";

    // A reset turns the check on again.
    hits.ServerClient()->Reset();
    Repair(ok("after the restart"));
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 6; }));
    EXPECT_GT(screens.validations, 0);
}

// Both results are delivered in one frame. The exception is logged, the second callback still
// runs, and the first is not called again in later frames.
TEST_F(ServerClientTest, AThrowingCallbackEndsOnlyItselfAndNothingRunsTwice) {
    ::Testing::LogCapture log;
    std::vector<int> called;
    Repair([&] {
        called.push_back(0);
        throw std::runtime_error("broken listener");
    });
    Repair([&] { called.push_back(1); });
    ASSERT_TRUE(AwaitTwoResults());
    Pump(50ms);
    EXPECT_THAT(called, ElementsAre(0, 1));
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("broken listener")));
}

TEST_F(ServerClientTest, QuittingSendsThePendingBatchAndTheQueue) {
    hits.Hit(CHitVehicleUpgradeRequest{.Records = {{.VehicleId = EVehicleId(1), .UpgradeCounts = 1}}}, false).Go();
    Repair();
    Repair();
    // Sends everything before it returns: no frame runs between this call and the comparison. The
    // batch goes ahead of the two repairs that were made after it.
    hits.OnApplicationQuit();
    EXPECT_THAT(server.RequestIds(),
                ElementsAre(EHit::VehicleUpgradeRequest, EHit::RepairVehicleRequest, EHit::RepairVehicleRequest));
}

TEST_F(ServerClientTest, FiveWaitingRequestsRaiseTheWaitingScreenUntilTheQueueIsShortAgain) {
    HoldAnswers();
    int answered = 0;
    // Six are needed, because the first leaves the queue at once and five remain waiting. None of
    // them locks the screen itself.
    for (int i = 0; i < 6; ++i)
        Repair([&] { ++answered; });
    hits.Update();
    EXPECT_TRUE(screens.waiting);
    release.set_value();
    ASSERT_TRUE(PumpUntil([&] { return answered == 6; }));
    EXPECT_FALSE(screens.waiting);
}

TEST_F(ServerClientTest, AConnectSignsInWithTheWholePlayerStateAndCanRestoreAnAccountAboutToBeDeleted) {
    answer = [this](const CAnyHit& request) {
        CHitConnectResponse response;
        // The first answer carries just the time until deletion. That opens the dialog, and the
        // connect callback is not called for it.
        if (server.Requests().size() == 1) {
            response.TimeToDeleteAccount = 3600;
            return MakeHit(std::move(response));
        }
        response.CommunicationToken = "signed in";
        response.UserInfo = std::make_shared<CTransportUserInfoDto>();
        response.UserInfo->Profile = std::make_shared<CPlayerDataProfileDto>();
        response.UserInfo->Profile->PublicUid = "P-1";
        response.UserInfo->ServerTimeInMs = 1'700'000'000'000;
        response.UserInfo->DayRefreshTime = 1'700'050'000;
        // The second connect must carry the player's decision, otherwise the account would stay
        // marked for deletion.
        EXPECT_TRUE(request.As<CHitConnectRequest>()->CancelAccountDeletion);
        return MakeHit(std::move(response));
    };
    hits.connectionData = [] { return CConnectionDataDto{.OverrideUid = "kept"}; };
    EXPECT_EQ(hits.InitAuthService().Type(), ELoginService::DeviceId);
    EXPECT_EQ(screens.labelRepaints, 1) << "the version label names the service chosen";
    std::string received;
    hits.OnUserInfoReceived.AddListener(
        Platform::Unowned([&](const CTransportUserInfoDto& user) { received = user.Profile->PublicUid; }));
    bool connected = false;
    hits.ConnectHit(Platform::Unowned([&](const CHitConnectResponse&) { connected = true; }), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return screens.deletionSeconds == 3600; }));
    EXPECT_FALSE(connected);
    const auto* first = server.Requests()[0]->As<CHitConnectRequest>();
    EXPECT_EQ(first->ConnectionData.OverrideUid, "kept");
    // The callback above supplied only the uid, so the client adds the device id before sending.
    EXPECT_EQ(first->ConnectionData.DeviceId, Platform::Services::Current().device.deviceId);
    EXPECT_FALSE(first->CancelAccountDeletion);

    // Plays the player's choice: the stored action connects again, this time with the cancel flag.
    screens.restore();
    ASSERT_TRUE(PumpUntil([&] { return connected; }));
    EXPECT_EQ(received, "P-1");
    EXPECT_EQ(CBaseRequestData::Token(), "signed in");
    // The server's time arrives in milliseconds and is kept in seconds, while the refresh time is
    // already in seconds and is taken as it is.
    EXPECT_EQ(hits.ServerTime().EpochTime, 1'700'000'000);
    EXPECT_EQ(hits.ServerTime().DayRefreshTime, 1'700'050'000);
    EXPECT_EQ(hits.AuthService()->GetServiceShortName(), "_di");
}

using CQueue = CServerClient::CRequestQueue;

/// A queued request told apart by its vehicle.
std::shared_ptr<CServerClient::IRequest> Queued(int tag) {
    auto request = std::make_shared<CServerClient::CQueuedRequest<CHitRepairVehicleRequest>>();
    request->BaseRequest = MakeHit(CHitRepairVehicleRequest{.Id = EVehicleId(tag)});
    return request;
}

std::vector<int> Drain(CQueue& queue) {
    std::vector<int> tags;
    // An empty queue gives null, which ends the loop. Draining removes the entries, so a queue can
    // be compared this way just once per filling.
    while (const std::shared_ptr<CServerClient::IRequest> next = queue.GetNext())
        tags.push_back(static_cast<int>(next->BaseRequest->As<CHitRepairVehicleRequest>()->Id));
    return tags;
}

TEST(ServerClientQueue, PriorityRequestsGoAheadOfTheOthersInTheOrderTheyCame) {
    CQueue queue;
    queue.Add(Queued(1));
    queue.AddPriority(Queued(10));
    queue.Add(Queued(2));
    queue.AddPriority(Queued(11));
    EXPECT_TRUE(queue.IsHitInQueue(EHit::RepairVehicleRequest));
    EXPECT_FALSE(queue.IsHitInQueue(EHit::BuyMaterialRequest));
    ASSERT_THAT(Drain(queue), ElementsAre(10, 11, 1, 2));
    EXPECT_FALSE(queue.IsHitInQueue(EHit::RepairVehicleRequest));

    queue.AddPriority(Queued(10));
    queue.AddPriority(Queued(11));
    queue.Add(Queued(1));
    queue.GetNext();
    // Taking 10 must lower the number of waiting priority requests from two to one, so that 12
    // goes in after 11. With the old number it would land behind 1.
    queue.AddPriority(Queued(12));  // behind the one that still waits, not behind the one taken
    EXPECT_THAT(Drain(queue), ElementsAre(11, 12, 1));
}

// The place of a priority request depends on how many are already waiting. Clearing must set that
// number back to zero and a refused request must not raise it; otherwise 12 would be put behind 1.
TEST(ServerClientQueue, APriorityRequestStillGoesFirstAfterWhatCountedNone) {
    const ::Testing::LogCapture log;
    const std::vector<std::pair<std::string, std::function<void(CQueue&)>>> cases = {
        {"the queue was cleared",
         [](CQueue& queue) {
             queue.AddPriority(Queued(10));
             queue.AddPriority(Queued(11));
             queue.Clear();
         }},
        {"a request without its message was refused",
         [](CQueue& queue) {
             // `BaseRequest` is left null here, and the queue does not accept such a request.
             queue.AddPriority(std::make_shared<CServerClient::CQueuedRequest<CHitRepairVehicleRequest>>());
         }},
    };
    for (const auto& [name, before] : cases) {
        CQueue queue;
        before(queue);
        queue.Add(Queued(1));
        queue.AddPriority(Queued(12));
        EXPECT_THAT(Drain(queue), ElementsAre(12, 1)) << name;
    }
    // The log covers both cases, and the single error comes from the refusal; clearing logs none.
    EXPECT_THAT(log.Errors(), ElementsAre(testing::StartsWith("???")));
}

TEST(ServerClientQueue, FivePriorityRequestsRaiseTheWaitingScreenAsFiveOthersDo) {
    CQueue queue;
    for (int i = 0; i < 5; ++i)
        queue.AddPriority(Queued(i));
    EXPECT_EQ(queue.TakeWaitingScreenChange(), true);
    // Five waiting requests raise the screen and four are few enough to take it down.
    queue.GetNext();
    EXPECT_EQ(queue.TakeWaitingScreenChange(), false);
}

// 1'700'000'000'500 ms plus 1200 ms is 1'700'000'001'700 ms, which is cut to 1'700'000'001 seconds
// and not rounded up.
TEST(CServerTime, CountsWholeSecondsFromTheLastTimestampWithoutWrapping) {
    Platform::ManualClock clock;
    CServerTime time;
    time.Init();
    time.OnTimestampReceived(1'700'000'000'500);
    clock.Advance(1200ms);
    time.Update();
    EXPECT_EQ(time.EpochTime, 1'700'000'001);

    // Thirty days are 2'592'000'000 ms, more than the 2'147'483'648 at which a signed 32-bit count
    // would wrap.
    clock.Advance(std::chrono::days(30));  // past 2^31 milliseconds
    time.Update();
    EXPECT_EQ(time.EpochTime, 1'700'000'001 + 30 * 86400);
    EXPECT_GT(time.RealtimeSinceStartupInMs(), int64_t(1) << 31);
}

using ServerSceneTest = ::Testing::StageTest;

TEST_F(ServerSceneTest, TheServerSceneSaysWhenItStarts) {
    ::Testing::LogCapture log;
    Make<CServerTest>();
    // Creating the component must not log yet; the message comes with the first frames.
    EXPECT_THAT(log.Infos(), testing::Not(testing::Contains("Server start")));
    RunFrames();
    EXPECT_THAT(log.Infos(), ElementsAre("Server start"));
}

}  // namespace
}  // namespace Brinmoor
