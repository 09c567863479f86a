/// Requests of the hyperloop that a fair client never sends: each is refused, and the stored player stays as it was;
/// a train is sent and claimed once a window.
#include "server/world/CHyperloop.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"
#include "serverdata/protocol/messages/World.h"
#include "tests/server/CCheats.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

using Config = CConfigStaticHyperloop;
using Testing::SCheat;

constexpr int64_t now = 1'700'000'000;

/// A player at the hyperloop's level, its tasks drawn, none of their materials held, and no gold.
class CheatingHyperloopRequests : public Testing::CCheatTable {
protected:
    CheatingHyperloopRequests() : CCheatTable(now) {
        store.Edit([](CTransportUserInfoDto& state) {
            state.Progress->Level = state.Progress->LastSeenLevel = Config::MinHyperloopLevel;
            state.Currencies = {};
            CHyperloop::EnsureTasks(state);
        });
    }

    static std::function<void(CTransportUserInfoDto&)> Train(int64_t expires, int64_t next = 0) {
        return [=](CTransportUserInfoDto& state) {
            state.Hyperloop->ExpirationTime = expires;
            state.Hyperloop->NextAvailableTime = next;
        };
    }
};

TEST_F(CheatingHyperloopRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    const CHitActivateHyperloopRequest send;
    const CHitActivateHyperloopRequest paid{.IsSpeedUpped = true};
    const CHitClaimHyperloopRequest claim;
    ASSERT_FALSE(store.State()->Hyperloop->CurrentRequirement.Materials.empty());
    const std::vector<SCheat> cheats = {
        {"a train below the level",
         [&] {
             return While(
                 [](CTransportUserInfoDto& state) { state.Progress->LastSeenLevel = Config::MinHyperloopLevel - 1; },
                 send);
         }},
        {"a train sent 41 s late", [&] { return Send(send, now - 41); }},
        {"a train sent in 1970", [&] { return Send(send, 1); }},
        {"a train before its cooldown", [&] { return While(Train(0, now + 600), send); }},
        {"a train before its cooldown, sped up without the gold", [&] { return While(Train(0, now + 600), paid); }},
        {"a train while one is in the city", [&] { return While(Train(now + 600), send); }},
        {"a paid train while one is in the city", [&] { return While(Train(now + 600), paid); }},
        {"a claim with no train", [&] { return Send(claim); }},
        {"a claim without the task's materials", [&] { return While(Train(now + 600), claim); }},
        {"a claim after the train has left", [&] { return While(Train(now - 41), claim); }},
        {"a claim sent 41 s late",
         [&] { return Testing::WhileStored(store, Train(now + 600), [&] { return Send(claim, now - 41); }); }},
    };
    Testing::ExpectEachRefused(store, cheats);

    // A train is sent once a window and claimed once, here by skipping its task.
    ASSERT_EQ(Send(send), EErrorState::Ok);
    ASSERT_EQ(Send(CHitClaimHyperloopRequest{.SkipHyperloop = true}), EErrorState::Ok);
    Testing::ExpectEachRefused(
        store, {
                   {"the train claimed again", [&] { return Send(claim); }},
                   {"the skip again", [&] { return Send(CHitClaimHyperloopRequest{.SkipHyperloop = true}); }},
                   {"the next train before its cooldown", [&] { return Send(send); }},
               });
}

}  // namespace
}  // namespace LocalServer
