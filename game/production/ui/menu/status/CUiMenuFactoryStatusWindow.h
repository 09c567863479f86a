/// The factory menu's status window: the ticket in production with its countdown and progress, a blocked overlay
/// while the finished tickets fill the factory's room, and the two speed-ups, for hard currency and for an advert.
/// It slides in while something is in production.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/core/model/CGoToData.h"
#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

#include <optional>
#include <string>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAdButton;
class CAdsManagerFacade;
class CCameraController;
class CInputController;
class CMenuManagerGlobal;
class CPlayerDataAdsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataFactoriesManager;
class CPlayerDataProgressManager;
class CUiHardCurrencyConfirmOverlay;
class IFactoryMenuHost;
class CUiMenuFactoryStatusWindow;

/// The material in production, which pulls out of the window as it slides in.
class CUiMenuFactoryStatusWindowTicket final : public Platform::Component {
public:
    void Init() {}
    void SetData(ServerData::EMaterialId materialId, int materialAmount);
    /// Back at its start point, tucked in.
    void ResetPosition();
    void PlayPullOutAnim();

private:
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> count;
    Platform::Ref<Platform::RectTransform> ticketVisualHolder;
    Platform::Ref<Platform::RectTransform> animStartPos;
    Platform::Ref<Platform::RectTransform> animEndPos;
    COMPONENT(CUiMenuFactoryStatusWindowTicket, Platform::Component, icon, count, ticketVisualHolder, animStartPos,
              animEndPos)
};

/// Finishes the production at once for hard currency, after a confirmation in place; free while the main tutorial
/// runs.
class CUiMenuFactoryStatusWindowSpeedupForCurrency final : public Platform::Component {
public:
    void Init(CPlayerDataProgressManager& progressManager, CPlayerDataCurrencyManager& currencyManager,
              CPlayerDataFactoriesManager& factoriesManager, IFactoryMenuHost& factoryMenu,
              CMenuManagerGlobal& menuManagerGlobal, CUiMenuFactoryStatusWindow& statusWindow,
              CInputController& inputController, CCameraController& cameraController);
    /// When the window is filled: the confirmation goes away at once.
    void SetData();
    /// Also every frame.
    void RepaintPrice();
    void button_Click();
    void SetInteractable(bool state);
    Platform::RectTransform& Rect() const;

private:
    void OnUpdate() override { RepaintPrice(); }
    void OnDestroy() override;
    bool IsTutorialFinished() const;
    void SpeedUp();

    Platform::Ref<Platform::Text> price;
    Platform::Ref<Platform::Button> button;
    Platform::OptionalRef<CUiHardCurrencyConfirmOverlay> hardCurrencyConfirm;
    /// Where the spent coins fly from; the button itself when unset.
    Platform::OptionalRef<Platform::RectTransform> hardCurrencySheetStartPoint;
    COMPONENT(CUiMenuFactoryStatusWindowSpeedupForCurrency, Platform::Component, price, button, hardCurrencyConfirm,
              hardCurrencySheetStartPoint)

    CPlayerDataCurrencyManager* playerDataCurrencyManager = nullptr;
    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    CUiMenuFactoryStatusWindow* statusWindow = nullptr;
    IFactoryMenuHost* factoryMenu = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CShortPriceLook priceLook;
};

/// Finishes the production at once after a watched advert, except in the last minute of it.
class CUiMenuFactoryStatusWindowSpeedupForAd final : public Platform::Component {
public:
    /// A production is refused from this many seconds after its end back to a minute before.
    static constexpr int64_t EndsSoonGraceSeconds = 5;

    void Init(CPlayerDataAdsManager& adsManager, IFactoryMenuHost& factoryMenu,
              CPlayerDataFactoriesManager& factoriesManager, CAdsManagerFacade& adsFacade,
              CUiMenuFactoryStatusWindow& statusWindow);
    void SetData();
    /// The advert button asks this before it plays an advert.
    bool OnClick();
    void OnAdSuccess();
    void SetInteractable(bool state);
    Platform::RectTransform& Rect() const;
    CAdButton& AdButton() const { return *adButton; }

private:
    Platform::Ref<CAdButton> adButton;
    COMPONENT(CUiMenuFactoryStatusWindowSpeedupForAd, Platform::Component, adButton)

    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    CUiMenuFactoryStatusWindow* statusWindow = nullptr;
    IFactoryMenuHost* factoryMenu = nullptr;
};

class CUiMenuFactoryStatusWindow final : public Platform::Component,
                                         public IFactoryMenuItem,
                                         public OrvelEngine::IMenuPartCloseEnd {
public:
    static constexpr float WindowIdlePosition_AnchorX = -50.0f;
    static constexpr float WindowHiddenPosition_AnchorX = 700.0f;
    /// A full slide, from hidden to shown or back.
    static constexpr float SlideSeconds = 0.3f;

    void Init(CPlayerDataCurrencyManager& currencyManager, CPlayerDataFactoriesManager& factoriesManager,
              CPlayerDataAdsManager& adsManager, CPlayerDataProgressManager& progressManager,
              IFactoryMenuHost& factoryMenu, CAdsManagerFacade& adsFacade, CMenuManagerGlobal& menuManagerGlobal,
              CInputController& inputController, CCameraController& cameraController);

    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before, bool isInitialSet,
                          bool repaintVisuals) override;
    void OnMenuCloseEnd() override;

    /// Slides out, fills for the current production and slides in again.
    void Show();
    void AnimateOut(Platform::Action onComplete = nullptr);
    void AnimateIn();
    /// Hidden at once.
    void ResetPosition();
    void PointAtButtons(CGoToBuilding::CGoToFactory::EPointAtButtons pointAtButtons);
    void SetButtonsInteractable(bool state);
    /// The hard-currency speed-up button.
    Platform::RectTransform* SpeedupButton() const;

    /// The factory that the window was last told about.
    CPlayerDataFactoryDecorator* Factory() const { return factory; }
    bool IsBlocked() const;
    /// Resting where it is shown, and taking taps.
    bool IsShown() const;

private:
    void OnLateUpdate() override { Refresh(); }
    void Refresh();
    void Fill();
    void SlideTo(float anchorX, float seconds, Platform::Action onComplete);
    Platform::RectTransform& Rect() const;

    Platform::Ref<Platform::Slider> fillBar;
    Platform::Ref<Platform::Text> countdown;
    Platform::Ref<Platform::Node> blockedStateOverlay;
    Platform::Ref<CUiMenuFactoryStatusWindowTicket> ticket;
    Platform::Ref<CUiMenuFactoryStatusWindowSpeedupForCurrency> speedupForCurrency;
    Platform::Ref<CUiMenuFactoryStatusWindowSpeedupForAd> speedupForAd;
    /// The window's touch input: the group on the window takes no taps while it is off, which is whenever the window
    /// does not rest shown.
    Platform::Ref<Platform::CanvasGroup> dynamicElementsRaycaster;
    COMPONENT(CUiMenuFactoryStatusWindow, Platform::Component, fillBar, countdown, blockedStateOverlay, ticket,
              speedupForCurrency, speedupForAd, dynamicElementsRaycaster)

    IFactoryMenuHost* factoryMenu = nullptr;
    CPlayerDataFactoryDecorator* factory = nullptr;
    std::optional<std::string> currentMaterialMakeGuid;
    bool resting = false;
};

}  // namespace Brinmoor
