#include "platform/audio/Sound.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Prefab.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"
#include "tests/tools/content/ImportRun.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

constexpr std::string_view parts = R"(
paint: "#D2493F"
post:
  params: {h: 1}
  shapes: [{box: [1, h, 1]}]
)";

class ModelsTest : public Testing::StageTest {
protected:
    /// Loads what the import added into `assets`.
    void Import(std::string_view models) {
        run.File("parts.parts.yaml", std::string(parts)).File("things.model.yaml", std::string(models));
        run.Run(".model.yaml");
        for (const std::string_view kind : {Mesh::kind, Texture::kind, Sprite::kind, Prefab::kind})
            for (const auto& [id, stored] : run.added)
                if (id.first == kind)
                    Load(id, stored);
    }

    void Load(const AssetId& id, const Value& stored) {
        if (id.first == Mesh::kind)
            assets.Put(id.first, id.second, Mesh::Load(id.second, stored, assets));
        else if (id.first == Texture::kind)
            assets.Put(id.first, id.second, Texture::Load(id.second, stored, assets));
        else if (id.first == Sprite::kind)
            assets.Put(id.first, id.second, Sprite::Load(id.second, stored, assets));
        else
            assets.Put(id.first, id.second, Prefab::Load(id.second, stored, assets));
    }

    Testing::ImportRun run;
    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
};

TEST_F(ModelsTest, AModelBecomesAFlatShadedMeshAPrefabAndAPicture) {
    assets.Put(Material::kind, "lit", Material::Plain()->Copy());
    Import(R"(
mast:
  color: paint
  group:
    - {part: post, h: 3}
    - {piece: Flag, at: [0, 3, 0], repeat: 2, step: [1, 0, 0], group: [{box: [0.1, 1, 2]}, {piece: Tip, at: [0, 1, 0]}]}
  picture: [64, 48]
stump: {color: paint, part: post, picture: false}
)");
    const auto mast = assets.Find<Mesh>("mast");
    ASSERT_TRUE(mast);
    EXPECT_EQ(mast->TriangleCount(), 10) << "a box without its underside";
    EXPECT_EQ(mast->GetBounds().Size(), Vec3(1, 3, 1));
    for (size_t i = 0; i < mast->Indices().size(); i += 3) {
        const Vertex& first = mast->Vertices()[mast->Indices()[i]];
        for (size_t corner = 1; corner < 3; ++corner)
            EXPECT_EQ(mast->Vertices()[mast->Indices()[i + corner]].normal, first.normal) << "flat";
        EXPECT_EQ(first.color, Color::Parse("#D2493F")->Packed());
    }

    const auto flag = assets.Find<Mesh>("mast.Flag");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->GetBounds().Center(), Vec3(0, 0.5f, 0)) << "around its pivot";
    Node& placed = Instantiate(assets.Find<Prefab>("mast.model")->Root());
    EXPECT_EQ(placed.Get<MeshRenderer>()->mesh, mast);
    EXPECT_EQ(placed.Find("Flag")->LocalPosition(), Vec3(-0.5f, 3, 0));
    EXPECT_EQ(placed.Find("Flag")->Get<MeshRenderer>()->mesh, flag);
    EXPECT_EQ(placed.Find("Flag2")->LocalPosition(), Vec3(0.5f, 3, 0));
    EXPECT_EQ(placed.Find("Flag2")->Get<MeshRenderer>()->mesh, assets.Find<Mesh>("mast.Flag2"));
    EXPECT_EQ(placed.Find("Flag2/Tip2")->LocalPosition(), Vec3(0, 1, 0)) << "it turns with its flag";
    EXPECT_FALSE(placed.Find("Flag2/Tip2")->Get<MeshRenderer>()) << "it only marks a place";

    const auto picture = assets.Find<Sprite>("mast");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vec2(64, 48));
    EXPECT_EQ(picture->GetTexture()->GetPixels().At({0, 47}).a, 0) << "a clear corner";
    const Color middle = picture->GetTexture()->GetPixels().At({32, 24});
    EXPECT_EQ(middle.a, 1);
    EXPECT_GT(middle.r, 2 * middle.g) << "lit, but still red";
    EXPECT_FALSE(run.added.contains({"sprite", "stump"}));
    EXPECT_TRUE(run.added.contains({"mesh", "stump"}));
}

TEST_F(ModelsTest, AModelThatAPresentationRowDrivesBecomesATrafficVehicleOfItsType) {
    run.File("config/resources/vehicles.data.yaml", R"(
Resources/Vehicles:
  type: CResourceTable
  rows:
    - {type: CConfigVehicle, id: Lorry, trafficType: Truck, inGameModel: {BundleId: 2, Object: {fileName: lorry.traffic}}}
)");
    assets.Put(Material::kind, "lit", Material::Plain()->Copy());
    Import(R"(
lorry: {color: paint, group: [{box: [2, 2, 8], at: [0, 1, 1]}]}
stump: {color: paint, part: post, picture: false}
)");
    ASSERT_TRUE(run.added.contains({std::string(Prefab::kind), "lorry.traffic"}));
    EXPECT_FALSE(run.added.contains({std::string(Prefab::kind), "stump.traffic"})) << "no row drives it";
    const Value& vehicle = run.added.at({std::string(Prefab::kind), "lorry.traffic"});
    EXPECT_TRUE(vehicle.Find("CTrafficVehicleTruck"));
    // The part's node is the nose, which the traffic moves along the way; the body, 8 long, stands behind it.
    const Value& part = vehicle.At("children").At("Part");
    EXPECT_FLOAT_EQ(float(part.At("CTrafficVehicleComponent").At("holderDistance").AsReal()), 7);
    EXPECT_EQ(FromValue<Vec3>(part.At("children").At("Model").At("position")), Vec3(0, 0, -5));
    EXPECT_EQ(part.At("children").At("Model").At("MeshRenderer").At("mesh").AsText(), "lorry");
}

TEST_F(ModelsTest, MistakesPointAtTheirLine) {
    EXPECT_THAT(
        [&] {
            Import(R"(
fine: {color: paint, part: post}
broken:
  color: paint
  part: pillar
)");
        },
        testing::Throws<DataError>(testing::Field(&DataError::origin, 6 + 5)));
}

}  // namespace
}  // namespace Tools
