/*
 * Hands groups of nodes to the platform's static combining. A batcher's `Init` runs its `Bake`,
 * and is reached either through `InitAll`, which searches the scenes, or through the list of a
 * `CStaticBatcherScene`. `CStaticBatcher` combines a single group, `CStaticBatcherAutomatic` each
 * of its groups separately.
 */
#include "engine/core/rendering/CStaticBatcher.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"

namespace OrvelEngine {
namespace {

void Combine(const std::vector<Ref<Node>>& objects) {
    std::vector<Node*> roots;
    for (const Ref<Node>& object : objects)
        roots.push_back(object.Get());
    CombineStatic(roots);
}

}  // namespace

void CStaticBatcherBase::InitAll() {
    for (CStaticBatcherBase* batcher : Stage::Current().Get<Scenes>().FindAll<CStaticBatcherBase>())
        batcher->Init();
}

void CStaticBatcher::Bake() {
    // An absent list is an error; one that is present but empty goes on to `Combine` without a
    // log.
    if (!objects) {
        CDebug::LogError("Nejsou data pro static batching. (Nutne nacist scenu a stisknout button REFRESH ALL)", {},
                         Owner().Path());
        return;
    }
    Combine(*objects);
}

void CStaticBatcher::AddObjects(std::span<Node* const> newObjects) {
    // Even an empty `newObjects` turns an absent list into an empty one, which `Bake` then
    // accepts.
    if (!objects)
        objects.emplace();
    for (Node* object : newObjects)
        objects->emplace_back(object);
}

bool CStaticBatcher::ClearNulls() {
    // An absent list counts as having nothing to drop, so true means that the data changed.
    if (!objects || std::ranges::all_of(*objects, [](const Ref<Node>& object) { return object != nullptr; }))
        return false;
    std::erase_if(*objects, [](const Ref<Node>& object) { return object == nullptr; });
    return true;
}

void CStaticBatcherAutomatic::Bake() {
    if (batcherData.empty()) {
        CDebug::LogError("Autamoatic static batcher je prázdný!", {}, Owner().Path());
        return;
    }
    for (const CBatcherData& group : batcherData)
        Combine(group.gameObjects);
}

// An empty entry is logged and skipped; the batchers after it still start.
void CStaticBatcherScene::Init() {
    for (const OptionalRef<CStaticBatcherBase>& batcher : staticBatchers)
        if (batcher)
            batcher->Init();
        else
            CDebug::LogError(fmt::format("Na {0} je null batcher", Owner().name));
}

void CStaticBatcherScene::Validate() const {
    for (const OptionalRef<CStaticBatcherBase>& batcher : staticBatchers)
        if (!batcher)
            CDebug::LogError(fmt::format("Na {0} je null batcher", Owner().name));
}

DEFINE_COMPONENT(CStaticBatcher)
DEFINE_COMPONENT(CStaticBatcherAutomatic)
DEFINE_COMPONENT(CStaticBatcherScene)

}  // namespace OrvelEngine
