/*
 * Tests the hyperloop at three depths: the record and its dates alone, the manager against
 * scripted answers, and the manager beside a local server that keeps its own state. A round runs
 * from activation to a dispatch, which takes the materials, or a release, which takes none, and
 * then into a cooldown. The client changes its local values as soon as it asks, so many checks
 * come before Settle or PumpUntil lets the answers in. The steps of a test build on one another:
 * what a refusal proves depends on the state that the step before it left.
 */
#include "game/world/model/CPlayerDataHyperloop.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "platform/base/Json.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using testing::ElementsAre;

/// A warehouse without limits.
class CFakeMaterials final : public IHyperloopMaterials {
public:
    bool HaveMaterial(SMaterial material) override { return amounts[material.Id] >= material.Value; }
    // Paying is adding a negative amount: with 2 Coal in stock, adding -2 leaves 0, and a larger
    // removal also stops at 0. The amount is stored before the event goes out, so a listener that
    // calls HaveMaterial sees the new stock.
    void AddMaterial(EMaterialId material, int amount, CParticleSource) override {
        amounts[material] = std::max(0, amounts[material] + amount);
        changed.Invoke(material);
    }
    OrvelEngine::CEvent<EMaterialId>& MaterialChanged() override { return changed; }

    std::map<EMaterialId, int> amounts;
    OrvelEngine::CEvent<EMaterialId> changed;
};

CHyperloopRequirementDto Task(int64_t order, std::vector<SMaterial> materials, std::vector<SMaterial> rewards = {}) {
    return {.TaskOrder = order, .Materials = std::move(materials), .Reward = {std::move(rewards)}};
}

// Activation at 1000 puts the end of the window at 1000 + 43200 = 44200 and the next start at
// 44200 + 7200 = 51400. Completing at 2000 clears the first date and keeps the second, so leaving
// early does not shorten the wait.
TEST(HyperloopData, TheCooldownCountsFromTheEndOfTheWindowEvenAfterAnEarlyDispatch) {
    CHyperloopDto dto{.CurrentRequirement = Task(1, {{EMaterialId::Coal, 2}}), .NextRequirement = Task(2, {})};
    CPlayerDataHyperloop hyperloop(&dto);
    hyperloop.ActivateHyperloop(1000);
    EXPECT_EQ(hyperloop.ExpirationTime.LocalValue, 44200);
    EXPECT_EQ(hyperloop.NextAvailableTime.LocalValue, 51400);
    hyperloop.CompleteHyperloop(2000, true);
    EXPECT_EQ(hyperloop.ExpirationTime.LocalValue, 0);
    EXPECT_EQ(hyperloop.NextAvailableTime.LocalValue, 51400);
    EXPECT_EQ(hyperloop.CompletedHyperloops.LocalValue, 1);
    EXPECT_EQ(hyperloop.CurrentRequirements.TaskOrder, 2) << "the known next task moves up";

    // Task 2 is current and the next slot holds nothing later, so this completion cannot move a
    // task up and the record asks for server data instead.
    hyperloop.CompleteHyperloop(3000, false);
    EXPECT_TRUE(hyperloop.NeedDataFromServer) << "no later task is known";
    EXPECT_EQ(hyperloop.CompletedHyperloops.LocalValue, 1) << "a release counts nothing";

    // Order 3 is above the current 2 and is taken, which also ends the need for data. Order 1 is
    // below the 2 that the next slot still holds, so it is ignored: an outdated answer cannot turn
    // the tasks back.
    CHyperloopDto later{.CurrentRequirement = Task(3, {}), .NextRequirement = Task(1, {})};
    hyperloop.UpdateData(later, EPlayerDataType::Remote);
    EXPECT_FALSE(hyperloop.NeedDataFromServer);
    EXPECT_EQ(hyperloop.CurrentRequirements.TaskOrder, 3);
    EXPECT_EQ(hyperloop.NextRequirements.TaskOrder, 2) << "only a later task replaces one";
}

TEST(HyperloopData, ASnapshotWithoutAHyperloopIsEmpty) {
    const CPlayerDataHyperloop hyperloop(nullptr);
    EXPECT_EQ(hyperloop.CurrentRequirements.TaskOrder, -1);
    EXPECT_FALSE(hyperloop.IsSetToExpire());
}

/// The manager on the core's fixture, whose server answers with what each test says, at level 20.
class HyperloopTest : public PlayerDataTest {
protected:
    // The server time is fed milliseconds while EpochTime counts seconds. Both levels are past the
    // opening level, 18, so the manager starts unlocked. The members are complete when the
    // constructor body runs, so Construct may take them here.
    HyperloopTest() {
        hits.ServerTime().OnTimestampReceived(1'700'000'000'000);
        hits.ServerTime().Update();
        playerData.Progress().Level = CDataInt(20);
        playerData.Progress().LastSeenLevel = CDataInt(20);
        manager.Construct(hits, modifiedData, materials, currencies, &peers, progress, &peers, screens, nullptr);
        // Any request but an activation gets a claim answer. serverRecord is read when the lambda
        // runs, so a test steers later answers by changing that record.
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            if (request.Id() == EHit::ActivateHyperloopRequest)
                return MakeHit(CHitActivateHyperloopResponse{.Data = serverRecord, .ModifiedDataDto = EmptyDelta()});
            return MakeHit(CHitClaimHyperloopResponse{.HyperloopData = serverRecord, .ModifiedData = EmptyDelta()});
        };
    }
    int64_t Now() { return hits.ServerTime().EpochTime; }

    // Has to stay above serverRecord and data, because members are initialised in the order of
    // their declaration and both start from it. The None entry is there to show that a claim skips
    // it.
    CHyperloopDto record{.CurrentRequirement = Task(1, {{EMaterialId::Coal, 2}, {EMaterialId::Wood, 1}},
                                                    {{EMaterialId::Steel, 3}, {EMaterialId::None, 5}}),
                         .NextRequirement = Task(2, {{EMaterialId::Coal, 1}})};
    // A copy, so that a test can change what the client starts from and what the server answers
    // separately.
    std::shared_ptr<CHyperloopDto> serverRecord = std::make_shared<CHyperloopDto>(record);
    CFakeMaterials materials;
    CPlayerDataHyperloop data{&record};
    CPlayerDataHyperloopManager manager{data};
    std::vector<EHyperloopState> states;
};

TEST_F(HyperloopTest, IsLoadedDispatchedAndThenAwayUntilItsCooldownEnds) {
    manager.OnStateChanged.AddListener(Platform::Unowned([this](EHyperloopState state) { states.push_back(state); }));
    manager.Initialize();
    EXPECT_EQ(manager.CurrentState(), EHyperloopState::ReadyToActivate);

    // The second argument chooses between a dispatch (true), which needs the load, and a release
    // (false), which does not.
    EXPECT_EQ(manager.RequestClaimRewards({}, true), EHyperloopErrorState::NotAvailable) << "no train in the city";
    EXPECT_EQ(manager.RequestClaimRewards({}, false), EHyperloopErrorState::NotAvailable);
    EXPECT_EQ(manager.RequestActivateHyperloop(false), EHyperloopErrorState::EverythingOk);
    EXPECT_EQ(manager.CurrentState(), EHyperloopState::CanBeLoaded);
    EXPECT_EQ(manager.RequestActivateHyperloop(true), EHyperloopErrorState::NotAvailable) << "in the city already";
    {
        ::Testing::LogCapture log;
        EXPECT_EQ(manager.RequestClaimRewards({}, true), EHyperloopErrorState::NotEnoughMaterial)
            << "nothing is loaded yet";
        // The wood is short as well, but the check reports just the first shortfall in the task's
        // list.
        EXPECT_THAT(log.Errors(), ElementsAre("Not enough:Coal for hyperloop requirement task order:1"));
    }
    // Steel is not part of the task. This one unit shows that the reward is added to the stock: 1
    // + 3 = 4.
    materials.AddMaterial(EMaterialId::Steel, 1, {});
    materials.AddMaterial(EMaterialId::Coal, 2, {});
    EXPECT_EQ(manager.CurrentState(), EHyperloopState::CanBeLoaded) << "the wood is still missing";
    materials.AddMaterial(EMaterialId::Wood, 1, {});
    EXPECT_EQ(manager.CurrentState(), EHyperloopState::CanBeDispatched);

    EXPECT_EQ(manager.RequestClaimRewards({}, true), EHyperloopErrorState::EverythingOk);
    EXPECT_EQ(materials.amounts[EMaterialId::Coal], 0);
    EXPECT_EQ(materials.amounts[EMaterialId::Wood], 0);
    EXPECT_EQ(materials.amounts[EMaterialId::Steel], 4) << "the reward, without the empty entry";
    EXPECT_EQ(manager.CompletedHyperloops(), 1);
    EXPECT_EQ(peers.storyProgress[EStoryProgressionRequirement::DispatchHyperloop], 1);
    EXPECT_EQ(peers.challengePoints[EChallengeId::DispatchHyperloop], 1);
    EXPECT_EQ(manager.CurrentRequirements().TaskOrder, 2);
    EXPECT_EQ(manager.RequestClaimRewards({}, true), EHyperloopErrorState::NotAvailable) << "it is away";
    // Paying takes the stock below the task's need and raises the material event, yet no
    // CanBeLoaded appears between CanBeDispatched and Waiting. Listeners must not see such a step
    // back in the middle of a claim. The refused requests add no entry either.
    EXPECT_THAT(states, ElementsAre(EHyperloopState::ReadyToActivate, EHyperloopState::CanBeLoaded,
                                    EHyperloopState::CanBeDispatched, EHyperloopState::Waiting));

    EXPECT_EQ(manager.RequestActivateHyperloop(false), EHyperloopErrorState::NotAvailable) << "the cooldown runs";
    screens.Advance(static_cast<float>(manager.NextAvailableTime() - Now()) + 1);
    EXPECT_EQ(manager.CurrentState(), EHyperloopState::ReadyToActivate) << "its timer brought it back";
    Settle();
}

TEST_F(HyperloopTest, ASpeedUpIsPaidOnlyWithEnoughHardCurrency) {
    manager.Initialize();
    ASSERT_EQ(manager.RequestActivateHyperloop(false), EHyperloopErrorState::EverythingOk);
    ASSERT_EQ(manager.RequestClaimRewards({}, false), EHyperloopErrorState::EverythingOk);
    // A release keeps the date that the activation set, so the wait covers what is left of the
    // window plus the cooldown, at most 43200 + 7200 = 50400 seconds.
    const int64_t wait = manager.NextAvailableTime() - Now();
    const int price = CConfigStaticHyperloop::GetSpeedupPrice(wait);
    // One unit below the price has to be refused without taking anything, while the exact price
    // passes and leaves 0.
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, price - 1, EPlayerDataType::All);

    EXPECT_EQ(manager.RequestActivateHyperloop(true), EHyperloopErrorState::NotEnoughCurrency);
    EXPECT_EQ(manager.CurrentState(), EHyperloopState::Waiting);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), price - 1);

    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, price, EPlayerDataType::All);
    EXPECT_EQ(manager.RequestActivateHyperloop(true), EHyperloopErrorState::EverythingOk);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 0);
    EXPECT_TRUE(manager.IsHyperloopInCity());
    Settle();
}

TEST_F(HyperloopTest, WaitsWithTheLockScreenForATaskThatOnlyTheServerKnows) {
    // data was built from record before the test body ran, so this change alone does not reach it;
    // the next line puts the same order, -1 for no task, into data.
    record.NextRequirement = Task(-1, {});
    data.NextRequirements = CPlayerDataHyperloopRequirements(record.NextRequirement);
    manager.Initialize();
    ASSERT_EQ(manager.RequestActivateHyperloop(false), EHyperloopErrorState::EverythingOk);
    ASSERT_EQ(manager.RequestClaimRewards({}, false), EHyperloopErrorState::EverythingOk);
    ASSERT_TRUE(data.NeedDataFromServer);
    // Both earlier answers have to be in before serverRecord changes. One handled later could
    // bring task 2 by itself and end the need for data before the request below is made.
    Settle();

    int raised = 0;
    manager.OnActivateResponseHitWithNewData.AddListener(Platform::Unowned([&raised] { ++raised; }));
    serverRecord->CurrentRequirement = Task(2, {{EMaterialId::Coal, 1}});
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, 10'000, EPlayerDataType::All);
    const int shownBefore = peers.waitingShown;
    // The request is not carried out at once: it shows the waiting screen, and the event is raised
    // when the answer has brought task 2. The currency above keeps the price from being the reason
    // for a refusal.
    EXPECT_EQ(manager.RequestActivateHyperloop(true), EHyperloopErrorState::NeedNewPlayerData);
    ASSERT_TRUE(PumpUntil([&] { return raised == 1; }));
    EXPECT_GT(peers.waitingShown, shownBefore);
    EXPECT_FALSE(data.NeedDataFromServer);
    EXPECT_EQ(manager.CurrentRequirements().TaskOrder, 2);
    manager.OnActivateResponseHitWithNewData.Invoke();
    EXPECT_EQ(raised, 1) << "its listeners go once it is raised";
}

TEST_F(HyperloopTest, ClaimingTheLevelOpensItOnlyAtExactlyItsLevel) {
    for (const auto& [level, expected] : {std::pair{17, EHyperloopState::LockedBehindLevel},
                                          {18, EHyperloopState::ReadyToActivate},
                                          {19, EHyperloopState::LockedBehindLevel}}) {
        // In the first round Level is still the fixture's 20 when Initialize runs, and the
        // hyperloop is locked all the same, so the lock goes by LastSeenLevel. After SyncData a
        // Level of 18 has opened it, while a jump from 17 to 19 passes the opening level and
        // leaves it locked.
        playerData.Progress().LastSeenLevel = CDataInt(17);
        CPlayerDataHyperloop fresh(&record);
        CPlayerDataHyperloopManager locked(fresh);
        locked.Construct(hits, modifiedData, materials, currencies, &peers, progress, &peers, screens, nullptr);
        locked.Initialize();
        ASSERT_EQ(locked.CurrentState(), EHyperloopState::LockedBehindLevel);
        playerData.Progress().Level = CDataInt(level);
        locked.SyncData(nullptr);
        EXPECT_EQ(locked.CurrentState(), expected) << level;
    }
}

/// The managers that the hyperloop needs, on the real server's snapshot.
struct CLocalHyperloop {
    // snapshot has to be declared first, because the data members are initialised from it. The
    // managers refer to each other in a circle (progress takes currencies and currencies takes
    // progress), which works because they all exist before the first Construct. Initialize comes
    // last, when the stock and the partners are in place.
    explicit CLocalHyperloop(CLocalGame& game)
        : snapshot(game.Snapshot()),
          progressData(*snapshot->Progress),
          currencyData(*snapshot->Currencies),
          data(snapshot->Hyperloop.get()) {
        for (const CMaterialItemDto& material : *snapshot->Materials)
            materials.amounts[material.Id] = material.Amount;
        progress.Construct(game.Hits(), currencies, modifiedData, nullptr, nullptr, nullptr, nullptr);
        currencies.Construct(game.Hits(), modifiedData, progress, nullptr, nullptr);
        toRequest.Construct(game.Hits(), errors, nullptr);
        modifiedData.Construct(currencies, toRequest, {});
        manager.Construct(game.Hits(), modifiedData, materials, currencies, nullptr, progress, nullptr, timer, nullptr);
        manager.Initialize();
    }

    std::shared_ptr<CTransportUserInfoDto> snapshot;
    CPlayerDataProgress progressData;
    CPlayerDataCurrencies currencyData;
    CFakeRewardScreens timer;
    CRecordingPeers errors;
    CPlayerDataProgressManager progress{progressData};
    CPlayerDataCurrencyManager currencies{currencyData};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
    CFakeMaterials materials;
    CPlayerDataHyperloop data;
    CPlayerDataHyperloopManager manager{data};
};

TEST(LocalHyperloop, ARoundIsPaidOnceAndTheServerKeepsWhatTheClientShows) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    const CHyperloopRequirementDto task = game.Snapshot()->Hyperloop->CurrentRequirement;
    ASSERT_EQ(task.TaskOrder, 1) << "a player past level 18 has a task";
    ASSERT_EQ(task.Materials.size(), 3);
    // The stock is raised to what the task asks and never lowered: if a task needs 4, a holding of
    // 10 stays 10, and a material without an entry gets one with 4.
    game.EditState([&task](CTransportUserInfoDto& state) {
        for (const SMaterial& material : task.Materials) {
            const auto held = std::ranges::find(*state.Materials, material.Id, &CMaterialItemDto::Id);
            if (held != state.Materials->end())
                held->Amount = std::max(held->Amount, material.Value);
            else
                state.Materials->push_back({.Id = material.Id, .Amount = material.Value});
        }
    });
    game.Reconnect();

    CLocalHyperloop local(game);
    ASSERT_EQ(local.manager.CurrentState(), EHyperloopState::ReadyToActivate);
    ASSERT_EQ(local.manager.RequestActivateHyperloop(false), EHyperloopErrorState::EverythingOk);
    // The load is in stock already, so activation leads straight past CanBeLoaded.
    ASSERT_EQ(local.manager.CurrentState(), EHyperloopState::CanBeDispatched);
    ASSERT_EQ(local.manager.RequestClaimRewards({}, true), EHyperloopErrorState::EverythingOk);
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(local.errors.errors.empty());

    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Hyperloop->CompletedTaskCount, 1);
    EXPECT_EQ(after->Hyperloop->CompletedTaskCount, local.manager.CompletedHyperloops());
    EXPECT_EQ(after->Hyperloop->NextAvailableTime, local.manager.NextAvailableTime());
    EXPECT_EQ(after->Hyperloop->ExpirationTime, 0);
    EXPECT_EQ(after->Hyperloop->CurrentRequirement.TaskOrder, local.manager.CurrentRequirements().TaskOrder);
    // A material that the client never held reads as 0 here, so one that the server alone added
    // shows up as a difference.
    for (const CMaterialItemDto& material : *after->Materials)
        EXPECT_EQ(material.Amount, local.materials.amounts[material.Id]) << fmt::format("{}", material.Id);

    // Built anew from the server's snapshot, so the cooldown has to come from the stored record
    // and not from the first manager's memory.
    CLocalHyperloop restarted(game);
    EXPECT_EQ(restarted.manager.CurrentState(), EHyperloopState::Waiting);
    EXPECT_EQ(restarted.manager.RequestActivateHyperloop(false), EHyperloopErrorState::NotAvailable);
}

TEST(LocalHyperloop, TheServerRefusesWhatThePlayerCannotDo) {
    CLocalGame beginner;
    ASSERT_TRUE(beginner.IsConnected());
    EXPECT_FALSE(beginner.Accepts(CHitActivateHyperloopRequest())) << "below its level";

    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    // These hits work on one server state, so their order matters. SkipHyperloop = true asks for a
    // release, and leaving it out asks for a dispatch.
    EXPECT_FALSE(game.Accepts(CHitClaimHyperloopRequest{.SkipHyperloop = true})) << "no train in the city";
    // The same hit passes without the offset right after this, so the clock alone is what refuses
    // it.
    EXPECT_FALSE(game.Accepts(CHitActivateHyperloopRequest(), 60)) << "a clock a minute off";
    EXPECT_TRUE(game.Accepts(CHitActivateHyperloopRequest()));
    EXPECT_FALSE(game.Accepts(CHitActivateHyperloopRequest())) << "in the city already";
    // The refused dispatch leaves the train in the city, which is why the release after it is
    // still accepted.
    EXPECT_FALSE(game.Accepts(CHitClaimHyperloopRequest())) << "the warehouse lacks the load";
    EXPECT_TRUE(game.Accepts(CHitClaimHyperloopRequest{.SkipHyperloop = true}));
    EXPECT_FALSE(game.Accepts(CHitClaimHyperloopRequest{.SkipHyperloop = true})) << "released already";
    EXPECT_FALSE(game.Accepts(CHitActivateHyperloopRequest())) << "the cooldown runs";
    game.EditState([](CTransportUserInfoDto& state) { state.Currencies->push_back({ECurrency::HardCurrency, 0}); });
    EXPECT_FALSE(game.Accepts(CHitActivateHyperloopRequest{.IsSpeedUpped = true})) << "no hard currency";

    const auto state = game.Reconnect();
    EXPECT_EQ(state->Hyperloop->CompletedTaskCount, 0);
    EXPECT_EQ(state->Hyperloop->ExpirationTime, 0) << "a release ends the window";
}

}  // namespace
}  // namespace Brinmoor::Testing
