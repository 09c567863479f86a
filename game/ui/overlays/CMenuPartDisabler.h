/// Keeps some components switched off while their menu is closed: off before the first opening, on from the start of
/// each opening, off again when the closing ends.
#pragma once

#include "engine/core/IMenuPart.h"
#include "platform/scene/Node.h"

#include <vector>

namespace Brinmoor {

class CMenuPartDisabler final : public Platform::Component,
                                public OrvelEngine::IMenuPartInit,
                                public OrvelEngine::IMenuPartOpenStart,
                                public OrvelEngine::IMenuPartCloseEnd {
public:
    void InitMenuPart() override { SetEnabled(false); }
    void OnMenuOpenStart() override { SetEnabled(true); }
    void OnMenuCloseEnd() override { SetEnabled(false); }

private:
    void SetEnabled(bool state);

    std::vector<Platform::Ref<Platform::Component>> behavioursToDisable;
    COMPONENT(CMenuPartDisabler, Platform::Component, behavioursToDisable)
};

}  // namespace Brinmoor
