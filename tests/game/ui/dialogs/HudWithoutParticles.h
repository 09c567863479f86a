/// A HUD whose particles have no modules, so that nothing can fly. Apart from the dialogs' tests, whose player data
/// names a type of the particles' header again.
#pragma once

#include "game/ui/effects/IHudParticles.h"

#include <memory>

namespace Brinmoor::Testing {

/// Lives on the current stage.
std::unique_ptr<IHudParticles> MakeHudWithoutParticles();

}  // namespace Brinmoor::Testing
