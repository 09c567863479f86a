/*
 * Hands the XP bar and the four counters the services they share. The particles, the sidebar and
 * the input blocker come from the main menu, so Construct must have run before Init. After that
 * the bar itself reacts only to the last seen level.
 */
#include "game/ui/hud/CStatusBar.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/ui/hud/CCurrencyDisplay.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CWarehouseHUD.h"
#include "game/ui/hud/CXPBar.h"
#include "game/ui/hud/ILevelUpMenus.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

DEFINE_COMPONENT(CStatusBar)

void CStatusBar::Construct(CMainMenu& mainMenu, CPlayerDataCurrencyManager& currencyManager,
                           CPlayerDataProgressManager& progressManager) {
    main = &mainMenu;
    currencies = &currencyManager;
    progress = &progressManager;
}

// The listener reports later changes only, so the closing ApplySeenLevel call sets the state for
// the current level.
void CStatusBar::Init() {
    progress->OnSeenLevelChanged.AddListener(this, &CStatusBar::ApplySeenLevel);
    warehouseHUD->Init();
    xpBar->Init(*levelUpMenus, main->InputBlocker(), *progress, &main->ParticlesManager());
    for (const Platform::Ref<CCurrencyDisplay>& display :
         {softCurrencyDisplay, hardCurrencyDisplay, keysDisplay, goldKeysDisplay})
        display->Init(*currencies, &main->ParticlesManager(), &main->CurrenciesSidebar());
    if (shopButton)
        shopButton->Init();
    ApplySeenLevel(progress->LastSeenLevel());
}

Platform::RectTransform& CStatusBar::SilverKeysButtonTransform() const {
    return Platform::RectTransform::Of(keysDisplay->Owner());
}

// The shop button is held by its interface, so it is cast to Component to reach its node.
Platform::RectTransform* CStatusBar::ShopButtonTransform() const {
    const auto* const button = shopButton.As<Platform::Component>();
    return button ? &Platform::RectTransform::Of(button->Owner()) : nullptr;
}

Platform::RectTransform& CStatusBar::WarehouseButton() const {
    return Platform::RectTransform::Of(warehouseHUD->Owner());
}

// Level 17 hides the counter and 18 shows it.
void CStatusBar::ApplySeenLevel(int level) {
    goldKeysDisplay->SetVisible(level >= goldKeysFromLevel);
}

}  // namespace Brinmoor
