#include "game/core/scene/NotBuiltYet.h"

#include "engine/base/CDebug.h"

#include <fmt/format.h>

namespace Brinmoor {

void NotBuiltYet(std::string_view what) {
    OrvelEngine::CDebug::LogError(fmt::format("{}{}", notBuiltYetMarker, what));
    // TODO(tooltips): tell the player in the HUD's tooltip that this comes later
}

}  // namespace Brinmoor
