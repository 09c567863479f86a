/*
 * Keeps the list of loaded scenes and, between the stage's start and end, changes it through
 * queued operations. `Load` and `Unload` merely queue; `AdvanceOperations` takes one step of the
 * front operation a frame, so a load builds its scene in one frame and activates it in the next.
 * `Append` and `Remove` keep the service containers chained in list order. An exception in a step
 * ends that operation with an error, and the queue moves on.
 */
#include "platform/scene/Scenes.h"

#include "platform/scene/Prefab.h"
#include "platform/scene/Stage.h"

#include <algorithm>

namespace Platform {

Scenes::Scenes() {
    // The persistent scene must come first: `Persistent` takes the front, and `Find` and the
    // unload loops leave that place alone.
    Append(std::make_unique<Scene>("Persistent", nullptr)).Activate();
    active = Append(std::make_unique<Scene>("Start", nullptr));
    active->Activate();
}

Scenes::~Scenes() = default;

std::shared_ptr<SceneOperation> Scenes::Load(std::string name, LoadMode mode) {
    const auto& operation = operations.emplace_back(std::make_shared<SceneOperation>());
    operation->name = std::move(name);
    operation->mode = mode;
    return operation;
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string name) {
    const auto& operation = operations.emplace_back(std::make_shared<SceneOperation>());
    operation->name = std::move(name);
    operation->step = SceneOperation::Step::Unload;
    return operation;
}

Scene* Scenes::Find(std::string_view name) const {
    // Skipping the first place keeps the persistent scene from being unloaded by name. Of two
    // scenes with the same name, the one loaded earlier is found.
    const auto found = std::ranges::find(loaded.begin() + 1, loaded.end(), name, &Scene::Name);
    return found != loaded.end() ? found->get() : nullptr;
}

Scene& Scenes::Active() {
    // With no active scene left, the latest loaded one stands in, at the least the persistent
    // scene.
    return active ? *active : *loaded.back();
}

Node* Scenes::FindByTag(std::string_view tag) const {
    Node* found = nullptr;
    for (const std::unique_ptr<Scene>& scene : loaded) {
        scene->Top().VisitTree(Search::ActiveOnly, [&](Node& node) {
            if (!found && node.IsActive() && node.tag == tag)
                found = &node;
        });
    }
    return found;
}

void Scenes::AdvanceOperations() {
    if (operations.empty())
        return;
    // A copy of the pointer, as `pop_front` drops the queue's share before `Completed` is raised.
    const std::shared_ptr<SceneOperation> operation = operations.front();
    try {
        Advance(*operation);
    } catch (...) {
        operation->error = Log::CurrentExceptionText();
        // This makes the operation count as done; otherwise the next frame would try it again.
        operation->progress = 1;
        Log::Error("The scene {} cannot be loaded: {}", operation->name, operation->error);
        if (operation->scene)
            Remove(*operation->scene);
    }
    if (operation->IsDone()) {
        operations.pop_front();
        operation->Completed.Raise();
    }
}

void Scenes::Tick() {
    for (const std::unique_ptr<Scene>& scene : loaded)
        scene->Services().Tick();
}

void Scenes::LateTick() {
    for (const std::unique_ptr<Scene>& scene : loaded)
        scene->Services().LateTick();
}

void Scenes::UnloadEverything() {
    // A caller may still hold the operation, which would keep a built scene alive beyond its
    // stage.
    for (const std::shared_ptr<SceneOperation>& operation : operations)
        operation->built.reset();
    while (loaded.size() > 1)
        Remove(*loaded.back());
    Persistent().Close();
}

void Scenes::Advance(SceneOperation& operation) {
    switch (operation.step) {
    case SceneOperation::Step::Build:
        Build(operation);
        operation.step = SceneOperation::Step::Activate;
        operation.progress = 0.5f;
        return;
    case SceneOperation::Step::Activate: Activate(operation); break;
    case SceneOperation::Step::Unload:
        if (Scene* scene = Find(operation.name))
            Remove(*scene);
        break;
    }
    operation.progress = 1;
}

void Scenes::Build(SceneOperation& operation) const {
    auto& assets = Stage::Current().Get<AssetSource>();
    const std::shared_ptr<SceneAsset> asset = assets.Find<SceneAsset>(operation.name);
    if (!asset)
        throw DataError("there is no such scene");
    auto scene = std::make_unique<Scene>(operation.name, nullptr);
    BuildNode(scene->Top(), asset->description, assets);
    operation.built = std::move(scene);
}

void Scenes::Activate(SceneOperation& operation) {
    const bool replacesAll = operation.mode == LoadMode::Single;
    while (replacesAll && loaded.size() > 1)
        Remove(*loaded.back());

    Scene& scene = Append(std::move(operation.built));
    // Set before `scene.Activate()`, so that `AdvanceOperations` can remove the scene if that
    // throws.
    operation.scene = scene;
    if (replacesAll) {
        FrameClock& clock = Stage::Current().Times();
        clock.sceneLoadedAt = clock.now;
        active = scene;
    }
    scene.Activate();
    SceneLoaded.Raise(scene);
}

Scene& Scenes::Append(std::unique_ptr<Scene> scene) {
    scene->Services().SetParent(loaded.empty() ? nullptr : &loaded.back()->Services());
    return *loaded.emplace_back(std::move(scene));
}

void Scenes::Remove(Scene& scene) {
    // Copied, since the scene is gone by the time the signal is raised.
    const std::string name = scene.Name();
    scene.Close();

    const auto place = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    // With scenes A, B and C, removing B makes A's container the parent of C's. `place[-1]` exists
    // because the front scene is never passed in here.
    if (place + 1 != loaded.end())
        place[1]->Services().SetParent(&place[-1]->Services());
    std::unique_ptr<Scene> closed = std::move(*place);
    loaded.erase(place);
    closed.reset();
    SceneUnloaded.Raise(name);
}

}  // namespace Platform
