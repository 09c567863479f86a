/// When another mode takes the screen: for a run that draws seldom, where what the last drawn frame showed counts as
/// still shown (`GlDevice::IdleBefore`), and for what waits until the new mode has drawn.
#pragma once

namespace Platform {

/// Another mode has taken the screen: what the last drawn frame showed is shown no more, and until the next drawing
/// it is idle by the clock alone, so that its GPU copy may go before anything is drawn again. What nothing has drawn
/// since the mode change before this one, the mode left two changes ago, is idle from now on whatever the clock says.
void LastDrawingShownNoMore();

/// Runs `action` once, at the end of the next drawing, once the mode that has taken the screen has drawn what it
/// shows. A second call before then takes the place of the first.
void AtTheNextDrawingsEnd(void (*action)());

}  // namespace Platform
