/// The road network as the road builder lays it on a grid with nothing else on it: the pieces that neighbours ask
/// for, crossings beside junctions, drains, the highway's search, loading, and an edit's net change, cancel and erase;
/// then the drawing gesture's runs and markers, the undo history and the road tutorial.
#include "game/city/scene/roads/CRoadBuilder.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/roads/CCityRoad.h"
#include "game/city/scene/roads/CCityRoadManager.h"
#include "game/city/scene/roads/CRoadBuilderStrategy.h"
#include "game/city/scene/roads/CRoadBuilderTutorial.h"
#include "game/city/scene/roads/CRoadBuilderUndo.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/rules/CCityGround.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gmock/gmock.h>

#include <mutex>

namespace Brinmoor {

/// The pool id of the test's road templates: its kind, as content would name it.
class CTestRoadPoolId final : public OrvelEngine::CPoolIdBase {
public:
    int GetId() const override { return static_cast<int>(kind); }
    OrvelEngine::CPoolControllerBase* GetPoolController() const override { return nullptr; }

    ERoadType kind = ERoadType::None;

private:
    COMPONENT(CTestRoadPoolId, OrvelEngine::CPoolIdBase, kind)
};

DEFINE_COMPONENT(CTestRoadPoolId)

namespace {

using namespace ServerData;
using Platform::Int3;
using testing::ElementsAre;
using testing::IsEmpty;

struct SPiece {
    ERoadType type;
    float rotation;
    bool operator==(const SPiece&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const SPiece& p) {
        return out << Platform::EnumName(p.type) << "@" << p.rotation;
    }
};

class RoadBuilder : public Testing::PlayerDataTest {
protected:
    RoadBuilder() {
        hits.ServerTime().OnTimestampReceived(1'800'000'000'000);
        answer = [record = requests](const CAnyHit& request) {
            const std::lock_guard lock(record->mutex);
            if (const auto* roads = request.As<CHitCityRoadsChangeRequest>())
                record->roads.emplace_back(roads->RoadsToBuild, roads->RoadsToRemove);
            else
                record->others.push_back(request.Id());
            CHitCityRoadsChangeResponse response;
            response.ModifiedData = Testing::EmptyDelta();
            return MakeHit(response);
        };
        grid.InitGrid();
        pools.pools.push_back({EPoolWrapperIdCity::Roads, {}, {}});
        std::vector<OrvelEngine::CPoolIdBase*> templates;
        for (const ERoadType kind :
             {ERoadType::Single, ERoadType::Straight, ERoadType::Turn, ERoadType::TShape, ERoadType::XShape,
              ERoadType::End, ERoadType::StraightZebra, ERoadType::StraightDrain}) {
            Platform::Node& piece = Platform::Node::Create(fmt::format("Road{}", kind));
            piece.SetActive(false);
            piece.Add<CCityRoad>().roadType = kind;
            CTestRoadPoolId& id = piece.Add<CTestRoadPoolId>();
            id.kind = kind;
            id.poolSize = 160;  // a pool that had to grow would read the engine's configuration
            templates.push_back(&id);
        }
        pools.CityRoads()->Init(templates, true);
    }

    /// The city's manager with these road cells in its data.
    void Load(std::vector<SInt2> roads) {
        dto.CityHall = std::make_shared<CCityHallDto>();
        dto.RoadsString = WriteRoads(roads);
        cityData = std::make_unique<CPlayerDataCity>(dto, nullptr);
        city = std::make_unique<CPlayerDataCityManager>(*cityData);
        city->Construct({.hits = hits,
                         .modifiedData = modifiedData,
                         .currencies = currencies,
                         .progress = progress,
                         .customFlags = customFlags,
                         .timer = screens,
                         .challenges = &peers,
                         .storyProgression = &peers});
        city->Initialize();
        roadManager.Construct(city.get());
        builder.Construct(roadManager, grid, *city, &pools, nullptr, nullptr, nullptr, nullptr, nullptr);
        builder.Init();
        builder.Start(builder.BuildRoadsServer());
    }

    void Lay(std::initializer_list<Int3> cells, bool state = true, bool cache = false) {
        for (const Int3 cell : cells)
            builder.SetDirtyRoad(cell, state, cache, false);
        builder.UpdateDirtyRoads();
    }

    std::optional<SPiece> At(Int3 cell) const {
        const CCityRoad* const road = roadManager.GetRoad(cell);
        if (!road)
            return std::nullopt;
        return SPiece{road->Type(), road->RoadData()->Rotation};
    }

    /// A straight piece, as the cell's drain draw makes it.
    SPiece Straight(Int3 cell, float rotation) const {
        return {grid.GetCityRandom(cell) < CRoadBuilder::StraightDrainChance ? ERoadType::StraightDrain
                                                                             : ERoadType::Straight,
                rotation};
    }

    std::vector<std::pair<std::string, std::string>> SentRoads() {
        Settle();
        const std::lock_guard lock(requests->mutex);
        return requests->roads;
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            clock.Advance(Platform::Duration(16'667));
            stage.RunFrame();
        }
    }

    template <class T>
    T& Make() {
        return Platform::Node::Create(std::string(Platform::TypeName<T>())).Add<T>();
    }

    Platform::ManualClock clock;
    Platform::Stage stage;
    CCityGrid& grid = Make<CCityGrid>();
    CCityRoadManager& roadManager = Make<CCityRoadManager>();
    CRoadBuilder& builder = Make<CRoadBuilder>();
    CPoolHolderCity pools;

    CPlayerDataCityDto dto;
    std::unique_ptr<CPlayerDataCity> cityData;
    std::unique_ptr<CPlayerDataCityManager> city;
    struct SRequests {
        std::mutex mutex;
        std::vector<std::pair<std::string, std::string>> roads;
        std::vector<EHit> others;
    };
    std::shared_ptr<SRequests> requests = std::make_shared<SRequests>();
};

TEST_F(RoadBuilder, EveryNeighbourCombinationGetsItsPieceTurnedToTheNeighbours) {
    Load({});
    // Which sides hold roads (+x, -x, +z, -z), and the piece that the centre then shows.
    struct Case {
        bool px, nx, pz, nz;
        SPiece piece;
    };
    const Case cases[] = {
        {0, 0, 0, 0, {ERoadType::Single, 0}},    {0, 0, 1, 0, {ERoadType::End, 180}},
        {0, 0, 0, 1, {ERoadType::End, 0}},       {1, 0, 0, 0, {ERoadType::End, 270}},
        {0, 1, 0, 0, {ERoadType::End, 90}},      {0, 0, 1, 1, {ERoadType::Straight, 0}},
        {1, 1, 0, 0, {ERoadType::Straight, 90}}, {0, 1, 0, 1, {ERoadType::Turn, 0}},
        {0, 1, 1, 0, {ERoadType::Turn, 90}},     {1, 0, 1, 0, {ERoadType::Turn, 180}},
        {1, 0, 0, 1, {ERoadType::Turn, 270}},    {1, 1, 0, 1, {ERoadType::TShape, 0}},
        {0, 1, 1, 1, {ERoadType::TShape, 90}},   {1, 1, 1, 0, {ERoadType::TShape, 180}},
        {1, 0, 1, 1, {ERoadType::TShape, 270}},  {1, 1, 1, 1, {ERoadType::XShape, 0}},
    };
    int placed = 0;
    for (const Case& c : cases) {
        // Each on open ground of its own, in two rows north of the closed east.
        const Int3 centre{-40 + 5 * (placed % 8), 0, 25 + 6 * (placed / 8)};
        ++placed;
        std::vector<Int3> cells{centre};
        if (c.px)
            cells.push_back(centre + Int3{1, 0, 0});
        if (c.nx)
            cells.push_back(centre + Int3{-1, 0, 0});
        if (c.pz)
            cells.push_back(centre + Int3{0, 0, 1});
        if (c.nz)
            cells.push_back(centre + Int3{0, 0, -1});
        for (const Int3 cell : cells)
            builder.SetDirtyRoad(cell, true, false, false);
        builder.UpdateDirtyRoads();
        SPiece expected = c.piece;
        if (expected.type == ERoadType::Straight)
            expected = Straight(centre, expected.rotation);
        EXPECT_EQ(At(centre), expected) << c.px << c.nx << c.pz << c.nz;
    }
}

TEST_F(RoadBuilder, ARowGrowsFromASingleToEndsAndAStraight) {
    Load({});
    const Int3 a{2, 0, 5}, b{3, 0, 5}, c{4, 0, 5};
    Lay({a});
    EXPECT_EQ(At(a), (SPiece{ERoadType::Single, 0}));
    Lay({b});
    EXPECT_EQ(At(a), (SPiece{ERoadType::End, 270}));
    EXPECT_EQ(At(b), (SPiece{ERoadType::End, 90}));
    // An end is open towards -z unturned: turned, each opens towards the other, at the middle of its cell.
    const auto opening = [this](Int3 cell) {
        return roadManager.GetRoad(cell)->Owner().Rotation() * Platform::Vec3(0, 0, -1);
    };
    EXPECT_NEAR(opening(a).x, 1, 1e-5f);
    EXPECT_NEAR(opening(b).x, -1, 1e-5f);
    EXPECT_EQ(roadManager.GetRoad(a)->Owner().Position(), Platform::Vec3(2.5f, 0, 5.5f));
    Lay({c});
    EXPECT_EQ(At(b), Straight(b, 90));
    EXPECT_EQ(At(c), (SPiece{ERoadType::End, 90}));
    // Taking the end away makes the middle an end again, and the piece goes back to its pool.
    Lay({c}, false);
    EXPECT_EQ(At(c), std::nullopt);
    EXPECT_EQ(At(b), (SPiece{ERoadType::End, 90}));
    EXPECT_FALSE(grid.IsRoadOnPosition(c));
}

TEST_F(RoadBuilder, AStraightCarriesADrainExactlyOnCellsDrawnBelowTheChance) {
    Load({});
    // Cells whose fixed draw is 0.10 and 0.15, in rows apart.
    std::optional<Int3> low, edge;
    for (int z = 0; z < 40 && !(low && edge); z += 3)
        for (int x = -8; x < 18; ++x) {
            const float draw = grid.GetCityRandom({x, 0, z});
            if (!low && draw == 0.10f)
                low = Int3{x, 0, z};
            else if (!edge && draw == 0.15f && (!low || low->z != z))
                edge = Int3{x, 0, z};
        }
    ASSERT_TRUE(low && edge);
    for (const Int3 cell : {*low, *edge})
        Lay({cell + Int3{-1, 0, 0}, cell, cell + Int3{1, 0, 0}});
    EXPECT_EQ(At(*low), (SPiece{ERoadType::StraightDrain, 90}));
    EXPECT_EQ(At(*edge), (SPiece{ERoadType::Straight, 90}));
}

TEST_F(RoadBuilder, StraightsBesideAJunctionBecomeCrossingsPointingAtItAndRevert) {
    Load({});
    // A street along x at z 20 with a branch to +z from its middle, long enough for crossings on every side.
    std::vector<Int3> street;
    for (int x = 0; x <= 6; ++x)
        street.push_back({x, 0, 20});
    for (const Int3 cell : street)
        builder.SetDirtyRoad(cell, true, false, false);
    builder.UpdateDirtyRoads();
    EXPECT_THAT(roadManager.GetRoads(ERoadType::StraightZebra), IsEmpty());

    Lay({{3, 0, 21}, {3, 0, 22}, {3, 0, 23}});
    EXPECT_EQ(At({3, 0, 20}), (SPiece{ERoadType::TShape, 180}));
    // On the junction's +x and +z sides the crossing turns by half; on its -x side it keeps the straight's yaw.
    EXPECT_EQ(At({4, 0, 20}), (SPiece{ERoadType::StraightZebra, 270}));
    EXPECT_EQ(At({2, 0, 20}), (SPiece{ERoadType::StraightZebra, 90}));
    EXPECT_EQ(At({3, 0, 21}), (SPiece{ERoadType::StraightZebra, 180}));
    EXPECT_EQ(At({1, 0, 20}), Straight({1, 0, 20}, 90));
    EXPECT_EQ(roadManager.GetRoads(ERoadType::StraightZebra).size(), 3u);

    Lay({{3, 0, 21}, {3, 0, 22}, {3, 0, 23}}, false);
    EXPECT_EQ(At({3, 0, 20}), Straight({3, 0, 20}, 90));
    // A crossing turns back into a plain straight, whatever the cell's drain draw.
    EXPECT_EQ(At({4, 0, 20}), (SPiece{ERoadType::Straight, 90}));
    EXPECT_EQ(At({2, 0, 20}), (SPiece{ERoadType::Straight, 90}));
    EXPECT_THAT(roadManager.GetRoads(ERoadType::StraightZebra), IsEmpty());
}

TEST_F(RoadBuilder, LoadsTheDataAroundAHiddenHighwayPieceAndSkipsWhatTheGridRefuses) {
    // From the highway's end at (-1, -14) north, then a cell in the closed south that the grid refuses.
    Load({{-1, -13}, {-1, -12}, {-1, -11}, {5, -30}});
    EXPECT_TRUE(builder.IsLoaded());
    const CCityRoad* const highway = roadManager.GetRoad({-1, 0, -14});
    ASSERT_NE(highway, nullptr);
    EXPECT_EQ(highway->Type(), ERoadType::Single);
    EXPECT_FALSE(highway->Owner().IsActiveSelf());
    EXPECT_FALSE(grid.IsRoadOnPosition({-1, 0, -14}));
    // The first road opens towards the highway.
    EXPECT_EQ(At({-1, 0, -13}), Straight({-1, 0, -13}, 0));
    EXPECT_EQ(At({-1, 0, -11}), (SPiece{ERoadType::End, 0}));
    EXPECT_EQ(At({5, 0, -30}), std::nullopt);
    EXPECT_EQ(roadManager.RoadCount(), 4u);
    for (const Int3 cell : {Int3{-1, 0, -14}, Int3{-1, 0, -13}, Int3{-1, 0, -11}})
        EXPECT_TRUE(roadManager.IsConnectedToHighway(cell));
}

TEST_F(RoadBuilder, TheHighwaySearchAgreesWithTheServersGround) {
    // A joined street with a spur, a gap, and a street beyond the gap, which only a side contact would join.
    const std::vector<SInt2> roads{{-1, -13}, {-1, -12}, {0, -12}, {1, -12}, {2, -12},  {2, -11},
                                   {2, -10},  {4, -10},  {5, -10}, {3, -11}, {-1, -10}, {-2, -11}};
    int events = 0;
    Load(roads);
    city->OnHighwayConnectionChangeRealtime.AddListener(Platform::Unowned([&events] { ++events; }));
    const CCityGround ground({}, roads);
    for (const SInt2 road : roads)
        EXPECT_EQ(roadManager.IsConnectedToHighway({road.x, 0, road.y}), ground.ReachesHighway(road))
            << road.x << "," << road.y;
    EXPECT_TRUE(roadManager.IsConnectedToHighway({3, 0, -11}));
    EXPECT_FALSE(roadManager.IsConnectedToHighway({4, 0, -10}));

    // Cutting the only road to the highway leaves the rest unjoined after the next search, which raises the event.
    Lay({{-1, 0, -13}}, false);
    roadManager.UpdateHighwayConnectionRealtime();
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(roadManager.IsConnectedToHighway({2, 0, -12}));
    EXPECT_TRUE(roadManager.IsConnectedToHighway({-1, 0, -14}));
}

TEST_F(RoadBuilder, AnEditSendsItsNetChangeOnceAndNothingWithoutOne) {
    Load({{5, 5}, {6, 5}});
    builder.EnableBuilder();
    EXPECT_TRUE(builder.IsActive());
    // Laid and erased again, erased and laid again: no net change.
    Lay({{7, 0, 5}}, true, true);
    Lay({{7, 0, 5}}, false, true);
    Lay({{6, 0, 5}}, false, true);
    Lay({{6, 0, 5}}, true, true);
    EXPECT_THAT(builder.CreatedRoads(), IsEmpty());
    EXPECT_THAT(builder.RemovedRoads(), IsEmpty());
    builder.OnAcceptButtonClick();
    EXPECT_THAT(SentRoads(), IsEmpty());

    Lay({{7, 0, 5}, {8, 0, 5}}, true, true);
    Lay({{5, 0, 5}}, false, true);
    Lay({{8, 0, 5}}, false, true);
    builder.OnAcceptButtonClick();
    // Neither a second accept nor a cancel after it undoes or repeats what the server holds now.
    builder.OnAcceptButtonClick();
    builder.OnCancelButtonClick();
    EXPECT_TRUE(roadManager.IsRoadOnPosition({7, 0, 5}));
    EXPECT_FALSE(roadManager.IsRoadOnPosition({5, 0, 5}));
    builder.DisableBuilder();
    builder.DisableBuilderLate();
    EXPECT_FALSE(builder.IsActive());
    EXPECT_THAT(SentRoads(), ElementsAre(std::pair<std::string, std::string>("7;5", "5;5")));
    EXPECT_THAT(city->Roads(), testing::UnorderedElementsAre(SInt2{6, 5}, SInt2{7, 5}));
    EXPECT_THAT(builder.CreatedRoads(), IsEmpty());
}

TEST_F(RoadBuilder, CancelRestoresTheNetworkOfTheEditsStartAndSendsNothing) {
    const std::vector<SInt2> loaded{{1, 8}, {2, 8}, {3, 8}, {2, 9}, {2, 10}};
    Load(loaded);
    const auto snapshot = [this] {
        std::map<std::pair<int, int>, SPiece> pieces;
        for (int x = -2; x < 8; ++x)
            for (int z = 5; z < 14; ++z)
                if (const auto piece = At({x, 0, z}))
                    pieces[{x, z}] = *piece;
        return pieces;
    };
    const auto before = snapshot();
    builder.EnableBuilder();
    Lay({{4, 0, 8}, {5, 0, 8}, {2, 0, 11}}, true, true);
    Lay({{2, 0, 9}, {1, 0, 8}}, false, true);
    EXPECT_NE(snapshot(), before);
    builder.OnCancelButtonClick();
    EXPECT_EQ(snapshot(), before);
    for (const SInt2 cell : loaded)
        EXPECT_TRUE(grid.IsRoadOnPosition({cell.x, 0, cell.y}));
    EXPECT_FALSE(grid.IsRoadOnPosition({4, 0, 8}));
    builder.DisableBuilderLate();
    EXPECT_THAT(SentRoads(), IsEmpty());
}

TEST_F(RoadBuilder, AnEraseStrokeTakesAtMostFiveStepsAFrame) {
    std::vector<SInt2> street;
    for (int x = 0; x <= 9; ++x)
        street.push_back({x, 15});
    Load(street);
    builder.EnableBuilder();
    builder.SetBuilderState(ERoadBuilderState::Destroying);
    // From (0, 15), which the previous frame handled, seven cells along x.
    builder.SampleGrid({0, 0, 15}, {7, 0, 15});
    builder.UpdateDirtyRoads();
    EXPECT_TRUE(roadManager.IsRoadOnPosition({0, 0, 15}));
    for (int x = 1; x <= 5; ++x)
        EXPECT_FALSE(roadManager.IsRoadOnPosition({x, 0, 15})) << x;
    for (int x = 6; x <= 9; ++x)
        EXPECT_TRUE(roadManager.IsRoadOnPosition({x, 0, 15})) << x;
    EXPECT_EQ(builder.RemovedRoads().size(), 5u);
}

TEST_F(RoadBuilder, EditingSearchesTheHighwayAtMostOnceASecond) {
    Load({{-1, -13}});
    int searches = 0;
    city->OnHighwayConnectionChangeRealtime.AddListener(Platform::Unowned([&searches] { ++searches; }));
    builder.EnableBuilder();
    // After a quiet second the first change is searched on the next frame; the next waits a second.
    RunFrames(70);
    EXPECT_EQ(searches, 0);
    Lay({{-1, 0, -12}}, true, true);
    RunFrames(1);
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(roadManager.IsConnectedToHighway({-1, 0, -12}));
    Lay({{-1, 0, -11}}, true, true);
    RunFrames(30);
    EXPECT_EQ(searches, 1);
    RunFrames(40);
    EXPECT_EQ(searches, 2);
    // Cancel searches at once.
    builder.OnCancelButtonClick();
    EXPECT_EQ(searches, 3);
    EXPECT_FALSE(roadManager.IsRoadOnPosition({-1, 0, -11}));
}

/// The road edit with its drawing gesture, undo and tutorial beside the builder, driven as the builder's frame drives
/// them: a press, the pointer held over cells on the frames that redraw a run, a release.
class RoadDrawing : public RoadBuilder {
protected:
    RoadDrawing() {
        Platform::Node& node = builder.Owner();
        strategy = &node.Add<CRoadBuilderStrategy>();
        undo = &node.Add<CRoadBuilderUndo>();
        tutorial = &node.Add<CRoadBuilderTutorial>();
        strategy->Construct(grid, nullptr, nullptr);
        const auto marker = [&node](const char* name) {
            Platform::Node& child = Platform::Node::Create(name);
            child.SetParent(&node);
            return Platform::Ref<CRoadBuilderFlag>(child.Add<CRoadBuilderFlag>());
        };
        strategy->flag = marker("End");
        strategy->origin = marker("Start");
        strategy->arrowLeft = marker("TurnLeft");
        strategy->arrowRight = marker("TurnRight");
    }

    void Begin(std::vector<SInt2> roads = {}) {
        Load(std::move(roads));
        builder.EnableBuilder();
    }

    static Platform::Vec3 Mid(Int3 cell) { return {cell.x + 0.5f, 0, cell.z + 0.5f}; }

    /// A press that lasts past the press delay.
    void Press(Int3 cell) {
        strategy->UpdateInput(true, false, Mid(cell));
        RunFrames(8);
    }
    /// The pointer held over the point on the next frame that redraws a run, then that frame's road update.
    void HoldAt(Platform::Vec3 point) {
        if (Platform::Time::Frame() % 2 != 0)
            RunFrames(1);
        strategy->UpdateFlag(point);
        builder.UpdateDirtyRoads();
        RunFrames(1);
    }
    void HoldOver(Int3 cell) { HoldAt(Mid(cell)); }
    void Release() {
        strategy->UpdateInput(false, true, {});
        undo->UpdateInput(true);
    }
    void Drag(Int3 from, std::initializer_list<Int3> path) {
        Press(from);
        for (const Int3 cell : path)
            HoldOver(cell);
        Release();
    }

    std::vector<Int3> Roads(Int3 from, Int3 to) const {
        std::vector<Int3> cells;
        for (int x = from.x; x <= to.x; ++x)
            for (int z = from.z; z <= to.z; ++z)
                if (roadManager.IsRoadOnPosition({x, 0, z}))
                    cells.push_back({x, 0, z});
        return cells;
    }

    /// Where the marker's unturned +x points.
    static Platform::Vec3 Heading(const CRoadBuilderFlag& marker) {
        return marker.Owner().LocalRotation() * Platform::Vec3(1, 0, 0);
    }

    CRoadBuilderStrategy* strategy = nullptr;
    CRoadBuilderUndo* undo = nullptr;
    CRoadBuilderTutorial* tutorial = nullptr;
};

TEST_F(RoadDrawing, ARunIsAnLFromTheWayTheDragLeftItsStartWithItsTurnArrow) {
    Begin();
    using enum ERoadFlagState;
    struct Case {
        Int3 first;  // the first cell that the drag enters, from (0, 0)
        std::vector<Int3> laid;
        const CRoadBuilderFlag* arrow;
        float arrowYaw;
    };
    const Int3 o{-40, 0, 30};
    const auto at = [o](int x, int z) { return o + Int3{x, 0, z}; };
    const Case cases[] = {
        // Along x to the target's column, then up z: a left turn, unturned.
        {at(1, 0),
         {at(0, 0), at(1, 0), at(2, 0), at(3, 0), at(3, 1), at(3, 2), at(3, 3), at(3, 4)},
         strategy->ArrowLeft(),
         0},
        // Up z to the target's row, then along x: a right turn, turned by 270.
        {at(0, 1),
         {at(0, 0), at(0, 1), at(0, 2), at(0, 3), at(0, 4), at(1, 4), at(2, 4), at(3, 4)},
         strategy->ArrowRight(),
         270},
        // A diagonal first step counts as along z.
        {at(1, 1),
         {at(0, 0), at(0, 1), at(0, 2), at(0, 3), at(0, 4), at(1, 4), at(2, 4), at(3, 4)},
         strategy->ArrowRight(),
         270},
        // Straight at the target: no turn, no arrow.
        {at(1, 4), {at(0, 0), at(0, 1), at(0, 2), at(0, 3), at(0, 4)}, nullptr, 0},
    };
    for (const Case& c : cases) {
        Press(at(0, 0));
        ASSERT_EQ(strategy->State(), Down);
        HoldOver(c.first);
        HoldOver(c.laid.back());
        EXPECT_EQ(strategy->State(), Direction);
        EXPECT_EQ(strategy->CreatedRoads(), c.laid);
        EXPECT_THAT(Roads(at(-1, -1), at(5, 5)), testing::UnorderedElementsAreArray(c.laid));
        EXPECT_EQ(strategy->OriginFlag()->Cell(), at(0, 0));
        EXPECT_EQ(strategy->EndFlag()->Cell(), c.laid.back());
        for (const CRoadBuilderFlag* arrow : {strategy->ArrowLeft(), strategy->ArrowRight()})
            EXPECT_EQ(arrow->IsShown(), arrow == c.arrow);
        if (c.arrow) {
            EXPECT_EQ(c.arrow->Cell(), c.laid[4] == at(0, 4) ? at(0, 4) : at(3, 0));
            const Platform::Vec3 expected = Platform::FromEuler({0, c.arrowYaw, 0}) * Platform::Vec3(1, 0, 0);
            EXPECT_NEAR(Heading(*c.arrow).x, expected.x, 1e-5f);
            EXPECT_NEAR(Heading(*c.arrow).z, expected.z, 1e-5f);
        }
        // Back on the start the run goes, all but the start; the next edit's run starts afresh.
        HoldOver(at(0, 0));
        EXPECT_EQ(strategy->CreatedRoads(), std::vector<Int3>{at(0, 0)});
        EXPECT_THAT(Roads(at(-1, -1), at(5, 5)), ElementsAre(at(0, 0)));
        builder.OnCancelButtonClick();
        builder.ClearNetChange();
        builder.SetBuilderState(ERoadBuilderState::Building);
        EXPECT_THAT(Roads(at(-1, -1), at(5, 5)), IsEmpty());
    }
}

TEST_F(RoadDrawing, ARunStopsBeforeABlockedCellAndPassesOverRoadsThatStood) {
    // A road across the way at x = 14, and the closed east from x = 20.
    Begin({{14, 0}, {14, 1}, {14, -1}});
    Press({12, 0, 0});
    HoldOver({13, 0, 0});
    HoldOver({24, 0, 0});
    EXPECT_EQ(strategy->EndFlag()->Cell(), (Int3{19, 0, 0}));
    // The road that stood is neither the run's nor taken away when the run is drawn shorter.
    EXPECT_EQ(strategy->CreatedRoads(),
              (std::vector<Int3>{{12, 0, 0}, {13, 0, 0}, {15, 0, 0}, {16, 0, 0}, {17, 0, 0}, {18, 0, 0}, {19, 0, 0}}));
    HoldOver({15, 0, 0});
    EXPECT_EQ(strategy->CreatedRoads(), (std::vector<Int3>{{12, 0, 0}, {13, 0, 0}, {15, 0, 0}}));
    EXPECT_TRUE(roadManager.IsRoadOnPosition({14, 0, 0}));
    EXPECT_FALSE(roadManager.IsRoadOnPosition({16, 0, 0}));
    EXPECT_EQ(At({14, 0, 0}), (SPiece{ERoadType::XShape, 0}));
    // A press on a blocked cell starts nothing.
    builder.SetBuilderState(ERoadBuilderState::Building);
    Press({22, 0, 0});
    EXPECT_EQ(strategy->State(), ERoadFlagState::None);
}

TEST_F(RoadDrawing, ATapLaysOneCellAndAQuickTapShowsItToo) {
    Begin();
    const Int3 cell{-30, 0, 30};
    Drag(cell, {});
    EXPECT_EQ(strategy->State(), ERoadFlagState::WaitingPosition);
    EXPECT_EQ(At(cell), (SPiece{ERoadType::Single, 0}));
    EXPECT_TRUE(strategy->EndFlag()->IsShown());
    EXPECT_EQ(strategy->EndFlag()->Cell(), cell);

    // Lifted before the press delay, the press still lays its cell, which shows at once, and cancel takes it away.
    builder.SetBuilderState(ERoadBuilderState::Building);
    const Int3 quick{-30, 0, 34};
    strategy->UpdateInput(true, false, Mid(quick));
    RunFrames(2);
    Release();
    EXPECT_FALSE(grid.IsRoadOnPosition(quick));
    RunFrames(6);
    EXPECT_FALSE(strategy->IsPressPending());
    EXPECT_EQ(At(quick), (SPiece{ERoadType::Single, 0}));
    builder.OnCancelButtonClick();
    EXPECT_EQ(At(quick), std::nullopt);
    EXPECT_EQ(At(cell), std::nullopt);
    EXPECT_FALSE(grid.IsRoadOnPosition(quick));
}

TEST_F(RoadDrawing, APressAtTheRunsEndCarriesItOnAndADragBackShortensIt) {
    Begin();
    const Int3 o{-40, 0, 40};
    const auto at = [o](int x, int z) { return o + Int3{x, 0, z}; };
    Drag(at(0, 0), {at(1, 0), at(3, 0)});
    ASSERT_EQ(strategy->State(), ERoadFlagState::WaitingPosition);
    // On in the same way: a new run from the end, the old one kept.
    Press(at(3, 0));
    HoldAt(Mid(at(3, 0)) + Platform::Vec3(0.6f, 0, 0));
    HoldOver(at(5, 0));
    EXPECT_EQ(strategy->OriginFlag()->Cell(), at(3, 0));
    EXPECT_EQ(strategy->CreatedRoads(), (std::vector<Int3>{at(4, 0), at(5, 0)}));
    Release();
    EXPECT_THAT(Roads(at(0, 0), at(6, 0)), testing::SizeIs(6));
    // Back along the last leg: the last run resumes from its own start and is drawn shorter.
    Press(at(5, 0));
    HoldAt(Mid(at(5, 0)) - Platform::Vec3(0.6f, 0, 0));
    HoldOver(at(4, 0));
    EXPECT_EQ(strategy->OriginFlag()->Cell(), at(3, 0));
    EXPECT_EQ(strategy->CreatedRoads(), std::vector<Int3>{at(4, 0)});
    EXPECT_FALSE(roadManager.IsRoadOnPosition(at(5, 0)));
    // A press two cells or more from the end starts a road of its own there.
    Release();
    Press(at(4, 3));
    HoldOver(at(4, 3));
    RunFrames(8);
    HoldOver(at(4, 5));
    EXPECT_EQ(strategy->OriginFlag()->Cell(), at(4, 3));
    EXPECT_EQ(strategy->CreatedRoads(), (std::vector<Int3>{at(4, 3), at(4, 4), at(4, 5)}));
}

TEST_F(RoadDrawing, TheUndoKeepsNinetyNineStepsAndItsLastIsTheWholeCancel) {
    Begin({{-40, 20}});
    // A release that changed nothing is no step.
    undo->UpdateInput(true);
    EXPECT_EQ(undo->StepCount(), 0);
    // 101 gestures that each lay a road in a row, and an erase stroke of the road that stood.
    for (int i = 1; i <= 101; ++i) {
        builder.SetDirtyRoad({-40 + i % 50, 0, 20 + i / 50}, true, true, true);
        builder.UpdateDirtyRoads();
        undo->UpdateInput(true);
    }
    EXPECT_EQ(undo->StepCount(), CRoadBuilderUndo::StackSize - 1);
    builder.SetDirtyRoad({-40, 0, 20}, false, true, true);
    builder.UpdateDirtyRoads();
    undo->UpdateInput(true);
    EXPECT_EQ(undo->StepCount(), 99);

    // The newest first: the erased road comes back, then the last laid goes.
    undo->Apply();
    EXPECT_TRUE(roadManager.IsRoadOnPosition({-40, 0, 20}));
    EXPECT_TRUE(roadManager.IsRoadOnPosition({-39, 0, 22}));
    EXPECT_TRUE(builder.RemovedRoads().empty());
    undo->Apply();
    EXPECT_FALSE(roadManager.IsRoadOnPosition({-39, 0, 22}));
    EXPECT_EQ(undo->StepCount(), 97);
    // A step that no longer changes anything is passed over for the one before it.
    builder.SetDirtyRoad({-40, 0, 22}, false, true, false);
    builder.UpdateDirtyRoads();
    undo->Apply();
    EXPECT_FALSE(roadManager.IsRoadOnPosition({-41 + 50, 0, 21}));
    EXPECT_EQ(undo->StepCount(), 95);
    while (undo->StepCount() > 1)
        undo->Apply();
    // The oldest steps fell out of the history; the last undo cancels the whole edit, and nothing is left to send.
    EXPECT_TRUE(roadManager.IsRoadOnPosition({-39, 0, 20}));
    undo->Apply();
    EXPECT_EQ(undo->StepCount(), 0);
    EXPECT_EQ(Roads({-41, 0, 19}, {12, 0, 23}), std::vector<Int3>{Int3(-40, 0, 20)});
    EXPECT_TRUE(builder.CreatedRoads().empty());
    EXPECT_TRUE(builder.RemovedRoads().empty());
    builder.OnAcceptButtonClick();
    EXPECT_THAT(SentRoads(), IsEmpty());
    undo->Apply();
    EXPECT_EQ(Roads({-41, 0, 19}, {12, 0, 23}), std::vector<Int3>{Int3(-40, 0, 20)});
}

TEST_F(RoadDrawing, TheTutorialTakesTheEightCellsAndNothingElse) {
    Begin();
    int completed = 0;
    builder.StartTutorial(Platform::Unowned([&completed] { ++completed; }));
    ASSERT_TRUE(tutorial->IsActive());
    EXPECT_EQ(tutorial->State(), EBuilRoadTutorialState::Building);
    EXPECT_THAT(tutorial->RequiredPositions(),
                ElementsAre(Int3(12, 0, -7), Int3(13, 0, -7), Int3(14, 0, -7), Int3(15, 0, -7), Int3(16, 0, -7),
                            Int3(17, 0, -7), Int3(18, 0, -7), Int3(19, 0, -7)));
    // Off the row nothing starts, and a run that leaves it stops before the first other cell.
    Press({12, 0, -6});
    EXPECT_EQ(strategy->State(), ERoadFlagState::None);
    Release();
    Drag({12, 0, -7}, {{13, 0, -7}, {15, 0, -5}});
    EXPECT_THAT(Roads({10, 0, -9}, {21, 0, -4}),
                ElementsAre(Int3(12, 0, -7), Int3(13, 0, -7), Int3(14, 0, -7), Int3(15, 0, -7)));
    // A release in the tutorial confirms the run and waits for no continuation.
    EXPECT_EQ(strategy->State(), ERoadFlagState::None);
    EXPECT_FALSE(strategy->EndFlag()->IsShown());
    Drag({16, 0, -7}, {{17, 0, -7}, {18, 0, -7}});
    EXPECT_EQ(tutorial->State(), EBuilRoadTutorialState::Building);
    Drag({19, 0, -7}, {});
    EXPECT_EQ(builder.CreatedRoads().size(), 8u);
    EXPECT_EQ(tutorial->State(), EBuilRoadTutorialState::Done);
    // One of them taken away again: not done.
    builder.SetDirtyRoad({15, 0, -7}, false, true, true);
    builder.UpdateDirtyRoads();
    EXPECT_EQ(tutorial->State(), EBuilRoadTutorialState::Building);
    Drag({15, 0, -7}, {});
    EXPECT_EQ(tutorial->State(), EBuilRoadTutorialState::Done);

    builder.OnAcceptButtonClick();
    builder.DisableBuilder();
    builder.DisableBuilderLate();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_EQ(tutorial->State(), EBuilRoadTutorialState::None);
    ASSERT_EQ(SentRoads().size(), 1u);
    EXPECT_EQ(SentRoads()[0].second, "");
    // Over, it blocks nothing any more.
    EXPECT_FALSE(strategy->IsRoadBlocked({12, 0, -6}));
}

}  // namespace
}  // namespace Brinmoor
