/*
 * Brings built content into a test's stage, either whole, as live scenes and prefabs, or as a
 * scene's drawn nodes alone. The fixture opens each bundle of the catalog before the test body
 * runs, so lookups by name need no further setup. For a drawn scene, the description is filtered
 * first and the nodes are built from what remains.
 */
#include "tests/support/content/ContentTest.h"

#include "platform/render/Lighting.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scenes.h"

namespace Testing {

using namespace Platform;

Value DrawnOnly(const Value& description) {
    Value drawn = Value::Map();
    for (const auto& [key, value] : description.AsMap()) {
        // "CMenu" is dropped, while "Camera" stays because its second letter is small. The size
        // check keeps key[1] within the key.
        const bool isGameComponent = key.size() > 1 && key[0] == 'C' && std::isupper(key[1]);
        if (key == "children") {
            // The keys here are node names, not components, so a child called "CMenu" is kept and
            // only its contents are filtered.
            Value& children = drawn["children"] = Value::Map();
            for (const auto& [child, node] : value.AsMap())
                children[child] = DrawnOnly(node);
        } else if (!isGameComponent) {
            drawn[key] = value;
        }
    }
    return drawn;
}

Node& BuildDrawnScene(Assets& assets, const std::string& scene) {
    const std::shared_ptr<SceneAsset> asset = assets.Find<SceneAsset>(scene);
    if (!asset)
        throw std::runtime_error(fmt::format("There is no scene '{}'", scene));
    Node& root = Node::Create(scene);
    // Inactive until the whole tree is built, so that no node is active beside missing siblings.
    root.SetActive(false);
    BuildNode(root, DrawnOnly(asset->description), assets);
    root.SetActive(true);
    return root;
}

void LightAsTheMap() {
    Node& sun = Node::Create("Sun");
    sun.SetEuler({48, -38, 0});
    Light& light = sun.Add<Light>();
    light.intensity = 0.62f;
    light.color = *Color::Parse("#FFE2B0");
    light.shadowStrength = 0.55f;
    Atmosphere& air = Node::Create("Air").Add<Atmosphere>();
    air.ambient = {*Color::Parse("#B4C8E4"), *Color::Parse("#B0AA9C")};
    air.fog = {true, *Color::Parse("#CFE3F0"), 250, 900};
}

ContentTest::ContentTest() {
    stage.Get<BackgroundWork>().awaited = true;
    for (const BundleRecord& record : assets.Catalog().bundles)
        assets.Open(record.name);
}

Node& ContentTest::Spawn(std::string_view prefab, Node* parent) {
    return Instantiate(Load<Prefab>(prefab)->Root(), parent);
}

Scene& ContentTest::LoadScene(std::string name) {
    const std::shared_ptr<SceneOperation> operation = stage.Get<Scenes>().Load(std::move(name));
    // The load advances with the frames run here; an operation that is done without a scene has
    // failed and carries the error.
    while (!operation->IsDone())
        RunFrames();
    if (!operation->GetScene())
        throw std::runtime_error(operation->Error());
    return *operation->GetScene();
}

}  // namespace Testing
