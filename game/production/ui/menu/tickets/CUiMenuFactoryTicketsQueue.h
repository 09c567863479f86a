/// The factory menu's row of tickets: what waits for the machine, in order, the empty slots and the ticket that buys
/// one more. A ticket flies to the machine when its turn comes.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "platform/scene/Component.h"

namespace Brinmoor {

class CMainMenu;
class CMenuManagerGlobal;
class CPlayerDataCurrencyManager;
class CPlayerDataFactoriesManager;
class CUiMenuFactory;

class CUiMenuFactoryTicketsQueue final : public Platform::Component,
                                         public IFactoryMenuItem,
                                         public OrvelEngine::IMenuPartOpenStart,
                                         public OrvelEngine::IMenuPartCloseEnd {
public:
    void Init(CUiMenuFactory& factoryMenu, CPlayerDataFactoriesManager& factoriesManager,
              CPlayerDataCurrencyManager& currencyManager, CMainMenu& mainMenu, CMenuManagerGlobal& menuManagerGlobal);

    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before,
                          bool isInitialSet, bool repaintVisuals) override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    void PulseBuySlot();
    /// Static while no scale tween runs on them, so that the text renderer leaves them alone.
    void SetStaticScaleOfActiveTexts(bool state);

private:
    COMPONENT(CUiMenuFactoryTicketsQueue, Platform::Component)
};

}  // namespace Brinmoor
