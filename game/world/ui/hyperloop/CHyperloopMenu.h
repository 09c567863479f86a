/// The hyperloop's menu (city menu 10), the one screen of the recurring order: what the next or the current train
/// asks for and what it pays, a panel with the countdown to its arrival or departure and its one action (speed up the
/// arrival, or dispatch a full train), a button that lets the train leave empty, the businessman beside it and the
/// station's doors, which close as the train leaves. It reads and changes the order only through the hyperloop's
/// manager, and tells the city's station how the train left.
#pragma once

#include "engine/core/IMenuPart.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "game/world/scene/hyperloop/CHyperloopController.h"
#include "platform/motion/Tween.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CAnimaRenderer;
class CCameraController;
class CHintArrowController;
class CHintButton;
class CHyperloopMenu;
class CHyperloopMenuRequirements;
class CHyperloopMenuRequirementsTitle;
class CHyperloopMenuRewards;
class CInputController;
class CMainMenu;
class CMenuManagerGlobal;
class CMultiImage;
class CPlayerDataCurrencyManager;
class CPlayerDataMaterialsManager;
class CUiHardCurrencyConfirmOverlay;

/// The station's doors in the menu, which close as the train leaves.
class CHyperloopDoorsAnimation final : public Platform::Component {
public:
    static constexpr float CloseSeconds = 1;

    void SetDefaultSize();
    void DoCloseDoor(Platform::Action onComplete);

    Platform::Ref<Platform::RectTransform> doorRect;
    Platform::Vec2 startSize{};
    Platform::Vec2 finalSize{};

private:
    COMPONENT(CHyperloopDoorsAnimation, Platform::Component, doorRect, startSize, finalSize)

    Platform::Tween closeTween;
};

/// One look of the action button, for the states it lists.
struct CButtonState {
    std::vector<EHyperloopState> State;
    Platform::Ref<Platform::Node> stateGraphics;
    Platform::Vec2 sizeDelta{};
    Platform::Vec2 anchoredPosition{};
    FIELDS(State, stateGraphics, sizeDelta, anchoredPosition)
};

/// The countdown, the action button with its looks and the skip button.
class CHyperloopMenuStateInformation final : public Platform::Component,
                                             public OrvelEngine::IMenuPartOpenStart,
                                             public OrvelEngine::IMenuPartCloseEnd {
public:
    void Init(CHyperloopMenu& menu, CInputController& input, CCameraController* camera);
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;
    void SetTitleText();
    /// A hint arrow pointing down at the action button.
    void HighlightDispatchButton(CHintArrowController& arrows);
    bool HaveEnoughCurrencyForSpeedup() const;
    int SpeedupPrice() const;
    void OnClick();
    void OnSkipButtonClicked();
    /// The panel's frame step, which the menu runs after the frame's updates while it is open.
    void Refresh();

    int64_t SecondsLeft() const { return secondsLeft; }
    bool IsButtonDeactivated() const { return isButtonDeactivated; }
    EHyperloopState ActiveButtonState() const { return activeButtonState; }
    /// What takes the panel's taps; it comes on once the menu has opened.
    Platform::CanvasGroup* Raycaster() const { return raycaster.Get(); }

    OrvelEngine::CUiText titleText;
    OrvelEngine::CUiText durationText;
    OrvelEngine::CUiText speedupPriceText;
    Platform::Ref<CUiHardCurrencyConfirmOverlay> hardCurrencyConfirm;
    std::vector<CButtonState> buttonStates;
    Platform::Ref<Platform::Button> button;
    Platform::Ref<CMultiImage> buttonMi;
    Platform::OptionalRef<OrvelEngine::CTweener> buttonTweener;
    Platform::Ref<Platform::Button> buttonAction;
    Platform::Ref<CMultiImage> skipButtonMi;
    Platform::Ref<Platform::Node> speedupPrice;
    Platform::Ref<Platform::CanvasGroup> raycaster;

private:
    void SetDurationText();
    void SetButton();
    void DeactivateButtons();

    COMPONENT(CHyperloopMenuStateInformation, Platform::Component, titleText, durationText, speedupPriceText,
              hardCurrencyConfirm, buttonStates, button, buttonMi, buttonTweener, buttonAction, skipButtonMi,
              speedupPrice, raycaster)

    CHyperloopMenu* parentMenu = nullptr;
    bool haveEnoughCurrency = false;
    bool isButtonDeactivated = false;
    int64_t secondsLeft = 0;
    EHyperloopState activeButtonState = EHyperloopState::None;
    int shownPrice = -1;
    CShortPriceLook priceLook;
};

/// The title, which moves aside on a narrow screen.
class CHyperloopMenuTitle final : public Platform::Component {
public:
    void SetTitlePosition();

    Platform::Vec2 lowAspectRatioAnchoredPos{};
    Platform::Ref<Platform::RectTransform> titleRectTransform;

private:
    COMPONENT(CHyperloopMenuTitle, Platform::Component, lowAspectRatioAnchoredPos, titleRectTransform)
};

/// The businessman who waits for the order, drawn by the characters' renderer; left out on a narrow screen.
class CHyperloopMenuBusinessMan final : public Platform::Component,
                                        public OrvelEngine::IMenuPartOpenStart,
                                        public OrvelEngine::IMenuPartCloseEnd {
public:
    void Init(CHyperloopMenu& menu, CAnimaRenderer* renderer);
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;
    bool IsShowing() const { return showing; }

    Platform::Ref<Platform::Node> graphics;
    Platform::Ref<Platform::Image> rawImage;

private:
    COMPONENT(CHyperloopMenuBusinessMan, Platform::Component, graphics, rawImage)

    CAnimaRenderer* animaRenderer = nullptr;
    bool showing = false;
};

class CHyperloopMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CHyperloopController& controller, CPlayerDataHyperloopManager& hyperloop,
                   CPlayerDataMaterialsManager& materials, CPlayerDataCurrencyManager& currencies,
                   CMenuManagerGlobal& menusGlobal, CInputController& input, CCameraController* camera,
                   CMainMenu* mainMenu, CAnimaRenderer* renderer, CHintArrowController* hintArrows = nullptr);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(ECityMenuId::Hyperloop); }

    EHyperloopErrorState ActivateHyperloop(bool onSpeedup, CParticleSource particleSource);
    void OnDispatch(bool isClaim);
    /// For the way to the hyperloop: a hint arrow at the action button, now or once the menu has opened.
    void HighlightDispatchButton();
    void SetValidRequirements();
    void RepaintMenu(bool animate, bool animateRewardWindow);
    void OnHyperloopStateChanged(EHyperloopState state);
    void OnInfoButtonClick();
    bool AllRequirementsAreMet() const;
    int GetRequirementsNotMet() const;
    bool GetNextAnimationState() const { return recentlyActivated; }
    void EnableRaycastBlocker(bool state);

    const CPlayerDataHyperloopRequirements& CurrentValidRequirements() const { return currentValidRequirements; }
    EClaimState RewardClaimed() const { return rewardClaimed; }
    CHyperloopController& HyperloopController() const { return *hyperloopController; }
    CPlayerDataHyperloopManager& HyperloopManager() const { return *hyperloopManager; }
    CPlayerDataMaterialsManager& MaterialsManager() const { return *materialsManager; }
    CPlayerDataCurrencyManager& CurrencyManager() const { return *currencyManager; }
    CMenuManagerGlobal& MenuManagerGlobal() const { return *menuManagerGlobal; }
    int64_t Now() const;

    OrvelEngine::CUiText menuTitle;
    Platform::Ref<CHyperloopMenuRequirementsTitle> requirementsTitle;
    Platform::Ref<CHyperloopMenuRequirements> requirements;
    Platform::Ref<CHyperloopMenuStateInformation> stateInformation;
    Platform::Ref<CHyperloopMenuRewards> rewards;
    Platform::OptionalRef<CHyperloopMenuBusinessMan> businessMan;
    Platform::OptionalRef<CHyperloopMenuTitle> titlePosition;
    Platform::Ref<CHyperloopDoorsAnimation> doorsAnimation;
    Platform::Ref<Platform::Image> raycastBlocker;
    /// The info button, which pulses until the player has pressed it once.
    Platform::Ref<CHintButton> hintButton;
    Platform::Ref<Platform::Button> closeButton;
    /// What takes the window's taps, which a dispatch turns off.
    Platform::Ref<Platform::CanvasGroup> menuRaycaster;
    /// The count of completed runs, for the game's designers only.
    OrvelEngine::CUiText completedHyperloopsText;

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;

private:
    void OnLateUpdate() override;
    void OnActivateResponse();
    void SetRaycasters(bool state);

    COMPONENT(CHyperloopMenu, CMenuQuentaBase, menuTitle, requirementsTitle, requirements, stateInformation, rewards,
              businessMan, titlePosition, doorsAnimation, raycastBlocker, hintButton, closeButton, menuRaycaster,
              completedHyperloopsText)

    bool recentlyActivated = false;
    bool listening = false;
    EClaimState rewardClaimed = EClaimState::None;
    CPlayerDataHyperloopRequirements currentValidRequirements;
    CHyperloopController* hyperloopController = nullptr;
    CPlayerDataHyperloopManager* hyperloopManager = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CInputController* inputController = nullptr;
    CCameraController* cameraController = nullptr;
    CMainMenu* hud = nullptr;
    CAnimaRenderer* animaRenderer = nullptr;
    CHintArrowController* arrowController = nullptr;
};

}  // namespace Brinmoor
