/// The register of placed buildings and the highway test of a footprint, on a road network laid by the test; and the
/// city manager's upgrade, claim and road events as they reach the placed objects of a grown city.
#include "game/city/scene/buildings/CCityBuildingManager.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "game/city/scene/roads/CCityRoad.h"
#include "game/city/scene/roads/CCityRoadManager.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "game/ui/nametags/CUiNameTagItems.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/render/Collider.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

#include <map>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::EBuildingVisual;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;
using ServerData::ECityBuildingVariant;

class CityBuildingRegister : public ::Testing::StageTest {
protected:
    void SetUp() override { manager.UseRoads(roads); }

    /// Placed as the builder places one: the corner and the uid, then the register.
    CCityBuildingBase& Place(Int3 corner, int uid, ECityBuildingId kind = ECityBuildingId::ClassicApartments) {
        auto& building = Make<CCityBuildingBase>();
        building.cityBuildingId = kind;
        building.OnPoolInit();
        building.SetBuildingDataFromCache(corner, 0, building.GeometryOffset());
        building.SetBuildingUid(uid);
        return building;
    }

    /// Road cells from the highway's end northwards, then the search.
    void LayRoadNorth(int cells) {
        const Int3 highway = roads.HighwayPosition();
        for (int i = 0; i < cells; ++i) {
            auto& piece = Make<CCityRoad>();
            piece.Init(std::make_shared<CCityRoadData>(highway + Int3{0, 0, i}, 0.0f, 0));
            roads.AddRoad(piece);
        }
        roads.UpdateHighwayConnectionRealtime();
    }

    CCityRoadManager& roads = Make<CCityRoadManager>();
    CCityBuildingManager& manager = Make<CCityBuildingManager>();
};

TEST_F(CityBuildingRegister, RefusesASecondBuildingOnACornerOrAUidAndRemovesOnlyTheOneAsked) {
    CCityBuildingBase& first = Place({0, 0, 0}, 7);
    manager.AddBuilding(first);
    {
        ::Testing::LogCapture log;
        CCityBuildingBase& sameCorner = Place({0, 0, 0}, 8);
        CCityBuildingBase& sameUid = Place({10, 0, 0}, 7);
        manager.AddBuilding(sameCorner);
        manager.AddBuilding(sameUid);
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("is already present on (0, 0, 0)"),
                                                       testing::HasSubstr("with Id 7 is already present")));
        EXPECT_EQ(manager.GetBuilding(Int3{0, 0, 0}), &first);
        EXPECT_EQ(manager.GetBuilding(7), &first);
        EXPECT_EQ(manager.GetBuilding(8), nullptr);

        // A held building over the first one's corner, or with its uid, takes nothing of the first away.
        manager.RemoveBuilding(sameCorner);
        manager.RemoveBuilding(sameUid);
        EXPECT_EQ(manager.GetBuilding(Int3{0, 0, 0}), &first);
        EXPECT_EQ(manager.GetBuilding(7), &first);
    }
    EXPECT_EQ(first.Owner().Parent(), &manager.Owner());

    // Moved since it was added, the building still leaves both maps.
    first.UpdateBuildingPosition({3, 0, 0});
    manager.RemoveBuilding(first);
    EXPECT_TRUE(manager.GetBuildings().empty());
    EXPECT_EQ(manager.GetBuilding(7), nullptr);
}

TEST_F(CityBuildingRegister, AFootprintReachesTheHighwayBySideNotByCorner) {
    LayRoadNorth(5);  // x -1, z -14 .. -10
    const struct {
        Int3 corner;
        Int2 size;
        bool joined;
    } cases[] = {
        {{0, 0, -12}, {2, 2}, true},    // beside the road on its west side
        {{-3, 0, -11}, {2, 1}, true},   // on its east side
        {{-1, 0, -9}, {1, 1}, true},    // at the road's end, north of it
        {{0, 0, -9}, {2, 2}, false},    // touches the road's end at a corner only
        {{-2, 0, -16}, {3, 1}, false},  // south of the highway's end, a cell away
        {{5, 0, -12}, {2, 2}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.GetBuildingHighwayConnection(c.corner, c.size), c.joined) << c.corner.x << "," << c.corner.z;

    // A turned building is tested with its turned footprint: 5 by 3 becomes 3 by 5, and reaches the road.
    CCityBuildingBase& building = Place({0, 0, -18}, 3);
    manager.AddBuilding(building);
    EXPECT_FALSE(building.IsConnectedToHighway());
    building.RotateBuilding(90);
    manager.UpdateBuildingHighwayConnectionRealtime(building);
    EXPECT_TRUE(building.IsConnectedToHighway());
}

/// A one-box model for whatever is asked, in the stage and variant that its link names, counted.
class CStageModels final : public ICityBuildingModels {
public:
    CCityBuildingVariant* Load(const OrvelEngine::SBundleLink& link) override {
        ++loads;
        const std::string name = link.Object.FileName();
        if (const auto found = templates.find(name); found != templates.end())
            return found->second;
        Node& root = Node::Create(name);
        root.SetActive(false);
        auto& model = root.Add<CCityBuildingVariant>();
        model.buildingVariant = static_cast<ECityBuildingVariant>(name[name.size() - 2] - '0');
        model.buildingVisual = static_cast<EBuildingVisual>(name.back() - '0');
        Node& body = Node::Create("Body", &root);
        body.Add<CCityBuildingCollider>();
        body.Add<BoxCollider>().size = {1, 2, 1};
        return templates[name] = &model;
    }
    void LoadAsync(const OrvelEngine::SBundleLink& link, Callback<CCityBuildingVariant*> done) override {
        done(Load(link));
    }

    int loads = 0;

private:
    std::map<std::string, CCityBuildingVariant*> templates;
};

/// Level 30's city on its server, with the manager listening to the city manager and one ordinary building of the
/// city placed as an object; the city has no roads of its own here.
class CityBuildingEvents : public ::Testing::StageTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.IsConnected());
        manager.BuildingLoader().SetModels(&models);
        manager.Construct(City(), client.managers.progress);
        manager.Init();
        for (const auto& record : City().BuildingsList()) {
            const CPlayerDataBuilding& data = *record->Building;
            if (record->IsInStash() || data.Type() == ECityBuildingType::Vehicle || !record->CanBeUpgraded())
                continue;
            (placedRecord ? otherRecord : placedRecord) = record.get();
            if (otherRecord)
                break;
        }
        ASSERT_NE(otherRecord, nullptr);
        building = &Place(*placedRecord->Building);
    }
    void TearDown() override { manager.Dispose(); }

    /// With a model for every variant and stage of its kind.
    CCityBuildingBase& Place(const CPlayerDataBuilding& record) {
        auto& object = Make<CCityBuildingBase>();
        object.cityBuildingId = record.CityBuildingId;
        const auto& kind = *ServerData::CConfigStatic::CityBuildings().GetBuilding(record.CityBuildingId);
        for (int variant = 1; variant <= std::max(int(kind.MaxVariant), 1); ++variant)
            for (int visual = 1; visual <= 6; ++visual)
                object.buildingData.push_back(
                    {ECityBuildingVariant(variant),
                     EBuildingVisual(visual),
                     {1, OrvelEngine::SBundleObject::CrateFromAssetName(fmt::format("Model{0}{1}", variant, visual))}});
        object.OnPoolInit();
        const ServerData::SInt2 at = record.Position2D.LocalValue;
        object.Init(manager, {at.x, 0, at.y}, record.CityBuildingVariantId, record.BuildingId, {}, {}, false);
        manager.AddBuilding(object);
        return object;
    }

    CPlayerDataCityManager& City() { return client.managers.city; }

    Testing::CLocalGame game{"level30"};
    Testing::CLocalManagers client{game};
    CStageModels models;
    CCityBuildingManager& manager = Make<CCityBuildingManager>();
    CPlayerDataBuildingDecorator* placedRecord = nullptr;
    CPlayerDataBuildingDecorator* otherRecord = nullptr;
    CCityBuildingBase* building = nullptr;
};

TEST_F(CityBuildingEvents, AnUpgradesStatesReachThePlacedObjectAndTheClaimBringsTheNextStage) {
    ASSERT_EQ(building->UpgradeState(), ECityBuildingUpgradeState::None);
    placedRecord->StartUpgrade(3600);
    EXPECT_EQ(building->UpgradeState(), ECityBuildingUpgradeState::Upgrading);
    // An upgrade of a building that stands in no cell of this city changes no object.
    otherRecord->StartUpgrade(3600);
    EXPECT_EQ(building->UpgradeState(), ECityBuildingUpgradeState::Upgrading);
    EXPECT_EQ(manager.GetBuilding(otherRecord->Building->BuildingId), nullptr);

    client.PassTime(3600);
    EXPECT_EQ(building->UpgradeState(), ECityBuildingUpgradeState::Approval);

    const int loadsBefore = models.loads;
    const ECityBuildingVariant design = building->DesignVariant();
    placedRecord->DoLevelUp();
    City().OnBuildingLevelUpClaim.Invoke(*placedRecord);
    EXPECT_EQ(building->UpgradeState(), ECityBuildingUpgradeState::None);
    ASSERT_NE(building->ActiveVariant(), nullptr);
    // The stage of the level just reached, in the same design; a stage held already needs no load.
    const auto& kind = *ServerData::CConfigStatic::CityBuildings().GetBuilding(building->BuildingId());
    EXPECT_EQ(building->ActiveVariant()->BuildingVisual(),
              kind.GetBuildingVisualForLevel(placedRecord->Building->Level.LocalValue));
    EXPECT_EQ(building->ActiveVariant()->BuildingVariant(), design);
    EXPECT_LE(models.loads, loadsBefore + 1);
}

TEST_F(CityBuildingEvents, TheRecordAndTheBonusesFollowTheRoadsOnlyWhenTheRoadsAreCommitted) {
    ASSERT_TRUE(placedRecord->Building->IsConnectedToHighway.LocalValue);
    // While roads are drawn the object follows them at once: with none here it is cut off...
    City().OnHighwayConnectionChangeRealtime.Invoke();
    EXPECT_FALSE(building->IsConnectedToHighway());
    EXPECT_TRUE(placedRecord->Building->IsConnectedToHighway.LocalValue);
    // ...and the record, with the city's bonuses, only once they are committed.
    City().OnHighwayConnectionChangeData.Invoke();
    EXPECT_FALSE(placedRecord->Building->IsConnectedToHighway.LocalValue);
    EXPECT_TRUE(otherRecord->Building->IsConnectedToHighway.LocalValue) << "a building with no object keeps its flag";
}

/// The city's tags as the buildings spawn them, by kind, in order; no tag is drawn.
class CSpawnedBuildingTags final : public CUiNameTagManagerCity {
public:
    int SpawnNameTag(ENameTagType type, const CNameTagDataBase&) override {
        spawned.push_back(type);
        return static_cast<int>(spawned.size());
    }
    std::vector<ENameTagType> spawned;
    COMPONENT(CSpawnedBuildingTags, CUiNameTagManagerCity)
};
DEFINE_COMPONENT(CSpawnedBuildingTags)

TEST_F(CityBuildingEvents, OfTheLevelsOnlyTheTwelfthRefreshesTheTags) {
    // The tags come now; the building, with no road here, would show its road error at the next refresh.
    auto& tags = Make<CSpawnedBuildingTags>();
    manager.Construct(City(), client.managers.progress, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &tags);
    CPlayerDataProgressManager& progress = client.managers.progress;
    progress.AddXp(1000000);  // one level a gain
    ASSERT_EQ(progress.Level(), 31);
    EXPECT_THAT(tags.spawned, testing::IsEmpty());

    ServerData::CPlayerDataProgressDto eleven;
    eleven.Level = 11;
    eleven.LastSeenLevel = 11;
    progress.UpdatePlayerProgress(eleven, EPlayerDataType::Local);
    progress.AddXp(1000000);
    ASSERT_EQ(progress.Level(), 12);
    EXPECT_THAT(tags.spawned, testing::ElementsAre(ENameTagType::BuildingState));
}

}  // namespace
}  // namespace Brinmoor
