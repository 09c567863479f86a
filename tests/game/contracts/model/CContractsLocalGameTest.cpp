/// The contracts and the story against the real local server: a new player delivers the first story contract and
/// collects it, and a restart shows what the client predicted.
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/root/CPlayerDataPeerAdapters.h"
#include "game/core/root/CPlayerDataProperties.h"
#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

/// The materials' side of the world buildings: what the client unlocks at once and what the delta confirms.
struct CFakeWorldBuildings final : IWorldBuildingUnlocks, IModifiedDataSection {
    // Appends without looking for duplicates, so a test that expects exactly one element also
    // proves that the client unlocked the building once and not twice.
    void UnlockWorldBuilding(EWorldBuildingId building) override { predicted.push_back(building); }
    int WarehouseMaxCapacity() const override { return 0; }
    // Hears the building list of each delta passed on by the handler. Just the ids are kept, again
    // with repeats, so a building that the server confirmed in two deltas would show up as two
    // elements.
    void SyncModifiedData(const CModifiedDataDto& delta) override {
        for (const CWorldBuildingItemDto& building : delta.ModifiedWorldBuildings)
            confirmed.push_back(building.Id);
    }
    // Kept apart on purpose: the first list fills while the client predicts, the second when a
    // delta arrives. A test can therefore check the prediction before the server has answered and
    // the confirmation afterwards.
    std::vector<EWorldBuildingId> predicted, confirmed;
};

/// What the challenges' manager counts for the story when a contract is finished, which its owner builds.
struct CStoryCountingChallenges final : IContractFinished {
    // Holds a reference and not a copy, so the story manager has to outlive this object.
    explicit CStoryCountingChallenges(CPlayerDataStoryProgressionManager& story) : story(story) {}
    // Counts a story contract when its last task is finished. With a story of three tasks,
    // finishing tasks 1 and 2 returns early and finishing task 3 counts; a contract of another
    // type never counts.
    void OnContractFinished(const CContractDecoratorPtr& decorator) override {
        const CContractStoryContextItem& context = decorator->Contract->ContractStoryContext;
        // The row may be null when the context names no configured story, which is why the
        // condition below tests it before it asks for the last task.
        const auto* row = CConfigStatic::StoryContracts().GetStoryContract(context.Story);
        if (decorator->Contract->Type != EContractType::Story || !row || context.Task != row->GetLastTask())
            return;
        // One finished story moves two counters: the general one, by one completed story contract,
        // and the one that belongs to this particular story.
        story.IncreaseProgress(EStoryProgressionRequirement::CompleteStoryContract, 1);
        story.IncreaseProgress(CConfigStatic::StoryProgression().GetStoryContractTask(context.Story));
    }
    CPlayerDataStoryProgressionManager& story;
};

/// The player data of the game's connection, with the contracts and the core managers they need.
class CContractsOnServer {
public:
    // The members are already built when the body runs, so the managers can be given references to
    // one another even where these form a circle: currencies takes modifiedData and modifiedData
    // takes currencies. The player data comes from the snapshot that the game holds at this
    // moment, so a test that edits the stored state reconnects before it builds this object.
    explicit CContractsOnServer(CLocalGame& game) : game(game), playerData(game.Snapshot()) {
        CServerHits& hits = game.Hits();
        progress.Construct(hits, currencies, modifiedData, nullptr, nullptr, nullptr, nullptr);
        currencies.Construct(hits, modifiedData, progress, &storyProgression, nullptr);
        toRequest.Construct(hits, peers, nullptr);
        // The fake buildings stand in the materials' place here, which is how the deltas of the
        // server reach its SyncModifiedData.
        modifiedData.Construct(currencies, toRequest,
                               {.materials = &worldBuildings, .storyProgression = &storyProgression});
        queuedRewards.Construct({.hits = hits,
                                 .currencies = currencies,
                                 .modifiedDataHandler = modifiedData,
                                 .progress = progress,
                                 .screens = timer,
                                 .timer = timer,
                                 .storyProgression = &storyProgression});
        storyProgression.Construct(
            {.hits = hits, .progress = progress, .currencies = currencies, .queuedRewards = &queuedRewards});
        // The same fake buildings are passed once more, now as the receiver of unlocks. One object
        // thus hears both the prediction of the contracts' manager and the server's confirmation.
        contracts.Construct({.hits = hits,
                             .progress = progress,
                             .currencies = currencies,
                             .modifiedData = modifiedData,
                             .storyProgression = storyProgression,
                             .timer = timer,
                             .queuedRewards = &queuedRewards,
                             .worldBuildings = &worldBuildings,
                             .discardBonus = &weekendBonuses});
        // Initialising starts after the last Construct, so that no manager begins to work while
        // one that it refers to is still unwired.
        progress.Initialize();
        queuedRewards.Initialize();
        storyProgression.Initialize();
        contracts.Initialize();
        // Passes finished contracts on to the story's counters, so that the client's story
        // progress can keep up with the server's.
        contracts.SubscribeForContractsChange(challenges);
    }
    // Runs before the members are destroyed, so the contracts' manager is disposed of while the
    // managers and fakes that it was given still exist.
    ~CContractsOnServer() { contracts.Dispose(); }

    // Lets the outstanding requests and answers finish first. Until then a predicted value may
    // rightly differ from the confirmed one, and the validation would report a difference that is
    // merely one of time.
    bool IsConsistent() {
        game.Settle();
        return CPlayerDataProperties::ValidateObject(playerData, false, true);
    }

    CLocalGame& game;
    CRecordingPeers peers;
    CFakeRewardScreens timer;
    CFakeWorldBuildings worldBuildings;
    // Has to stand before the managers: their initialisers below take references to its parts, and
    // members are built in the order of declaration and destroyed in reverse.
    CPlayerData playerData;
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
    CPlayerDataQueuedRewardsManager queuedRewards{playerData.QueuedRewards()};
    CPlayerDataStoryProgressionManager storyProgression{playerData.StoryProgression()};
    CPlayerDataContractsManager contracts{playerData.Contracts()};
    // Declared after storyProgression, to which it binds a reference.
    CStoryCountingChallenges challenges{storyProgression};
    // A weekend's faster discard counts on both sides, as the server schedules it for today.
    CPlayerDataWeekendMiniEventManager weekend{playerData.WeekendMiniEvents(), game.Hits()};
    CWeekendBonusesAdapter weekendBonuses{weekend};
};

/// What dispatch does for the test until its requests exist: the buckets leave the warehouse for the contract, on
/// the client as a booked delivery and on the server as stored state.
void DeliverFirstContract(CContractsOnServer& client, const std::string& id, int amount) {
    // The client's half takes two steps: the first books the amount as being on its way, the
    // second sets the Remote remainder to 0, as if the server had already said that the delivery
    // arrived.
    client.contracts.AddMaterialBeingTransportedForContract(id, amount);
    client.contracts.UpdateContractRemainingMaterialAmount(id, 0, EPlayerDataType::Remote);
    // The server's half has to match the client's. If the stored contract still had an amount
    // remaining, the server would refuse the collect.
    client.game.EditState([&](CTransportUserInfoDto& state) {
        for (CContractItemDto& contract : state.Contracts->Contracts)
            if (contract.Id == id)
                contract.RemainingMaterialAmount = 0;
        // The material is fixed, so this helper suits a contract that asks for excavator buckets,
        // and the player must own at least the given amount of them.
        for (CMaterialItemDto& material : *state.Materials)
            if (material.Id == EMaterialId::ExcavatorBucket)
                material.Amount -= amount;
    });
}

// A currency without a row counts as 0, so a player who has never held it compares like one who
// holds none.
int Currency(const CTransportUserInfoDto& state, ECurrency id) {
    for (const SCurrency& currency : *state.Currencies)
        if (currency.Id == id)
            return currency.Value;
    return 0;
}

// Goes through one contract three times: as the client predicts it, as the server confirms it, and
// as a new connection reads it back.
TEST(ContractsOnServer, TheFirstStoryContractPaysOpensTheCoalMineAndTheNextContract) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // Both amounts are read before the client exists, so the sums expected below rest on the
    // stored start and not on the client's own figures.
    const int softKeys = Currency(*game.Snapshot(), ECurrency::SoftKey);
    const int xp = game.Snapshot()->Progress->Xp;
    CContractsOnServer client(game);
    const CContractDecoratorPtr first = client.contracts.GetStoryContract(EStoryContract::Region1_RoadClosed);
    ASSERT_NE(first, nullptr);
    // Guards the literal 3 passed to the delivery below; with another amount in the configuration
    // the test stops here and not at a puzzling later check.
    ASSERT_EQ(first->Contract->InitialMaterialAmount, 3);
    // Taken as a copy, because the contract leaves the registry when it is collected and its id is
    // still needed to show that it is gone.
    const std::string id = first->Id();

    DeliverFirstContract(client, id, 3);
    ASSERT_TRUE(client.contracts.RequestCollectContractRewards(id));

    // From here to the consistency check nothing has been settled, so these values are the
    // client's prediction: 5 XP, 25 soft keys and the opened coal mine.
    EXPECT_EQ(client.progress.Xp(), xp + 5);
    EXPECT_EQ(client.currencies.GetCurrencyAmount(ECurrency::SoftKey, EPlayerDataType::Local), softKeys + 25);
    EXPECT_THAT(client.worldBuildings.predicted, testing::ElementsAre(EWorldBuildingId::CoalMine));
    EXPECT_TRUE(client.contracts.IsStoryContractFinished(EStoryContract::Region1_RoadClosed));
    ASSERT_TRUE(client.IsConsistent());
    // The delta of the collect names the mine too, and just once, so the prediction and the server
    // agree on the unlock.
    EXPECT_THAT(client.worldBuildings.confirmed, testing::ElementsAre(EWorldBuildingId::CoalMine));
    const CContractDecoratorPtr next = client.contracts.GetStoryContract(EStoryContract::Region1_CoalForWaterPurifier);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsStoryUnlocked);
    EXPECT_EQ(client.contracts.GetContract(id, true), nullptr);

    // Connecting anew reads what the server has stored, which shows that the collect was kept and
    // not merely answered.
    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Progress->Xp, client.progress.Xp());
    EXPECT_EQ(Currency(*again, ECurrency::SoftKey), softKeys + 25);
    EXPECT_THAT(again->StoryContracts->CompletedContracts, testing::ElementsAre(EStoryContract::Region1_RoadClosed));
    // One contract is left: the collected one is gone, and its successor is stored under the same
    // id that the client uses for it.
    ASSERT_EQ(again->Contracts->Contracts.size(), 1u);
    EXPECT_EQ(again->Contracts->Contracts.front().Id, next->Id());
    EXPECT_EQ(again->Contracts->CompletedContractsCount, 1);
}

TEST(ContractsOnServer, SeenMarksOfSeveralCardsTravelTogetherAndAreKept) {
    CLocalGame game("level12");
    ASSERT_TRUE(game.IsConnected());
    CContractsOnServer client(game);
    const auto all = client.contracts.GetAllContracts();
    // The test indexes the first two contracts, so fewer than two must stop it here.
    ASSERT_GE(all.size(), 2u);
    client.contracts.RequestSetContractAsSeen(all[0]->Id());
    client.contracts.RequestSetContractAsSeen(all[1]->Id());
    // The intro mark is set on the Local side, yet it has to be found in the stored state after
    // the reconnect, like the two marks requested above.
    client.contracts.SetContractIntroAsSeen(all[0]->Id(), EPlayerDataType::Local);
    ASSERT_TRUE(client.IsConsistent());
    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    const auto stored = [&again](const std::string& id) {
        return *std::ranges::find(again->Contracts->Contracts, id, &CContractItemDto::Id);
    };
    EXPECT_TRUE(stored(all[0]->Id()).SeenContract);
    EXPECT_TRUE(stored(all[1]->Id()).SeenContract);
    EXPECT_TRUE(stored(all[0]->Id()).SeenContractIntro);
    // The second contract was marked as seen but its intro was not, so this shows that the two
    // marks are stored separately and for each contract.
    EXPECT_FALSE(stored(all[1]->Id()).SeenContractIntro);
}

TEST(ContractsOnServer, RefusesWhatTheStoredPlayerDoesNotAllowAndChangesNothing) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // A new player's first contract is a story task with nothing delivered, which makes one id
    // serve for several of the refusals below.
    const std::string id = game.Snapshot()->Contracts->Contracts.front().Id;
    // Refused by the handler itself, not for the token.
    const auto refused = [&game](auto request) {
        // The request is taken by value, so the token goes into this call's own copy and each
        // request gets one loaded just before it is sent.
        request.LoadToken();
        const auto answer = game.Answer(*MakeHit(request));
        // The word template is needed because the type of the answer depends on the lambda's
        // parameter.
        return answer->template As<CHitResponseBase>()->Error == EErrorState::InternalHitError;
    };
    EXPECT_TRUE(refused(CHitCollectContractRequest{.ContractId = id}));  // nothing delivered yet
    EXPECT_TRUE(refused(CHitCollectContractRequest{.ContractId = "unknown"}));
    EXPECT_TRUE(refused(CHitDiscardContractRequest{.ContractId = "unknown"}));
    EXPECT_TRUE(refused(CHitDiscardContractRequest{.ContractId = id}));  // a story task
    // Offering an id for the next contract does not help while this one is still undelivered.
    EXPECT_TRUE(refused(CHitCollectContractRequest{.ContractId = id, .NewContractId = "0123456789"}));
    EXPECT_TRUE(refused(CHitDiscardContractRequest{.ContractId = id, .UseAd = true, .UseHardCurrency = true}));
    EXPECT_TRUE(refused(CHitClaimStoryProgressionTaskRequest{.TaskId = EStoryProgressionTaskId::None}));
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(Platform::ToJson(*after->Contracts), Platform::ToJson(*game.Snapshot()->Contracts));
}

TEST(ContractsOnServer, AStoryGoalIsPaidOnceByBothSides) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // Puts the goal into the stored state with a progress of 1, so that it can be claimed without
    // playing up to it.
    game.EditState([](CTransportUserInfoDto& state) {
        state.StoryProgression->ActiveTasks = {{EStoryProgressionTaskId::Region1_3, 1}};
    });
    // The client is built from the game's snapshot, so the edited state has to be fetched before
    // that.
    const auto snapshot = game.Reconnect();
    ASSERT_NE(snapshot, nullptr);
    const int coins = Currency(*snapshot, ECurrency::SoftCurrency);
    CContractsOnServer client(game);
    ASSERT_TRUE(client.storyProgression.ClaimTask(EStoryProgressionTaskId::Region1_3));
    ASSERT_TRUE(client.IsConsistent());
    // The client's balance after the server has confirmed it. It is the yardstick for the second
    // claim, so the test does not depend on the size of the configured reward.
    const int paid = client.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    EXPECT_GT(paid, coins);

    // Sent straight to the server, past the client's manager, so that the refusal comes from the
    // server's own rule.
    CHitClaimStoryProgressionTaskRequest again;
    again.TaskId = EStoryProgressionTaskId::Region1_3;
    again.LoadToken();
    EXPECT_EQ(game.Answer(*MakeHit(again))->As<CHitResponseBase>()->Error, EErrorState::InternalHitError);
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    // The balance is exactly the one after the first claim, so the refused repeat paid nothing.
    EXPECT_EQ(Currency(*after, ECurrency::SoftCurrency), paid);
    EXPECT_EQ(after->StoryProgression->HighestCompletedStoryProgressionTaskId, EStoryProgressionTaskId::Region1_3);
}

TEST(ContractsOnServer, ACollectFillsTheOpenSidePositionsWhichTheClientTakesAsTheServerHasThem) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    // The side contracts are taken away, so that the collect of a story task draws them anew.
    std::string story;
    game.EditState([&story](CTransportUserInfoDto& state) {
        // Must come before the front element is taken below: once the other types are erased, the
        // first contract is certain to be a story task.
        std::erase_if(state.Contracts->Contracts,
                      [](const CContractItemDto& contract) { return contract.Type != EContractType::Story; });
        CContractItemDto& first = state.Contracts->Contracts.front();
        // A remainder of 0 is what makes the task ready to collect, without any dispatching.
        first.RemainingMaterialAmount = 0;
        story = first.Id;
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CContractsOnServer client(game);
    ASSERT_TRUE(client.contracts.RequestCollectContractRewards(story));
    ASSERT_TRUE(client.IsConsistent());
    const auto casual = client.contracts.GetContractsByType(EContractType::Casual);
    const auto vip = client.contracts.GetContractsByType(EContractType::Vip);
    EXPECT_FALSE(casual.empty());
    EXPECT_FALSE(vip.empty());
    // Shared by the casual and the VIP loop, so a position taken twice fails within one type as
    // well as across both: the second insert of the same value returns false.
    std::set<EContractPosition> positions;
    for (const auto& contract : casual)
        EXPECT_TRUE(positions.insert(contract->Contract->ContractPosition).second);
    for (const auto& contract : vip) {
        EXPECT_TRUE(positions.insert(contract->Contract->ContractPosition).second);
        EXPECT_GT(contract->Contract->InitialMaterialAmount, 0);
    }

    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    // The server holds as many contracts as the client, so the client has neither missed a drawn
    // contract nor kept one too many.
    EXPECT_EQ(again->Contracts->Contracts.size(), client.contracts.GetAllContracts().size());
}

TEST(ContractsOnServer, AFreeDiscardIsReplacedAndTheNextFreeOneWaitsForItsTime) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    CContractsOnServer client(game);
    const auto casual = client.contracts.GetContractsByType(EContractType::Casual);
    // One contract is discarded and another is needed for the attempt that comes too early.
    ASSERT_GE(casual.size(), 2u);
    const std::string discarded = casual[0]->Id();
    const CContractItemDto other =
        *std::ranges::find(game.Snapshot()->Contracts->Contracts, casual[1]->Id(), &CContractItemDto::Id);
    // With both flags false the discard uses neither an ad nor hard currency, so it is the free
    // one.
    ASSERT_TRUE(client.contracts.RequestContractSkip(discarded, false, false));
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_EQ(client.contracts.GetContract(discarded, true), nullptr);
    // The count is the same as before although the discarded id is gone, so a replacement has
    // taken the open place.
    EXPECT_EQ(client.contracts.GetContractsByType(EContractType::Casual).size(), casual.size());

    // The client's manager would hold this discard back itself, so the request goes to the server
    // directly to test that the server keeps the waiting time too.
    CHitDiscardContractRequest early;
    early.ContractId = other.Id;
    early.LoadToken();
    EXPECT_EQ(game.Answer(*MakeHit(early))->As<CHitResponseBase>()->Error, EErrorState::InternalHitError);
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(std::ranges::find(after->Contracts->Contracts, other.Id, &CContractItemDto::Id),
              after->Contracts->Contracts.end());
    // The end of the wait is set by the server. The client's confirmed value has to be that very
    // time, not just one near it.
    EXPECT_EQ(after->Contracts->NextDiscardTime, client.playerData.Contracts().NextFreeDiscardTime.ServerValue);
}

}  // namespace
}  // namespace Brinmoor::Testing
