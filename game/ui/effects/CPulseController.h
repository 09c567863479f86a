/// Makes a fixed HUD element throb when an action fails for its reason: the level display for a level that is too
/// low, the warehouse button for a full warehouse. Menus, go-to handlers, factories, buildings and shop items call
/// `Pulse`.
#pragma once

#include "platform/base/Enum.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <map>
#include <vector>

namespace Brinmoor {

ENUM(EPulseTarget, None = 0, Level = 1, Warehouse = 2);

/// One element that can throb, as the scene names it.
struct CPulseData {
    EPulseTarget Target = EPulseTarget::None;
    Platform::Ref<Platform::Node> Transform;
    FIELDS(Target, Transform)
};

class CPulseController : public Platform::Component, public Platform::IInitializable {
public:
    static constexpr float Duration = 0.3f;

    void Initialize() override;
    /// Nothing for a target that the scene does not name, or one that throbs already.
    void Pulse(EPulseTarget target);
    bool IsPulsing(EPulseTarget target) const;

    std::vector<CPulseData> data;
    Platform::Vec3 ScaleVector{1.2f};

private:
    struct CPulseTarget {
        Platform::Node* Transform = nullptr;
        Platform::Tween Tweener;
    };

    COMPONENT(CPulseController, Platform::Component, data, ScaleVector)

    std::map<EPulseTarget, CPulseTarget> targets;
};

}  // namespace Brinmoor
