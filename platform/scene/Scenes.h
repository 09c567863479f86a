/// The loaded scenes of a stage: `Stage::Current().Get<Scenes>()`. Scenes and what they name come from the stage's
/// `AssetSource`. A scene's container also sees those of the scenes that were loaded before it, the latest first.
#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Scene.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

enum class LoadMode { Single, Additive };

/// A load or an unload. A routine can await it.
class SceneOperation {
public:
    bool IsDone() const { return progress >= 1; }
    /// From 0 to 1.
    float Progress() const { return progress; }
    /// Why it failed, or empty.
    const std::string& Error() const { return error; }
    /// The scene that was loaded.
    Scene* GetScene() const { return scene.Get(); }

    Signal<> Completed;

private:
    friend class Scenes;

    enum class Step { Build, Activate, Unload };

    std::string name;
    LoadMode mode = LoadMode::Additive;
    Step step = Step::Build;
    std::unique_ptr<Scene> built;
    Ref<Scene> scene;
    float progress = 0;
    std::string error;
};

class Scenes {
public:
    Scenes();
    ~Scenes();

    /// Operations run one after another, a step a frame, beginning with the next frame. A single load replaces all
    /// scenes but the persistent one; if its scene cannot be built they stay. A failure is also logged.
    std::shared_ptr<SceneOperation> Load(std::string name, LoadMode mode = LoadMode::Single);
    /// Unloading what is not loaded by then does nothing.
    std::shared_ptr<SceneOperation> Unload(std::string name);
    bool IsBusy() const { return !operations.empty(); }

    /// Null when it is not loaded.
    Scene* Find(std::string_view name) const;
    /// In the order of loading, the persistent scene first.
    const std::vector<std::unique_ptr<Scene>>& All() const { return loaded; }
    /// Holds what survives every load. Its container is the outermost one.
    Scene& Persistent() const { return *loaded.front(); }

    /// Where nodes without a parent are made.
    Scene& Active();
    void SetActive(Scene& scene) { active = scene; }

    /// In all scenes, in tree order.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        for (const std::unique_ptr<Scene>& scene : loaded)
            if (search == Search::IncludeInactive || scene->Top().IsActive())
                for (T* found : scene->Top().template GetAllInChildren<T>(search))
                    all.push_back(found);
        return all;
    }

    /// The first active node with the tag, or null.
    Node* FindByTag(std::string_view tag) const;

    Signal<Scene&> SceneLoaded;
    Signal<const std::string&> SceneUnloaded;

private:
    friend class Stage;

    void AdvanceOperations();
    void Tick();
    void LateTick();
    void UnloadEverything();

    void Advance(SceneOperation& operation);
    void Build(SceneOperation& operation) const;
    void Activate(SceneOperation& operation);
    Scene& Append(std::unique_ptr<Scene> scene);
    void Remove(Scene& scene);

    std::vector<std::unique_ptr<Scene>> loaded;
    std::deque<std::shared_ptr<SceneOperation>> operations;
    Ref<Scene> active;
};

}  // namespace Platform
