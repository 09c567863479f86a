/// The store's in-app update and review prompts; on the desktop the store has none, and says so.
#pragma once

#include "platform/scene/Component.h"

namespace Brinmoor {

class CInAppUpdate final : public Platform::Component {
    COMPONENT(CInAppUpdate, Platform::Component)
};

}  // namespace Brinmoor
