/*
 * Runs the model importer on recipes written in the tests and checks the meshes, prefabs and
 * pictures that come out, both as stored values and as loaded nodes. A test first writes the
 * tables it needs with Vehicles() or Components(), then calls Import(), which runs the importer
 * and loads the results into the fixture's assets. From there it reads raw values out of
 * `run.added`, or finds and instantiates the loaded assets. The expected numbers follow from the
 * sizes and places of the boxes in the recipes.
 */
#include "game/vehicles/live/CVehicleModelController.h"
#include "game/world/scene/sites/CStoryContractController.h"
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

// A post is 1 wide and 1 deep, so its height alone tells which `h` reached it.
constexpr std::string_view parts = R"(
paint: "#D2493F"
post:
  params: {h: 1}
  shapes: [{box: [1, h, 1]}]
)";

class ModelsTest : public Testing::StageTest {
protected:
    ModelsTest() {
        // The puff that the smoke and foam of a vehicle shown large are drawn with.
        assets.Put(Sprite::kind, "TrafficPuff", std::make_shared<Sprite>(std::make_shared<Texture>(Pixels(Int2(16)))));
    }

    /// Loads what the import added into `assets`.
    void Import(std::string_view models) {
        // Other files, such as those of Vehicles() and Components(), must be added before this
        // call, since Run takes just the files present by then. With none added earlier, the
        // models' text starts at origin 7.
        run.File("parts.parts.yaml", std::string(parts)).File("things.model.yaml", std::string(models));
        run.Run(".model.yaml");
        // The kinds go in the order in which they need each other: a sprite is cut from a texture,
        // and a prefab refers to meshes and sprites, which have to be in `assets` when it is
        // loaded.
        for (const std::string_view kind : {Mesh::kind, Texture::kind, Sprite::kind, Prefab::kind})
            for (const auto& [id, stored] : run.added)
                if (id.first == kind)
                    Load(id, stored);
    }

    // The last branch takes whatever is not a mesh, texture or sprite for a prefab, so a further
    // kind in Import()'s list needs a branch of its own here.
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

    /// A presentation row that drives a model as a player's vehicle: its id, traffic type and model file.
    struct SVehicleRow {
        std::string_view id;
        std::string_view trafficType;
        // With its ending, which matters: a row that names `van.model` does not make a traffic
        // vehicle, while one that names `lorry.traffic` does.
        std::string_view model;
    };

    /// The presentation rows that make vehicles of models, as the builder reads them: the player's `vehicles` and an
    /// ambient car drawn by car.traffic; and the lit material that their pictures are drawn with.
    void Vehicles(std::initializer_list<SVehicleRow> vehicles) {
        // Each row is indented by four spaces to sit inside the list that Table() opens, and ends
        // with its own newline.
        std::string rows;
        for (const SVehicleRow& row : vehicles)
            rows += fmt::format("    - {{type: CConfigVehicle, id: {}, trafficType: {}, inGameModel: {}}}\n", row.id,
                                row.trafficType, Link(row.model));
        run.File("config/resources/vehicles.data.yaml", Table("Vehicles", rows))
            .File("config/resources/trafficenviro.data.yaml",
                  Table("TrafficEnviro",
                        fmt::format("    - {{type: CConfigTrafficEnviro, id: Car, trafficType: Truck, vehicle: {}}}\n",
                                    Link("car.traffic"))));
        // Tests that make pictures without calling Vehicles() have to put this material in
        // themselves.
        assets.Put(Material::kind, "lit", Material::Plain()->Copy());
    }

    /// The rows of the trailers and wagons that the traffic hitches: each an id and its model file.
    void Components(std::initializer_list<std::pair<std::string_view, std::string_view>> components) {
        std::string rows;
        for (const auto& [id, model] : components)
            rows += fmt::format("    - {{type: CConfigTrafficComponent, id: {}, component: {}}}\n", id, Link(model));
        run.File("config/resources/trafficcomponents.data.yaml", Table("TrafficComponents", rows));
    }

    // Keeps what was imported for the whole test, so that stored values can be checked beside the
    // loaded assets.
    Testing::ImportRun run;
    Testing::InlineAssets& assets = Testing::InlineAssets::Install();

private:
    static std::string Link(std::string_view model) {
        // Doubled braces are fmt's way to write single ones: the result for lorry.traffic is
        // {BundleId: 2, Object: {fileName: lorry.traffic}}.
        return fmt::format("{{BundleId: 2, Object: {{fileName: {}}}}}", model);
    }
    static std::string Table(std::string_view name, std::string_view rows) {
        // The rows go in as they are, so the caller must have indented them deeper than `rows`.
        return fmt::format("Resources/{}:\n  type: CResourceTable\n  rows:\n{}", name, rows);
    }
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
    // Three indices make a triangle. Flat shading needs the same normal at its three corners, or
    // the light would blend across the face.
    for (size_t i = 0; i < mast->Indices().size(); i += 3) {
        const Vertex& first = mast->Vertices()[mast->Indices()[i]];
        for (size_t corner = 1; corner < 3; ++corner)
            EXPECT_EQ(mast->Vertices()[mast->Indices()[i + corner]].normal, first.normal) << "flat";
        EXPECT_EQ(first.color, Color::Parse("#D2493F")->Packed());
    }

    const auto flag = assets.Find<Mesh>("mast.Flag");
    ASSERT_TRUE(flag);
    // The flag's vertices are measured from its own pivot and not from the mast's foot. Its box is
    // 1 high and stands on the pivot, so the middle is at 0.5.
    EXPECT_EQ(flag->GetBounds().Center(), Vec3(0, 0.5f, 0)) << "around its pivot";
    Node& placed = Instantiate(assets.Find<Prefab>("mast.model")->Root());
    EXPECT_EQ(placed.Get<MeshRenderer>()->mesh, mast);
    // Repeats spread evenly around `at`: two copies a step of 1 apart lie at -0.5 and 0.5, both at
    // the height of 3.
    EXPECT_EQ(placed.Find("Flag")->LocalPosition(), Vec3(-0.5f, 3, 0));
    EXPECT_EQ(placed.Find("Flag")->Get<MeshRenderer>()->mesh, flag);
    EXPECT_EQ(placed.Find("Flag2")->LocalPosition(), Vec3(0.5f, 3, 0));
    EXPECT_EQ(placed.Find("Flag2")->Get<MeshRenderer>()->mesh, assets.Find<Mesh>("mast.Flag2"));
    // The second copy's number passes on to the pieces inside it, so Tip becomes Tip2 there.
    EXPECT_EQ(placed.Find("Flag2/Tip2")->LocalPosition(), Vec3(0, 1, 0)) << "it turns with its flag";
    EXPECT_FALSE(placed.Find("Flag2/Tip2")->Get<MeshRenderer>()) << "it only marks a place";

    const auto picture = assets.Find<Sprite>("mast");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vec2(64, 48));
    EXPECT_EQ(picture->GetTexture()->GetPixels().At({0, 47}).a, 0) << "a clear corner";
    // The middle of a picture of 64 by 48, where the mast must cover the background entirely.
    const Color middle = picture->GetTexture()->GetPixels().At({32, 24});
    EXPECT_EQ(middle.a, 1);
    // The paint has 210 of red to 73 of green, nearly three to one, so shading may change the
    // ratio somewhat and still pass.
    EXPECT_GT(middle.r, 2 * middle.g) << "lit, but still red";
    // `picture: false` drops the sprite but leaves the mesh.
    EXPECT_FALSE(run.added.contains({"sprite", "stump"}));
    EXPECT_TRUE(run.added.contains({"mesh", "stump"}));
}

TEST_F(ModelsTest, AModelThatAPresentationRowDrivesBecomesATrafficVehicleOfItsType) {
    // The van's row names its .model file and the stump has no row at all, so these two serve as
    // the cases that must get no traffic prefab.
    Vehicles({{"Lorry", "Truck", "lorry.traffic"},
              {"Heli", "Helicopter", "heli.traffic"},
              {"Boat", "Ship", "boat.traffic"},
              {"Van", "Truck", "van.model"}});
    Components({{"Truck_Tray_01", "bed.traffic"}});
    Import(R"(
lorry:
  color: paint
  group:
    - {box: [2, 2, 4], at: [0, 1, 4]}
    - {piece: Trailer, at: [0, 1, -2], group: [{box: [2, 2, 8]}]}
heli: {color: paint, group: [{box: [2, 2, 6]}, {piece: Rotor, at: [0, 2, 0], group: [{box: [6, 0.1, 0.2]}]}]}
car: {color: paint, group: [{box: [2, 1, 4]}]}
carCaster: {color: paint, box: [1.8, 1, 3.8], picture: false}
boat: {color: paint, group: [{box: [4, 2, 10]}, {piece: Smoke, at: [0, 4, -2]}]}
coal: {color: paint, box: [2, 1, 1], asCargo: Bulk, picture: false}
bed: {color: paint, group: [{box: [2, 1, 10], at: [0, 0.5, 1]}]}
van: {color: paint, group: [{box: [2, 2, 5]}]}
stump: {color: paint, part: post, picture: false}
)");
    // Returns a reference into `run.added`, which stays valid because nothing is imported after
    // this. A missing prefab makes `at` throw, which ends the test.
    const auto prefab = [&](const std::string& name) -> const Value& {
        return run.added.at({std::string(Prefab::kind), name + ".traffic"});
    };
    for (const std::string_view name : {"stump", "van"})
        EXPECT_FALSE(run.added.contains({std::string(Prefab::kind), std::string(name) + ".traffic"}))
            << name << ": no row drives it as a traffic vehicle";

    // The traffic keeps a part's node midway between its axles, so each body is centred on its part. A lorry's own
    // trailer is left out, measured and drawn alike: the traffic hitches the trailer of the load behind the cab.
    const Value& lorry = prefab("lorry");
    EXPECT_TRUE(lorry.Find("CTrafficVehicleTruck"));
    EXPECT_EQ(lorry.At("children").AsMap().size(), 1u) << "the cab is the lorry's only part";
    const Value& cab = lorry.At("children").At("Part");
    // The cab's box is 4 long. The distance between its holders is 0.8 of that, 3.2, and the
    // remaining 0.8 is split between the two ends, 0.4 each.
    EXPECT_FLOAT_EQ(float(cab.At("CTrafficVehicleComponent").At("holderDistance").AsReal()), 3.2f);
    EXPECT_FLOAT_EQ(float(cab.At("CTrafficVehicleComponent").At("frontSpace").AsReal()), 0.4f);
    // The box reaches from z 2 to z 6, so moving the model by -4 brings its middle to the part's
    // node.
    EXPECT_EQ(FromValue<Vec3>(cab.At("children").At("Model").At("position")), Vec3(0, 0, -4));
    EXPECT_EQ(cab.At("children").At("Model").At("MeshRenderer").At("mesh").AsText(), "lorry");
    EXPECT_FALSE(cab.At("children").At("Model").Find("children")) << "the trailer is not drawn on the cab";
    EXPECT_TRUE(run.added.at({std::string(Prefab::kind), "lorry.model"}).At("children").Find("Trailer"))
        << "its picture and menus show it with its own trailer";

    // The front part's class follows the type and the table; a rotor turns with the speed.
    const Value& heli = prefab("heli");
    EXPECT_TRUE(heli.Find("CTrafficVehicleHelicopter"));
    const Value& rotor = heli.At("children").At("Part").At("children").At("Model").At("children").At("Rotor");
    // The rotor lies flat, so it has to turn about the upright axis.
    EXPECT_GT(FromValue<Vec3>(rotor.At("CTrafficEngine").At("rotationVector")).y, 0);
    EXPECT_TRUE(heli.At("children").At("Part").Find("CTrafficVehicleComponentHelicopter"));
    EXPECT_TRUE(prefab("car").At("children").At("Part").Find("CTrafficVehicleComponentEnviro"));

    // A vehicle whose file has a recipe of its name and "Caster" casts its shadow from that mesh alone; one without
    // casts its own.
    const Value& car = prefab("car").At("children").At("Part").At("children").At("Model");
    // The visible mesh must cast nothing here, or the car would throw a second shadow beside that
    // of its caster.
    EXPECT_EQ(car.At("MeshRenderer").At("shadows").AsText(), "Off");
    const Value& caster = car.At("children").At("Caster").At("MeshRenderer");
    EXPECT_EQ(caster.At("mesh").AsText(), "carCaster");
    EXPECT_EQ(caster.At("shadows").AsText(), "Only");
    EXPECT_TRUE(run.added.contains({std::string(Mesh::kind), "carCaster"}));
    EXPECT_FALSE(cab.At("children").At("Model").At("MeshRenderer").Find("shadows"));

    // Effects trail from the places that the pieces mark, and from those of the vehicle's shape.
    const Value& boat = prefab("boat").At("children").At("Part").At("children").At("Model").At("children");
    EXPECT_EQ(boat.At("Smoke").At("CTrafficParticleHolder").At("type").AsText(), "SmokeBlack");
    // The recipe has no piece of this name: the importer adds the foam itself, from the bounds of
    // the hull. The hull is 10 long around z 0, so its ends are at 5 and -5.
    EXPECT_EQ(boat.At("FoamFront").At("CTrafficParticleHolder").At("type").AsText(), "FoamFront");
    EXPECT_FLOAT_EQ(FromValue<Vec3>(boat.At("FoamBack").At("position")).z, -5) << "at the stern";

    // A trailer or wagon of a kind is a single part of that kind, centred like the others.
    const Value& bed = prefab("bed");
    // A trailer's prefab is the part itself: the component sits on the root with Model right below
    // it, without the Part node that the vehicles have.
    EXPECT_EQ(bed.At("CTrafficVehicleComponentTrailer").At("type").AsText(), "Truck_Tray_01");
    // The box is 10 long, and 0.8 of that is 8. It is centred at z 1, hence the shift of -1 below.
    EXPECT_FLOAT_EQ(float(bed.At("CTrafficVehicleComponentTrailer").At("holderDistance").AsReal()), 8);
    EXPECT_EQ(FromValue<Vec3>(bed.At("children").At("Model").At("position")), Vec3(0, 0, -1));

    // A piece of cargo carries its kind, by which the pools and the holders take it.
    EXPECT_EQ(prefab("coal").At("CTrafficMaterial").At("type").AsText(), "Bulk");
}

// A piece named after a kind of cargo marks a slot for it, and the trailer's model gets one holder
// that lists its slots by node name. The row for `mixed` is there from the start, although its
// model comes with the second import.
TEST_F(ModelsTest, TheSlotsOfATrailerHoldItsCargo) {
    Components({{"Truck_Tray_02", "bed.traffic"}, {"Truck_Empty", "mixed.traffic"}});
    assets.Put(Material::kind, "lit", Material::Plain()->Copy());
    Import(R"(
bed: {color: paint, group: [{box: [2, 1, 4]}, {piece: Bulk, at: [0, 1, 1], repeat: 2, step: [0, 0, 2]}]}
)");
    const Value& holder = run.added.at({std::string(Prefab::kind), "bed.traffic"})
                              .At("children")
                              .At("Model")
                              .At("CTrafficMaterialHolder");
    EXPECT_EQ(holder.At("type").AsText(), "Bulk");
    // Two repeats make two slots, named like any repeated piece: the first keeps the plain name
    // and the second gets a 2.
    EXPECT_EQ(holder.At("materialTransforms"), Value(Value::List{std::string("Bulk"), std::string("Bulk2")}));
    // A holder has a single type, so a trailer with slots of two kinds has to be refused.
    EXPECT_THAT([&] { Import("mixed: {color: paint, group: [{box: [2, 1, 4]}, {piece: Bulk}, {piece: Solid}]}"); },
                testing::Throws<DataError>());
}

TEST_F(ModelsTest, AStagedModelGrowsStageByStageAndEachStageJoinsTheStaticBatches) {
    assets.Put(Material::kind, "lit", Material::Plain()->Copy());
    // The height is stage + 1, so each stage can be told from the others by its size.
    run.File("growing.parts.yaml", R"(growing: {params: {stage: 0}, shapes: [{part: post, h: "stage + 1"}]})");
    Import(R"(
site: {color: paint, part: growing, stages: 2}
depots: {color: paint, part: post, bake: true, picture: false}
)");
    // Two stages make three models: stage 0 is 1 high, stage 1 is 2 high, and the finished work,
    // built with stage 2, is 3 high and keeps the plain name.
    for (const auto& [name, height] : {std::pair("site.Stage0", 1.f), {"site.Stage1", 2.f}, {"site", 3.f}}) {
        SCOPED_TRACE(name);
        const auto mesh = assets.Find<Mesh>(name);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->GetBounds().Size().y, height);
        Node& placed = Instantiate(assets.Find<Prefab>(fmt::format("{}.model", name))->Root());
        const auto* tier = placed.Get<Brinmoor::CStoryContractTierGraphics>();
        ASSERT_TRUE(tier);
        ASSERT_EQ(tier->objectsToBake.size(), 1u);
        // The prefab's reference must lead to the node just placed, not to the prefab's own root,
        // or the wrong object would be baked.
        EXPECT_EQ(tier->objectsToBake[0].Get(), &placed);
    }
    EXPECT_TRUE(run.added.contains({"sprite", "site"})) << "the finished work has its picture";
    EXPECT_FALSE(run.added.contains({"sprite", "site.Stage0"}));
    // `bake: true` gives the same component to a model without stages.
    EXPECT_TRUE(Instantiate(assets.Find<Prefab>("depots.model")->Root()).Get<Brinmoor::CStoryContractTierGraphics>());

    // A fresh run, since `run` still holds the site's files and assets, which a second pass would
    // add again.
    Testing::ImportRun listed;
    // The post is inside a group here, which leaves no single part to hand the stage to.
    listed.File("parts.parts.yaml", std::string(parts))
        .File("things.model.yaml", "listed: {stages: 2, group: [{part: post}]}\n");
    EXPECT_THAT([&] { listed.Run(".model.yaml"); },
                testing::Throws<DataError>(
                    testing::Property(&DataError::what, testing::HasSubstr("one part, which takes the stage"))));
}

/// A player's vehicle is shown large with its wheels turning and its smoke or foam on: its model lists its wheels for
/// the rotator and its effects by their types. The traffic draws the wheels as part of their carrier instead, with
/// one mesh where there would be one for each wheel.
TEST_F(ModelsTest, AVehicleShownLargeListsItsWheelsAndEffectsWhileTheTrafficDrawsTheWheelsWithTheirCarrier) {
    Vehicles({{"Lorry", "Truck", "lorry.traffic"}, {"Boat", "Ship", "boat.traffic"}});
    // Goes into the recipes as an argument of fmt::format, so its braces stay single while those
    // of the recipes around it are doubled.
    const std::string wheel = "{piece: Wheel, group: [{cylinder: [0.5, 0.3], axis: x}]}";
    // The lorry has three wheels: the mirrored group makes a pair on the cab, and the trailer has
    // one of its own.
    Import(fmt::format(R"(
lorry:
  color: paint
  group:
    - {{box: [2, 2, 4], at: [0, 0.5, 4]}}
    - {{piece: Smoke, at: [0.8, 3, 5]}}
    - {{group: [{0}], at: [1, 0.5, 4], mirror: x}}
    - {{piece: Trailer, at: [0, 0.5, -2], group: [{{box: [2, 2, 8]}}, {{group: [{0}], at: [1, 0, -3]}}]}}
boat: {{color: paint, group: [{{box: [4, 2, 10]}}]}}
car: {{color: paint, group: [{{box: [2, 1, 4], at: [0, 0.5, 0]}}, {{group: [{0}], at: [1, 0.5, 1]}}]}}
)",
                       wheel));
    const auto added = [&](std::string_view kind, const std::string& name) {
        return run.added.contains({std::string(kind), name});
    };

    const Value& lorry = run.added.at({std::string(Prefab::kind), "lorry.model"});
    const Value& controller = lorry.At("CVehicleModelController");
    std::vector<std::string> wheels;
    for (const Value& path : controller.At("wheels").AsList())
        wheels.push_back(path.AsText());
    // The numbers run on through the whole model, so the trailer's wheel is Wheel3 even though it
    // is the first one there. The paths start at the model's root.
    EXPECT_THAT(wheels, testing::UnorderedElementsAre("Wheel", "Wheel2", "Trailer/Wheel3"));
    EXPECT_EQ(lorry.At("CVehicleWheelRotator").At("axis").AsText(), "X");
    const Value::List& effects = lorry.At("CVehicleParticlesController").At("particles").AsList();
    ASSERT_EQ(effects.size(), 1u);
    // The large model calls the effect Smoke, whereas the traffic's holder for the same kind of
    // piece has the type SmokeBlack.
    EXPECT_EQ(effects[0].At("particleType").AsText(), "Smoke");
    // The particles hang on a child of the piece's node, so the path has two steps.
    EXPECT_EQ(effects[0].At("particleSystems").AsList().at(0).AsText(), "Smoke/Puff");
    // Both lists must be equally long if each renderer is to have its material.
    EXPECT_EQ(controller.At("renderers").AsList().size(), controller.At("sharedMaterials").AsList().size());
    // Loaded as the game loads it: the references lead to the wheels and the smoke.
    Node& placed = Instantiate(assets.Find<Prefab>("lorry.model")->Root());
    auto* const live = placed.Get<Brinmoor::CVehicleModelController>();
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->wheels.size(), 3u);
    // The order of the wheels is left open, so just the part of the name that they share is
    // compared.
    EXPECT_EQ(live->wheels[0]->name.substr(0, 5), "Wheel");
    EXPECT_TRUE(live->particlesController);
    EXPECT_EQ(live->renderers.size(), 5u) << "the body, three wheels and the trailer";

    const Value& boat = run.added.at({std::string(Prefab::kind), "boat.model"});
    const Value::List& foam = boat.At("CVehicleParticlesController").At("particles").AsList();
    // The recipe marks no effect on the boat, so this one entry comes from its being a ship.
    ASSERT_EQ(foam.size(), 1u);
    EXPECT_EQ(foam[0].At("particleType").AsText(), "FoamTrail");
    EXPECT_TRUE(boat.At("children").At("FoamFront").Find("ParticleSystem"));
    EXPECT_FALSE(run.added.at({std::string(Prefab::kind), "car.model"}).Find("CVehicleModelController"))
        << "an ambient car is never shown large";

    // The traffic's lorry draws its wheels with the cab, and its car with its body; a piece without wheels keeps the
    // mesh it had.
    const Value& cab = run.added.at({std::string(Prefab::kind), "lorry.traffic"}).At("children").At("Part");
    EXPECT_EQ(cab.At("children").At("Model").At("MeshRenderer").At("mesh").AsText(), "lorry.Whole");
    // Smoke keeps its node below the model, so there are still children to look through; the
    // wheels must be gone from them, or they would be drawn twice.
    EXPECT_FALSE(cab.At("children").At("Model").At("children").Find("Wheel"));
    EXPECT_TRUE(added(Mesh::kind, "lorry.Whole"));
    EXPECT_TRUE(added(Mesh::kind, "lorry.Whole.Trailer")) << "the trailer took its wheel in, for a table's trailers";
    EXPECT_TRUE(added(Mesh::kind, "car.Whole"));
    // The cab's own triangles and those of its two wheels. The third wheel belongs to the
    // trailer's mesh and is not counted here.
    EXPECT_EQ(assets.Find<Mesh>("lorry.Whole")->TriangleCount(),
              assets.Find<Mesh>("lorry")->TriangleCount() + 2 * assets.Find<Mesh>("lorry.Wheel")->TriangleCount());
    EXPECT_FALSE(added(Mesh::kind, "boat.Whole")) << "a boat has no wheels";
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
