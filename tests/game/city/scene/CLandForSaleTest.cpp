/// The plots of land not owned yet, on the configured plots with a small template made here: which are offered, what a
/// purchase changes, the same arrangement for every player, and the batches of their scenery.
#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/land/CLandForSaleField.h"
#include "game/city/scene/land/CLandForSaleManager.h"
#include "platform/base/VisualRandom.h"
#include "platform/render/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "tests/support/game/CPlayerDataFixture.h"
#include "tests/support/scene/InlineAssets.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Platform::Node;

class LandForSale : public Testing::PlayerDataTest {
protected:
    // The members are initialised before this body runs, so the grid, the assets and the owned
    // land exist already.
    LandForSale() {
        grid.InitGrid();
        ownedManager.Construct(hits, modifiedData, currencies, nullptr);
        Platform::MeshData small;
        // Only the number of vertices matters: 3 here and 30 for the tree. As the rock of PlotA
        // and PlotB they give the two templates different totals in EnviroVertexCount().
        small.vertices.resize(3);
        Platform::MeshData tree;
        tree.vertices.resize(30);
        // The prefabs name their meshes by these keys, and the land prefab names the plots in
        // turn, so each is put in before the one that refers to it.
        assets.Put(Platform::Mesh::kind, "small", std::make_shared<Platform::Mesh>(small));
        assets.Put(Platform::Mesh::kind, "tree", std::make_shared<Platform::Mesh>(tree));
        // A plot: the sign with its board, the centre piece, the grid, a tree and a rock, each drawn, and a collider.
        // The two differ in their rock, which tells them apart.
        for (const auto& [name, rock] : {std::pair{"PlotA", "small"}, std::pair{"PlotB", "tree"}})
            assets.AddPrefab(name, fmt::format(R"({{
                "BoxCollider": {{}},
                "CLandForSaleField": {{"saleSign": "Sign", "rotatingBilboard": "Sign/Board", "centerPiece": "Centre",
                                      "grid": "Grid", "treesParent": "Trees", "enviroParent": "Enviro"}},
                "children": {{
                    "Sign": {{"MeshRenderer": {{"mesh": "small"}},
                             "children": {{"Board": {{"MeshRenderer": {{"mesh": "small"}}}}}}}},
                    "Centre": {{"MeshRenderer": {{"mesh": "small"}}}},
                    "Grid": {{"MeshRenderer": {{"mesh": "small"}}}},
                    "Trees": {{"children": {{"Tree": {{"MeshRenderer": {{"mesh": "tree"}}}}}}}},
                    "Enviro": {{"children": {{"Rock": {{"MeshRenderer": {{"mesh": "{0}"}}}}}}}}}}}})",
                                               rock));
        assets.AddPrefab("Purchase", "{}");
        land = &assets.AddPrefab("Land", R"({"CLandForSaleManager": {"landTemplates": ["@PlotA", "@PlotB"],
                                                             "buyParticleFx": "@Purchase"}})");
    }

    // Every call makes a new manager with its own fields, but all of them share the fixture's grid
    // and owned land.
    CLandForSaleManager& MakeManager() {
        CLandForSaleManager& manager = Platform::Instantiate(*land).Require<CLandForSaleManager>();
        manager.Construct(ownedManager, grid, nullptr, nullptr, nullptr);
        manager.Init();
        return manager;
    }

    // Works out on its own which plots a new player is offered: those whose corner lies within
    // sqrt(500) + 2, about 24.4, of (0, -15). A corner at (10, 5) is 10 and 20 away, about 22.4,
    // and is in; one at (20, 5) is about 28.3 away and is out.
    static bool InStartingRing(ELandForSale id) {
        const Vec2 corner = CConfigStatic::LandForSale().GetLand(id)->position;
        return std::hypot(corner.x - 0.0f, corner.y + 15.0f) <= std::sqrt(500.0f) + 2;
    }

    // A cell three steps inside the plot on both axes; the plot's y is the world's z. A corner at
    // (-20, 10) gives (-17, 0, 13). Three steps in, a corner slightly off a whole number still
    // yields a cell of the same plot.
    static Platform::Int3 CellOf(ELandForSale id) {
        const Vec2 corner = CConfigStatic::LandForSale().GetLand(id)->position;
        return {static_cast<int>(corner.x) + 3, 0, static_cast<int>(corner.y) + 3};
    }

    void RunSeconds(float seconds) {
        // Sixty frames make a second, so 0.6 gives 36 frames. Rounding keeps a product just below
        // a whole number from losing a frame.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            // The clock moves before the frame runs, so that the frame already sees the new time.
            clock.Advance(Platform::Duration(16'667));
            stage.RunFrame();
        }
    }

    Platform::ManualClock clock;
    // Declared above the grid, whose node is created while the members are being initialised and
    // needs a stage by then.
    Platform::Stage stage;
    CCityGrid& grid = Node::Create("Grid").Add<CCityGrid>();
    std::vector<ELandForSale> owned;
    // Works on the `owned` list through its address, so the list has to be declared first. It
    // starts empty: the player owns nothing.
    CPlayerDataOwnedLandForSale ownedLand{&owned};
    CPlayerDataOwnedLandForSaleManager ownedManager{ownedLand};
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Node* land = nullptr;
};

TEST_F(LandForSale, WithNothingOwnedTheStartingRingIsOfferedAndEveryPlotIsMasked) {
    CLandForSaleManager& manager = MakeManager();
    const auto plots = CConfigStatic::LandForSale().GetAll();
    ASSERT_EQ(manager.Fields().size(), plots.size());
    EXPECT_EQ(manager.Fields().front()->Owner().name, Platform::EnumName(manager.Fields().front()->Id()));
    int offered = 0;
    for (const Platform::Ref<CLandForSaleField>& field : manager.Fields()) {
        // The ring is computed by the test itself, so a manager that offered too many or too few
        // plots would fail here with the plot's name.
        EXPECT_EQ(field->IsForSale(), InStartingRing(field->Id())) << Platform::EnumName(field->Id());
        EXPECT_FALSE(field->IsOwned());
        // Locked and offered plots alike are closed to building; being for sale does not open one.
        EXPECT_TRUE(grid.IsPositionMasked(CellOf(field->Id()))) << Platform::EnumName(field->Id());
        // An offered plot shows its sign and turns its board; a locked one shows its centre piece instead.
        const Node& sign = *field->Owner().Find("Sign");
        EXPECT_EQ(sign.Get<Platform::MeshRenderer>()->IsEnabled(), field->IsForSale());
        EXPECT_EQ(field->Owner().Find("Centre")->Get<Platform::MeshRenderer>()->IsEnabled(), !field->IsForSale());
        EXPECT_EQ(field->IsBillboardTurning(), field->IsForSale());
        offered += field->IsForSale();
    }
    // Together the two bounds make sure that the loop has met both kinds of plot. With only one
    // kind, half of its checks would never have been put to use.
    EXPECT_GT(offered, 0);
    EXPECT_LT(offered, static_cast<int>(plots.size()));
    ASSERT_NE(manager.GetFirstFieldForSale(), nullptr);
    EXPECT_TRUE(InStartingRing(manager.GetFirstFieldForSale()->Id()));
}

TEST_F(LandForSale, BuyingOffersTheSideNeighboursAtOnceAndHidesThePlotAMomentLater) {
    CLandForSaleManager& manager = MakeManager();
    // An offered plot with a side neighbour that is not offered yet.
    const auto plots = CConfigStatic::LandForSale().GetAll();
    const CConfigStaticLandForSaleItem* bought = nullptr;
    const CConfigStaticLandForSaleItem* beside = nullptr;
    const CConfigStaticLandForSaleItem* diagonal = nullptr;
    for (const CConfigStaticLandForSaleItem* plot : plots) {
        if (!InStartingRing(plot->Id))
            continue;
        for (const CConfigStaticLandForSaleItem* other : plots) {
            const Vec2 d = other->position - plot->position;
            // Plots inside the ring are on offer from the start and could not show that a purchase
            // opened them.
            if (InStartingRing(other->Id))
                continue;
            // The offsets (10, 0) and (0, -10) add up to 10 and share a side with the plot; a
            // diagonal (10, 10) adds up to 20 and is passed over.
            if (std::abs(d.x) + std::abs(d.y) == 10)
                beside = other;
        }
        if (beside) {
            bought = plot;
            break;
        }
    }
    ASSERT_TRUE(bought && beside);
    for (const CConfigStaticLandForSaleItem* other : plots)
        if (const Vec2 d = other->position - bought->position;
            std::abs(d.x) == 10 && std::abs(d.y) == 10 && !InStartingRing(other->Id))
            diagonal = other;

    // The land is entered as owned first; then the manager is told which plot changed and sets its
    // fields anew.
    ownedManager.AddLand(bought->Id);
    manager.SetFields(bought->Id);
    CLandForSaleField& field = *manager.GetField(bought->Id);
    EXPECT_TRUE(manager.GetField(beside->Id)->IsForSale());
    // There may be no diagonal plot outside the ring, and then this check is left out. Where there
    // is one, touching at a corner is not enough to be offered.
    if (diagonal)
        EXPECT_FALSE(manager.GetField(diagonal->Id)->IsForSale());
    // Between the purchase and the end of the effect the field is in a state of its own: it takes
    // no input, yet does not count as owned, although the player's data already has the land.
    EXPECT_TRUE(field.IsInputLocked());
    EXPECT_FALSE(field.IsOwned());
    EXPECT_NE(field.Owner().Find("Purchase"), nullptr);
    // The bought plot is no longer given out as one for sale, even while it is still to be seen.
    EXPECT_NE(manager.GetFirstFieldForSale(), &field);

    // The two runs close in on the delay: after 36 frames the plot is still there, after 48, about
    // 0.8 seconds, it is gone.
    RunSeconds(0.6f);
    EXPECT_FALSE(field.IsOwned());
    RunSeconds(0.2f);
    EXPECT_TRUE(field.IsOwned());
    EXPECT_FALSE(field.Owner().Find("Sign")->Get<Platform::MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(field.Owner().Get<Platform::Collider>()->IsEnabled());
    // The purchase opens the ground for building, where every plot was masked at the start.
    EXPECT_FALSE(grid.IsPositionMasked(CellOf(bought->Id)));
    EXPECT_FALSE(field.IsBillboardTurning());
}

TEST_F(LandForSale, EveryPlayerSeesOneArrangementAndOtherDrawsGoOn) {
    Platform::VisualRandom::Seed(7);
    // Kept so that the same draw can be repeated later without a manager being made in between.
    const Platform::VisualRandom::State before = Platform::VisualRandom::Save();
    // Sums up each field, in the manager's order, by the vertex count that tells its template and
    // by its turn about the upright axis.
    const auto arrangement = [](const CLandForSaleManager& manager) {
        std::vector<std::pair<int, float>> shown;
        for (const Platform::Ref<CLandForSaleField>& field : manager.Fields())
            shown.emplace_back(field->EnviroVertexCount(), field->Owner().Euler().y);
        return shown;
    };
    const auto first = arrangement(MakeManager());
    // Drawn after the first manager was made. It also moves the general sequence on, so the second
    // manager starts from another state and must still come out the same.
    const float next = Platform::VisualRandom::Value();
    const auto second = arrangement(MakeManager());
    EXPECT_EQ(first, second);
    Platform::VisualRandom::Restore(before);
    // Straight from the saved state the draw has the same value as after making a manager, so
    // arranging the plots used up none of the general sequence.
    EXPECT_EQ(Platform::VisualRandom::Value(), next);
    // Both templates and more than one turn appear.
    std::set<int> names;
    std::set<int> turns;
    for (const auto& [name, yaw] : first) {
        names.insert(name);
        // Brings equal turns to one number: -90 becomes 270, and 360 becomes 0.
        turns.insert(static_cast<int>(std::lround(yaw + 360)) % 360);
    }
    EXPECT_EQ(names.size(), 2u);
    EXPECT_GT(turns.size(), 1u);
}

TEST(LandForSaleBatches, ABatchNeverGrowsBeyondItsVertexLimit) {
    std::vector<CLandForSaleManager::CStaticBatch> batches;
    Node* object = reinterpret_cast<Node*>(&batches);  // only its address is kept
    for (const int vertices : {30000, 30000, 10000, 70000, 5000, 0})
        CLandForSaleManager::AddToBatch(batches, {object}, vertices);
    std::vector<std::pair<size_t, int>> shape;
    for (const CLandForSaleManager::CStaticBatch& batch : batches)
        shape.emplace_back(batch.gos.size(), batch.vertexCount);
    // Two times 30000 fill the first batch, and 10000 more would make 70000, so a second one
    // begins. The object of 70000 is not split but gets a batch to itself. The 5000 start a
    // fourth, although the second would have room, because only the latest batch is tried; the
    // object without vertices joins it.
    EXPECT_EQ(shape, (std::vector<std::pair<size_t, int>>{{2, 60000}, {1, 10000}, {1, 70000}, {2, 5000}}));
}

}  // namespace
}  // namespace Brinmoor
