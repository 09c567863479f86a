/// The live view's stage: the ring of road around any footprint, with the entrance's gap in the middle of the front,
/// and the model of the last level, turned as the building faces, which arrives later, into a stage that moved back
/// by half the building's depth and that every dispose puts back as it was; the camera frames the whole model, however
/// tall.
#include "game/city/live/CBuildingLiveModelManager.h"
#include "game/city/live/CBuildingLiveRoadBuilder.h"
#include "game/core/camera/CCameraMovementLive.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::CConfigStaticCityBuildingItem;
using ServerData::ECityBuildingId;

/// Templates by name, each handed over when the test says.
class CHeldModels final : public IBuildingLiveModelSource {
public:
    // Only queues the request, so a spawn returns with its model still outstanding until the test
    // calls Arrive. The index into pending is the order of asking, counted from the last clear.
    void LoadModel(const OrvelEngine::SBundleLink& link, Callback<Node*> arrived) override {
        pending.push_back({link.Object.FileName(), std::move(arrived)});
    }
    void Arrive(size_t index, Node* original) {
        ASSERT_LT(index, pending.size());
        // The callback is moved out before it runs, so a callback that asks for another model may
        // grow the vector without touching the function being executed. The entry stays, which
        // keeps later indexes steady, but it can be delivered only once.
        Callback<Node*> arrived = std::move(pending[index].arrived);
        arrived(original);
    }

    struct SPending {
        std::string name;
        Callback<Node*> arrived;
    };
    std::vector<SPending> pending;
};

/// A piece of road as it lies: the middle of the cells it covers along its run, and how far it reaches.
struct SLaid {
    // The yaw is in whole degrees and the length is the piece's scale along its own z, so an
    // unstretched piece is one cell long.
    float x, z, yaw, length;
};

// Turns the node's +z axis by its world rotation and reads the heading from x and z, so 0 is +z
// and 90 is +x. A turn by -90 degrees gives the direction (-1, 0, 0), hence -90, which becomes
// 270.
float Yaw(const Node& node) {
    const Vec3 ahead = node.Rotation() * Vec3(0, 0, 1);
    float degrees = glm::degrees(std::atan2(ahead.x, ahead.z));
    // The small margin keeps rounding noise just below zero from becoming 360: -0.001 stays as it
    // is and rounds to a zero that equals 0, while -180 still becomes 180.
    if (degrees < -0.01f)
        degrees += 360;
    return std::round(degrees);
}

class CBuildingLiveStageTest : public Testing::StageTest {
protected:
    // Wires the stage by hand: the builder gets its crossing point, corners and road template, and
    // the manager its builder, holder, rig and model source, before Init runs on the finished set.
    CBuildingLiveStageTest() {
        stageNode.SetActive(true);
        rig.SetLocalPosition({0, 1.6f, 0});
        builder.roadCrossingStartPoint = &Node::Create("Crossing", &roads);
        // The front road lies at the crossing's z of 0.5, so the front edge of a footprint is at z
        // 0 and the building reaches back towards negative z.
        builder.roadCrossingStartPoint->SetLocalPosition({0, 0, 0.5f});
        for (int i = 0; i < 4; ++i)
            builder.corners.push_back(&Node::Create(fmt::format("Corner{}", i), &roads));
        Node& road = Node::Create("Road", &roads);
        builder.roadTemplate = &road.Add<CBuildingLiveRoad>();
        manager.roadBuilder = &builder;
        manager.modelHolder = &holder;
        manager.cameraRig = &rig;
        manager.UseModelSource(models);
        manager.Init();
        Node& model = Node::Create("Tower", &templates);
        // The child is a mark by which a test can tell that the whole tree under the template came
        // along.
        Node::Create("Roof", &model);
        templates.SetActive(false);
    }

    static CConfigStaticCityBuildingItem Kind(int x, int y) {
        CConfigStaticCityBuildingItem kind;
        kind.Id = ECityBuildingId::ClassicTownhouse;
        kind.Size = {x, y};
        return kind;
    }
    static CConfigCityBuilding Look(EBuildingDirection direction, std::string model = "Tower") {
        CConfigCityBuilding look;
        // The bundle number turns up again in the error that the test of an unassigned model
        // expects.
        look.finalBuildingUpgradeLink.BundleId = 2;
        look.finalBuildingUpgradeLink.Object.fileName = std::move(model);
        look.buildingDirection = direction;
        return look;
    }

    // Pieces come in the builder's own order, which the tests of the front and of the second visit
    // rely on. A piece that is in use but inactive fails here.
    std::vector<SLaid> Laid() const {
        std::vector<SLaid> laid;
        for (const CBuildingLiveRoad* road : builder.Roads()) {
            const Node& piece = road->PieceNode();
            EXPECT_TRUE(piece.IsActive());
            laid.push_back({piece.Position().x, piece.Position().z, Yaw(piece), piece.LocalScale().z});
        }
        return laid;
    }
    // A destroyed node can still be among the holder's children, so those already marked are
    // passed over.
    std::vector<Node*> Shown() const {
        std::vector<Node*> shown;
        for (const std::unique_ptr<Node>& child : holder.Children())
            if (!child->IsDestroyed())
                shown.push_back(child.get());
        return shown;
    }

    // The nodes and components are built in the order they stand here, before the constructor's
    // body runs: the stage has to come before the holder, rig and roads that name it as parent,
    // and roads before the builder added to it.
    Node& templates = Node::Create("Templates");
    Node& stageNode = Node::Create("Stage");
    Node& holder = Node::Create("Model", &stageNode);
    Node& rig = Node::Create("Rig", &stageNode);
    Node& roads = Node::Create("Roads", &stageNode);
    CBuildingLiveRoadBuilder& builder = roads.Add<CBuildingLiveRoadBuilder>();
    CBuildingLiveModelManager& manager = stageNode.Add<CBuildingLiveModelManager>();
    CHeldModels models;
};

/// The cells that the pieces on one line cover, as [from, to) along the line, sorted.
std::vector<std::pair<float, float>> Covered(const std::vector<SLaid>& laid, bool alongX, float line) {
    // Picks the pieces whose middle lies on the given line and turns middle and length into ends:
    // a middle of 1.25 with a length of 1.5 covers 0.5 to 2.
    std::vector<std::pair<float, float>> spans;
    for (const SLaid& piece : laid) {
        const float across = alongX ? piece.z : piece.x;
        if (std::abs(across - line) > 1e-4f)
            continue;
        EXPECT_FLOAT_EQ(piece.yaw, alongX ? 90 : 0) << "a piece runs along its side";
        const float middle = alongX ? piece.x : piece.z;
        spans.emplace_back(middle - piece.length / 2, middle + piece.length / 2);
    }
    // ExpectTiles walks the spans from low to high, so they have to be in order of their start.
    std::ranges::sort(spans);
    return spans;
}

/// Whether the spans tile [from, to) without overlap, leaving out [gapFrom, gapTo) when it is given.
void ExpectTiles(const std::vector<std::pair<float, float>>& spans, float from, float to,
                 std::optional<std::pair<float, float>> gap = {}) {
    // The point up to which the side is covered without a hole. For a front four cells wide it
    // goes from -2 to -0.5, jumps the gap to 0.5 and ends at 2.
    float reached = from;
    for (const auto& [start, end] : spans) {
        // The gap is jumped only when the cover ends exactly at its start. A piece that reaches
        // into the gap, or stops short of it, therefore fails the comparison of start and reached.
        if (gap && std::abs(reached - gap->first) < 1e-4f)
            reached = gap->second;
        EXPECT_NEAR(start, reached, 1e-4f);
        reached = end;
    }
    // Needed when no span follows the gap. A front one cell wide has no pieces at all, so the walk
    // starts at -0.5, which is the gap's start, and must still end at 0.5.
    if (gap && std::abs(reached - gap->first) < 1e-4f)
        reached = gap->second;
    EXPECT_NEAR(reached, to, 1e-4f);
}

// Facing East or West swaps the two sides of the footprint. The road's middle line runs half a
// cell outside it: a 2x3 footprint has its sides at x 1.5 and -1.5, its front at z 0.5 and its
// back at z -3.5.
TEST_F(CBuildingLiveStageTest, TheRingClosesRoundEveryFootprintWithTheEntrancesCellFreeInTheMiddleOfTheFront) {
    const struct {
        Int2 size;
        EBuildingDirection facing;
        Int2 footprint;  // after turning
    } cases[] = {
        {{1, 1}, EBuildingDirection::South, {1, 1}}, {{2, 3}, EBuildingDirection::South, {2, 3}},
        {{3, 2}, EBuildingDirection::East, {2, 3}},  {{3, 2}, EBuildingDirection::North, {3, 2}},
        {{4, 3}, EBuildingDirection::West, {3, 4}},  {{4, 3}, EBuildingDirection::South, {4, 3}},
        {{5, 4}, EBuildingDirection::South, {5, 4}}, {{6, 5}, EBuildingDirection::East, {5, 6}},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(fmt::format("{}x{} facing {}", shown.size.x, shown.size.y, EnumName(shown.facing)));
        // There is no Dispose between the rounds, so pieces left over from the previous ring would
        // show up in the count at the end of this one.
        manager.SpawnModel(Kind(shown.size.x, shown.size.y), Look(shown.facing));
        const float w = static_cast<float>(shown.footprint.x);
        const float d = static_cast<float>(shown.footprint.y);
        const float right = w / 2 + 0.5f;
        const float front = 0.5f;
        const float back = front - d - 1;

        // The corners go from front right to back right, back left and front left, and each is
        // turned a further 90 degrees, which is why the index gives the expected yaw.
        const Vec3 corners[4] = {{right, 0, front}, {right, 0, back}, {-right, 0, back}, {-right, 0, front}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(glm::distance(builder.corners[i]->Position(), corners[i]), 0, 1e-4f) << "corner " << i;
            EXPECT_FLOAT_EQ(Yaw(*builder.corners[i]), static_cast<float>(i * 90)) << "corner " << i;
        }
        const std::vector<SLaid> laid = Laid();
        ExpectTiles(Covered(laid, false, right), back + 0.5f, front - 0.5f);
        ExpectTiles(Covered(laid, false, -right), back + 0.5f, front - 0.5f);
        ExpectTiles(Covered(laid, true, back), -w / 2, w / 2);
        ExpectTiles(Covered(laid, true, front), -w / 2, w / 2, std::pair(-0.5f, 0.5f));
        // The four sides together must account for each piece once. One that lies on none of the
        // four lines would pass the tiling checks unseen and makes the total larger than the sum.
        EXPECT_EQ(laid.size(), Covered(laid, false, right).size() + Covered(laid, false, -right).size() +
                                   Covered(laid, true, back).size() + Covered(laid, true, front).size())
            << "no piece off the ring";
    }
}

// An even width leaves half cells beside the one-cell gap, so each half is a single piece of
// (width - 1) / 2: for 4 that is 1.5 long with its middle at 0.5 + 0.75 = 1.25. An odd width
// leaves whole cells and needs no stretching.
TEST_F(CBuildingLiveStageTest, AnEvenFrontIsTwoStretchedPiecesAndAnOddOneCellsAroundTheGap) {
    const struct {
        int width;
        std::vector<std::pair<float, float>> front;  // each piece's middle and length
    } cases[] = {
        {2, {{-0.75f, 0.5f}, {0.75f, 0.5f}}},
        {4, {{-1.25f, 1.5f}, {1.25f, 1.5f}}},
        {5, {{-2, 1}, {-1, 1}, {1, 1}, {2, 1}}},
        {1, {}},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.width);
        manager.SpawnModel(Kind(shown.width, 2), Look(EBuildingDirection::South));
        std::vector<std::pair<float, float>> front;
        for (const SLaid& piece : Laid())
            if (std::abs(piece.z - 0.5f) < 1e-4f)
                front.emplace_back(piece.x, piece.length);
        ASSERT_EQ(front.size(), shown.front.size());
        for (size_t i = 0; i < front.size(); ++i) {  // from the left corner on
            EXPECT_FLOAT_EQ(front[i].first, shown.front[i].first) << i;
            EXPECT_FLOAT_EQ(front[i].second, shown.front[i].second) << i;
        }
    }
}

TEST_F(CBuildingLiveStageTest, ALeftStageIsAsBeforeWithEveryPieceBackInThePoolAtItsOwnLength) {
    manager.SpawnModel(Kind(4, 3), Look(EBuildingDirection::South));
    const std::vector<SLaid> first = Laid();
    const size_t pieces = first.size();
    // One piece for each cell of the two sides and the back, and two stretched ones for the even
    // front.
    ASSERT_EQ(pieces, 3u + 4u + 3u + 2u);
    // A copy of the list, because Dispose empties the builder's own while the pieces live on in
    // the pool.
    std::vector<CBuildingLiveRoad*> taken = builder.Roads();
    manager.Dispose();
    EXPECT_TRUE(builder.Roads().empty());
    for (const CBuildingLiveRoad* road : taken) {
        EXPECT_FALSE(road->PieceNode().IsActive());
        EXPECT_EQ(road->PieceNode().LocalScale(), Vec3(1)) << "a stretched piece gives its stretch back";
    }
    EXPECT_EQ(holder.LocalPosition(), Vec3(0));
    EXPECT_EQ(holder.LocalRotation(), noRotation);
    EXPECT_EQ(rig.LocalPosition(), Vec3(0, 1.6f, 0));

    // A bigger ring takes more than the pool was made with, and a second visit lays the same ring again.
    manager.SpawnModel(Kind(6, 5), Look(EBuildingDirection::South));
    EXPECT_EQ(builder.Roads().size(), 5u + 6u + 5u + 2u);
    manager.SpawnModel(Kind(4, 3), Look(EBuildingDirection::South));
    const std::vector<SLaid> again = Laid();
    ASSERT_EQ(again.size(), pieces);
    // Compared index by index, so the order of laying has to repeat as well as the places.
    for (size_t i = 0; i < pieces; ++i) {
        EXPECT_FLOAT_EQ(again[i].x, first[i].x);
        EXPECT_FLOAT_EQ(again[i].z, first[i].z);
        EXPECT_FLOAT_EQ(again[i].length, first[i].length);
    }
    // Half the depth of 3. Had the 6x5 visit not been undone, its 2.5 would be added and the rig
    // would stand at -4.
    EXPECT_EQ(rig.LocalPosition(), Vec3(0, 1.6f, -1.5f)) << "moved back once, not once a visit";
}

// The holder and the rig move back by the same amount, which keeps the camera's turning point over
// the middle of the building. For a 3x2 building the depth is 2 facing South or North and 3 facing
// West or East.
TEST_F(CBuildingLiveStageTest, TheModelTurnsAsTheBuildingFacesAndTheStageMovesBackByHalfItsDepth) {
    const struct {
        EBuildingDirection facing;
        float yaw;  // where the model's +z points
        float back;
    } cases[] = {
        {EBuildingDirection::South, 0, 1},  // 3x2: its depth is its y
        {EBuildingDirection::West, 270, 1.5f},
        {EBuildingDirection::North, 180, 1},
        {EBuildingDirection::East, 90, 1.5f},  // turned by -270 degrees
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(EnumName(shown.facing));
        manager.SpawnModel(Kind(3, 2), Look(shown.facing));
        EXPECT_FLOAT_EQ(Yaw(holder), shown.yaw);
        EXPECT_EQ(holder.LocalPosition(), Vec3(0, 0, -shown.back));
        EXPECT_EQ(rig.LocalPosition(), Vec3(0, 1.6f, -shown.back));
    }
}

TEST_F(CBuildingLiveStageTest, TheModelStandsInTheTurnedHolderWhenItArrivesAndALateOneIsDropped) {
    manager.SpawnModel(Kind(3, 2), Look(EBuildingDirection::East));
    EXPECT_TRUE(Shown().empty()) << "nothing before it arrives";
    models.Arrive(0, templates.Find("Tower"));
    ASSERT_EQ(Shown().size(), 1u);
    Node& model = *Shown().front();
    EXPECT_EQ(manager.InstantiatedBuildingModel(), &model);
    EXPECT_NE(model.Find("Roof"), nullptr);
    EXPECT_EQ(model.LocalScale(), Vec3(manager.modelScale));
    EXPECT_FLOAT_EQ(Yaw(model), 90) << "it turns with the holder";

    // Three ways for a pending load to become outdated. In each the callback still runs afterwards
    // and must leave the holder empty.
    const struct {
        const char* after;
        std::function<void()> supersede;
    } stale[] = {
        {"a dispose", [&] { manager.Dispose(); }},
        {"a later spawn", [&] { manager.SpawnModel(Kind(2, 2), Look(EBuildingDirection::South)); }},
        {"the stage going out", [&] { stageNode.SetActive(false); }},
    };
    for (const auto& shown : stale) {
        SCOPED_TRACE(shown.after);
        // Puts back what an earlier round may have left: the stage active, nothing spawned,
        // destroyed nodes given frames to go, and no old requests, so that index 0 is the load of
        // this round.
        stageNode.SetActive(true);
        manager.Dispose();
        RunFrames();
        models.pending.clear();
        manager.SpawnModel(Kind(3, 2), Look(EBuildingDirection::South));
        shown.supersede();
        // After a later spawn this is still the first request. The second one waits at index 1 and
        // is never answered, so a model shown here could only be the outdated one.
        models.Arrive(0, templates.Find("Tower"));
        RunFrames();
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(manager.InstantiatedBuildingModel(), nullptr);
    }
}

// The camera turns about a point a little below half the model's height and stands back by its height: a tower is
// seen whole, a low house from as near as the camera goes, and the next stage starts from the rig as it was.
TEST_F(CBuildingLiveStageTest, TheCameraFramesTheWholeModelHoweverTallItIs) {
    // The component joins the rig after the fixture has run Init, so the manager cannot have
    // picked it up there.
    CCameraMovementLive& movement = rig.Add<CCameraMovementLive>();
    movement.SetEnabled(false);
    // Zoom is a negative distance, so the maximum of -12 is the nearest the camera comes and -45
    // the farthest.
    movement.minZoomRange = -45;
    movement.maxZoomRange = -12;
    // Makes a template whose height on the stage is the given one: the triangle is divided by the
    // model scale that the manager applies again. The mesh sits on a child, so the height has to
    // be measured through the tree.
    const auto model = [this](std::string name, float height) {
        MeshData data;
        // In the model's own units, four to a cell.
        data.AddTriangle({0, 0, 0}, {4, 0, 0}, {0, height / manager.modelScale, 0}, Color{1, 1, 1, 1});
        Node& root = Node::Create(std::move(name), &templates);
        Node::Create("Body", &root).Add<MeshRenderer>().mesh = std::make_shared<Mesh>(data);
    };
    model("Tall", 16);
    model("Low", 2);
    const struct {
        const char* model;
        // The tall model lifts the rig to 16 * 0.45 = 7.2. For the low one 2 * 0.45 = 0.9 is below
        // the rig's own 1.6, which is kept, and its distance stops at the nearest zoom.
        float rigHeight, zoom;
    } cases[] = {
        {"Tall", 16 * 0.45f, -16 * manager.distancePerHeight},
        {"Low", 1.6f, -12},
    };
    for (const auto& [name, rigHeight, zoom] : cases) {
        SCOPED_TRACE(name);
        models.pending.clear();
        manager.SpawnModel(Kind(3, 3), Look(EBuildingDirection::South, name));
        EXPECT_FLOAT_EQ(rig.LocalPosition().y, 1.6f) << "nothing before the model comes";
        models.Arrive(0, templates.Find(name));
        EXPECT_NEAR(rig.LocalPosition().y, rigHeight, 1e-4f);
        EXPECT_NEAR(rig.LocalPosition().z, -1.5f, 1e-4f) << "still back by half the depth";
        EXPECT_NEAR(movement.TargetZoom(), zoom, 1e-3f);
        manager.Dispose();
        EXPECT_EQ(rig.LocalPosition(), manager.DefaultCameraRigPosition());
    }
}

TEST_F(CBuildingLiveStageTest, AModelThatIsNotAssignedIsReportedAndTheRingStillShows) {
    // Has to exist before the spawn, whose error it collects.
    const Testing::LogCapture log;
    manager.SpawnModel(Kind(3, 2), Look(EBuildingDirection::South, ""));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("ClassicTownhouse"),
                                                                  testing::HasSubstr("bundle 2"))));
    EXPECT_EQ(models.pending.size(), 1u) << "the load is still asked for";
    EXPECT_EQ(builder.Roads().size(), 2u + 3u + 2u + 2u);
}

}  // namespace
}  // namespace Brinmoor
