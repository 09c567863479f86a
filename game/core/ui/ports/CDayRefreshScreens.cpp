/*
 * Tells whether the day's refresh must wait, and opens the one-button dialog that restarts the
 * game. The answer is worked out afresh on each call from the loading screen, the active mode, the
 * advert's finish time and the attached hold, so nothing has to be reset here.
 */
#include "game/core/ui/ports/CDayRefreshScreens.h"

#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/IDialogMenu.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "platform/scene/Time.h"

namespace Brinmoor {

CDayRefreshScreens::CDayRefreshScreens(CBaseGame& root, CGameModeManager& gameModes, ILoadingScreenState& screen)
    : game(root), modes(gameModes), loadingScreen(screen) {}

// One true condition is enough to block. An advert that finished at 100 no longer blocks at 105,
// since 100 >= 105 is false.
bool CDayRefreshScreens::IsRefreshBlocked() const {
    const IDayRefreshHold* const hold = Attached();
    // The advert's last finish reads as now while one is shown.
    return loadingScreen.IsLoadingScreenShown() || (modes && modes->ActiveGameMode() == EGameMode::CrateOpening) ||
           game.AdsManager().LastAdFinishTime() >= Platform::Time::RealNow() || (hold && hold->HoldsDayRefresh());
}

void CDayRefreshScreens::ShowMiniEventDialog(std::string_view header, std::string_view content) {
    // The lambda keeps its own strings, because the views may no longer be valid when the dialog
    // is set up.
    game.OpenDialog({this, [this, header = std::string(header), content = std::string(content)](IDialogMenu& dialog) {
                         dialog.InitAsOneButton({this, [this] { game.ErrorManager().RestartGame(); }}, content)
                             .SetHeaderText(header, false)
                             .SetButtonText(EDialogButton::Confirm, "Server.Dialog.Button.RestartGame")
                             .SetType(EDialogType::MiniEvent);
                     }});
}

}  // namespace Brinmoor
