/// Loads and unloads the game's scenes and the bundles that they need, switches the scenes of the active game mode on
/// and the others off, and performs the soft restart through the connection screen.
#pragma once

#include "platform/scene/Component.h"

namespace Brinmoor {

class CSceneManager final : public Platform::Component {
    COMPONENT(CSceneManager, Platform::Component)
};

}  // namespace Brinmoor
