/// Tells owners of up to 500 bounding spheres when they come into one camera's view and leave it. The spheres of the
/// registered owners stay packed at the front of the table, which is all that the culling group tests.
#pragma once

#include "engine/Namespace.h"
#include "platform/render/CullingGroup.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>

namespace Platform {
class Camera;
}

namespace OrvelEngine {

class IIHaveCullingGroup {
public:
    virtual ~IIHaveCullingGroup() = default;
    virtual Vec3 Position() const = 0;
    virtual float Radius() const = 0;
    /// The owner moves, so its sphere follows it every frame.
    virtual bool UpdatePosition() const = 0;
    virtual void OnStateChange(bool isVisible) = 0;
};

class CCullingGroupApi : public Component {
public:
    static constexpr int MAX_SPHERES_COUNT = 500;

    struct CCullingGroup {
        int index = 0;
        IIHaveCullingGroup* group = nullptr;
    };

    void Init(Platform::Camera& camera);
    /// Logs when every slot is taken.
    void RegisterCullingGroup(IIHaveCullingGroup& owner);
    void UnregisterCullingGroup(IIHaveCullingGroup& owner);
    /// False for an owner that is not registered.
    bool IsVisible(const IIHaveCullingGroup& owner) const;
    int Count() const { return static_cast<int>(db.size()); }

private:
    void OnLateUpdate() override;
    void OnDestroy() override { cullingGroup.reset(); }
    void StateChanged(int index, bool visible);

    COMPONENT(CCullingGroupApi, Component)

    std::unique_ptr<Platform::CullingGroup> cullingGroup;
    std::map<const IIHaveCullingGroup*, CCullingGroup> db;
    std::map<int, IIHaveCullingGroup*> dbByIndexes;
};

}  // namespace OrvelEngine
