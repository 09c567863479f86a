/*
 * Builds a playable world scene in memory on top of a local game, and drives it with fed input and
 * counted frames. The constructor goes from the bottom up: stored player, client managers, camera
 * and mode controller, base services, then the world scene, whose managers are looked up once it
 * has loaded. Region scenes are generated as JSON text, registered as assets under the region's
 * name and loaded beside the world. Loads and unloads all pass through Finish, which runs frames
 * until the operation is done. Teardown runs the other way, scenes before player data.
 */
#include "tests/game/world/scene/WorldSceneTest.h"

#include "game/core/base/CLayers.h"
#include "platform/base/Json.h"
#include "platform/render/Collider.h"
#include "platform/scene/Scene.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {

using namespace Platform;
using namespace ServerData;

// The story is wired and constructed first because the contracts manager takes a reference to it;
// the two are initialised in the same order.
CLocalContracts::CLocalContracts(CLocalGame& localGame) : CLocalCore(localGame), game(localGame) {
    Wire({.storyProgression = &story});
    story.Construct({.hits = hits, .progress = progress, .currencies = currencies});
    contracts.Construct({.hits = hits,
                         .progress = progress,
                         .currencies = currencies,
                         .modifiedData = modifiedData,
                         .storyProgression = story,
                         .timer = screens});
    story.Initialize();
    contracts.Initialize();
}

// Runs while the story and the base's player data still exist, since members and base are
// destroyed after this body.
CLocalContracts::~CLocalContracts() {
    contracts.Dispose();
}

// Changes the client and the stored state separately, as no reconnect happens here to bring them
// together. The id must belong to a contract that the client knows, because the lookup is
// dereferenced unchecked.
void CLocalContracts::Deliver(const std::string& id) {
    // Read before the update below sets the remaining amount to 0; the booking and the stock both
    // need the original number.
    const int amount = contracts.GetContract(id)->Contract->RemainingMaterialAmount.LocalValue;
    const EMaterialId material = contracts.GetContract(id)->Contract->MaterialToTransport;
    contracts.AddMaterialBeingTransportedForContract(id, amount);
    contracts.UpdateContractRemainingMaterialAmount(id, 0, EPlayerDataType::Remote);
    game.EditState([&](CTransportUserInfoDto& state) {
        for (CContractItemDto& contract : state.Contracts->Contracts)
            if (contract.Id == id)
                contract.RemainingMaterialAmount = 0;
        // The stock stops at zero: delivering 30 from a stock of 20 leaves 0, not -10. A test
        // therefore needn't stock the material first.
        for (CMaterialItemDto& stock : *state.Materials)
            if (stock.Id == material)
                stock.Amount = std::max(0, stock.Amount - amount);
    });
}

namespace {

/// The world scene as the game has it, with only the map's managers that the places need.
constexpr std::string_view worldScene = R"({"children": {
    "Installer": {"CInstallerWorld": {}},
    "Map": {"CContractsPositionsManager": {}, "CRegionManager": {}, "CWorldCollisionDetection": {},
            "CStoryContractsManager": {}, "CWorldContractsBatcher": {}}}})";

// Returns the scene as JSON. The position's name serves as node name, as the component's position
// and as the entry in the region's list, so a position may appear just once in `places`. Doubled
// braces are literal ones for fmt.
std::string RegionScene(ERegion region, const std::vector<SPlaceAt>& places, const std::string& sites) {
    std::string listed, nodes;
    // Both strings grow together, with a comma before all entries but the first: places A and B
    // are listed as "A", "B".
    for (const SPlaceAt& place : places) {
        listed += fmt::format(R"({}"{}")", listed.empty() ? "" : ", ", place.position);
        nodes +=
            fmt::format(R"({}"{}": {{"position": [{}, {}, {}],
            "CContractPosition": {{"contractPosition": "{}", "nameTagTransform": "NameTag"}},
            "children": {{"NameTag": {{"position": [0, 12, 0]}},
                          "Interactable": {{"layer": 11, "BoxCollider": {{"size": [8, 8, 8]}}}}}}}})",
                        nodes.empty() ? "" : ", ", place.position, place.at.x, place.at.y, place.at.z, place.position);
    }
    std::string siteList;
    // `sites` holds the members of a JSON object without its outer braces. It is parsed just to
    // learn the names; the text itself goes into the scene unchanged. A site named S1 is listed as
    // "Content/Sites/S1", its path below the region's node.
    const Value described = ParseJson(sites.empty() ? "{}" : "{" + sites + "}");
    for (const auto& [name, site] : described.AsMap())
        siteList += fmt::format(R"({}"Content/Sites/{}")", siteList.empty() ? "" : ", ", name);
    return fmt::format(R"({{"children": {{
        "Installer": {{"CInstallerRegion": {{}}}},
        "Region": {{"CRegionController": {{"region": "{}", "regionData": "Content",
                                            "regionContractsPositionsManager": "Content/Places",
                                            "regionStoryContractsManager": "."}},
            "CRegionStoryContractsManager": {{"storyContracts": [{}]}},
            "children": {{"Content": {{"children": {{
                "Places": {{"CRegionContractsPositionsManager": {{"regionContractsPositions": [{}]}},
                            "children": {{{}}}}},
                "Sites": {{"children": {{{}}}}}}}}}}}}}}}}})",
                       region, siteList, listed, nodes, sites);
}

}  // namespace

// An edit needs the reconnect, and the client is created after it, so that its managers start from
// the edited player. Without an edit the preset is used as it is.
WorldSceneTest::WorldSceneTest(std::string preset, std::function<void(CTransportUserInfoDto&)> edit)
    : game(std::move(preset)) {
    if (edit) {
        game.EditState(edit);
        game.Reconnect();
    }
    client = std::make_unique<CLocalContracts>(game);
    // The camera looks down on the map's middle from the south.
    camera.fieldOfView = 35;
    // As high above the map as it is south of it, so the view falls at 45 degrees. Tap relies on
    // this camera to turn world points into screen points.
    holder.SetPosition({0, 80, -80});
    holder.LookAt({0, 0, 0});
    cameraController.gameCamera = camera;
    cameraController.rootTransform = rig;
    cameraController.rootSecondary = secondary;
    cameraController.holderTransform = holder;
    modeController.Construct(menus, movement, client->contracts, client->progress, cameraController, loading, nullptr);
    modeController.SetWorldScene(&jumps, nullptr);

    // What the base scene and the game bring.
    Container& base = scenes.Persistent().Services();
    // The services are bound before injection and initialisation, and all of it comes before the
    // world scene loads and starts to look for them.
    base.Bind<CPlayerDataContractsManager>(client->contracts);
    base.Bind<CPlayerDataProgressManager>(client->progress);
    base.Bind<CGameModeControllerWorld>(modeController);
    base.Add(inputController);
    base.Add(cameraController);
    base.Add(cameraEffects);
    base.InjectMembers();
    base.Initialize();

    assets.Add<SceneAsset>("World", worldScene);
    Finish(scenes.Load("World", LoadMode::Additive));
    // These lookups need the finished load; at(0) throws if the scene lacks the manager.
    positions = scenes.FindAll<CContractsPositionsManager>().at(0);
    regions = scenes.FindAll<CRegionManager>().at(0);
    storyContracts = scenes.FindAll<CStoryContractsManager>().at(0);
    // As the world mode's controller starts the map.
    positions->Init();
}

WorldSceneTest::~WorldSceneTest() {
    positions->Dispose();
    // The scenes go before the player data that they listen to, as they go before the base scene in the game.
    assets.Add<SceneAsset>("Empty", "{}");
    // Loaded without the additive mode, so the empty scene replaces the world and any regions
    // still open.
    Finish(scenes.Load("Empty"));
}

// Gives the operation at most 10 frames, so a stuck load fails the test instead of hanging it. The
// checks sit in a void function because fatal assertions can't be used directly in a constructor
// or destructor; a failure leaves this function but not its caller. The last frame lets the new
// state take effect.
void WorldSceneTest::Finish(const std::shared_ptr<SceneOperation>& operation) {
    for (int frame = 0; frame < 10 && !operation->IsDone(); ++frame)
        RunFrames();
    ASSERT_TRUE(operation->IsDone());
    ASSERT_EQ(operation->Error(), "");
    RunFrames();
}

// The region's formatted name is both the asset's and the scene's name, and UnloadRegion builds
// the same name to find it again.
void WorldSceneTest::LoadRegion(ERegion region, const std::vector<SPlaceAt>& places, const std::string& sites) {
    const std::string name = fmt::format("{}", region);
    assets.Add<SceneAsset>(name, RegionScene(region, places, sites));
    Finish(scenes.Load(name, LoadMode::Additive));
}

void WorldSceneTest::UnloadRegion(ERegion region) {
    Finish(scenes.Unload(fmt::format("{}", region)));
}

// The pointer gets a frame to arrive before the press, and press and release fall in separate
// frames, so the input sees both changes. The point must lie in the camera's view.
void WorldSceneTest::Tap(Vec3 point) {
    input.FeedPointer(camera.WorldToScreen(point));
    RunFrames();
    input.FeedKey(Key::LeftMouse, true);
    RunFrames();
    input.FeedKey(Key::LeftMouse, false);
    RunFrames(2);
}

// A place without boxes isn't tappable; the explicit check is needed because all_of is true for an
// empty list. One disabled box is enough for false, and boxes on inactive nodes are examined as
// well.
bool WorldSceneTest::IsTappable(const CContractPosition& place) {
    const auto boxes = place.Owner().GetAllInChildren<BoxCollider>(Search::IncludeInactive);
    return !boxes.empty() && std::ranges::all_of(boxes, [](const BoxCollider* box) { return box->IsEnabled(); });
}

}  // namespace Brinmoor::Testing
