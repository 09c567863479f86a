/// Where a player's action leads to something that the game does not have yet:
///
///     void CMainMenu::OpenShop() { NotBuiltYet("shop menu"); }
///
/// It logs an error that names what is missing, tells the player where there is a screen, and takes no lock, so the
/// game goes on as before.
#pragma once

#include <string_view>

namespace Brinmoor {

/// What every such error begins with.
inline constexpr std::string_view notBuiltYetMarker = "Not built yet: ";

void NotBuiltYet(std::string_view what);

}  // namespace Brinmoor
