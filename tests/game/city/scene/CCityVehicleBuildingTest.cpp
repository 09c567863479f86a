/// The city's vehicle buildings on the real city manager and server: their tag, which waits for level 12, an upgrade's
/// states and its claim by a tap, the model of each level, and a long press that does nothing.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/vehicles/CCityVehicleBuildingBase.h"
#include "game/city/scene/vehicles/CCityVehicleBuildingManager.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "game/ui/nametags/CUiNameTagItems.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ECityBuildingId;

/// The city's tags as the vehicle buildings spawn them, by kind, in order; no tag is drawn. With pools (`Pool`), each
/// spawn also notes how many of the tags spawned before are still in use.
class CSpawnedTags final : public CUiNameTagManagerCity {
public:
    // Without pools the answer is only a running count, so the first tag gets id 1 and no tag
    // stands behind any id. With pools the real city manager spawns the tag, and its id is kept so
    // that InUse() can ask for it later.
    int SpawnNameTag(ENameTagType type, const CNameTagDataBase& data) override {
        spawned.push_back(type);
        if (!pooled)
            return static_cast<int>(spawned.size());
        // Counted before the base class spawns, so the new tag is not in the number: 0 means that
        // every earlier tag had been given back, 1 that an old one was still held.
        inUseAtSpawn.push_back(InUse());
        return ids.emplace_back(CUiNameTagManagerCity::SpawnNameTag(type, data));
    }
    // Goes through every id handed out so far and counts those the manager still finds a tag for.
    // Ids are never taken off the list, and without pools it is empty, which gives 0.
    int InUse() const {
        return static_cast<int>(std::ranges::count_if(ids, [this](int id) { return GetNameTag(id) != nullptr; }));
    }

    bool pooled = false;
    std::vector<ENameTagType> spawned;
    // Runs parallel to `spawned` only if `pooled` is set before the first spawn, as Pool() does.
    std::vector<int> inUseAtSpawn;
    std::vector<int> ids;
    COMPONENT(CSpawnedTags, CUiNameTagManagerCity)
};
DEFINE_COMPONENT(CSpawnedTags)

class CVehicleBuildingTag final : public CUiNameTagBase {
    ENameTagType Type() const override { return ENameTagType::VehicleBuilding; }
    COMPONENT(CVehicleBuildingTag, CUiNameTagBase)
};
DEFINE_COMPONENT(CVehicleBuildingTag)
class CStateTag final : public CUiNameTagBase {
    ENameTagType Type() const override { return ENameTagType::BuildingState; }
    COMPONENT(CStateTag, CUiNameTagBase)
};
DEFINE_COMPONENT(CStateTag)
class CApprovalTag final : public CUiNameTagBase {
    ENameTagType Type() const override { return ENameTagType::BuildingApproval; }
    COMPONENT(CApprovalTag, CUiNameTagBase)
};
DEFINE_COMPONENT(CApprovalTag)

constexpr int ModelLevels = 40;

/// A model of every level, "Airport1" and on, handed over at once; null for any other name.
class CLevelModels final : public ICityVehicleBuildingModels {
public:
    // Each template is filed under its node's name, which has to equal the file name in the bundle
    // link that Connect() builds: level 7 is "Airport7" in both places.
    CLevelModels() {
        for (int level = 1; level <= ModelLevels; ++level) {
            Node& root = Node::Create(fmt::format("Airport{0}", level));
            // The template itself stays inactive, so that its own mesh does not show among the
            // models made for the building.
            root.SetActive(false);
            auto& model = root.Add<CCityVehicleBuildingVariant>();
            model.level = level;
            Node::Create("Mesh", &root).Add<MeshRenderer>();
            templates[root.name] = &model;
        }
    }
    // `done` runs before this returns, so the caller gets its answer inside its own call. A name
    // without a template, such as "Nowhere", arrives as null, which is how a failed load is
    // played.
    void LoadAsync(const OrvelEngine::SBundleLink& link, Callback<CCityVehicleBuildingVariant*> done) override {
        const auto found = templates.find(link.Object.FileName());
        done(found == templates.end() ? nullptr : found->second);
    }

private:
    // Plain pointers to components on the nodes made above; the map frees nothing.
    std::map<std::string, CCityVehicleBuildingVariant*> templates;
};

// A test calls Connect() first, since the client's managers do not exist before it, then Pool() if
// it needs real tags, then Start(). City(), Record() and Level() all read through `client` and
// must not be used earlier.
class VehicleBuildings : public ::Testing::StageTest {
protected:
    /// The player at that level, the airport's upgrade finished and waiting for its claim when asked.
    void Connect(int level, bool awaitingClaim) {
        // The saved state is edited before the reconnect, because the client's managers are built
        // from what the game holds afterwards.
        game.EditState([&](ServerData::CTransportUserInfoDto& state) {
            state.Progress->Level = level;
            state.Progress->Xp = 0;
            for (ServerData::CPlayerDataBuildingDto& building : state.City->Buildings)
                if (building.CityBuildingId == ECityBuildingId::AirPort && awaitingClaim)
                    building.UpgradeCompleteTime = 1;
        });
        ASSERT_NE(game.Reconnect(), nullptr);
        client = std::make_unique<Brinmoor::Testing::CLocalManagers>(game);
        Node& node = Node::Create("Airport");
        airport = &node.Add<CCityVehicleBuildingBase>();
        airport->cityBuildingId = ECityBuildingId::AirPort;
        // One entry for each template of CLevelModels. An entry whose name had no template would
        // load as null.
        for (int level = 1; level <= ModelLevels; ++level)
            airport->buildingData.push_back(
                {level, {1, OrvelEngine::SBundleObject::CrateFromAssetName(fmt::format("Airport{0}", level))}});
        manager.Construct(tags, City(), nullptr, nullptr, nullptr, client->managers.progress, nullptr);
        manager.SetModels(&models);
        // The airport is registered here, before Start() calls Init().
        manager.vehicleBuildingData.push_back(*airport);
    }
    void TearDown() override {
        // If the reconnect fails, Connect() returns before `client` is made and before the manager
        // is constructed, so there is nothing to dispose. Doing it here rather than in a
        // destructor means the client's managers are still alive.
        if (client)
            manager.Dispose();
    }

    /// One pooled tag of each of the vehicle building's kinds, on a canvas under a camera, as the city scene has them.
    void Pool() {
        ::Testing::InlineAssets::Install();
        Node& cameraNode = Node::Create("Camera");
        CCameraController& cameras = cameraNode.Add<CCameraController>();
        cameras.gameCamera = &cameraNode.Add<Camera>();
        Node& canvas = Node::Create("Canvas");
        canvas.Add<Canvas>();
        tags.Owner().SetParent(&canvas);
        // The tag's type travels as an argument, because a template parameter that appears in no
        // argument could not be deduced in a plain call to the lambda.
        const auto add = [this]<class Tag>(std::in_place_type_t<Tag>) {
            Node& node = Node::Create(std::string(TypeName<Tag>()), &tags.Owner());
            Tag& tag = node.Add<Tag>();
            tag.canvasGroupContent = &node.Add<CanvasGroup>();
            tags.nameTags.push_back({&tag, 1});
        };
        add(std::in_place_type<CVehicleBuildingTag>);
        add(std::in_place_type<CStateTag>);
        add(std::in_place_type<CApprovalTag>);
        // The base class is named because the city manager's own Construct hides this one. Both
        // have to run before Init().
        tags.CUiNameTagManagerBase::Construct(nullptr, cameras, nullptr, nullptr);
        tags.Construct(client->managers.progress, nullptr, nullptr, nullptr);
        tags.pooled = true;
        tags.Init();
    }

    /// The airport's model has come; the mode is entered.
    void Start() {
        manager.Init();
        RunFrames(2);
        ASSERT_NE(airport->ActiveVariant(), nullptr);
        manager.OnCityGameModeEnabled();
    }
    CPlayerDataCityManager& City() { return client->managers.city; }
    CPlayerDataBuildingDecorator& Record() { return *City().GetBuilding(ECityBuildingId::AirPort); }
    int Level() { return Record().Building->Level.LocalValue; }
    // Looks at whether the renderer is enabled, not at whether the node is active; each template
    // has exactly one mesh to find.
    static bool Shown(const CCityVehicleBuildingVariant& model) {
        return model.Owner().GetInChildren<MeshRenderer>()->IsEnabled();
    }

    // Declared before `client`, so that the managers built on the game are destroyed first.
    Brinmoor::Testing::CLocalGame game{"level30"};
    std::unique_ptr<Brinmoor::Testing::CLocalManagers> client;
    CLevelModels models;
    CSpawnedTags& tags = Make<CSpawnedTags>();
    CCityVehicleBuildingManager& manager = Make<CCityVehicleBuildingManager>();
    CCityVehicleBuildingBase* airport = nullptr;
};

TEST_F(VehicleBuildings, TheTagWaitsForLevelTwelveThenComesByItselfAndFollowsTheUpgrade) {
    Connect(11, false);
    Start();
    EXPECT_EQ(airport->BuildingUid(), Record().Building->BuildingId);
    EXPECT_EQ(airport->ActiveVariant()->Level(), Level());
    EXPECT_TRUE(Shown(*airport->ActiveVariant()));
    manager.EnableNameTags();
    // Even an explicit request for the tags brings none at level 11.
    EXPECT_THAT(tags.spawned, testing::IsEmpty());

    client->managers.progress.AddXp(1000000);  // one level a gain
    ASSERT_EQ(client->managers.progress.Level(), 12);
    // Nobody asks for the tags again after the gain; the change of level alone brings the tag.
    EXPECT_THAT(tags.spawned, testing::ElementsAre(ENameTagType::VehicleBuilding));

    Record().StartUpgrade(3600);
    EXPECT_EQ(airport->UpgradeState(), ECityBuildingUpgradeState::Upgrading);
    // The list only grows, so it shows the order of the spawns but not whether the first tag was
    // given back. The pooled test below checks that.
    EXPECT_THAT(tags.spawned, testing::ElementsAre(ENameTagType::VehicleBuilding, ENameTagType::BuildingState));
}

TEST_F(VehicleBuildings, ATapClaimsTheFinishedUpgradeAndTheNextLevelsModelTakesOverAtOnce) {
    Connect(12, true);
    Start();
    const int level = Level();
    // The claim needs a model for the level after this one, and the templates end at ModelLevels.
    ASSERT_LT(level + 1, ModelLevels);
    EXPECT_EQ(airport->UpgradeState(), ECityBuildingUpgradeState::Approval);
    // The upgrade was finished before the city was entered, so the idle tag is never spawned and
    // the approval tag is the first.
    EXPECT_THAT(tags.spawned, testing::ElementsAre(ENameTagType::BuildingApproval));
    // The next level's model, loaded before the claim, waits switched off.
    EXPECT_EQ(airport->ActiveVariant()->Level(), level);
    EXPECT_EQ(airport->Owner().ChildCount(), 2);

    // A long press starts nothing: no request, no tag.
    const int requests = game.Hits().HitsInQueue() + game.Hits().ProcessingHits();
    airport->OnPointerHold();
    // Waiting and running requests are added up, so one that merely moves from the queue into
    // processing does not change the number.
    EXPECT_EQ(game.Hits().HitsInQueue() + game.Hits().ProcessingHits(), requests);
    EXPECT_EQ(tags.spawned.size(), 1u);

    airport->OnPointerClick();
    // The checks from here to the last tag run before Settle(), so they show what the tap changes
    // locally, without waiting for the server.
    EXPECT_EQ(Level(), level + 1);
    EXPECT_EQ(airport->UpgradeState(), ECityBuildingUpgradeState::None);
    ASSERT_NE(airport->ActiveVariant(), nullptr);
    EXPECT_EQ(airport->ActiveVariant()->Level(), level + 1);
    EXPECT_TRUE(Shown(*airport->ActiveVariant()));
    EXPECT_EQ(airport->Owner().ChildCount(), 1) << "the former level's model is gone";
    EXPECT_EQ(tags.spawned.back(), ENameTagType::VehicleBuilding);
    // Only now has the server answered; an empty list of refusals means that it accepted the
    // claim.
    ASSERT_TRUE(game.Settle());
    EXPECT_THAT(game.Refusals(), testing::IsEmpty());
}

TEST_F(VehicleBuildings, EachNewKindOfTagComesOnlyOnceTheOldOneIsGivenBack) {
    Connect(12, false);
    // After Connect(), whose progress manager the tags need, and before Start(), which brings the
    // first tag.
    Pool();
    Start();
    Record().StartUpgrade(3600);
    client->PassTime(3600);
    ASSERT_EQ(airport->UpgradeState(), ECityBuildingUpgradeState::Approval);
    EXPECT_THAT(tags.spawned, testing::ElementsAre(ENameTagType::VehicleBuilding, ENameTagType::BuildingState,
                                                   ENameTagType::BuildingApproval));
    // Idle, upgrading, then waiting for its claim: when each came, the one before was back in its pool.
    EXPECT_THAT(tags.inUseAtSpawn, testing::ElementsAre(0, 0, 0));
    // Three ids were handed out and two of their tags are back, so only the approval tag is left.
    EXPECT_EQ(tags.InUse(), 1);
    manager.DisableNameTags();
    EXPECT_EQ(tags.InUse(), 0);
}

TEST_F(VehicleBuildings, ALevelWhoseModelDoesNotComeIsLogged) {
    Connect(12, false);
    // The forty entries give way to a single one for the current level, so that the level asked
    // for is sure to be the one without a model.
    airport->buildingData.clear();
    airport->buildingData.push_back({Level(), {1, OrvelEngine::SBundleObject::CrateFromAssetName("Nowhere")}});
    // Opened before Init(), which starts the loading, so that the error cannot slip past it.
    const ::Testing::LogCapture log;
    manager.Init();
    RunFrames(2);
    EXPECT_EQ(airport->ActiveVariant(), nullptr);
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("could not load its model of level")));
}

}  // namespace
}  // namespace Brinmoor
