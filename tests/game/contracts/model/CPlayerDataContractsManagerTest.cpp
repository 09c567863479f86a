/// The contracts' manager on a fixture server that answers as the test says: the registry, the story's unlocking, the
/// timers and the player's requests.
#include "game/contracts/model/CPlayerDataContractsManager.h"

#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/rules/CProgressRules.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <limits>

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

// Takes the task from the configuration and overrides nothing but the remainder: 0 gives a task
// that is ready to collect, a higher number one that is still under way. The story must be
// configured, since its row is dereferenced at once.
CContractItemDto StoryTask(EStoryContract story, int task, std::string id, int remaining) {
    const CConfigStaticStoryContractItem& row = *CConfigStatic::StoryContracts().GetStoryContract(story);
    CContractItemDto dto = CContractItemDto::FromStoryTemplate(
        CConfigStaticStoryContractBase::GenerateStoryContract(std::move(id), row, task));
    dto.RemainingMaterialAmount = remaining;
    return dto;
}

// A side contract with round numbers: 10 coal asked, 10 still missing, 3 XP and 50 soft currency
// as reward. The default unlock time of 0 lies in the past, so the contract is open from the
// start.
CContractItemDto Casual(std::string id, int64_t unlockTime = 0) {
    return {.Id = std::move(id),
            .Type = EContractType::Casual,
            .Region = ERegion::Region1,
            .MaterialToTransport = EMaterialId::Coal,
            .InitialMaterialAmount = 10,
            .RemainingMaterialAmount = 10,
            .UnlockTime = unlockTime,
            .Rewards = {.Xp = 3, .Rewards = {{ECurrency::SoftCurrency, 50}}}};
}

/// Hears every kind of notification, in order.
struct CRecordingObserver final : IContractAnything, IContractFinished {
    // Writes the replaced contract's id, or a dash when the new contract replaces none, so that a
    // test can tell a successor from a plain addition.
    void OnContractAdded(const std::string& id, const std::optional<std::string>& replaced) override {
        events.push_back("added " + id + " for " + replaced.value_or("-"));
    }
    void OnContractRemoved(const CContractDecoratorPtr& decorator) override {
        events.push_back("removed " + decorator->Id());
    }
    void OnContractFinished(const CContractDecoratorPtr& decorator) override {
        events.push_back("finished " + decorator->Id());
    }
    void OnContractMaterialChanged(const std::string& id, int carried) override {
        events.push_back(fmt::format("carried {} {}", id, carried));
    }
    void OnContractFullyTransported(const std::string& id) override { events.push_back("transported " + id); }
    void OnContractUnlocked(const std::string& id) override { events.push_back("unlocked " + id); }
    void OnContractSeen(const std::string& id) override { events.push_back("seen " + id); }
    void OnContractIsAvailable(const std::string& id) override { events.push_back("available " + id); }
    // One list for the notifications of both interfaces, and for the change listener that the
    // fixture adds, so a test can compare the order across different kinds.
    std::vector<std::string> events;
};

class Contracts : public Testing::PlayerDataTest {
protected:
    // Builds a fresh part and manager from the given lists. The lists go into the DTOs first,
    // because the part is made from them and the manager from the part. A test may call this again
    // for its next case.
    void Start(std::vector<CContractItemDto> held, std::vector<EStoryContract> finished = {}) {
        contractsDto.Contracts = std::move(held);
        storyDto.CompletedContracts = std::move(finished);
        part = std::make_unique<CPlayerDataContracts>(contractsDto, &storyDto);
        manager = std::make_unique<CPlayerDataContractsManager>(*part);
        storyProgression.Construct({.hits = hits, .progress = progress, .currencies = currencies});
        manager->Construct({.hits = hits,
                            .progress = progress,
                            .currencies = currencies,
                            .modifiedData = modifiedData,
                            .storyProgression = storyProgression,
                            .timer = screens,
                            .challenges = &peers});
        // The observer subscribes after this call, so what the manager does while initialising is
        // not recorded and each test begins with an empty list of events.
        manager->Initialize();
        manager->SubscribeForContractsChange(observer);
        // Changes are announced through an event of their own and not through the observer's
        // interfaces. The listener writes them into the same list, where they keep their place
        // among the other notifications.
        manager->OnContractChanged.AddListener(
            Platform::Unowned([this](CContractDecoratorPtr decorator, CContractDataPrototype) {
                observer.events.push_back("changed " + decorator->Id());
            }));
    }

    // Picks the requests of one type out of everything the server received, in order of arrival.
    // The others are passed over because the cast to Request gives null for them.
    template <class Request>
    std::vector<Request> Sent() {
        std::vector<Request> sent;
        for (const auto& request : server.Requests())
            if (const auto* typed = request->As<Request>())
                sent.push_back(*typed);
        return sent;
    }

    // The two DTOs are declared before the part that is built from them, so they are destroyed
    // after it.
    CContractsDto contractsDto;
    CPlayerDataStoryContractsDto storyDto;
    std::unique_ptr<CPlayerDataContracts> part;
    CStoryProgressionDto storyProgressionDto;
    CPlayerDataStoryProgression storyProgressionPart{storyProgressionDto};
    CPlayerDataStoryProgressionManager storyProgression{storyProgressionPart};
    std::unique_ptr<CPlayerDataContractsManager> manager;
    CRecordingObserver observer;
};

TEST_F(Contracts, CollectingAMiddleTaskPaysAndAddsTheNextTaskUnderTheIdThatTheRequestCarries) {
    // Task 1 has nothing left to deliver, and the listed story is already finished, so the bridge
    // is both open and ready to collect.
    Start({StoryTask(EStoryContract::Region1_BuildBridgeRight, 1, "bridge", 0)},
          {EStoryContract::Region1_ChcemicalAccident});
    const int softKeys = currencies.GetCurrencyAmount(ECurrency::SoftKey, EPlayerDataType::Local);
    // Answers as the real server would: it returns task 2 under the id that the client itself
    // proposed in the request, so both sides mean the same contract.
    answer = [](const CAnyHit& request) {
        CHitCollectContractResponse response;
        response.ModifiedData = Testing::EmptyDelta();
        // The server's own copy of the next task, which the client already holds.
        response.NewContracts = std::make_shared<CContractItemsDto>(
            CContractItemsDto{.TotalCollectionLenght = 1,
                              .Collection = {StoryTask(EStoryContract::Region1_BuildBridgeRight, 2,
                                                       *request.As<CHitCollectContractRequest>()->NewContractId, 10)}});
        response.CompletedContractsCount = 1;
        return MakeHit(response);
    };

    ASSERT_TRUE(manager->RequestCollectContractRewards("bridge"));

    // The expected level and XP come from the same rule that the game uses, starting at level 1
    // with 0 XP, so the test still holds if the 10 XP of the reward reach a new level.
    int level = 1, xp = 0;
    CProgressRules::AddXp(level, xp, 10);
    EXPECT_EQ(progress.Level(), level);
    EXPECT_EQ(progress.Xp(), xp);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftKey, EPlayerDataType::Local), softKeys + 20);
    const CContractDecoratorPtr next = manager->GetStoryContract(EStoryContract::Region1_BuildBridgeRight);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Contract->ContractStoryContext.Task, 2);
    // The client makes this id itself, before any answer has come.
    EXPECT_EQ(next->Id().size(), 10u);
    // The full order of a collect on the client, still before the settle: the old contract
    // changes, leaves and is reported finished, and then its successor arrives, naming the
    // contract that it replaces.
    EXPECT_THAT(observer.events, ElementsAre("changed bridge", "removed bridge", "finished bridge",
                                             "added " + next->Id() + " for bridge", "changed " + next->Id()));
    Settle();
    const auto sent = Sent<CHitCollectContractRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ContractId, "bridge");
    // The request carries the id under which the client already holds the next task. With a
    // different one the server's copy would come in as a second contract.
    EXPECT_EQ(sent[0].NewContractId, next->Id());
    // Still one story contract after the answer, so the server's copy was merged with the
    // predicted one and not added beside it.
    EXPECT_EQ(manager->GetContractsByTypeCount(EContractType::Story), 1);
    EXPECT_EQ(part->TotalFinishedContractsCount.ServerValue, 1);
    // Task 1 was not the last, so a contract was finished but the story was not.
    EXPECT_FALSE(manager->IsStoryContractFinished(EStoryContract::Region1_BuildBridgeRight));
}

TEST_F(Contracts, ACollectOfAContractNotHeldOrNotDeliveredChangesNothing) {
    // The largest possible time never arrives, and nothing is left to deliver, so the unlock time
    // is the sole reason for which this one can be refused.
    CContractItemDto later = Casual("later", std::numeric_limits<int64_t>::max());
    later.RemainingMaterialAmount = 0;
    Start({Casual("casual"), later});
    ::Testing::LogCapture log;
    EXPECT_FALSE(manager->RequestCollectContractRewards("casual"));
    EXPECT_FALSE(manager->RequestCollectContractRewards("gone"));
    EXPECT_FALSE(manager->RequestCollectContractRewards("later")) << "all sent, but not open yet";
    // Three refusals give four messages, so one of the calls logs two. The exact number also
    // catches a refusal that has become silent.
    EXPECT_EQ(log.Errors().size(), 4u);
    EXPECT_NE(manager->GetContract("casual"), nullptr);
    EXPECT_EQ(progress.Xp(), 0);
    Settle();
    // Checked after settling, so that a request which was merely queued would be seen as well.
    EXPECT_TRUE(Sent<CHitCollectContractRequest>().empty());
}

TEST_F(Contracts, ADiscardLooksTheContractUpBeforeItSpendsAndNeedsFortyBucks) {
    Start({Casual("a"), Casual("b")});
    // One below the price of 40, which tests the boundary.
    currencies.SetCurrencyAmount(ECurrency::HardCurrency, 39, EPlayerDataType::All);
    {
        ::Testing::LogCapture log;
        EXPECT_FALSE(manager->RequestContractSkip("gone", false, true));
    }
    EXPECT_FALSE(manager->RequestContractSkip("a", false, true));
    EXPECT_NE(manager->GetContract("a"), nullptr);
    // Neither the unknown id nor the amount that falls short has cost anything.
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 39);

    currencies.SetCurrencyAmount(ECurrency::HardCurrency, 45, EPlayerDataType::All);
    ASSERT_TRUE(manager->RequestContractSkip("a", false, true));
    // 45 less the price of 40 leaves 5, booked at once, before the server answers.
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 5);
    EXPECT_EQ(manager->GetContract("a", true), nullptr);
    // A discarded contract leaves the registry like a collected one, but it does not count as
    // finished.
    EXPECT_EQ(manager->TotalNumberOfContractsFinished(), 0);
    // Paying with hard currency counts as a speedup, and the discard counts for its own challenge,
    // so a single call gives a point to each of the two.
    EXPECT_EQ(peers.challengePoints[EChallengeId::UseAnySpeedup], 1);
    EXPECT_EQ(peers.challengePoints[EChallengeId::DiscardContract], 1);
    Settle();
    const auto sent = Sent<CHitDiscardContractRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].UseHardCurrency);
}

TEST_F(Contracts, AStoryTaskOrAContractAllSentIsNeverDiscarded) {
    CContractItemDto sent = Casual("sent");
    sent.RemainingMaterialAmount = 0;
    Start({StoryTask(EStoryContract::Region1_RoadClosed, 1, "story", 3), sent});
    // Enough for two discards at 40 each, so the refusals below cannot come from a lack of money.
    currencies.SetCurrencyAmount(ECurrency::HardCurrency, 100, EPlayerDataType::All);
    EXPECT_FALSE(manager->RequestContractSkip("story", false, true));
    EXPECT_FALSE(manager->RequestContractSkip("sent", false, true));
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 100);
    Settle();
    EXPECT_TRUE(Sent<CHitDiscardContractRequest>().empty());
}

TEST_F(Contracts, AFreeDiscardMovesTheFreeTimeOnAtOnceAndTheNextMustWait) {
    Start({Casual("a"), Casual("b")});
    // The precondition of the test: with no discard made yet, the first one is free.
    ASSERT_TRUE(manager->IsNextDiscardFree());
    ASSERT_TRUE(manager->RequestContractSkip("a", false, false));
    // Nothing has been settled, so the client has moved the free time on by itself. Otherwise a
    // quick second tap could pass as free before the answer came.
    EXPECT_FALSE(manager->IsNextDiscardFree());
    EXPECT_GT(manager->GetRemainingTimeUntilFreeDiscard(), 0);
    EXPECT_FALSE(manager->RequestContractSkip("b", false, false));
    EXPECT_NE(manager->GetContract("b"), nullptr);
}

TEST_F(Contracts, ADiscardAnswerWithoutTheDiscardedIdStillAddsItsContracts) {
    // Only new contracts without the id they replace are worth the error; an empty list has nothing to name.
    struct Case {
        std::vector<CContractItemDto> added;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {{Casual("fresh")}, {"New contract:fresh after discard has no associated discarded contract ID!"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Start({Casual("a")});
        // Captures the case by reference, which holds because the answer is given during the
        // settle inside the same pass of the loop. The discarded contract's id is left unset in
        // the response, which is the situation under test.
        answer = [&c](const CAnyHit&) {
            CHitDiscardContractResponse response;
            response.ModifiedDataDto = Testing::EmptyDelta();
            response.NewContracts = std::make_shared<CModifiedContracts>(
                CModifiedContracts{.TotalCollectionLenght = int(c.added.size()), .Item = c.added});
            return MakeHit(response);
        };
        ::Testing::LogCapture log;
        ASSERT_TRUE(manager->RequestContractSkip("a", true, false));
        Settle();
        // Compares the whole list of errors, so the empty case also proves that nothing at all was
        // logged.
        EXPECT_EQ(log.Errors(), c.errors);
        for (const CContractItemDto& dto : c.added)
            EXPECT_NE(manager->GetContract(dto.Id), nullptr) << dto.Id;
        // The discarded contract no longer counts on the server's side: the first case ends with 1
        // item, the fresh one, and the second with 0.
        EXPECT_EQ(part->AllContracts.ServerItemsCount, int(c.added.size()));
    }
}

TEST_F(Contracts, AStoryContractLockedBehindItsLevelOpensWithTheLevelUpOnce) {
    // The story listed as finished clears the way, so the level alone keeps this task locked.
    Start({StoryTask(EStoryContract::Region1_CompletionTransloading, 1, "later", 12)},
          {EStoryContract::Region1_BuildBridgeRight});
    const CContractDecoratorPtr later = manager->GetContract("later");
    ASSERT_FALSE(later->IsStoryUnlocked);
    EXPECT_FALSE(manager->IsContractFullyTransported(*later));
    // Level 2 is too low, so a level up by itself does not open the contract.
    progress.NotifyOnLevelUp(2);
    EXPECT_FALSE(later->IsStoryUnlocked);
    // The stored level is raised before the notification, so that it agrees with the level being
    // announced whichever of the two is read.
    playerData.Progress().Level.UpdateValue(4, EPlayerDataType::All);
    progress.NotifyOnLevelUp(4);
    // Repeated on purpose: the events below still show a single unlock, so a contract that is
    // already open is not announced again.
    progress.NotifyOnLevelUp(4);
    EXPECT_TRUE(later->IsStoryUnlocked);
    EXPECT_THAT(observer.events, ElementsAre("unlocked later", "changed later"));
}

TEST_F(Contracts, ATaskThatWaitsForTheTutorialIsReleasedByExactlyThatState) {
    Start({StoryTask(EStoryContract::Region1_CoalForWaterPurifier, 1, "coal", 4)},
          {EStoryContract::Region1_RoadClosed});
    const CContractDecoratorPtr coal = manager->GetContract("coal");
    EXPECT_EQ(coal->WaitsForTutorialState, ETutorialState::MaterialClaimed);
    EXPECT_FALSE(manager->IsContractAvailable("coal"));
    // A different tutorial state must neither release the task nor cause any notification.
    progress.SetTutorialState(ETutorialState::DispatcherIsGoingForMaterial);
    EXPECT_TRUE(observer.events.empty());
    progress.SetTutorialState(ETutorialState::MaterialClaimed);
    EXPECT_EQ(coal->WaitsForTutorialState, ETutorialState::None);
    // The release is announced as a change, then as available, and the second change belongs to
    // that availability, as it does for a contract whose time has come.
    EXPECT_THAT(observer.events, ElementsAre("changed coal", "available coal", "changed coal"));
    EXPECT_TRUE(manager->IsContractAvailable("coal"));
}

TEST_F(Contracts, AContractThatOpensLaterIsAnnouncedOnceWhenItsTimeComes) {
    // One contract opens 90 seconds from now. The other is open from the start and must never be
    // announced.
    Start({Casual("soon", hits.ServerTime().EpochTime + 90), Casual("now")});
    screens.Advance(89);
    EXPECT_TRUE(observer.events.empty());
    // The 90th second itself opens the contract: after 89 there was no event, and one second more
    // brings both.
    screens.Advance(1);
    EXPECT_THAT(observer.events, ElementsAre("available soon", "changed soon"));
    screens.Advance(100);
    EXPECT_EQ(observer.events.size(), 2u);
}

TEST_F(Contracts, ADeliveryIsBookedAndTheSeenMarkGoesOutOnce) {
    Start({Casual("a")});
    manager->AddMaterialBeingTransportedForContract("a", 4);
    // 4 of the 10 are on their way, so 6 are still missing.
    EXPECT_EQ(manager->GetMaterialMissingForContract("a"), 6);
    manager->RequestSetContractAsSeen("a");
    manager->RequestSetContractAsSeen("a");
    // The second request for the seen mark leaves no trace: one seen event, with the change that
    // follows it.
    EXPECT_THAT(observer.events, ElementsAre("carried a 4", "changed a", "seen a", "changed a"));
    // The prototype is a copy of the contract's data at this moment. The delivery of 6 that
    // follows takes the remainder to 0, while the copy still says 6, so listeners can compare
    // before and after.
    const CContractDataPrototype before = manager->GetContract("a")->GetPrototype();
    manager->AddMaterialBeingTransportedForContract("a", 6);
    EXPECT_EQ(before.RemainingMaterialAmount, 6);
    manager->NotifyContractIsFullyTransported("a");
    EXPECT_TRUE(manager->GetContract("a")->IsAllMaterialDispatched);
}

TEST_F(Contracts, AnIdThatTheSnapshotListsTwiceIsHeldOnce) {
    CContractItemDto second = Casual("a");
    // A different amount marks the second entry, so the test can tell which of the two was kept:
    // the first, with 10.
    second.InitialMaterialAmount = 99;
    Start({Casual("a"), second});
    EXPECT_EQ(manager->GetAllContracts().size(), 1u);
    EXPECT_EQ(manager->GetContract("a")->Contract->InitialMaterialAmount, 10);
    // The counts have to agree with the single contract held; counting the dropped duplicate would
    // make the part look inconsistent.
    EXPECT_TRUE(part->AllContracts.IsCollectionCountValid());
}

TEST_F(Contracts, TwoCardsSeenTogetherGoOutInOneRequest) {
    Start({Casual("a"), Casual("b")});
    manager->RequestSetContractAsSeen("a");
    manager->RequestSetContractAsSeen("b");
    // Sends what has been gathered so far. Both marks were requested before it, so they leave in
    // one request, in the order in which they were made.
    hits.TryExecuteMultiHit();
    Settle();
    const auto sent = Sent<CHitContractsSeenRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].SeenContracts, ElementsAre("a", "b"));
}

TEST_F(Contracts, RegionCompletenessGrowsWithEachFinishedStory) {
    // Taken from the configuration, so the expected share follows when stories are added: with 20
    // stories in the region, one finished gives 0.05.
    const size_t stories = CConfigStatic::StoryContracts().GetContractsFromRegion(ERegion::Region1).size();
    Start({}, {EStoryContract::Region1_RoadClosed});
    EXPECT_FLOAT_EQ(manager->GetRegionCompleteness(ERegion::Region1), 1.0f / static_cast<float>(stories));
    EXPECT_FALSE(manager->IsRegionStoryComplete(ERegion::Region1));
}

}  // namespace
}  // namespace Brinmoor
