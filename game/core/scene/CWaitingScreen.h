/// The overlay that blocks input while the client waits for the server.
#pragma once

#include "platform/scene/Component.h"

namespace Brinmoor {

class CWaitingScreen final : public Platform::Component {
    COMPONENT(CWaitingScreen, Platform::Component)
};

}  // namespace Brinmoor
