/// Requests of the contracts and the story's goals that a fair client never sends: each is refused, and the stored
/// player stays as it was.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContracts.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "tests/server/CCheats.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

/// A held casual contract that still wants materials, and a story task, with less hard currency than a discard costs.
class CheatingContractRequests : public Testing::CCheatTable {
protected:
    CheatingContractRequests()
        : CCheatTable(now, [](CTransportUserInfoDto& state) {
              state.Currencies = {{ECurrency::HardCurrency, CConfigStaticContracts::DiscardContractPrice - 1}};
              auto& held = state.Contracts->Contracts;
              ASSERT_FALSE(held.empty());
              CContractItemDto casual = held.front();
              casual.Id = "casual-1";
              casual.Type = EContractType::Casual;
              casual.RemainingMaterialAmount = 5;
              held.push_back(casual);
              held.front().RemainingMaterialAmount = 5;
              state.Contracts->NextDiscardTime = now + 600;
          }) {}

    const std::string story = store.State()->Contracts->Contracts.front().Id;
};

TEST_F(CheatingContractRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    ASSERT_EQ(store.State()->Contracts->Contracts.front().Type, EContractType::Story);
    const auto collect = [](std::string id, std::optional<std::string> next = std::nullopt) {
        CHitCollectContractRequest request;
        request.ContractId = std::move(id);
        request.NewContractId = std::move(next);
        return request;
    };
    const auto discard = [](std::string id, bool ad, bool hard) {
        CHitDiscardContractRequest request;
        request.ContractId = std::move(id);
        request.UseAd = ad;
        request.UseHardCurrency = hard;
        return request;
    };
    const auto claimGoal = [](EStoryProgressionTaskId id) {
        CHitClaimStoryProgressionTaskRequest request;
        request.TaskId = id;
        return request;
    };
    const std::vector<Testing::SCheat> cheats = {
        {"collecting a contract not held", [&] { return Send(collect("nothing")); }},
        {"collecting a contract that wants materials", [&] { return Send(collect("casual-1")); }},
        {"collecting a story task unfinished", [&] { return Send(collect(story, "next-1")); }},
        {"discarding a story task", [&] { return Send(discard(story, false, true)); }},
        {"discarding a contract not held", [&] { return Send(discard("nothing", true, false)); }},
        {"discarding both for an advert and hard currency", [&] { return Send(discard("casual-1", true, true)); }},
        {"discarding for hard currency not held", [&] { return Send(discard("casual-1", false, true)); }},
        {"discarding for free before the next free discard", [&] { return Send(discard("casual-1", false, false)); }},
        {"discarding for free at a client time 41 s late",
         [&] { return Send(discard("casual-1", false, false), now + 600 + 41); }},
        {"claiming no goal", [&] { return Send(claimGoal(EStoryProgressionTaskId{})); }},
    };
    const std::string before = store.Stored();
    Testing::ExpectEachRefused(store, cheats);
    // The free discard is taken once its time has come.
    store.now = now + 600;
    EXPECT_EQ(Send(discard("casual-1", false, false), store.now), EErrorState::Ok);
    EXPECT_NE(store.Stored(), before);
}

TEST_F(CheatingContractRequests, AContractOpensByTheClientsCheckedClockWithinTheTolerance) {
    store.Edit([](CTransportUserInfoDto& state) {
        for (CContractItemDto& held : state.Contracts->Contracts)
            if (held.Id == "casual-1") {
                held.RemainingMaterialAmount = 0;
                held.UnlockTime = now + 20;
            }
    });
    CHitCollectContractRequest request;
    request.ContractId = "casual-1";
    const std::string before = store.Stored();
    // The client's clock before the opening, and one ahead of the server's by more than the tolerance.
    for (const int64_t clientTime : {now + 19, now + 60}) {
        SCOPED_TRACE(clientTime);
        EXPECT_NE(Send(request, clientTime), EErrorState::Ok);
        EXPECT_EQ(store.Stored(), before);
    }
    // Ahead of the server's clock, but within the tolerance and past the opening.
    EXPECT_EQ(Send(request, now + 20), EErrorState::Ok);
    EXPECT_NE(store.Stored(), before);
}

TEST_F(CheatingContractRequests, ATripArrivesByTheClientsCheckedClockWithinTheTolerance) {
    // The contract's last trip ends a second past the server's clock; the client, whose clock runs that second
    // ahead, has ended it by its own and collects the contract, or discards it when it still wants materials.
    const auto onItsWay = [](int remaining) {
        return [remaining](CTransportUserInfoDto& state) {
            for (CContractItemDto& held : state.Contracts->Contracts)
                if (held.Id == "casual-1")
                    held.RemainingMaterialAmount = remaining;
            state.Contracts->NextDiscardTime = 0;
            CDispatcherItemDto& dispatcher = state.Dispatchers->front();
            dispatcher.Status = EDispatcherStatus::GoForContract;
            dispatcher.Vehicle = state.Vehicles->Vehicles.front().Id;
            dispatcher.ContractId = "casual-1";
            dispatcher.StartTime = now - 7;
            dispatcher.CompletionTime = now + 1;
        };
    };
    CHitCollectContractRequest collect;
    collect.ContractId = "casual-1";
    CHitDiscardContractRequest discard;
    discard.ContractId = "casual-1";
    const struct {
        const char* what;
        int remaining;
        std::function<EErrorState(int64_t)> send;
    } cases[] = {
        {"collect", 0, [&](int64_t time) { return Send(collect, time); }},
        {"discard", 5, [&](int64_t time) { return Send(discard, time); }},
    };
    for (const auto& [what, remaining, send] : cases) {
        SCOPED_TRACE(what);
        const CTransportUserInfoDto kept = *store.State();
        store.Edit(onItsWay(remaining));
        const std::string onTheWay = store.Stored();
        // By the server's clock and the client's alike, and by a client's clock beyond the tolerance, which the
        // server does not take: the trip is still on its way.
        for (const int64_t clientTime : {now, now + 60}) {
            SCOPED_TRACE(clientTime);
            EXPECT_NE(send(clientTime), EErrorState::Ok);
            EXPECT_EQ(store.Stored(), onTheWay);
        }
        EXPECT_EQ(send(now + 1), EErrorState::Ok);
        EXPECT_NE(store.Stored(), onTheWay);
        store.Edit([&](CTransportUserInfoDto& state) { state = kept; });
    }
}

}  // namespace
}  // namespace LocalServer
