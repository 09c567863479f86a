/// The city's batching: which chunk a model's cell falls in, when a chunk and the shadows are merged again, and the
/// parts' renderers and materials.
#include "game/city/scene/buildings/CCityBuildingBatcher.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

class CityBatching : public Testing::StageTest {
protected:
    /// A model at the cell with one static and one shadow part, set up as a building's model is.
    CCityBuildingBatchBase& MakeModel(Int3 cell, bool withStatic = true) {
        Node& root = Node::Create("Model");
        root.SetPosition(Vec3(cell) + Vec3(0.5f, 0, 0.5f));
        auto& model = root.Add<CCityBuildingBatchBase>();
        if (withStatic)
            AddPart(root, ECityBuildingComponentType::StaticMesh);
        AddPart(root, ECityBuildingComponentType::ShadowMesh);
        model.Init();
        return model;
    }

    void AddPart(Node& root, ECityBuildingComponentType type) {
        Node& node = Node::Create("Part", &root);
        auto& renderer = node.Add<MeshRenderer>();
        renderer.material = authored;
        node.Add<CCityBuildingComponent>().type = type;
    }

    std::shared_ptr<Material> authored = Material::Plain()->Copy();
    CCityBuildingBatcher& batcher = Make<CCityBuildingBatcher>();
};

TEST(CityBatchingChunks, CoverTheCityInSixteenSquaresOf25Cells) {
    const std::pair<Int3, int> cases[] = {{{-50, 0, -50}, 0},   {{49, 0, 49}, 3003}, {{-26, 0, 0}, 2000},
                                          {{-25, 0, -50}, 1},   {{0, 0, -26}, 2},    {{24, 0, 24}, 2002},
                                          {{-50, 0, -25}, 1000}};
    for (const auto& [cell, id] : cases)
        EXPECT_EQ(CCityBuildingBatcher::GetMeshId(cell), id) << cell.x << "," << cell.z;
}

TEST_F(CityBatching, AddingMarksAChunkOnceAndACombineMergesItAndTheShadows) {
    CCityBuildingBatchBase& first = MakeModel({1, 0, 1});
    CCityBuildingBatchBase& second = MakeModel({5, 0, 7});
    CCityBuildingBatchBase& far = MakeModel({-40, 0, -40});
    batcher.AddBuilding(first, false);
    batcher.AddBuilding(second, false);
    EXPECT_EQ(batcher.DirtyData().size(), 1u);
    EXPECT_EQ(batcher.MergeCount(), 0);

    batcher.AddBuilding(far, true);  // a second chunk, and the merge of both and of the shadows
    EXPECT_EQ(batcher.MergeCount(), 3);
    EXPECT_TRUE(batcher.DirtyData().empty());
    EXPECT_EQ(batcher.ShadowData().Count(), 3u);
    EXPECT_EQ(batcher.GetMeshData({1, 0, 1}).Count(), 2u);

    batcher.Combine();  // nothing changed: the shadows alone
    EXPECT_EQ(batcher.MergeCount(), 4);

    // Lifting a model merges its chunk and the shadows at once; one never added changes nothing.
    batcher.RemoveBuilding(second);
    EXPECT_EQ(batcher.MergeCount(), 6);
    EXPECT_EQ(batcher.GetMeshData({1, 0, 1}).Count(), 1u);
    EXPECT_EQ(batcher.ShadowData().Count(), 2u);
    batcher.RemoveBuilding(MakeModel({20, 0, 20}));
    EXPECT_EQ(batcher.MergeCount(), 6);

    // The city's first load: all at once, then one merge of the changed chunk and one of the shadows.
    std::vector<CCityBuildingBatchBase*> all{&MakeModel({10, 0, 10}), nullptr, &MakeModel({11, 0, 12})};
    batcher.AddBuildings(all);
    EXPECT_EQ(batcher.MergeCount(), 8);
}

TEST_F(CityBatching, PartsStartOffAndTakeTheHeldMaterialAndTheirOwnBack) {
    CCityBuildingBatchBase& model = MakeModel({0, 0, 0});
    const auto parts = model.GetBuildingComponents(ECityBuildingComponentType::StaticMesh);
    ASSERT_EQ(parts.size(), 1u);
    const auto shadows = model.GetBuildingComponents(ECityBuildingComponentType::ShadowMesh);
    ASSERT_EQ(shadows.size(), 1u);
    EXPECT_FALSE(parts[0]->Renderer()->IsEnabled());
    EXPECT_TRUE(model.GetBuildingComponents(ECityBuildingComponentType::ParticleSystem).empty());

    model.SetState(true);
    EXPECT_TRUE(parts[0]->Renderer()->IsEnabled());
    EXPECT_TRUE(shadows[0]->Renderer()->IsEnabled());

    const std::shared_ptr<Material> held = Material::Plain()->Copy();
    model.SetStaticMaterial(held);
    EXPECT_EQ(parts[0]->Renderer()->material, held);
    EXPECT_EQ(shadows[0]->Renderer()->material, authored);  // the shadow keeps its own
    model.SetStaticMaterial(nullptr);
    EXPECT_EQ(parts[0]->Renderer()->material, authored);

    CCityBuildingBatchBase& shadowOnly = MakeModel({3, 0, 3}, false);
    shadowOnly.SetStaticMaterial(held);
    EXPECT_EQ(shadowOnly.GetBuildingComponents(ECityBuildingComponentType::ShadowMesh)[0]->Renderer()->material,
              authored);
}

TEST_F(CityBatching, ACustomModelIsBatchedAtItsAuthoredCell) {
    Node& root = Node::Create("Custom");
    root.SetPosition({30, 0, 30});
    auto& custom = root.Add<CCityBuildingBatchCustom>();
    custom.position = {-40, 0, -40};
    AddPart(root, ECityBuildingComponentType::StaticMesh);
    custom.Init();
    batcher.AddBuilding(custom, false);
    EXPECT_EQ(batcher.DirtyData().front()->Id, 0);
    EXPECT_EQ(batcher.GetMeshData({-40, 0, -40}).Count(), 1u);
}

}  // namespace
}  // namespace Brinmoor
