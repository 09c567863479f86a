#include "game/pass/ui/CGoToHandlerTransportPass.h"

#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/pass/ui/CTransportPassMenu.h"
#include "game/ui/tutorial/CGoToController.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"

namespace Brinmoor {

using Flag = CGoToTransportPass::ETransportPassFlag;

REGISTER_GOTO_HANDLER(CGoToTransportPass, MakeGoToHandler<CGoToHandlerTransportPass>)

void CGoToHandlerTransportPass::ProcessAction(std::shared_ptr<const IGoToData> data,
                                              Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    // Below the pass's level its menu stays shut, whichever way leads there (the city hall's row of the premium
    // pass shows from the start): the server would refuse every claim made in it.
    const CPlayerDataProgressManager* const progress = goToController->ProgressManager();
    if (!progress || progress->Level() < ServerData::CConfigStaticTransportPass::UnlockLevelTransportPass) {
        const Platform::FormatArgument level[] = {ServerData::CConfigStaticTransportPass::UnlockLevelTransportPass};
        Refuse("Generic.UnlockAt", level);
        return;
    }
    auto* const menus = FindInCity<CMenuManagerCity>();
    if (!menus || !menus->IsMenuActive(int(ECityMenuId::TransportPass)))
        CloseAllMenus();
    if (!IsGameModeActive(EGameMode::City, data))
        return;
    const auto* const request = dynamic_cast<const CGoToTransportPass*>(data.get());
    auto* const cityMenus = FindInCity<CMenuManagerCity>();
    auto* const pass = FindInCity<CPlayerDataTransportPassManager>();
    if (!request || !cityMenus || !pass) {
        Platform::Log::Error("The transport pass's go-to has no pass to lead to");
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    const Flag flag = request->Flag;
    const bool popUp = flag == Flag::BuyPremium && !pass->PremiumEnabled();
    OpenForRequest<CTransportPassMenu>(
        *cityMenus, int(ECityMenuId::TransportPass),
        [this, popUp, flag, cityMenus, rewards = request->Rewards](CTransportPassMenu& passMenu) {
            CTransportPassMenu* const menu = &passMenu;
            menu->ForcePopUpPremium(popUp);
            const bool challenges = flag == Flag::CompleteChallenge;
            const bool toRewards = flag == Flag::ClaimReward || flag == Flag::WatchAd;
            if (challenges && menu->Tabs().size() > CTransportPassMenu::ChallengesTab)
                menu->OverrideTabIndexOnMenuOpen(CTransportPassMenu::ChallengesTab);
            else if (toRewards || challenges)
                menu->OverrideTabIndexOnMenuOpen(CTransportPassMenu::RewardsTab);
            if (menu->MenuState() == OrvelEngine::EMenuState::Opened)
                menu->SwitchTab(challenges && menu->Tabs().size() > CTransportPassMenu::ChallengesTab
                                    ? CTransportPassMenu::ChallengesTab
                                    : CTransportPassMenu::RewardsTab);
            // A player who owns premium already meets no purchase to wait for: the request ends at once.
            if (flag == Flag::BuyPremium) {
                if (!popUp) {
                    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
                    return;
                }
                OrvelEngine::CMenuBase* const buy =
                    cityMenus->GetMenu<OrvelEngine::CMenuBase>(int(ECityMenuId::TransportPassBuyPremium));
                if (!buy) {
                    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
                    return;
                }
                // A pass that is open already pops nothing up by itself: the purchase opens over it.
                if (menu->MenuState() == OrvelEngine::EMenuState::Opened) {
                    menu->ForcePopUpPremium(false);
                    menu->OnBuy();
                }
                AfterOpening(*buy, [this] { InvokeOnCompleteAction(EGoToActionSpecialResult::None); });
                return;
            }
            // A pass handed over open points at once; one that opens for the request (the manager opens an open
            // menu anew) lets its cards pop in first.
            const bool wasOpen = menu->MenuState() == OrvelEngine::EMenuState::Opened;
            AfterOpening(*menu, [this, menu, flag, rewards, wasOpen] {
                if (flag == Flag::CompleteChallenge)
                    menu->ShowGoToOnAllDailyChallenges(wasOpen);
                if (flag == Flag::ClaimReward)
                    if (CTransportPassRewardsContent* const content = menu->RewardsContent())
                        content->ShowGoToOnRewards(rewards ? 0.f : 0.3f,
                                                   rewards.value_or(std::vector<ServerData::ERewardId>{}));
                InvokeOnCompleteAction(EGoToActionSpecialResult::None);
            });
        });
}

}  // namespace Brinmoor
