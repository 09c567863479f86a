/// The factory menu's status window: the ticket in production with its countdown and progress, a blocked overlay
/// while the finished tickets fill the factory's room, and the two speed-ups, for hard currency and for an advert.
/// It slides in while something is in production.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/core/model/CGoToData.h"
#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "platform/scene/Component.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CAdsManagerFacade;
class CCameraController;
class CInputController;
class CMenuManagerGlobal;
class CPlayerDataAdsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataFactoriesManager;
class CPlayerDataProgressManager;
class CUiMenuFactory;

class CUiMenuFactoryStatusWindow final : public Platform::Component,
                                         public IFactoryMenuItem,
                                         public OrvelEngine::IMenuPartCloseEnd {
public:
    void Init(CPlayerDataCurrencyManager& currencyManager, CPlayerDataFactoriesManager& factoriesManager,
              CPlayerDataAdsManager& adsManager, CPlayerDataProgressManager& progressManager,
              CUiMenuFactory& factoryMenu, CAdsManagerFacade& adsFacade, CMenuManagerGlobal& menuManagerGlobal,
              CInputController& inputController, CCameraController& cameraController);

    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before,
                          bool isInitialSet, bool repaintVisuals) override;
    void OnMenuCloseEnd() override;

    /// Slides out, fills for the current production and slides in again.
    void Show();
    void PointAtButtons(CGoToBuilding::CGoToFactory::EPointAtButtons pointAtButtons);
    /// The hard-currency speed-up button.
    Platform::RectTransform* SpeedupButton() const;

private:
    COMPONENT(CUiMenuFactoryStatusWindow, Platform::Component)
};

}  // namespace Brinmoor
