/// What nodes and components have in common: a `Ref` can hold them, and they are destroyed, never deleted.
#pragma once

#include "platform/base/Lifetime.h"

namespace Platform {

class SceneObject : public Tracked {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject() = default;

    /// True from the start of `Destroy`. The memory stays valid until the frame has ended.
    bool IsDestroyed() const { return destroyed; }

protected:
    SceneObject() = default;

    bool destroyed = false;
};

}  // namespace Platform
