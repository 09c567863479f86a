/// The screen that covers a scene load: it fades in, shows the load's progress, and fades out when the load is done.
#pragma once

#include "platform/scene/Component.h"

namespace Brinmoor {

class CUiLoadingScreen final : public Platform::Component {
    COMPONENT(CUiLoadingScreen, Platform::Component)
};

}  // namespace Brinmoor
