/// The hyperloop's menu in the real game, for what a journey cannot reach: a dispatch that the manager refuses leaves
/// the buttons alive, one that it takes freezes them until the menu has closed, and the order's lists keep to their
/// three slots whatever the order holds.
#include "game/core/camera/CMovement.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CServerTime.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/nametags/CUiNameTagHyperloop.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "game/world/scene/hyperloop/CHyperloopController.h"
#include "game/world/ui/hyperloop/CHyperloopMenu.h"
#include "game/world/ui/hyperloop/CHyperloopMenuMaterials.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor::Testing {
namespace {

class HyperloopInTheGame : public GameRun {
protected:
    /// The game of `preset` in the city, with the hyperloop's menu open on it.
    CHyperloopMenu* OpenMenu(const std::string& preset) {
        StartServer();
        Launch(preset);
        if (!RunUntil(IsGameReady))
            return nullptr;
        RunSeconds(3);
        auto* const menus = FindFirst<CMenuManagerCity>();
        if (!menus)
            return nullptr;
        menus->Open<SOpenHyperloopMenu>();
        CHyperloopMenu* menu = nullptr;
        RunUntil(
            [&] {
                menu = FindFirst<CHyperloopMenu>();
                return menu && menu->MenuState() == OrvelEngine::EMenuState::Opened;
            },
            10);
        return menu && menu->MenuState() == OrvelEngine::EMenuState::Opened ? menu : nullptr;
    }
};

TEST_F(HyperloopInTheGame, ARefusedDispatchLeavesTheButtonsAliveAndATakenOneFreezesThem) {
    CHyperloopMenu* const menu = OpenMenu("hyperloop-short");
    ASSERT_NE(menu, nullptr);
    CPlayerDataHyperloopManager& hyperloop = menu->HyperloopManager();
    ASSERT_EQ(hyperloop.CurrentState(), EHyperloopState::CanBeLoaded);

    // Short of a material: the manager refuses the claim, and the menu neither freezes nor turns its taps off.
    {
        const ::Testing::LogCapture log;
        menu->OnDispatch(true);
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Not enough:")));
    }
    RunSeconds(0.5);
    EXPECT_EQ(menu->RewardClaimed(), EClaimState::None);
    EXPECT_FALSE(menu->stateInformation->IsButtonDeactivated());
    EXPECT_TRUE(menu->stateInformation->Raycaster()->IsInteractable());
    EXPECT_EQ(hyperloop.CurrentState(), EHyperloopState::CanBeLoaded);
    EXPECT_EQ(menu->MenuState(), OrvelEngine::EMenuState::Opened);

    // Sent away empty, which is always allowed: the buttons go dead, the doors close and the menu with them, and
    // the next opening takes taps again.
    menu->OnDispatch(false);
    RunSeconds(0.2);
    EXPECT_EQ(hyperloop.CurrentState(), EHyperloopState::Waiting);
    EXPECT_TRUE(menu->stateInformation->IsButtonDeactivated());
    EXPECT_FALSE(menu->stateInformation->Raycaster()->IsInteractable());
    ASSERT_TRUE(RunUntil([&] { return menu->MenuState() == OrvelEngine::EMenuState::Closed; }, 5));
    EXPECT_EQ(menu->RewardClaimed(), EClaimState::None);
    EXPECT_EQ(menu->HyperloopController().AnimationController()->LastPlayed(),
              CHyperloopAnimationController::DepartureEmptyState);

    FindFirst<CMenuManagerCity>()->Open<SOpenHyperloopMenu>();
    ASSERT_TRUE(RunUntil([&] { return menu->MenuState() == OrvelEngine::EMenuState::Opened; }, 10));
    RunSeconds(0.2);
    EXPECT_FALSE(menu->stateInformation->IsButtonDeactivated());
    EXPECT_TRUE(menu->stateInformation->Raycaster()->IsInteractable());
    EXPECT_EQ(menu->stateInformation->ActiveButtonState(), EHyperloopState::Waiting);
}

TEST_F(HyperloopInTheGame, ALoadedTrainLeavesFullAndTheRequirementsShowTheirLoad) {
    CHyperloopMenu* const menu = OpenMenu("hyperloop-loaded");
    ASSERT_NE(menu, nullptr);
    CPlayerDataHyperloopManager& hyperloop = menu->HyperloopManager();
    ASSERT_EQ(hyperloop.CurrentState(), EHyperloopState::CanBeDispatched);
    const size_t required = hyperloop.CurrentRequirements().RequiredMaterials.size();
    ASSERT_GE(required, 1u);
    ASSERT_EQ(menu->requirements->ActiveTemplates().size(), std::min<size_t>(required, 3));
    for (int slot = 0; slot < int(menu->requirements->ActiveTemplates().size()); ++slot) {
        const CHyperloopMenuRequirementsTemplate& shown = *menu->requirements->Slot(slot);
        EXPECT_TRUE(shown.HasEnoughMaterial()) << slot;
        EXPECT_TRUE(shown.ShowsDone()) << slot;
        EXPECT_FALSE(shown.ShowsInProgress()) << slot;
        EXPECT_FALSE(shown.IsButtonEnabled()) << slot;
        // Met when the menu opens: a full bar at once, and no burst.
        EXPECT_FLOAT_EQ(shown.Fill(), 1) << slot;
        EXPECT_FALSE(shown.PlayedParticles()) << slot;
    }
    // Every requirement is met, so the first reward shows what it is.
    ASSERT_GE(menu->rewards->ActiveTemplates().size(), 1u);
    EXPECT_FALSE(menu->rewards->Slot(0)->IsQuestionMark());

    // The way to the hyperloop points at the dispatch.
    const auto arrowsInUse = [] {
        int count = 0;
        for (const CHintArrow* arrow :
             Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CHintArrow>(Platform::Search::IncludeInactive))
            count += arrow->IsInUse ? 1 : 0;
        return count;
    };
    const int before = arrowsInUse();
    menu->HighlightDispatchButton();
    EXPECT_EQ(arrowsInUse(), before + 1);

    const int completed = hyperloop.CompletedHyperloops();
    menu->OnDispatch(true);
    EXPECT_EQ(menu->RewardClaimed(), EClaimState::Claim);
    EXPECT_EQ(hyperloop.CurrentState(), EHyperloopState::Waiting);
    EXPECT_EQ(hyperloop.CompletedHyperloops(), completed + 1);
    EXPECT_EQ(menu->HyperloopController().AnimationController()->AnimationState(),
              EHyperloopAnimationState::DepartureFull);
    ASSERT_TRUE(RunUntil([&] { return menu->MenuState() == OrvelEngine::EMenuState::Closed; }, 5));
}

TEST_F(HyperloopInTheGame, TheStationsTagShowsTheTrainsStateAndCountsDownOnlyToATimeAhead) {
    StartServer();
    Launch("hyperloop-loaded");
    ASSERT_TRUE(RunUntil(IsGameReady));
    auto* const station = FindFirst<CHyperloopController>();
    ASSERT_NE(station, nullptr);
    // A tag counts down while it is in view: the camera goes over the station.
    for (CMovement* movement :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMovement>(Platform::Search::IncludeInactive))
        if (movement->gameMode == EGameMode::City)
            movement->MoveToWorldPosition(station->BuildingPosition());
    RunSeconds(2);
    auto* const tags = FindFirst<CUiNameTagManagerCity>();
    ASSERT_NE(station, nullptr);
    ASSERT_NE(tags, nullptr);
    const auto tag = [&]() -> CUiNameTagHyperloop* {
        return station->NameTagId() ? dynamic_cast<CUiNameTagHyperloop*>(tags->GetNameTag(*station->NameTagId()))
                                    : nullptr;
    };
    ASSERT_NE(tag(), nullptr);
    EXPECT_EQ(tag()->ShownState(), ENameTagHyperLoopState::Claim);
    EXPECT_EQ(tag()->ExpirationTime(), station->HyperloopManager().ExpirationTime());

    struct Case {
        ENameTagHyperLoopState state;
        int64_t secondsAhead;
        bool counts;
    };
    for (const Case& c :
         {Case{ENameTagHyperLoopState::Package, 0, false}, Case{ENameTagHyperLoopState::Waiting, -5, false},
          Case{ENameTagHyperLoopState::None, 3700, true}, Case{ENameTagHyperLoopState::Claim, 2, true}}) {
        const int64_t now = CBaseGame::Instance()->ServerHits().ServerTime().EpochTime;
        CNameTagDataHyperloop record;
        record.SetState(c.state).SetExpirationTime(now + c.secondsAhead).SetWorldPosition(station->NameTagPosition());
        tags->UpdateNameTag(*station->NameTagId(), record);
        EXPECT_EQ(tag()->ExpirationTime() != 0, c.counts) << c.secondsAhead;
        RunSeconds(0.5);
        EXPECT_EQ(tag()->ShownState(), c.state) << c.secondsAhead;
    }
    // The last record runs out: the countdown stops and its box fades away.
    RunSeconds(2.5);
    EXPECT_EQ(tag()->ExpirationTime(), 0);
    EXPECT_FLOAT_EQ(tag()->timeCanvasGroup->Alpha(), 0);

    // Build mode takes the tag away, and its end brings it back with the train's state.
    station->UpdateNameTag(false);
    EXPECT_EQ(tag(), nullptr);
    station->UpdateNameTag(true);
    ASSERT_NE(tag(), nullptr);
    EXPECT_EQ(tag()->ShownState(), ENameTagHyperLoopState::Claim);
}

TEST_F(HyperloopInTheGame, AnOrderOfMoreThanThreeShowsThreeAndOneOfNoneIsMet) {
    CHyperloopMenu* const menu = OpenMenu("hyperloop-loaded");
    ASSERT_NE(menu, nullptr);
    CPlayerDataHyperloopManager& hyperloop = menu->HyperloopManager();
    // A later task from the server: four materials, the first of them asked for none, and four rewards.
    ServerData::CHyperloopDto record;
    record.CompletedTaskCount = hyperloop.CompletedHyperloops();
    record.ExpirationTime = hyperloop.ExpirationTime();
    record.NextAvailableTime = hyperloop.NextAvailableTime();
    record.CurrentRequirement.TaskOrder = hyperloop.CurrentRequirements().TaskOrder + 10;
    record.CurrentRequirement.Materials = {{ServerData::EMaterialId::Mail, 0},
                                           {ServerData::EMaterialId::Coal, 1},
                                           {ServerData::EMaterialId::IronOre, 1},
                                           {ServerData::EMaterialId::Steel, 1}};
    record.CurrentRequirement.Reward.Materials = record.CurrentRequirement.Materials;
    record.NextRequirement = hyperloop.NextRequirements().TaskOrder > record.CurrentRequirement.TaskOrder
                                 ? ServerData::CHyperloopRequirementDto{}
                                 : record.CurrentRequirement;
    record.NextRequirement.TaskOrder = record.CurrentRequirement.TaskOrder + 1;
    hyperloop.SyncData(&record);
    ASSERT_EQ(hyperloop.CurrentRequirements().RequiredMaterials.size(), 4u);

    const ::Testing::LogCapture log;
    menu->SetValidRequirements();
    menu->RepaintMenu(false, false);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("asks for 4 materials"),
                                                   testing::HasSubstr("pays 4 materials")));
    ASSERT_EQ(menu->requirements->ActiveTemplates().size(), 3u);
    EXPECT_EQ(menu->rewards->ActiveTemplates().size(), 3u);
    const CHyperloopMenuRequirementsTemplate& none = *menu->requirements->Slot(0);
    EXPECT_TRUE(none.HasEnoughMaterial());
    EXPECT_FLOAT_EQ(none.Fill(), 1);
    EXPECT_TRUE(none.ShowsDone());
    EXPECT_EQ(none.RemainingMaterial(), 0);
}

}  // namespace
}  // namespace Brinmoor::Testing
