/// The dispatchers menu: one row for every dispatcher on a trip or waiting for the load they fetched to be collected,
/// ordered by the trip's end, with the offer of the next dispatcher above them and a button that collects every row
/// at once. The panel grows and shrinks with its rows, and the menu closes itself once its last row has gone after a
/// speed-up or a collection. The HUD button that opens it shows how many dispatchers are out and when the next is back.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/IMenuPart.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/dispatch/model/data/CPlayerDataDispatchers.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "game/ui/widgets/CUiSimplePool.h"
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Materials.h"

#include <optional>
#include <span>
#include <vector>

namespace OrvelEngine {
class CTweener;
}

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CCameraController;
class CDispatchersMenu;
class CInputController;
class CMainMenu;
class CUiMarker;
class CMultiImage;
class CPlayerDataContractsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataDispatcherDecorator;
class CPlayerDataDispatchersManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPopUpIconValueVisualDispatcher;
class CPulseController;
class CUiCountdown;
class CUiHardCurrencyConfirmOverlay;

/// One row: the vehicle, its load, and the trip's countdown with its speed-up, or the collect button once it is back.
class CDispatchersMenuItem final : public Platform::Component, public IUiSimplePoolObject {
public:
    static constexpr float CollectPanelOffsetWaiting = -350;

    void Construct(CPlayerDataMaterialsManager& materialsManager, CPlayerDataCurrencyManager& currencyManager,
                   CPlayerDataDispatchersManager& dispatchersManager, CPlayerDataContractsManager& contractsManager,
                   CMenuManagerGlobal& menuManagerGlobal, CInputController& inputController,
                   CPulseController* pulseController, CCameraController* cameraController);

    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(Platform::Vec3 position) override;

    void Set(CPlayerDataDispatcherDecorator& dispatcher);
    /// The row's own button with its sound, or collect-all without.
    void Collect(bool playSound);
    void button_Collect();
    void button_SpeedUp();

    CPlayerDataDispatcherDecorator* Dispatcher() const { return dispatcher; }
    bool IsWaiting() const { return isWaiting; }
    bool ClaimingInProgress() const { return claiming; }
    Platform::RectTransform* CollectButtonRectTransform() const;
    Platform::RectTransform* SpeedupButtonRectTransform() const;
    /// "1 234": the price with a blank between the thousands.
    static std::string FormatPrice(int price);

protected:
    void OnDestroy() override;

private:
    void SetAppearance();
    void SetState(bool animate);
    void SetWaiting();
    void SetDone(bool animate);
    bool CanSpeedup(bool showFeedback);
    void SpeedUp();
    int64_t SecondsLeft() const;
    void OnCountdownTick(int64_t secondsLeft);
    Platform::Routine PlayClaimTween(bool speedUp);
    /// What the shrink ends with: the speed-up, or the collection of a material trip's load.
    void FinishClaim(CPlayerDataDispatcherDecorator& shown, bool speedUp, bool fromRow);
    Platform::Routine AnimateDone();
    bool LoadFits() const;

    Platform::Ref<Platform::Button> collectButton;
    Platform::OptionalRef<CMultiImage> collectButtonImage;
    /// Pulses while the load fits the warehouse.
    Platform::OptionalRef<OrvelEngine::CTweener> collectButtonTweener;
    Platform::OptionalRef<Platform::Text> collectText;
    Platform::Ref<Platform::Node> collectBg;
    Platform::Ref<Platform::Button> speedUpButton;
    Platform::OptionalRef<Platform::Text> speedUpPrice;
    Platform::OptionalRef<CUiHardCurrencyConfirmOverlay> confirmSpeedupOverlay;
    Platform::OptionalRef<Platform::Slider> slider;
    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<Platform::CanvasGroup> activeCG;
    Platform::OptionalRef<Platform::Image> vehicleIcon;
    Platform::OptionalRef<Platform::Text> vehicleTitle;
    Platform::OptionalRef<Platform::Image> cargoMaterialIcon;
    Platform::OptionalRef<Platform::Text> cargoMaterialAmountText;
    Platform::OptionalRef<Platform::CanvasGroup> cargoMaterialCG;
    Platform::OptionalRef<Platform::Image> cargoContractIcon;
    Platform::OptionalRef<Platform::Text> cargoContractAmountText;
    Platform::OptionalRef<Platform::Image> cargoContractAvatar;
    Platform::OptionalRef<Platform::CanvasGroup> cargoContractCG;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CDispatchersMenuItem, Platform::Component, collectButton, collectButtonImage, collectButtonTweener,
              collectText, collectBg, speedUpButton, speedUpPrice, confirmSpeedupOverlay, slider, countdown, activeCG,
              vehicleIcon, vehicleTitle, cargoMaterialIcon, cargoMaterialAmountText, cargoMaterialCG, cargoContractIcon,
              cargoContractAmountText, cargoContractAvatar, cargoContractCG, canvasGroup)

    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CInputController* input = nullptr;
    CPulseController* pulse = nullptr;
    CCameraController* camera = nullptr;
    CPlayerDataDispatcherDecorator* dispatcher = nullptr;
    Platform::RoutineHandle claimTween;
    CShortPriceLook speedUpPriceLook;
    bool isWaiting = true;
    bool processingButtonAction = false;
    bool claiming = false;
    bool claimIsSpeedUp = false;
};

/// A row's data: the dispatcher, and where the row is to stand.
class CDispatcherItemData final : public CUiSimplePooledScrollRectData {
public:
    CDispatcherItemData(CPlayerDataDispatcherDecorator& dispatcher, Platform::Vec3 position);
    void UpdateData(CPlayerDataDispatcherDecorator& dispatcher, Platform::Vec3 position);
    void Set(IUiSimplePoolObject* view) override;
    bool ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const override;
    void ResetPosition(bool animate);
    bool IsForCollect(const CPlayerDataMaterialsManager& materials, int64_t now) const;

    CPlayerDataDispatcherDecorator* Dispatcher = nullptr;
    Platform::Vec3 newPosition{};

    CDispatchersMenuItem* Row() const { return static_cast<CDispatchersMenuItem*>(ActualObject); }
};

using CDispatchersMenuRows = CUiSimplePooledScrollRect<CDispatchersMenuItem, CDispatcherItemData>;

class CDispatchersMenuPool final : public CDispatchersMenuRows {
    COMPONENT(CDispatchersMenuPool, CDispatchersMenuRows)
};

/// The next dispatcher that the player can get, with one portrait or several.
class CDispatchersMenuMoreOffer final : public Platform::Component {
public:
    void Construct(CMainMenu* hud) { mainMenu = hud; }
    void Init(CPlayerDataDispatchersManager& dispatchersManager, CPlayerDataProgressManager& progressManager,
              CPlayerDataCurrencyManager& currencyManager);
    void SetActive(bool state);
    void Set();
    void Refresh() {
        if (listening.IsOn())
            Set();
    }
    bool IsNone() const { return isNone; }
    bool IsMarked() const { return marker != nullptr; }

protected:
    void OnDestroy() override { SetActive(false); }

private:
    /// An exclamation mark at the card while a single dispatcher other than Jacob is offered, and none otherwise.
    void SetMarker(bool shown);

    Platform::OptionalRef<Platform::Image> singleIcon;
    std::vector<Platform::Ref<Platform::Image>> multiIcons;
    Platform::OptionalRef<Platform::Node> singleCG;
    Platform::OptionalRef<Platform::Node> multiCG;
    /// 0 affordable, 1 not.
    Platform::OptionalRef<CMultiImage> buttonBg;
    Platform::OptionalRef<Platform::Text> singleName;
    Platform::OptionalRef<Platform::Node> adImage;
    Platform::OptionalRef<Platform::Node> markerHolder;
    /// 0 one dispatcher, 1 several.
    Platform::OptionalRef<CMultiImage> bg;
    COMPONENT(CDispatchersMenuMoreOffer, Platform::Component, singleIcon, multiIcons, singleCG, multiCG, buttonBg,
              singleName, adImage, markerHolder, bg)

    CMainMenu* mainMenu = nullptr;
    CUiMarker* marker = nullptr;

    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    bool isNone = true;
    /// On while the menu shows the offer.
    OrvelEngine::CListening listening;
};

class CDispatchersMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    static constexpr int maxVisibleDispatchers = 4;
    static constexpr float RowPitch = 140;

    void Construct(CPlayerDataDispatchersManager& dispatchersManager, CPlayerDataProgressManager& progressManager,
                   CPlayerDataContractsManager& contractsManager, Platform::Container& container,
                   CPlayerDataMaterialsManager& materialsManager, CPlayerDataCurrencyManager& currencyManager,
                   CGoToController* goToController);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::Dispatchers); }
    int GetPreloadLevel() const override { return AlwaysPreloadMenu; }
    bool CanBeClosedByEscape() const override;

    /// The refresh.
    void Set();
    void OnGetMore();
    void OnCollectAll();
    int NumberToCollect() const;
    /// The panel's height and the list's top and bottom offsets for `rows` rows, `toCollect` of them collectable.
    struct SSize {
        float panelHeight;
        float topOffset;
        float bottomOffset;
        bool collectAllShown;
    };
    static SSize SizeFor(int rows, int toCollect, bool offerShown);
    /// The row's vertical normalised scroll target that brings the first row carrying `material` into view.
    static float ScrollTargetForMaterial(int firstRowWithMaterial, int rows);

    void ScrollToFirstMaterial(ServerData::EMaterialId material, Platform::Action onComplete);
    /// Brings a row whose trip can still be sped up into view, then `onComplete`.
    void ScrollToSpeedupable(Platform::Action onComplete);
    /// The vertical normalised scroll target for a row that can be sped up, or none when every such row is in view
    /// already. A row counts as in view when it and both its neighbours have a row object; the last candidate wins.
    struct SRowView {
        bool bound;
        int64_t secondsLeft;
    };
    static std::optional<float> SpeedupScrollTarget(std::span<const SRowView> rows);
    std::vector<CDispatchersMenuItem*> GetAllActiveDispatcherRows() const { return pool->GetAllActive(); }
    CDispatchersMenuItem* GetFirstDispatcherRow() const { return pool->GetFirstActive(); }
    bool IsRectWithinVisibleContent(const Platform::RectTransform& rect) const;
    const std::vector<CDispatcherItemData>& Rows() const { return data; }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void OnDestroy() override;

private:
    void OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher, const SDispatcherItemPrototype& before);
    void SetData();
    void SetSize(bool animate);
    void TryAutoClose();
    Platform::Routine AfterAFrame();
    Platform::Routine ScrollWhenOpened(ServerData::EMaterialId material);
    /// Runs the waiting scroll's completion once, however the wait ended.
    void FinishScroll();

    Platform::Ref<Platform::Button> getMoreButton;
    Platform::Ref<Platform::Button> collectAllButton;
    Platform::Ref<CDispatchersMenuPool> pool;
    Platform::Ref<Platform::RectTransform> panel;
    Platform::OptionalRef<Platform::CanvasGroup> noActiveItemsCG;
    Platform::OptionalRef<CDispatchersMenuMoreOffer> moreOffer;
    COMPONENT(CDispatchersMenu, CMenuQuentaBase, getMoreButton, collectAllButton, pool, panel, noActiveItemsCG,
              moreOffer)

    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    Platform::Container* container = nullptr;
    CGoToController* goTo = nullptr;
    std::vector<CDispatcherItemData> data;
    Platform::RoutineHandle scrollWhenOpened;
    Platform::Action scrollComplete;
    bool repaintOnSpeedup = false;
    OrvelEngine::CListening listening;
    int itemsToCollect = 0;
};

/// The HUD's button to the dispatchers menu: how many are out of how many, and the time until the next is back.
/// The HUD knows it as one of its buttons, for the tutorial points at it.
class CDispatchersMenuButton final : public Platform::Component, public IMainMenuButton {
public:
    void Construct(CPlayerDataDispatchersManager& dispatchersManager, CMenuManagerGlobal& menuManagerGlobal);
    /// It hooks itself up as it is switched on.
    void Init() override {}
    /// Re-reads every dispatcher: several trips that end together report only one of them.
    void SetAppearance();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChange(CPlayerDataDispatcherDecorator& dispatcher, const SDispatcherItemPrototype& before);

    Platform::OptionalRef<CMultiImage> icon;
    Platform::OptionalRef<Platform::CanvasGroup> countdownCG;
    Platform::OptionalRef<CUiCountdown> countdown;
    Platform::OptionalRef<CPopUpIconValueVisualDispatcher> valueVisual;
    /// Pulses while a load waits for collection.
    Platform::OptionalRef<OrvelEngine::CTweener> tweener;
    Platform::Ref<Platform::Button> btn;
    COMPONENT(CDispatchersMenuButton, Platform::Component, icon, countdownCG, countdown, valueVisual, tweener, btn)

    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    bool hooked = false;
    OrvelEngine::CListening listening;
};

/// Opens the dispatchers menu, brings the first row of the material into view and points at the collect buttons
/// of the rows whose load waits.
class CGoToHandlerDispatchers final : public CGoToHandlerBase {
public:
    CGoToHandlerDispatchers(CGoToController& controller, CMenuManagerGlobal& menus)
        : CGoToHandlerBase(controller), menuManagerGlobal(&menus) {}
    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

    /// Whether a row's collect button gets an arrow: its vehicle is back with a load to collect, of the material
    /// asked for (any, when none is).
    static bool PointsAtRow(ServerData::EMaterialId asked, ServerData::EMaterialId rowMaterial,
                            EVehicleState vehicleState);

private:
    CMenuManagerGlobal* menuManagerGlobal;
};

}  // namespace Brinmoor
