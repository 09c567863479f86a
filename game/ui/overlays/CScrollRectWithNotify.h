/// A scroll view that also says when a touch may start a drag on it.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/ui/ScrollView.h"

namespace Brinmoor {

class CScrollRectWithNotify final : public Platform::ScrollView {
public:
    void OnInitializeDrag(Platform::PointerEvent& event) override;

    OrvelEngine::CEvent<> OnInitializeDragEvent;

private:
    void OnDestroy() override { OnInitializeDragEvent.RemoveAllListeners(); }

    COMPONENT(CScrollRectWithNotify, Platform::ScrollView)
};

}  // namespace Brinmoor
