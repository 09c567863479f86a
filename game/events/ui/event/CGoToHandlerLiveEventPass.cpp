/*
 * Opens the live event's menu for a go-to request, picks the tab that the request's flag names and
 * points at the items there. The work runs in stages: checks at once, the tab when the menu
 * arrives, the pointing after it has opened. Each stage that ends the request does so through
 * InvokeOnCompleteAction.
 */
#include "game/events/ui/event/CGoToHandlerLiveEventPass.h"

#include "game/core/model/CGoToData.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/events/ui/event/CMenuLiveEvent.h"
#include "game/events/ui/event/CMenuLiveEventChallenges.h"
#include "game/ui/tutorial/CGoToController.h"

namespace Brinmoor {

using Flag = CGoToLiveEventPass::ESpecialFlag;

REGISTER_GOTO_HANDLER(CGoToLiveEventPass, MakeGoToHandler<CGoToHandlerLiveEventPass>)

void CGoToHandlerLiveEventPass::ProcessAction(std::shared_ptr<const IGoToData> data,
                                              Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* const events = goToController->LiveEventsManager();
    const auto* const request = dynamic_cast<const CGoToLiveEventPass*>(data.get());
    if (!events || !events->IsEventRunningAndUnlocked() || !request) {
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    // The flag and the rewards are copied, so the later callbacks don't need the request to live
    // on.
    const Flag flag = request->Flag;
    const std::optional<std::vector<ServerData::ERewardId>> rewards = request->Rewards;
    goToController->MenuManagerGlobal().OpenMenu<CMenuLiveEvent>(
        int(EGlobalMenuId::LiveEvent), Platform::Unowned([this, flag, rewards, alive = alive](CMenuLiveEvent* menu) {
            // The handler may be gone when the menu arrives. `alive` is captured on its own so
            // that it can be asked before `this` is touched.
            if (!*alive)
                return;
            if (!menu) {
                InvokeOnCompleteAction(EGoToActionSpecialResult::None);
                return;
            }
            if (menu->MenuState() != OrvelEngine::EMenuState::Opened)
                menu->OpenLocked(false);
            // Other flags give -1, which leaves the menu's own choice of tab alone.
            const int tab = flag == Flag::Challenges    ? CMenuLiveEvent::ChallengesTab
                            : flag == Flag::ClaimReward ? CMenuLiveEvent::RewardsTab
                                                        : -1;
            if (tab >= 0) {
                // An opened menu can switch at once; one still on its way gets the tab for its
                // opening.
                if (menu->MenuState() == OrvelEngine::EMenuState::Opened)
                    menu->SwitchTab(tab);
                else
                    menu->OverrideTabIndexOnMenuOpen(tab);
            }
            AfterOpening(*menu, [this, menu, flag, rewards] {
                if (flag == Flag::Challenges)
                    if (auto* const challenges = menu->GetTab<CMenuLiveEventChallenges>(CMenuLiveEvent::ChallengesTab))
                        challenges->ShowGoToOnChallenges();
                // Named rewards go along with 0; without them an empty list goes with 0.3.
                if (flag == Flag::ClaimReward)
                    if (CTransportPassRewardsContent* const content = menu->RewardsContent())
                        content->ShowGoToOnRewards(rewards ? 0.f : 0.3f,
                                                   rewards.value_or(std::vector<ServerData::ERewardId>{}));
                InvokeOnCompleteAction(EGoToActionSpecialResult::None);
            });
        }));
}

}  // namespace Brinmoor
