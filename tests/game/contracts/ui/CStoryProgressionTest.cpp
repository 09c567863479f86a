/// The story progression's goal card and button on the real managers of a local game: a finished goal is claimed from
/// its card and the next one follows, on both sides; and what the card and the button show around the edges.
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/contracts/ui/CStoryProgressionButton.h"
#include "game/contracts/ui/CStoryProgressionMenu.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CMiscLocalSave.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/contracts/CStoryProgressionRequirement.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Testing::CLocalGame;
using Testing::CLocalManagers;

// Paths are relative to the node of the component that names them: the card reaches "Reward", the
// reward visual goes on from there to "Currency/Icon", and the background finds its text under
// plain "Amount". The tests look up "Claim", "GoTo" and the amount by these same names, so a
// renamed node has to be changed in both places.
constexpr auto cardPrefab = R"({"RectTransform": {}, "CanvasGroup": {},
    "CStoryProgressionMenuItem": {"title": "Title", "content": "Content", "slider": "Fill", "sliderText": "Amount",
        "rewardVisual": "Reward", "goToButton": "GoTo", "claimButton": "Claim", "lockOverlay": "Lock"},
    "children": {
        "Title": {"RectTransform": {}, "Text": {}}, "Content": {"RectTransform": {}, "Text": {}},
        "Fill": {"RectTransform": {}, "Slider": {}}, "Amount": {"RectTransform": {}, "Text": {}},
        "Reward": {"RectTransform": {}, "CStoryProgressionRewardVisual": {"currencyCG": "Currency",
            "currencyIcon": "Currency/Icon", "currencyAmount": "Currency/AmountBg/Amount", "crateCG": "Crate",
            "crateIcon": "Crate/Icon"},
            "children": {"Currency": {"RectTransform": {}, "children": {"Icon": {"RectTransform": {}, "Image": {}},
                "AmountBg": {"RectTransform": {}, "CUiResizableTextBg": {"targetText": "Amount", "padding": [40, 0]},
                    "children": {"Amount": {"RectTransform": {}, "Text": {}}}}}},
                         "Crate": {"RectTransform": {}, "children": {"Icon": {"RectTransform": {}, "Image": {}}}}}},
        "GoTo": {"RectTransform": {}, "Image": {}, "Button": {}},
        "Claim": {"RectTransform": {}, "Image": {}, "Button": {}},
        "Lock": {"RectTransform": {}, "CanvasGroup": {}, "CStoryProgressionMenuItemLock": {"canvasGroup": "."}}}})";

// Takes the place of the go-to controller for the card. It says that every request has a handler
// and keeps the requests without acting on them, so no menu or mode is needed behind it.
struct CNoGoTo final : IGoToActions {
    void DoAction(std::shared_ptr<const IGoToData> request) override { requests.push_back(std::move(request)); }
    bool HasHandler(const IGoToData&) const override { return true; }
    std::vector<std::shared_ptr<const IGoToData>> requests;
};

/// A player of the local server at Kiara's level whose state `edit` sets up, with the real managers and one goal
/// card bound to them.
class StoryProgression : public ::Testing::StageTest {
protected:
    // Sets up the start of the goal chain first and lets `edit` change it last, so a test states
    // only what differs. State, reconnect, managers and card have to come in this order, since
    // each is built from the one before.
    void Start(const std::function<void(CTransportUserInfoDto&)>& edit) {
        game.EditState([&edit](CTransportUserInfoDto& state) {
            const int level = CConfigStaticDispatchers::KiaraUnlockLevel;
            state.Progress->Level = level;
            state.Progress->LastSeenLevel = level;
            // Derived from the level, so that level and region agree by default. A test that
            // raises the level must set the region as well, because this line has already run.
            state.Progress->HighestUnlockedRegion = CConfigStatic::Regions().GetMaxRegion(level);
            state.StoryProgression->HighestCompletedStoryProgressionTaskId = EStoryProgressionTaskId::None;
            // With no goal completed and none active, the player begins at the first goal of the
            // chain, unless `edit` puts another one in.
            state.StoryProgression->ActiveTasks.clear();
            edit(state);
        });
        ASSERT_NE(game.Reconnect(), nullptr);
        client.emplace(game);
        Platform::Node& root = Platform::Node::Create("Services");
        modes = &root.Add<CGameModeManager>();
        menus = &root.Add<CMenuManagerGlobal>();
        CPlayerDataManagers& m = client->managers;
        card = &Platform::Instantiate(assets.AddPrefab("Card", cardPrefab)).Require<CStoryProgressionMenuItem>();
        card->Construct(m.storyProgression, goTo, *menus, *modes, m.progress, m.dispatchers, m.contracts, m.city,
                        m.materials);
        // The card has its managers before Init and OnCollect, and both run before the first Show.
        card->Init();
        card->OnCollect();
    }
    // Only the id is given. The state of the goal, its progress and its reward have to be found by
    // the card through its managers.
    void Show(EStoryProgressionTaskId id) {
        CProgressionItemData data;
        data.Id = id;
        card->Set(data);
    }
    // Looks at the node's own flag, so the answer does not depend on whether the parents are
    // active. The name must be one of the children in the card prefab, since the result of the
    // lookup is used unchecked.
    bool Shows(std::string_view button) const { return card->Owner().Find(button)->IsActiveSelf(); }
    CPlayerDataStoryProgressionManager& Story() { return client->managers.storyProgression; }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CLocalGame game;
    std::optional<CLocalManagers> client;
    CGameModeManager* modes = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CNoGoTo goTo;
    CStoryProgressionMenuItem* card = nullptr;
    // Belongs to the fixture, so the buttons that a test makes one after another share one save.
    CMiscLocalSave save;
};

// Follows one goal through the whole path: shown as complete, claimed by its button, replaced by
// the next one on the client, then read back from the server's stored state.
TEST_F(StoryProgression, AFinishedGoalIsClaimedFromItsCardAndTheNextOneFollows) {
    Start([](CTransportUserInfoDto& state) {
        // One recorded step is enough to finish this goal, as the card's IsComplete below
        // confirms. The completed goal stays at None, so the claim alone moves it on.
        state.StoryProgression->ActiveTasks = {{EStoryProgressionTaskId::Region1_3, 1}};
    });
    ASSERT_EQ(Story().GetCurrentActiveTask(), EStoryProgressionTaskId::Region1_3);
    Show(EStoryProgressionTaskId::Region1_3);
    EXPECT_TRUE(card->IsComplete());
    EXPECT_TRUE(Shows("Claim"));
    EXPECT_FALSE(Shows("GoTo"));
    EXPECT_FALSE(card->Lock().IsLocked()) << "the current goal is open";

    // Raises the button's own event, so the claim runs through the listener that the card attached
    // and not through a direct call to the manager.
    card->Owner().Find("Claim")->Require<Platform::Button>().Clicked.Raise();
    ASSERT_TRUE(client->IsConsistent());
    const EStoryProgressionTaskId next = Story().GetCurrentActiveTask();
    EXPECT_NE(next, EStoryProgressionTaskId::Region1_3);
    // The expected goal comes from the configured chain, so goals may be added or reordered
    // without a change here.
    EXPECT_EQ(next, CConfigStatic::StoryProgression().GetNextTask(EStoryProgressionTaskId::Region1_3)->TaskId);

    // No menu is there to rebind the card after the claim, so the test gives it the next goal
    // itself.
    Show(next);
    EXPECT_FALSE(card->IsComplete());
    EXPECT_TRUE(Shows("GoTo"));
    EXPECT_FALSE(Shows("Claim"));

    // The reconnect returns what the server has stored, which shows that the claim was kept there
    // and not merely foreseen by the client.
    const auto stored = game.Reconnect();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->StoryProgression->HighestCompletedStoryProgressionTaskId, EStoryProgressionTaskId::Region1_3);
    // Managers built anew know only the stored state, so the same next goal here cannot be left
    // over from the first client.
    CLocalManagers again(game);
    EXPECT_EQ(again.managers.storyProgression.GetCurrentActiveTask(), next);
    EXPECT_FALSE(again.managers.storyProgression.HasTaskToClaim());
}

TEST_F(StoryProgression, AGoalPaidInACrateThatOpensUnseenEndsItsWaitOnceTheNextGoalFollows) {
    // The goal that opens the second region pays a generated vehicle; its crate opens without a mode of its own.
    Start([](CTransportUserInfoDto& state) {
        // Overrides the level and region that Start has just set. The region is held at Region1
        // although the level is higher, because the goal is the one that opens the second region.
        state.Progress->Level = 15;
        state.Progress->LastSeenLevel = 15;
        state.Progress->HighestUnlockedRegion = ERegion::Region1;
        state.StoryProgression->HighestCompletedStoryProgressionTaskId = EStoryProgressionTaskId::Region1_10;
        state.StoryProgression->ActiveTasks = {{EStoryProgressionTaskId::Region1_100, 1}};
    });
    ASSERT_EQ(Story().GetCurrentActiveTask(), EStoryProgressionTaskId::Region1_100);
    // The test makes sense only while this goal pays a generated vehicle. If the configuration
    // gives it another reward, it stops here and does not pass for the wrong reason.
    ASSERT_NE(CConfigStatic::Rewards().Get<CRewardGeneratedVehicle>(
                  CConfigStatic::StoryProgression().GetTask(EStoryProgressionTaskId::Region1_100)->Rewards.front()),
              nullptr);
    Show(EStoryProgressionTaskId::Region1_100);
    ASSERT_TRUE(card->IsComplete());
    card->Owner().Find("Claim")->Require<Platform::Button>().Clicked.Raise();
    ASSERT_TRUE(client->IsConsistent());
    EXPECT_NE(Story().GetCurrentActiveTask(), EStoryProgressionTaskId::Region1_100);
    EXPECT_FALSE(card->IsWaitingClaimAnimation()) << "no mode change will come to end the wait";
}

TEST_F(StoryProgression, ALaterGoalIsShownLockedUntilItsTurn) {
    Start([](CTransportUserInfoDto&) {});
    const EStoryProgressionTaskId first = Story().GetCurrentActiveTask();
    // One step past the current goal is the nearest one that has to be locked. The chain gives
    // null after its last goal, hence the check before it is used.
    const auto* later = CConfigStatic::StoryProgression().GetNextTask(first);
    ASSERT_NE(later, nullptr);
    Show(later->TaskId);
    EXPECT_TRUE(card->Lock().IsLocked());
    EXPECT_FALSE(card->IsComplete());
}

TEST_F(StoryProgression, AGoalsCoinsShowWhatThePlayersRegionPays) {
    constexpr int level = 30;
    // The region is derived again for the higher level, as the one that Start sets belongs to the
    // lower default level.
    const ERegion region = CConfigStatic::Regions().GetMaxRegion(level);
    Start([region](CTransportUserInfoDto& state) {
        state.Progress->Level = level;
        state.Progress->LastSeenLevel = level;
        state.Progress->HighestUnlockedRegion = region;
    });
    // The first goal that pays coins outright.
    const CConfigStaticStoryProgressionTask* paying = nullptr;
    const CConfigStaticStoryProgression& chain = CConfigStatic::StoryProgression();
    // Asking for the goal after None gives the first of the chain, and null ends the walk. The
    // other tests walk it in the same way.
    for (const auto* goal = chain.GetNextTask(EStoryProgressionTaskId::None); goal;
         goal = chain.GetNextTask(goal->TaskId)) {
        // Only the first reward of a goal is looked at, and the typed lookup gives null for a
        // reward of another kind. The condition below therefore tests for null and for an empty
        // list before it reads the front.
        const auto* reward =
            goal->Rewards.empty() ? nullptr : CConfigStatic::Rewards().Get<CRewardConstant>(goal->Rewards.front());
        if (reward && !reward->reward.empty() && reward->reward.front().currency == ECurrency::SoftCurrency) {
            paying = goal;
            break;
        }
    }
    ASSERT_NE(paying, nullptr);
    const SCurrencyReward& coins =
        CConfigStatic::Rewards().Get<CRewardConstant>(paying->Rewards.front())->reward.front();
    const int paid = coins.GetCurrency(region, false).min;
    // If the region paid the plain configured amount, a card that forgot to scale would show the
    // same number and the test could not tell.
    ASSERT_NE(paid, coins.value.min) << "the region scales what it pays";
    // The amount's background fits the amount a frame after it is written, so that a long amount stays on it.
    const auto& background = card->Owner().Find("Reward/Currency/AmountBg")->Require<OrvelEngine::CUiResizableTextBg>();
    // Lets the fit that is due from the start happen first. The background switches itself off
    // once it has fitted, so when it is on after Show, the new amount must have switched it on.
    RunFrames(1);
    ASSERT_FALSE(background.IsEnabled()) << "the first fit is made";
    Show(paying->TaskId);
    EXPECT_EQ(card->Owner().Find("Reward/Currency/AmountBg/Amount")->Require<Platform::Text>().GetText(),
              fmt::format("x{}", CValueFormatter::FormatInt(paid)));
    EXPECT_TRUE(background.IsEnabled()) << "a fit is due";
    RunFrames(1);
    EXPECT_FALSE(background.IsEnabled()) << "and made";
}

// Walks the whole chain and compares the card's text and bar with values read straight from each
// requirement, so a goal added to the configuration is covered without a new case.
TEST_F(StoryProgression, EachKindOfGoalShowsItsTargetInItsTextAndBar) {
    // Every goal's text is its parameter alone, between brackets.
    const CConfigStaticStoryProgression& chain = CConfigStatic::StoryProgression();
    auto texts = std::make_shared<Platform::TextAsset>();
    // The doubled braces leave a placeholder in the text: goal 7 gets "[{0}]" under its own key. A
    // card that passes no parameter then shows "[]", and one that passes 500 shows the number
    // between the brackets.
    for (const auto* goal = chain.GetNextTask(EStoryProgressionTaskId::None); goal;
         goal = chain.GetNextTask(goal->TaskId))
        texts->text +=
            fmt::format("\"StoryProgressionMenu.Task.{}.Content\":\"\":\"\":\"[{{0}}]\"\n", int(goal->TaskId));
    assets.Put(Platform::TextAsset::kind, "Localizations/en", texts);
    OrvelEngine::CTranslation::Instance();
    Start([](CTransportUserInfoDto&) {});
    using R = EStoryProgressionRequirement;
    // What the card is to show for a requirement: the value its bar runs to, and what its text names, if anything.
    struct SCase {
        R kind;
        std::function<int(const CStoryProgressionRequirement&)> value;
        std::function<std::string(const CStoryProgressionRequirement&)> named;
    };
    const auto count = [](const CStoryProgressionRequirement& need) { return need.Count; };
    const auto number = [](int value) { return CValueFormatter::FormatInt(value); };
    // Lists only the kinds whose text names a value. All others fall back to their count for the
    // bar and to an empty parameter.
    const std::vector<SCase> cases = {
        {R::ReachPopulation,
         [](const auto& need) { return need.template As<CStoryProgressionRequirementReachPopulation>()->TargetValue; },
         [&](const auto& need) {
             return number(need.template As<CStoryProgressionRequirementReachPopulation>()->TargetValue);
         }},
        {R::ReachWarehouseCapacity,
         [](const auto& need) {
             return need.template As<CStoryProgressionRequirementReachWarehouseCapacity>()->TargetValue;
         },
         [&](const auto& need) {
             return number(need.template As<CStoryProgressionRequirementReachWarehouseCapacity>()->TargetValue);
         }},
        {R::UpgradeVehicleBuilding, count,
         [&](const auto& need) {
             return number(need.template As<CStoryProgressionRequirementUpgradeBuildingType>()->TargetLevel);
         }},
        {R::CompleteCasualContractInSpecificRegion, count,
         [](const auto& need) {
             // The text names the region's index from the configuration and not the number of its
             // enum value.
             return std::to_string(CConfigStatic::Regions().GetRegionIndex(
                 need.template As<CStoryProgressionRequirementCasualContractInRegion>()->Region));
         }},
    };
    const auto textOf = [this](std::string_view part) {
        return card->Owner().Find(part)->Require<Platform::Text>().GetText();
    };
    // Every goal of the chain: a kind's own target where it has one, its count otherwise, and its parameter.
    std::set<R> seen;
    for (const auto* goal = chain.GetNextTask(EStoryProgressionTaskId::None); goal;
         goal = chain.GetNextTask(goal->TaskId)) {
        const CStoryProgressionRequirement& need = *goal->Requirement;
        // Searches by the `kind` member of the cases. Reaching the end means that the kind has no
        // target of its own, and the code below relies on that twice.
        const auto it = std::ranges::find(cases, need.Requirement, &SCase::kind);
        const int value = it == cases.end() ? need.Count : it->value(need);
        SCOPED_TRACE(fmt::format("goal {} ({})", int(goal->TaskId), int(need.Requirement)));
        Show(goal->TaskId);
        const std::string bar = textOf("Amount");
        // The slash is part of the comparison, so a target of 10 is not mistaken for the end of
        // "4/110".
        EXPECT_TRUE(bar.ends_with("/" + number(value))) << bar;
        EXPECT_EQ(card->RequirementValue(), value);
        // Ties the state to the numbers on the bar: with a target of 10, "10/10" has to be
        // complete and "4/10" must not be. A complete goal therefore has to show exactly its
        // target and not more.
        EXPECT_EQ(card->IsComplete(), bar.starts_with(number(value) + "/")) << bar;
        const std::string content = textOf("Content");
        if (it != cases.end()) {
            EXPECT_EQ(content, fmt::format("[<nobr>{}</nobr>]", it->named(need)));
            seen.insert(need.Requirement);
        } else if (need.Requirement != R::MakeMaterialInFactory) {
            EXPECT_EQ(content, "[]");
        }
    }
    // A case whose kind never turned up in the chain would have been checked by nothing, so the
    // number of kinds met must match the table.
    EXPECT_EQ(seen.size(), cases.size()) << "the chain holds each kind that names a value";
}

TEST_F(StoryProgression, TheNextRegionPanelNamesTheRegionAfterTheHighestAndIsGoneFromTheEighthOn) {
    Start([](CTransportUserInfoDto&) {});
    Platform::Node& panel = Platform::Instantiate(assets.AddPrefab("LastTask", R"({"RectTransform": {},
        "CStoryProgressionLastTask": {"title": "Title", "onLevelText": "OnLevel", "sliderText": "Amount"},
        "children": {"Title": {"RectTransform": {}, "Text": {}}, "OnLevel": {"RectTransform": {}, "Text": {}},
                     "Amount": {"RectTransform": {}, "Text": {}}}})"));
    CStoryProgressionLastTask& lastTask = panel.Require<CStoryProgressionLastTask>();
    const CConfigStaticRegions& regions = CConfigStatic::Regions();
    struct SCase {
        ERegion highest;
        ERegion shown;  // none: the panel is hidden
    };
    // The pairs stand on both sides of the edge: from Region7 there is still an eighth to name,
    // from Region8 on there is none.
    for (const SCase c : {SCase{ERegion::Region1, ERegion::Region2}, SCase{ERegion::Region7, ERegion::Region8},
                          SCase{ERegion::Region8, ERegion::None}, SCase{ERegion::Region9, ERegion::None}}) {
        SCOPED_TRACE(int(c.highest));
        game.EditState([&c](CTransportUserInfoDto& state) { state.Progress->HighestUnlockedRegion = c.highest; });
        ASSERT_NE(game.Reconnect(), nullptr);
        // Each case gets managers of its own, since those in the fixture were built from the state
        // before this edit.
        CLocalManagers player(game);
        // Refresh hides the panel for the later cases. Showing it again first means that each case
        // proves its own result: without this, Region9 would pass on the state that Region8 left
        // behind.
        panel.SetActive(true);
        lastTask.Refresh(player.managers.progress);
        ASSERT_EQ(panel.IsActiveSelf(), c.shown != ERegion::None);
        if (c.shown == ERegion::None)
            continue;
        // The spaces and the dash around the number keep a 2 from being found inside a 12.
        EXPECT_THAT(panel.Find("Title")->Require<Platform::Text>().GetText(),
                    testing::HasSubstr(fmt::format(" {} - ", regions.GetRegionIndex(c.shown))));
        // The level stays the one that Start set, as the edit moves only the region. The bar
        // therefore sets the player's real level against the level that the named region requires.
        EXPECT_EQ(
            panel.Find("Amount")->Require<Platform::Text>().GetText(),
            fmt::format("{}/{}", player.managers.progress.Level(), regions.GetRegion(c.shown).RequiredPlayerLevel));
    }
}

// Compares two players who differ only in the goal they claimed last: the last but one, which
// leaves one goal to tell of, and the last, which leaves none.
TEST_F(StoryProgression, TheButtonTellsOfNoGoalOnceTheLastIsClaimed) {
    Start([](CTransportUserInfoDto&) {});
    const CConfigStaticStoryProgression& chain = CConfigStatic::StoryProgression();
    std::vector<EStoryProgressionTaskId> goals;
    for (const auto* goal = chain.GetNextTask(EStoryProgressionTaskId::None); goal;
         goal = chain.GetNextTask(goal->TaskId))
        goals.push_back(goal->TaskId);
    ASSERT_GE(goals.size(), 2u);
    struct SCase {
        EStoryProgressionTaskId claimed;
        bool told;
    };
    // Long since the menu was opened last, at the top level: the last goal is one to tell of; past it there is none.
    for (const SCase c : {SCase{goals[goals.size() - 2], true}, SCase{goals.back(), false}}) {
        // Names the claimed goal in failures, as both cases run through the same lines.
        SCOPED_TRACE(int(c.claimed));
        game.EditState([&c](CTransportUserInfoDto& state) {
            state.Progress->Level = state.Progress->LastSeenLevel = CConfigStaticRegions::Region8OpenLevel;
            state.Progress->HighestUnlockedRegion = ERegion::Region8;
            state.StoryProgression->HighestCompletedStoryProgressionTaskId = c.claimed;
            // With the active goals cleared, the current goal has to be derived from the last
            // completed one.
            state.StoryProgression->ActiveTasks.clear();
        });
        ASSERT_NE(game.Reconnect(), nullptr);
        CLocalManagers player(game);
        game.Hits().ServerTime().OnTimestampReceived(1'800'000'000'000);
        // A bare node without a bubble is enough here, as only the button's decision is checked
        // and not how it is shown.
        CStoryProgressionButton& button = Platform::Node::Create("Story").Add<CStoryProgressionButton>();
        button.Construct(*menus, *modes, player.managers.progress, player.managers.storyProgression,
                         game.Hits().ServerTime());
        button.SetLocalSave(save);
        button.Init();
        // Checks the premise on the manager first. If this line fails together with the next, the
        // fault is in the chain and not in the button.
        EXPECT_EQ(player.managers.storyProgression.GetCurrentActiveTask() != EStoryProgressionTaskId::None, c.told);
        EXPECT_EQ(button.ShouldNotify(), c.told);
        EXPECT_FALSE(button.IsMarked()) << "nothing to claim";
        // The button was constructed over the managers of `player`, which are gone at the end of
        // this pass, so it must go before them.
        button.Owner().Destroy();
    }
}

/// The bubble unfolds sideways first, its height done in half the time, and folds with its height last; its letters
/// wave from when it starts to show until it has folded away.
TEST_F(StoryProgression, TheBubbleUnfoldsWidthFirstAndFoldsHeightLastWhileItsLettersWave) {
    auto texts = std::make_shared<Platform::TextAsset>();
    texts->text = "\"StoryProgressionMenu.PopUpNotification\":\"\":\"\":\"Go on\"\n";
    assets.Put(Platform::TextAsset::kind, "Localizations/en", texts);
    OrvelEngine::CTranslation::Instance();
    Start([](CTransportUserInfoDto&) {});
    game.Hits().ServerTime().OnTimestampReceived(1'800'000'000'000);
    // Button, bubble, holder and text are nested as the paths expect. The scale and alpha that the
    // test reads belong to "Holder", while the state of the bubble is asked of its component one
    // level up.
    Platform::Node& node = Platform::Instantiate(assets.AddPrefab("Story", R"({"RectTransform": {},
        "CStoryProgressionButton": {"notification": "Bubble"},
        "children": {"Bubble": {"RectTransform": {},
            "CStoryProgressionNotification": {"notificationHolder": "Holder", "notificationText": "Holder/Text"},
            "children": {"Holder": {"RectTransform": {}, "CanvasGroup": {}, "Image": {},
                "children": {"Text": {"RectTransform": {}, "Text": {}, "CTextWave": {}}}}}}}})"));
    CStoryProgressionButton& button = node.Require<CStoryProgressionButton>();
    const auto& bubble = node.Find("Bubble")->Require<CStoryProgressionNotification>();
    const Platform::Node& holder = *node.Find("Bubble/Holder");
    const auto& group = holder.Require<Platform::CanvasGroup>();
    button.Construct(*menus, *modes, client->managers.progress, Story(), game.Hits().ServerTime());
    button.SetLocalSave(save);
    ASSERT_TRUE(button.ShouldNotify()) << "never opened";

    // Init alone starts the bubble, because the button already has something to tell.
    button.Init();
    EXPECT_TRUE(bubble.IsActive());
    EXPECT_TRUE(bubble.IsWaving());
    // The alpha is full at once, so what the player sees unfolding is the scale alone.
    EXPECT_EQ(group.Alpha(), 1);
    // The times add up over the test: 0.1 s is halfway through the height, 0.2 s is its end, and
    // at 0.5 s both axes must rest at exactly 1.
    RunSeconds(0.1f);
    EXPECT_GT(holder.LocalScale().y, holder.LocalScale().x + 0.1f)
        << holder.LocalScale().x << " " << holder.LocalScale().y;
    RunSeconds(0.1f);
    EXPECT_NEAR(holder.LocalScale().y, 1, 1e-4f) << "the height is there at 0.2 s";
    EXPECT_GT(holder.LocalScale().x, 1) << "while the width overshoots";
    RunSeconds(0.3f);
    EXPECT_EQ(holder.LocalScale(), Platform::Vec3(1, 1, 1));
    // The wave is written into the text itself as offset tags, so the plain words are no longer at
    // its start while the letters move.
    EXPECT_THAT(node.Find("Bubble/Holder/Text")->Require<Platform::Text>().GetText(),
                testing::StartsWith("<voffset=+"));

    // The bubble counts as inactive from this call on, although it is still seen folding. Whether
    // it is still moving is told by IsWaving, which ends only with the fold.
    button.OnHidden();  // its group slides out: the bubble folds
    EXPECT_FALSE(bubble.IsActive());
    RunSeconds(0.15f);
    EXPECT_EQ(holder.LocalScale().y, 1) << "the height waits for the width";
    EXPECT_GT(holder.LocalScale().x, 1) << "which first draws back";
    EXPECT_TRUE(bubble.IsWaving());
    // At 0.3 s into the fold the order is the reverse of the unfolding: now the width is ahead on
    // its way to nothing and the height follows.
    RunSeconds(0.15f);
    EXPECT_LT(holder.LocalScale().x, holder.LocalScale().y - 0.1f)
        << holder.LocalScale().x << " " << holder.LocalScale().y;
    RunSeconds(0.2f);
    // Only x and y go to nothing, z stays 1. The alpha drops to 0 here at the end, where the
    // unfolding had set it at its start.
    EXPECT_EQ(holder.LocalScale(), Platform::Vec3(0, 0, 1));
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(bubble.IsWaving());

    // Unfolding again while it folds finishes the fold first, and starts afresh from nothing.
    button.OnUnhidden();
    // Stops partway, when the width is not settled yet, so the fold that follows begins from a
    // bubble still in motion.
    RunSeconds(0.2f);
    button.OnHidden();
    // No time passes between the two calls. The zero scale below thus shows that the fold was
    // brought to its end at once, and the full alpha and the wave show that a new unfolding has
    // begun.
    button.OnUnhidden();
    EXPECT_EQ(holder.LocalScale(), Platform::Vec3(0, 0, 1));
    EXPECT_TRUE(bubble.IsWaving());
    EXPECT_EQ(group.Alpha(), 1);
    node.Destroy();
}

// Needs no fixture, since the shown progress is computed by a static function from its arguments
// alone: the requirement, whether the goal is active, the recorded steps, the steps needed and the
// current value.
TEST(StoryProgressionCard, AReachedPopulationGoalStaysReachedWhenThePopulationFalls) {
    const CStoryProgressionRequirementReachPopulation population(1, 3000);
    struct SCase {
        bool active;
        int recorded;
        int current;
        int shown;
    };
    // The record counts one step for a reached target: reaching it exactly is reaching it.
    for (const SCase& c : {SCase{true, 1, 2500, 3000}, SCase{true, 2, 2500, 3000}, SCase{true, 0, 2500, 2500},
                           SCase{false, 0, 3100, 3100}})
        EXPECT_EQ(CStoryProgressionMenuItem::ShownProgress(population, c.active, c.recorded, 1, c.current), c.shown)
            << c.active << " " << c.recorded << " " << c.current;
    // A goal that is counted in steps shows its record and not the current value: 4 of 10 while
    // active, and 0 when it is not, whatever was recorded.
    const CStoryProgressionRequirement upgrades(EStoryProgressionRequirement::UpgradeAnyVehicle, 10);
    EXPECT_EQ(CStoryProgressionMenuItem::ShownProgress(upgrades, true, 4, 10, 0), 4);
    EXPECT_EQ(CStoryProgressionMenuItem::ShownProgress(upgrades, false, 4, 10, 0), 0);
}

}  // namespace
}  // namespace Brinmoor
