/// Keeps its rectangle within the part of the screen that no notch or rounded corner hides, by anchoring it there.
/// It belongs on a child of an overlay canvas that fills the screen.
#pragma once

#include "platform/scene/Node.h"

namespace Platform {

class SafeArea : public Component {
public:
    /// Anchors the rectangle to the screen's safe area as it is now.
    void Apply();

private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(SafeArea, Component)
};

}  // namespace Platform
