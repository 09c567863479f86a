#include "tests/support/content/ContentTest.h"

#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scenes.h"

namespace Testing {

using namespace Platform;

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
    while (!operation->IsDone())
        RunFrames();
    if (!operation->GetScene())
        throw std::runtime_error(operation->Error());
    return *operation->GetScene();
}

}  // namespace Testing
