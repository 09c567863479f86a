/*
 * Turns a league request into an opened league menu or a refusal with its reason. ProcessAction
 * lets Plan decide from the two managers, then carries the plan out: it refuses, leaves the tab to
 * the menu, or opens the shop and points at the requested item. Plan itself opens nothing and
 * changes nothing.
 */
#include "game/events/ui/CGoToHandlersEvents.h"

#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLeague.h"

namespace Brinmoor {

REGISTER_GOTO_HANDLER(CGoToLeague, MakeGoToHandler<CGoToHandlerLeague>)

SGoToLeaguePlan CGoToHandlerLeague::Plan(const CPlayerDataProgressManager* progress,
                                         const CPlayerDataLeagueManager* league) {
    // The level is checked before the season, so a player at level 27 is told of level 28 even
    // while the league is locked.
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
    CMenuManagerGlobal& menus = goToController->MenuManagerGlobal();
    if (plan.MenuChoosesTab) {
        menus.Open<SOpenLeagueMenu>(ELeagueMenuTab::None);
    } else {
        // A request of another type gives null here, and the shop then opens with `None` as its
        // item.
        const auto* request = dynamic_cast<const CGoToLeague*>(data.get());
        menus.Open<SOpenLeagueMenu>(ELeagueMenuTab::Shop);
        menus.Open<SPointAtItemsInLeagueShop>(request ? request->EvolutionItem : ServerData::EMaterialId::None);
    }
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

}  // namespace Brinmoor
