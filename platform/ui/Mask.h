/// Clipping. A `RectMask` hides what lies outside its rectangle and costs no draw call; a `Mask` hides what lies
/// outside the shape of the graphic on its node, of any form, through the stencil buffer, and so breaks the batching
/// at its two ends. Taps outside either reach nothing below it.
#pragma once

#include "platform/scene/Node.h"

namespace Platform {

class Mask : public Component {
public:
    /// The graphic is the shape; off, only its children show.
    bool showMaskGraphic = true;

private:
    void OnEnable() override { Owner().MarkChanged(); }
    void OnDisable() override { Owner().MarkChanged(); }

    COMPONENT(Mask, Component, showMaskGraphic)
};

class RectMask : public Component {
private:
    void OnEnable() override { Owner().MarkChanged(); }
    void OnDisable() override { Owner().MarkChanged(); }

    COMPONENT(RectMask, Component)
};

}  // namespace Platform
