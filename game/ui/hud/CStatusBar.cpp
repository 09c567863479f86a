#include "game/ui/hud/CStatusBar.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/ui/hud/CCurrencyDisplay.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CWarehouseHUD.h"
#include "game/ui/hud/CXPBar.h"
#include "game/ui/hud/ILevelUpMenus.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CStatusBar)

void CStatusBar::Construct(CMainMenu& mainMenu, CPlayerDataCurrencyManager& currencyManager,
                           CPlayerDataProgressManager& progressManager) {
    main = &mainMenu;
    currencies = &currencyManager;
    progress = &progressManager;
}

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

void CStatusBar::ApplySeenLevel(int level) {
    goldKeysDisplay->SetVisible(level >= goldKeysFromLevel);
}

}  // namespace Brinmoor
