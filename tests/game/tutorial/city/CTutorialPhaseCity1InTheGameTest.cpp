/// The main tutorial's first production in the city, played by taps on what the highlight frames: from the trip into
/// the city to the first contract card, and each state's step again after a new start.
#include "game/contracts/ui/CContractsMenu.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/production/scene/CFactoryNameTagManager.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "game/tutorial/city/CTutorialControllerCity.h"
#include "game/tutorial/city/CTutorialPhaseCity1.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "tests/game/tutorial/TutorialInTheGame.h"

#include <gtest/gtest.h>

namespace Brinmoor::Testing {
namespace {

using ServerData::CTransportUserInfoDto;
using ServerData::EFactoryBuildingId;
using ServerData::EMaterialId;
using ServerData::ETutorialState;

class TutorialPhaseCity1InTheGame : public TutorialInTheGame {
protected:
    /// A player of level 5 whose stored tutorial stands at `state`, in the city; `edit` changes more of it.
    void StartAt(ETutorialState state, const std::function<void(CTransportUserInfoDto&)>& edit = {}) {
        StartEdited("level5", [&](CTransportUserInfoDto& stored) {
            stored.Progress->TutorialStates.TutorialStateGlobal = state;
            if (edit)
                edit(stored);
        });
        if (HasFatalFailure())
            return;
        // On the map the state that sends the player to the city has its dialogue, which ends at the way there.
        if (Service<CGameModeManager>().ActiveGameMode() != EGameMode::City && state == ETutorialState::GoToCity)
            ASSERT_TRUE(Play("see TutorialCommentatorRight/Bubble\nwait 3\ntap TutorialCommentatorRight/Bubble\n"
                             "wait 3\ntap TutorialCommentatorRight/Bubble\nwait 1\ngone TutorialCommentatorRight\n"));
        if (Service<CGameModeManager>().ActiveGameMode() != EGameMode::City)
            ASSERT_TRUE(Play("tap MaterialMenu/City\nwait 4\n"));
        ASSERT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::City);
        controller = FindInScenes<CTutorialControllerCity>();
        ASSERT_NE(controller, nullptr);
    }

    CPlayerDataProgressManager& Progress() const { return Service<CPlayerDataProgressManager>(); }
    CUiMenuFactory& FactoryMenu() const {
        return *controller->MenuManagerCity().GetMenu<CUiMenuFactory>(int(ECityMenuId::Factories));
    }

    CTutorialControllerCity* controller = nullptr;
};

/// The first recipe of the smelter and what it takes.
const std::vector<ServerData::CConfigStaticFactoryItem::CConfigStaticFactoryMaterial::CRequiredMaterial>& Required() {
    return ServerData::CConfigStatic::Factories()
        .GetFactory(EFactoryBuildingId::SmeltFactory)
        ->GetAllFactoryMaterials()
        .front()
        ->RequiredMaterials;
}

ServerData::EMaterialId FirstRecipe() {
    return ServerData::CConfigStatic::Factories()
        .GetFactory(EFactoryBuildingId::SmeltFactory)
        ->GetAllFactoryMaterials()
        .front()
        ->Id;
}

/// Sets the stored amount of each of the first recipe's materials.
void StoreRequired(CTransportUserInfoDto& stored, int extra) {
    for (const auto& need : Required()) {
        std::erase_if(*stored.Materials, [&](const ServerData::CMaterialItemDto& held) { return held.Id == need.Id; });
        if (need.Amount + extra > 0)
            stored.Materials->push_back({.Id = need.Id, .Amount = need.Amount + extra});
    }
}

TEST_F(TutorialPhaseCity1InTheGame, LeadsFromTheFactoryTagToTheFirstContractCard) {
    // What the first recipe takes is there: the top-up adds nothing.
    StartAt(ETutorialState::GoToCity, [](CTransportUserInfoDto& stored) { StoreRequired(stored, 0); });
    ASSERT_EQ(controller->LastStartedStep(), "CTutorialPhaseCity1.OpenFactory");
    ASSERT_TRUE(Play("wait 1\nshot city-tutorial-tag\n"));
    ASSERT_TRUE(Highlight().IsActive());
    EXPECT_EQ(Highlight().Target(),
              controller->FactoryNameTagManager().GetNameTagTutorialRectTransform(EFactoryBuildingId::SmeltFactory));

    // Into the smelter: the first recipe is framed.
    int materialChanges = 0;
    Service<CPlayerDataMaterialsManager>().OnMaterialChanged.AddListener(
        Platform::Unowned([&materialChanges] { ++materialChanges; }));
    ASSERT_TRUE(TapTarget(1.5f));
    ASSERT_TRUE(FactoryMenu().IsActive());
    EXPECT_EQ(Highlight().Target(), FactoryMenu().GetFirstFactoryItem());
    EXPECT_EQ(materialChanges, 0);
    ASSERT_TRUE(Play("shot city-tutorial-recipe\n"));
    // A change of the smelter with nothing queued, such as a slot's, does not move the tutorial on.
    auto& factories = Service<CPlayerDataFactoriesManager>();
    auto& smelter = factories.GetFactory(EFactoryBuildingId::SmeltFactory);
    ASSERT_FALSE(smelter.IsAnythingInQueue());
    factories.OnFactoryStateChange.Invoke(smelter, smelter.GetPrototype());
    EXPECT_EQ(Progress().TutorialState(), ETutorialState::GoToCity);

    // The card shows its make button, which is framed next; making it is the next state.
    ASSERT_TRUE(TapTarget());
    ASSERT_TRUE(Play("shot city-tutorial-make\n"));
    ASSERT_TRUE(TapTarget(1.5f));
    EXPECT_EQ(Progress().TutorialState(), ETutorialState::MaterialInProduction);
    EXPECT_EQ(controller->LastStartedStep(), "CTutorialPhaseCity1.OpenCompleteMaterialProduction");
    EXPECT_EQ(Highlight().Target(), FactoryMenu().SpeedupButtonTransform());
    ASSERT_TRUE(Play("wait 2\nshot city-tutorial-speedup\n"));

    // The speed-up finishes it; the finished slot is framed, and its collection ends the main tutorial.
    ASSERT_TRUE(TapTarget(1.5f));
    ASSERT_TRUE(Play("wait 1.5\nshot city-tutorial-claim\n"));
    EXPECT_EQ(Highlight().Target(), FactoryMenu().GetFirstCompletedMaterial());
    ASSERT_TRUE(TapTarget(1));
    EXPECT_EQ(Progress().TutorialState(), ETutorialState::Done);
    ASSERT_TRUE(Play("wait 2\nshot city-tutorial-exit\n"));
    EXPECT_EQ(Highlight().Target(), &FactoryMenu().ExitButton());

    // Out of the factory the commentator points at the contracts, and their first card is framed.
    ASSERT_TRUE(TapTarget(1.5f));
    ASSERT_TRUE(Play("see TutorialCommentatorRight/Bubble\nwait 3\nshot city-tutorial-commentator\n"
                     "tap TutorialCommentatorRight/Bubble\nwait 1\nshot city-tutorial-contracts-button\n"));
    ASSERT_TRUE(TapTarget(2));
    ASSERT_TRUE(Play("shot city-tutorial-contract-card\n"));
    const auto* contracts =
        Service<CMenuManagerGlobal>().GetExistingMenu<CContractsMenu>(int(EGlobalMenuId::Contracts));
    ASSERT_NE(contracts, nullptr);
    EXPECT_TRUE(Highlight().IsActive());
    EXPECT_EQ(Highlight().Target(), contracts->GetFirstContractTransform());
}

/// The top-up of the first recipe: what is missing comes, locally, and what is there is left alone.
TEST_F(TutorialPhaseCity1InTheGame, TheTopUpAddsOnlyWhatTheFirstRecipeLacks) {
    StartAt(ETutorialState::GoToCity, [](CTransportUserInfoDto& stored) { StoreRequired(stored, -1000); });
    auto* phase = controller->Phase<CTutorialPhaseCity1>();
    ASSERT_NE(phase, nullptr);
    auto& materials = Service<CPlayerDataMaterialsManager>();
    int changes = 0;
    materials.OnMaterialChanged.AddListener(Platform::Unowned([&changes] { ++changes; }));
    phase->AddRequiredMaterialsToPlayer();
    for (const auto& need : Required())
        EXPECT_EQ(materials.GetAmount(need.Id), need.Amount);
    EXPECT_EQ(changes, int(Required().size()));
    phase->AddRequiredMaterialsToPlayer();
    EXPECT_EQ(changes, int(Required().size()));
}

/// A start at 61 with the material made: the claim step follows the tag's at once, with no speed-up.
TEST_F(TutorialPhaseCity1InTheGame, AtTheSecondStateAFinishedMaterialIsClaimedWithoutASpeedUp) {
    StartAt(ETutorialState::MaterialInProduction, [](CTransportUserInfoDto& stored) {
        auto smelter = std::ranges::find(*stored.Factories, EFactoryBuildingId::SmeltFactory,
                                         &ServerData::CFactoryItemDto::Factory);
        ASSERT_NE(smelter, stored.Factories->end());
        smelter->MaterialsInFinalState = {{.MaterialGuid = "c1a2b3d4",
                                           .MaterialProductionStartLevel = stored.Progress->LastSeenLevel,
                                           .MaterialId = FirstRecipe()}};
    });
    ASSERT_EQ(controller->LastStartedStep(), "CTutorialPhaseCity1.OpenCompleteMaterialProduction");
    ASSERT_TRUE(TapTarget(1.5f));
    ASSERT_TRUE(FactoryMenu().IsActive());
    // No speed-up: after a frame and the highlight's delay the finished slot is framed.
    ASSERT_TRUE(Play("wait 1.5\nshot city-tutorial-61\n"));
    EXPECT_EQ(Highlight().Target(), FactoryMenu().GetFirstCompletedMaterial());
    EXPECT_NE(Highlight().Target(), nullptr);
    ASSERT_TRUE(TapTarget(1));
    EXPECT_EQ(Progress().TutorialState(), ETutorialState::Done);
}

/// The end of the first production at each screen: the captions of the finished steel, the way out, the contracts'
/// button and the first contract card leave their targets in sight, on the screen.
class TutorialPhaseCity1Sizes : public TutorialPhaseCity1InTheGame,
                                public ::testing::WithParamInterface<Platform::Int2> {};

TEST_P(TutorialPhaseCity1Sizes, TheLastCaptionsLeaveTheirTargetsInSight) {
    size = GetParam();
    StartAt(ETutorialState::MaterialInProduction, [](CTransportUserInfoDto& stored) {
        auto smelter = std::ranges::find(*stored.Factories, EFactoryBuildingId::SmeltFactory,
                                         &ServerData::CFactoryItemDto::Factory);
        ASSERT_NE(smelter, stored.Factories->end());
        smelter->MaterialsInFinalState = {{.MaterialGuid = "c1a2b3d4",
                                           .MaterialProductionStartLevel = stored.Progress->LastSeenLevel,
                                           .MaterialId = FirstRecipe()}};
    });
    ASSERT_TRUE(TapTarget(1.5f));
    ASSERT_TRUE(Play("wait 1.5\n"));
    ASSERT_EQ(Highlight().Target(), FactoryMenu().GetFirstCompletedMaterial());
    ASSERT_NE(Highlight().Target(), nullptr);
    EXPECT_TRUE(CaptionsLeaveClear(*Highlight().Target(), size));
    ASSERT_TRUE(TapTarget(1));
    ASSERT_TRUE(Play("wait 2\n"));
    ASSERT_EQ(Highlight().Target(), &FactoryMenu().ExitButton());
    EXPECT_TRUE(CaptionsLeaveClear(FactoryMenu().ExitButton(), size));
    ASSERT_TRUE(TapTarget(1.5f));
    ASSERT_TRUE(Play("see TutorialCommentatorRight/Bubble\nwait 4\ntap TutorialCommentatorRight/Bubble\nwait 1\n"));
    ASSERT_NE(Highlight().Target(), nullptr);
    EXPECT_TRUE(CaptionsLeaveClear(*Highlight().Target(), size));
    ASSERT_TRUE(TapTarget(3));
    const auto* contracts =
        Service<CMenuManagerGlobal>().GetExistingMenu<CContractsMenu>(int(EGlobalMenuId::Contracts));
    ASSERT_NE(contracts, nullptr);
    ASSERT_EQ(Highlight().Target(), contracts->GetFirstContractTransform());
    ASSERT_NE(Highlight().Target(), nullptr);
    EXPECT_TRUE(CaptionsLeaveClear(*Highlight().Target(), size));
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialPhaseCity1Sizes,
                         ::testing::Values(Platform::Int2{1280, 720}, Platform::Int2{2400, 1080},
                                           Platform::Int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Brinmoor::Testing
