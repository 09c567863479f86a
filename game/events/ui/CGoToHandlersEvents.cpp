#include "game/events/ui/CGoToHandlersEvents.h"

#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/NotBuiltYet.h"
#include "game/events/model/CPlayerDataLeague.h"

namespace Brinmoor {

REGISTER_GOTO_HANDLER(CGoToLeague, MakeGoToHandler<CGoToHandlerLeague>)

SGoToLeaguePlan CGoToHandlerLeague::Plan(const CPlayerDataProgressManager* progress,
                                         const CPlayerDataLeagueManager* league) {
    if (!progress || progress->Level() < UnlockLevel)
        return {.RefusalKey = lockedKey, .Argument = UnlockLevel};
    if (!league || league->IsLeagueLocked())
        return {.RefusalKey = seasonEndsKey, .Argument = UnlockLevel};
    const ServerData::ETutorialStateLeagues tutorial = progress->TutorialStateLeagues();
    return {.MenuChoosesTab = tutorial != ServerData::ETutorialStateLeagues::None &&
                              tutorial != ServerData::ETutorialStateLeagues::Done};
}

void CGoToHandlerLeague::ProcessAction(std::shared_ptr<const IGoToData> data,
                                       Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const SGoToLeaguePlan plan = Plan(goToController->ProgressManager(), goToController->LeagueManager());
    if (!plan.RefusalKey.empty()) {
        const Platform::FormatArgument level[] = {plan.Argument};
        Refuse(plan.RefusalKey, level);
        return;
    }
    CloseAllMenus();
    // The league's menu, on its shop with the item pointed at, comes with the league.
    NotBuiltYet(plan.MenuChoosesTab ? "league menu" : "league shop");
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

}  // namespace Brinmoor
