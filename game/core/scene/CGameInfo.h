/// The version label in a corner of the screen, with the player's id and the frame counter.
#pragma once

#include "platform/scene/Component.h"

namespace Brinmoor {

class CGameInfo final : public Platform::Component {
    COMPONENT(CGameInfo, Platform::Component)
};

}  // namespace Brinmoor
