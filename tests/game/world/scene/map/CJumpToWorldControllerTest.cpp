/// The jump controller's refusals against the real local server: whatever turns a jump down clears the world's action
/// and gives the map's input back, at once or after the locked tooltip's half second.
#include "game/world/scene/map/CJumpToWorldController.h"

#include "game/core/camera/CMovement.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IWorldScene.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/scene/map/CStoryContractsManager.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "tests/game/world/scene/WorldSceneTest.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

/// The world scene's side of the input lock.
struct CLockingScene final : IWorldScene {
    // Locks are kept by address: the caller has to give back the very object it added, and that
    // object must outlive its stay in the set.
    void AddInputLock(const CInputLock& lock) override { locks.insert(&lock); }
    void RemoveInputLock(const CInputLock& lock) override { locks.erase(&lock); }

    CInputLockSet locks;
};

void TutorialDone(CTransportUserInfoDto& state) {
    state.Progress->TutorialStates.TutorialStateGlobal = ETutorialState::Done;
}

class CJumpToWorldControllerTest : public WorldSceneTest {
protected:
    // The materials are set up before the jump controller takes them. The null arguments are
    // services that the refusals tested here do without; a test that follows another path through
    // the controller may have to supply them.
    CJumpToWorldControllerTest() : WorldSceneTest({}, TutorialDone) {
        materials.Construct(client->hits, client->currencies, client->profile, client->modifiedData, nullptr, nullptr,
                            nullptr, nullptr);
        materials.Initialize();
        jump.Construct(nullptr, storyContracts, nullptr, cameraEffects, nullptr, nullptr, menusGlobal, *regions, modes,
                       client->contracts, client->progress, materials, loading, nullptr, buildings, *positions);
        jump.Init(modeController);
        // With this scene as the world's scene, the locks that the mode controller takes land in
        // its set, where the tests can look at them.
        modeController.SetWorldScene(&jump, nullptr, &scene);
        LoadRegion(ERegion::Region1, {{EContractPosition::Region1_Road, {0, 0, 0}}});
        regions->EnableContinent(EContinent::Continent1_America);
    }

    /// As a move to another building starts while a dispatch menu is open.
    void StartMovingToAnotherBuilding() {
        // Sets both things that a refusal has to undo, the action and the lock. A refusal that
        // clears just one of them fails the check in IsReleased.
        modeController.SetCurrentWorldAction(ECurrentWorldAction::MovingToDifferentWorldBuilding);
        modeController.AddWorldInputLock(true);
    }
    bool IsReleased() const {
        return scene.locks.empty() && modeController.CurrentWorldAction == ECurrentWorldAction::None;
    }

    // The client belongs to the base fixture, which is complete before this member is built from
    // its data.
    CPlayerDataMaterialsManager materials{client->playerData.Materials()};
    CLockingScene scene;
    CMenuManagerGlobal& menusGlobal = idle.Add<CMenuManagerGlobal>();
    CGameModeManager& modes = idle.Add<CGameModeManager>();
    CBuildingManagerWorld& buildings = idle.Add<CBuildingManagerWorld>();
    CStoryContractsManager& storyContracts = idle.Add<CStoryContractsManager>();
    CJumpToWorldController& jump = Platform::Node::Create("Jumps").Add<CJumpToWorldController>();
};

// No time runs between the click and the check, so the release has to happen inside the click
// itself.
TEST_F(CJumpToWorldControllerTest, ABuildingThatMenusBlockGivesTheInputBackAtOnce) {
    StartMovingToAnotherBuilding();
    menus.SetBlockAnyMenuToOpen(true);
    jump.OnWorldBuildingClick(EWorldBuildingId::CoalMine);
    EXPECT_TRUE(IsReleased());
}

// The two halves of the release come apart here: the action is cleared within the click, while the
// lock stays until the tooltip's time is over.
TEST_F(CJumpToWorldControllerTest, ABuildingBehindAStoryPointsAtItAndGivesTheInputBackAfterTheTooltip) {
    // The iron-ore mine opens with a story two steps behind the one that the new player holds.
    StartMovingToAnotherBuilding();
    jump.OnWorldBuildingClick(EWorldBuildingId::IronOreMine);
    EXPECT_EQ(modeController.CurrentWorldAction, ECurrentWorldAction::None);
    EXPECT_FALSE(scene.locks.empty()) << "held while the tooltip shows";
    EXPECT_EQ(movement.TargetPosition(), Platform::Vec3(0, 0, 0)) << "the camera goes to the contract first";
    // The extra tenth of a second carries the clock past the release time, so the check does not
    // hang on the exact frame in which it falls.
    RunSeconds(CJumpToWorldController::LockedInputRelease + 0.1f);
    EXPECT_TRUE(IsReleased());
}

// No move is started first, so the world begins without a lock and the check shows that neither
// click took one.
TEST_F(CJumpToWorldControllerTest, AContractThatIsNoLongerHeldIsLoggedAndTakesNoLock) {
    ::Testing::LogCapture logs;
    jump.OnContractClicked("0000000000");
    jump.OnContractClicked("");
    EXPECT_TRUE(IsReleased());
    // Two clicks leave exactly one error: the unknown id is logged with its text, and the empty id
    // is turned down without a word.
    EXPECT_THAT(logs.Errors(), testing::ElementsAre(testing::HasSubstr("0000000000")));
}

}  // namespace
}  // namespace Brinmoor::Testing
