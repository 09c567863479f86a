/// The screen over the turntable while a crate is presented, bought and spun: the crate, its price and the player's
/// balance, the claim button (pay, take it free or watch an advert), a cancel button that leaves the mode, and, once
/// the server has answered, a speed-up button. The vehicle, screw and special-item wheel menus derive from it. It
/// spends nothing itself: it asks the crate-opening manager to buy, speed up or cancel.
#pragma once

#include "engine/core/tweens/CTweener.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/crates/model/CCrateOpeningRewards.h"
#include "game/crates/ui/CCrateOpeningWheelParts.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/base/Callback.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/values/Amounts.h"

#include <memory>
#include <vector>

namespace Brinmoor {

class CAdsManagerFacade;
class CCameraController;
class CConfigColors;
class CConfigCrate;
class CConfigRarity;
class CCrateOpeningItemBase;
class CCrateOpeningManager;
class CGameModeDataCrateOpening;
class CInputController;
class CMainMenu;
class CMenuManagerCrateOpening;
class CMenuManagerGlobal;
class CPlayerDataAdsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataPityGatchaManager;
class CPlayerDataProgressManager;
class CPlayerDataVehiclesManager;
class CPlayerDataWeekendMiniEventManager;

class CMenuWheelBase : public CMenuQuentaBase {
public:
    static constexpr float fadeSeconds = 0.2f;
    /// The gold that bursts from the claim button as a paid claim goes ahead.
    static constexpr int hardCurrencySplashCount = 20;

    /// Where the game has no adverts, the global menus, the HUD, the input or the camera (a test's stage), the menu
    /// does without them.
    void Construct(CCrateOpeningManager& manager, CPlayerDataCurrencyManager& currencies,
                   CPlayerDataAdsManager* adsData, CAdsManagerFacade* ads, CMenuManagerGlobal* globalMenus,
                   CMainMenu* mainMenu, CPlayerDataVehiclesManager& vehicles, CPlayerDataProgressManager& progress,
                   CMenuManagerCrateOpening& menus, CInputController* input, CCameraController* camera,
                   CPlayerDataPityGatchaManager& pity, CPlayerDataWeekendMiniEventManager* weekendMiniEvents);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// On every open or re-open, with the visit's data: claim type, price and buttons are set afresh.
    virtual void InitData(std::shared_ptr<CGameModeDataCrateOpening> data);
    /// Shows or hides the speed-up button.
    void SetSpeedUpState(bool state);
    /// While processing, the menu takes no taps.
    virtual void SetProcessingState(bool state) { isProcessing = state; }
    /// The glass over the won vehicle breaks down to `state`; only the vehicle wheel menu has glass.
    virtual void PlayGlassAnimation([[maybe_unused]] EVehicleGlassState state, [[maybe_unused]] float time) {}
    /// Runs the cancel itself when it may: the back key leaves the mode as the cancel button does.
    bool CanBeClosedByEscape() const override;
    /// After the currency exchange over the wheel, price and balance are read again.
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;

    // The buttons' handlers.
    void OnClaimButtonClick();
    void OnCancelButtonClick();
    void OnSpeedUpButtonClick();

    bool IsProcessing() const { return isProcessing; }
    /// Shown, or on its way in.
    bool IsSpeedUpShown() const { return speedUpShown; }
    ECrateOpeningClaimType ClaimType() const { return claimType; }
    /// The price on the claim button: the asked one, or the hard-currency one for a player short of the asked one.
    ServerData::SCurrency ShownPrice() const { return shownPrice; }
    const CCrateOpeningCurrencyDisplay& CurrencyDisplay() const { return *currencyDisplay; }
    Platform::RectTransform& ClaimButton() const;
    Platform::RectTransform& CancelButton() const;

    // What the parts of the menu read.
    CInputController* InputController() const { return inputController; }
    CCameraController* CameraController() const { return cameraController; }
    CPlayerDataPityGatchaManager& PityGatchaManager() const { return *pityGatchaManager; }
    static std::shared_ptr<CConfigCrate> GetCrateConfig(ServerData::ERewardId crate);
    static std::shared_ptr<CConfigRarity> GetRarityConfig(ServerData::ERarity rarity);

protected:
    void OnDestroy() override;
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;

    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    virtual void ProcessClaimCurrency();
    virtual void ProcessClaimFree();
    virtual void ProcessClaimAd();
    virtual void StartCrateOpening();
    virtual void OnInfoButtonClick() {}

    void SetClaimType(ECrateOpeningClaimType type);
    void UpdateGraphics(const CGameModeDataCrateOpening& data);
    void UpdateCurrencyGraphics(ServerData::SCurrency price);
    /// Fades the buttons and the available count in or out; `onComplete` runs as each fade ends.
    void SetButtonState(bool state, Platform::Action onComplete);
    /// A canvas fades in or out and is switched on or off at the end.
    void Fade(Platform::CanvasGroup& group, bool state, Platform::Action onComplete = nullptr);
    /// The player's own amount, as the menu judges a price.
    int Owned(ServerData::ECurrency currency) const;
    static void PlaySound(bool failed);
    void OnRewardReceived();

    Platform::Ref<Platform::Button> claimButton;
    Platform::Ref<Platform::Button> cancelButton;
    Platform::Ref<Platform::Button> speedUpButton;
    Platform::Ref<CCrateOpeningClaimCanvas> claimCanvas;
    Platform::Ref<Platform::CanvasGroup> speedUpCanvas;
    /// The cancel button, the claim button with its price, and the vehicle wheel's info button.
    std::vector<Platform::Ref<Platform::CanvasGroup>> buttonCanvases;
    Platform::Ref<Platform::Image> crateIcon;
    Platform::OptionalRef<Platform::Image> rewardIcon;
    Platform::OptionalRef<Platform::Text> rewardName;
    /// By currency minus one; the second of them shows the hard currency of a player short of the asked one.
    std::vector<Platform::Ref<CMultiImage>> currencyIcons;
    Platform::Ref<Platform::Text> rewardCurrencyText;
    Platform::Ref<CCrateOpeningCurrencyDisplay> currencyDisplay;
    Platform::Ref<Platform::CanvasGroup> playerCurrencyCanvasGroup;
    Platform::OptionalRef<OrvelEngine::CTweener> claimButtonTween;
    Platform::Ref<Platform::Text> availableLabel;
    Platform::Ref<Platform::CanvasGroup> availableCanvasGroup;
    Platform::Ref<CCrateOpeningConfirm> confirm;
    Platform::OptionalRef<CHintButton> buttonInfo;
    COMPONENT(CMenuWheelBase, CMenuQuentaBase, claimButton, cancelButton, speedUpButton, claimCanvas, speedUpCanvas,
              buttonCanvases, crateIcon, rewardIcon, rewardName, currencyIcons, rewardCurrencyText, currencyDisplay,
              playerCurrencyCanvasGroup, claimButtonTween, availableLabel, availableCanvasGroup, confirm, buttonInfo)

    /// The claim button's price, ringed while the player is short of it.
    CShortPriceLook priceLook;

protected:
    CCrateOpeningManager* crateOpeningManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataAdsManager* adsManager = nullptr;
    CAdsManagerFacade* adsManagerFacade = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPlayerDataVehiclesManager* vehiclesManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CMenuManagerCrateOpening* menuManager = nullptr;
    CInputController* inputController = nullptr;
    CCameraController* cameraController = nullptr;
    CPlayerDataPityGatchaManager* pityGatchaManager = nullptr;
    CPlayerDataWeekendMiniEventManager* weekendMiniEventManager = nullptr;
    /// The menu's drop chances, when it has them.
    ICrateOpeningRarityDisplay* rarityManager = nullptr;

    std::shared_ptr<CGameModeDataCrateOpening> requestData;
    ServerData::SCurrency productCurrency;
    ServerData::SCurrency shownPrice;
    ECrateOpeningClaimType claimType = ECrateOpeningClaimType::None;
    /// Busy until the first `InitData`, so that nothing reacts before it.
    bool isProcessing = true;
    bool isSpeedUp = true;
    bool speedUpShown = false;
    Platform::Tween speedUpTween;
    /// The buttons' fades under way, which the next crate's data stops.
    std::vector<Platform::Tween> buttonTweens;
};

}  // namespace Brinmoor
