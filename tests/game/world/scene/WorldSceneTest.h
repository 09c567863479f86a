/// A fixture with the world scene on the contracts of a local game: the camera rig, the world mode's controller with
/// a jump controller that only records, the world scene with its installer, and region scenes written as the layout
/// writes them (a controller, and places with a tag anchor and a box on the tappable layer) with theirs.
#pragma once

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CCameraEffectController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/CWorldCollisionDetection.h"
#include "game/core/ui/IJumpToWorld.h"
#include "game/world/scene/map/CRegionController.h"
#include "game/world/scene/map/CStoryContractsManager.h"
#include "game/world/scene/places/CContractPosition.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "tests/game/core/ui/FakeScenes.h"
#include "tests/support/game/CLocalCore.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <memory>
#include <vector>

namespace Brinmoor::Testing {

/// Records what the map asked of the jump controller.
struct CRecordingJumps final : IJumpToWorld {
    void Init(CGameModeControllerWorld&) override {}
    void HandleGoTo(const std::shared_ptr<CGameModeDataBase>&) override {}
    void OnWorldBuildingClick(ServerData::EWorldBuildingId building) override { buildings.push_back(building); }
    void OnMaterialMenuItemButtonClicked(ServerData::EMaterialId) override {}
    void MoveToBuilding(ServerData::EMaterialId) override {}
    void OnContractClicked(const std::string& contractId) override { contracts.push_back(contractId); }
    void OnContractMenuItemButtonClicked(const std::string&) override {}

    std::vector<std::string> contracts;
    std::vector<ServerData::EWorldBuildingId> buildings;
};

/// The contracts of the local game's player, with what the contracts manager needs below it.
struct CLocalContracts : CLocalCore {
    explicit CLocalContracts(CLocalGame& game);
    ~CLocalContracts();

    /// Books the contract's whole amount and stores it as delivered, as dispatch would.
    void Deliver(const std::string& id);

    CLocalGame& game;
    CPlayerDataStoryProgressionManager story{playerData.StoryProgression()};
    CPlayerDataContractsManager contracts{playerData.Contracts()};
};

/// A place as the layout puts it into a region scene.
struct SPlaceAt {
    ServerData::EContractPosition position;
    Platform::Vec3 at;
};

/// The world scene over a base that holds the player's contracts, the camera rig and the world mode's controller;
/// region scenes are loaded and unloaded as the game loads a continent.
class WorldSceneTest : public ::Testing::StageTest {
protected:
    explicit WorldSceneTest(std::string preset = {},
                            std::function<void(ServerData::CTransportUserInfoDto&)> edit = nullptr);
    ~WorldSceneTest() override;

    /// Writes the region's scene with these places and the sites that `sites` describes (nodes by name, as JSON),
    /// and loads it beside the others.
    void LoadRegion(ServerData::ERegion region, const std::vector<SPlaceAt>& places, const std::string& sites = {});
    void UnloadRegion(ServerData::ERegion region);
    /// A short press and release over the world point, as a finger makes it.
    void Tap(Platform::Vec3 point);
    /// Whether the boxes under the place take taps.
    static bool IsTappable(const CContractPosition& place);
    void Finish(const std::shared_ptr<Platform::SceneOperation>& operation);

    CLocalGame game;
    std::unique_ptr<CLocalContracts> client;
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Platform::Scenes& scenes = stage.Get<Platform::Scenes>();
    Platform::Input& input = Platform::Input::Current();
    Platform::Node& rig = Platform::Node::Create("Rig");
    Platform::Node& secondary = Platform::Node::Create("Secondary", &rig);
    Platform::Node& holder = Platform::Node::Create("Holder", &secondary);
    Platform::Camera& camera = Platform::Node::Create("Camera", &holder).Add<Platform::Camera>();
    CInputController& inputController = rig.Add<CInputController>();
    CCameraController& cameraController = rig.Add<CCameraController>();
    CCameraEffectController& cameraEffects = rig.Add<CCameraEffectController>();
    CFakeLoadingScreen loading;
    /// What the world mode's controller reaches; none of it runs, and none of it is asked for more than its state.
    Platform::Node& idle = [] {
        Platform::Node& node = Platform::Node::Create("Idle");
        node.SetActive(false);
        return std::ref(node);
    }();
    CMovement& movement = idle.Add<CMovement>();
    CMenuManagerWorld& menus = idle.Add<CMenuManagerWorld>();
    Platform::Node& mode = Platform::Node::Create("WorldMode");
    CGameModeControllerWorld& modeController = mode.Add<CGameModeControllerWorld>();
    CRecordingJumps jumps;
    /// The world scene's, once it is loaded.
    CContractsPositionsManager* positions = nullptr;
    CRegionManager* regions = nullptr;
    CStoryContractsManager* storyContracts = nullptr;
};

}  // namespace Brinmoor::Testing
