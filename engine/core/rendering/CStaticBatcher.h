/// Static batching of prepared groups of scene objects, when a scene is initialised. The content tool fills the groups;
/// the game only bakes them.
#pragma once

#include "engine/base/CDebug.h"
#include "platform/base/Enum.h"
#include "platform/scene/Node.h"

namespace OrvelEngine {

class CStaticBatcherBase : public Component {
public:
    /// Marks what the content tool leaves out.
    static constexpr std::string_view TAG = "SkipStaticBatcher";
    static constexpr int C_VERTSCOUNT_LIMIT = 64000;

    /// Every batcher in the scenes whose node is active.
    static void InitAll();

    virtual void Init() { Bake(); }
    virtual void Bake() = 0;
    virtual bool IsMeshForBake(const Node& transform) const { return transform.tag != TAG; }

    DERIVED_FIELDS(CStaticBatcherBase, Component)
};

class CStaticBatcher : public CStaticBatcherBase {
public:
    void Bake() override;
    virtual void AddObjects(std::span<Node* const> newObjects);
    /// Drops missing and destroyed entries, keeping the order; false when there were none.
    bool ClearNulls();

    int vertsCount = 0;
    std::optional<std::vector<Ref<Node>>> objects;
    bool ignoreDeactivateObject = false;

private:
    COMPONENT(CStaticBatcher, CStaticBatcherBase, vertsCount, objects, ignoreDeactivateObject)
};

class CStaticBatcherAutomatic : public CStaticBatcherBase {
public:
    NESTED_ENUM(EDivisionMode, Binary = 0, Weighted = 1);

    struct CBatcherData {
        std::vector<Ref<Node>> gameObjects;
        FIELDS(gameObjects)
    };

    void Bake() override;
    const std::vector<CBatcherData>& BatcherData() const { return batcherData; }
    int BatcherDataCount() const { return static_cast<int>(batcherData.size()); }

    EDivisionMode divisionMode = EDivisionMode::Binary;
    std::vector<CBatcherData> batcherData;

private:
    COMPONENT(CStaticBatcherAutomatic, CStaticBatcherBase, divisionMode, batcherData)
};

/// Starts a scene's batchers; the scene's controller calls `Init`.
class CStaticBatcherScene : public Component {
public:
    void Init();
    /// Logs each missing entry.
    void Validate() const;

    std::vector<OptionalRef<CStaticBatcherBase>> staticBatchers;

private:
    COMPONENT(CStaticBatcherScene, Component, staticBatchers)
};

}  // namespace OrvelEngine
