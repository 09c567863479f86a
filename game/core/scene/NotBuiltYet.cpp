/*
 * Joins the marker and the caller's words into one logged error, then shows a general tooltip
 * without them.
 */
#include "game/core/scene/NotBuiltYet.h"

#include "engine/base/CDebug.h"
#include "game/core/overlays/CUiSimpleTooltip.h"

#include <fmt/format.h>

namespace Brinmoor {

void NotBuiltYet(std::string_view what) {
    OrvelEngine::CDebug::LogError(fmt::format("{}{}", notBuiltYetMarker, what));
    CUiSimpleTooltip::ShowMain("Generic.NotBuiltYet");
}

}  // namespace Brinmoor
