/*
 * Shows the reward at the head of the offerwall manager's queue and pays it in hard currency on a
 * tap. Opening the menu runs Set, which copies that reward into the menu; OnClaim later pays from
 * this copy and then takes the entry off the queue. So Set has to run before a claim.
 */
#include "game/shop/ui/COfferwallClaimMenu.h"

#include "engine/core/CExtension.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/ports/COfferwallScreens.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/NumberFormat.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <limits>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(COfferwallClaimMenu)

namespace {

void OpenOfferwallMenu(CMenuManagerGlobal& menus) {
    menus.OpenMenu<COfferwallClaimMenu>(int(EGlobalMenuId::OfferwallClaim), nullptr, nullptr, true);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenOfferwallMenu, OpenOfferwallMenu)

void COfferwallClaimMenu::Construct(CPlayerDataOfferwallManager& offerwall,
                                    CPlayerDataCurrencyManager& currencyManager) {
    offerwallManager = &offerwall;
    currencies = &currencyManager;
}

OrvelEngine::CMenuBase& COfferwallClaimMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*claimButton, {this, &COfferwallClaimMenu::OnClaim});
    // The node above the multiplier's text gets the canvas group, so whatever else sits under that
    // node hides together with the text.
    Node* parent = multiplier->Owner().Parent();
    multiplierCG = parent ? &parent->GetOrAdd<CanvasGroup>() : nullptr;
    return CMenuQuentaBase::Init(owner);
}

void COfferwallClaimMenu::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    if (claimButton)
        CButtonDebugger::OnClickRemoveListener(*claimButton, {this, &COfferwallClaimMenu::OnClaim});
}

void COfferwallClaimMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    Set();
}

void COfferwallClaimMenu::Set() {
    // With an empty queue the texts and the copied reward stay as they were, and OnClaim checks
    // the queue again before it pays.
    if (!offerwallManager->HasReward())
        return;
    reward = offerwallManager->GetCurrentReward();
    amount->SetText("x" + std::to_string(reward.Reward));
    // A multiplier of 1 brings no bonus, so its badge is hidden; 1.5 shows as "x1.5" and 2 as
    // "x2". The factor is for display: OnClaim pays Reward as it stands.
    if (multiplierCG)
        SetEnableCanvas(*multiplierCG, reward.Multiplicator > 1);
    multiplier->SetText("x" + FormatNumber(double(reward.Multiplicator), "0.##"));
}

void COfferwallClaimMenu::OnClaim() {
    // A second tap while the menu closes must not pay again: the reward has left the queue with the first.
    if (MenuState() != OrvelEngine::EMenuState::Opened || !offerwallManager->HasReward())
        return;
    // The reward is clamped before the cast to int: a negative one pays 0, and 3000000000 pays
    // 2147483647 instead of wrapping round.
    const int gold = int(std::clamp<int64_t>(reward.Reward, 0, std::numeric_limits<int>::max()));
    currencies->AddCurrencyAmount(ServerData::ECurrency::HardCurrency, gold, CParticleSource(particleStart.Get()));
    offerwallManager->ClaimCurrent();
    QueuCloseThisMenu();
}

}  // namespace Brinmoor
