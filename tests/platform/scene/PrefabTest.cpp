/*
 * Checks how prefabs and data assets are read from JSON and how Instantiate copies them. A Truck
 * holds references of several kinds, to components, an interface, another prefab and shared data,
 * so a clone shows which of them move to the copy and which stay. InlineAssets supplies the
 * content from strings, and the fields named in the COMPONENT, DATA_ASSET and FIELDS macros are
 * the ones that are read and copied.
 */
#include "platform/scene/AssetType.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Platform {
namespace {

class Livery : public DataAsset {
public:
    Color paint;
    int scratches = 0;
    // scratches isn't listed, so a copy starts with its default of 0 whatever the source holds.
    DATA_ASSET(Livery, DataAsset, paint)
};
DEFINE_ASSET(Livery)

class IRolling {
public:
    virtual ~IRolling() = default;
};

class Wheel : public Component, public IRolling {
public:
    float radius = 1;
    COMPONENT(Wheel, Component, radius)
};
DEFINE_COMPONENT(Wheel)

class Truck : public Component {
public:
    struct Axle {
        Ref<IRolling> wheel;
        FIELDS(wheel)
    };

    // Reads through front, so the reference has to be resolved before this hook runs.
    void OnCreate() override { radiusWhenCreated = front->radius; }

    Ref<Wheel> front;
    std::vector<Axle> axles;
    OptionalRef<Node> depot;
    std::shared_ptr<Livery> livery;
    float radiusWhenCreated = 0;
    COMPONENT(Truck, Component, front, axles, depot, livery)
};
DEFINE_COMPONENT(Truck)

class PrefabTest : public Testing::StageTest {
protected:
    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
};

TEST_F(PrefabTest, ACloneRefersToItselfAndKeepsWhatLeadsOutside) {
    Node& depot = assets.AddPrefab("Depot", "{}");
    assets.Add<DataAsset>("red", R"({"type": "Livery", "paint": "#FF0000"})");
    const Truck& original = assets
                                .AddPrefab("Truck", R"({
        "position": [1, 2, 3],
        "Truck": {"front": "Front", "axles": [{"wheel": "/Body/Rear"}], "depot": "@Depot", "livery": "red"},
        "children": {"Body": {"children": {"Front": {"Wheel": {"radius": 2}},
                                           "Rear": {"active": false, "Wheel": {"enabled": false}}}}}})")
                                .Require<Truck>();

    Truck& first = Instantiate(original);
    Node& garage = Node::Create("Garage");
    // The garage lies outside first, so a clone of first goes on pointing at it, while front and
    // the axle's wheel move to the clone's own nodes.
    first.depot = garage;
    first.front->radius = 3;
    Truck& second = Instantiate(first, &garage);

    for (const Truck* truck : {&first, &second}) {
        Node& node = truck->Owner();
        EXPECT_EQ(truck->front, node.Find("Body/Front")->Get<Wheel>());
        EXPECT_EQ(truck->axles.at(0).wheel, node.Find("Body/Rear")->Get<IRolling>());
        EXPECT_FALSE(node.Find("Body/Rear")->IsActiveSelf() || truck->axles[0].wheel.As<Wheel>()->IsEnabled());
        EXPECT_EQ(truck->livery, original.livery);
        EXPECT_EQ(node.LocalPosition(), Vec3(1, 2, 3));
    }
    EXPECT_EQ(original.depot, &depot);
    EXPECT_EQ(second.depot, &garage);
    // The prefab itself never ran OnCreate and keeps 0. The first clone saw the 2 of the JSON; the
    // second saw the 3 that was set on first before it was cloned.
    EXPECT_THAT((std::array{original.radiusWhenCreated, first.radiusWhenCreated, second.radiusWhenCreated}),
                testing::ElementsAre(0, 2, 3));
}

TEST_F(PrefabTest, ADataAssetIsWrittenInPlaceAndCopiedByItsFields) {
    Node& truck = assets.AddPrefab(
        "Truck", R"({"Wheel": null, "Truck": {"front": ".", "livery": {"type": "Livery", "paint": "#000000"}}})");
    Livery& livery = *truck.Require<Truck>().livery;
    livery.scratches = 4;

    const std::shared_ptr<Livery> copy = Instantiate(livery);
    EXPECT_EQ(copy->paint, Color::black);
    EXPECT_EQ(copy->scratches, 0);
}

TEST_F(PrefabTest, FaultyContentIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Boat": {}})", "there is no component 'Boat'"},
        {R"({"colour": 1})", "a node has no property 'colour'"},
        {R"({"layer": 32})", "from 0 to 31"},
        {R"({"Wheel": {"Radius": 1}})", "Wheel has no field 'Radius'"},
        {R"({"Truck": {}})", "Truck.front must be set"},
        {R"({"Truck": {"front": "Nowhere"}})", "front: there is no node 'Nowhere'"},
        {R"({"Truck": {"front": "."}})", "'.' has no Wheel"},
        {R"({"Truck": {"front": "@Spare"}})", "there is no prefab 'Spare'"},
        {R"({"Truck": {"livery": "blue"}})", "there is no data 'blue'"},
        {R"({"Truck": {"front": "W"}, "children": {"A": {"children": {"W": {}}}, "B": {"children": {"W": {}}}}})",
         "more than one node"},
    };
    // AddPrefab itself has to throw, so a fault shows when the content is read and not when it is
    // instantiated. The last case has two nodes W in separate branches, which a bare name can't
    // tell apart.
    for (const auto& [json, problem] : cases)
        EXPECT_THAT([&] { assets.AddPrefab("Faulty", json); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(problem)));
}

}  // namespace
}  // namespace Platform
