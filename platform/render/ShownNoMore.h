/// For a run that draws seldom, where what the last drawn frame showed counts as still shown (`GlDevice::IdleBefore`).
#pragma once

namespace Platform {

/// Another mode has taken the screen: what the last drawn frame showed is shown no more, and until the next drawing
/// it is idle by the clock alone, so that its GPU copy may go before anything is drawn again.
void LastDrawingShownNoMore();

}  // namespace Platform
