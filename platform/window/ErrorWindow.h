/// Tells the player why the game cannot go on, in a small window of its own: one who started it from a desktop menu
/// reads no stderr.
#pragma once

#include <string>

namespace Platform {

/// Waits until the player closes it. Shows nothing, and returns false, where there is no display.
bool ShowErrorWindow(const std::string& title, const std::string& text);

}  // namespace Platform
