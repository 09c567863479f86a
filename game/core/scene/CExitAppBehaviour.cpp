#include "game/core/scene/CExitAppBehaviour.h"

#include "engine/base/CDebug.h"
#include "game/core/scene/CBundleManager.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"

#include <memory>

namespace Brinmoor {

using namespace Platform;

namespace {

constexpr std::string_view blankSceneName = "_Blank";

}  // namespace

void CExitAppBehaviour::ExitApp() {
    Assets::Current().OpenForScene(blankSceneName);
    const std::shared_ptr<SceneOperation> blank =
        Stage::Current().Get<Scenes>().Load(std::string(blankSceneName), LoadMode::Single);
    blank->Completed.Add(Unowned([] {
        Node& node = Node::Create(std::string(objectName));
        node.KeepAcrossLoads();
        node.Add<CExitAppBehaviour>().Shutdown();
    }));
}

void CExitAppBehaviour::Shutdown() {
    StopAllRoutines();
    Start(ShutdownRoutine());
}

namespace {

/// A root leaves its scene's list as it is destroyed, and may take others with it, so the list is read first.
std::vector<Node*> RootsOf(const Scene& scene) {
    std::vector<Node*> roots;
    for (const std::unique_ptr<Node>& root : scene.Roots())
        roots.push_back(root.get());
    return roots;
}

}  // namespace

void CExitAppBehaviour::DestroyEverythingElse() {
    const Scenes& scenes = Stage::Current().Get<Scenes>();
    for (const std::unique_ptr<Scene>& scene : scenes.All())
        if (scene.get() != &scenes.Persistent())
            for (Node* root : RootsOf(*scene))
                root->Destroy();
}

void CExitAppBehaviour::DestroyKeptObjects() {
    // From the last to the first, as they were kept; this object stays to the end.
    const std::vector<Node*> kept = RootsOf(Stage::Current().Get<Scenes>().Persistent());
    for (auto root = kept.rbegin(); root != kept.rend(); ++root)
        if (*root != &Owner())
            (*root)->Destroy();
}

Routine CExitAppBehaviour::ShutdownRoutine() {
    co_await NextFrame();
    co_await NextFrame();
    DestroyEverythingElse();
    co_await NextFrame();

    // The bundle manager is a kept object itself, so the bundles go before the kept objects do.
    CBundleManager& bundles = CBundleManagerWrapper::Instance()->BundleManager();
    for (const int id : bundles.GetLoadedBundleIds()) {
        try {
            bundles.Unload(id, true);
        } catch (...) {
            OrvelEngine::CDebug::LogError(Log::CurrentExceptionText());
        }
        co_await NextFrame();
    }
    try {
        for (const int id : bundles.GetLoadedBundleIds())
            bundles.Unload(id, true);
    } catch (...) {
        OrvelEngine::CDebug::LogError(Log::CurrentExceptionText());
    }
    co_await NextFrame();
    DestroyKeptObjects();
    co_await NextFrame();
    Assets::Current().UnloadUnused();
    co_await NextFrame();
    Stage::Current().RequestQuit();
}

DEFINE_COMPONENT(CExitAppBehaviour)

}  // namespace Brinmoor
