#include "game/shop/ui/CShopMenu.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CMenuManagerBase.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/NotBuiltYet.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/shop/ui/CGoToHandlerShop.h"
#include "game/shop/ui/CShopMenuDispatchersContent.h"
#include "game/shop/ui/CShopMenuMarkersController.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/base/CUiSimpleTooltip.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/tutorial/CGoToController.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/ids/Tutorials.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CShopTabButton)
DEFINE_COMPONENT(CShopMenu)

// --- the manager's operation, defined with the menu

void CMenuManagerGlobal::OpenShop(EShopMenuTab tab) {
    CShopMenu* existing = GetExistingMenu<CShopMenu>(int(EGlobalMenuId::Shop));
    if (tab != EShopMenuTab::None && existing) {
        const auto* button = existing->Tabs().size() > size_t(tab)
                                 ? dynamic_cast<const CShopTabButton*>(existing->Tabs()[size_t(tab)].Button.Get())
                                 : nullptr;
        if (!button || !button->IsBuilt()) {
            NotBuiltYet(std::string("shop tab ") + EnumName(tab));
            return;
        }
    }
    if (existing && existing->IsActive()) {
        if (tab != EShopMenuTab::None)
            existing->SwitchTab(int(tab));
        return;
    }
    OpenMenu<CShopMenu>(int(EGlobalMenuId::Shop), Unowned([tab](CShopMenu* menu) {
                            if (menu && tab != EShopMenuTab::None)
                                menu->OverrideTabIndexOnMenuOpen(int(tab));
                        }));
}

// --- tab button

int CShopTabButton::UnlockLevel(EShopMenuTab tab) {
    switch (tab) {
    case EShopMenuTab::BestOffer: return 6;
    case EShopMenuTab::DailyDeals: return 5;
    default: return 0;
    }
}

void CShopTabButton::Init(CTabMenuBase& menu, int index) {
    CTabButton::Init(menu, index);
    if (lockedText) {
        const FormatArgument level[] = {UnlockLevel(tab)};
        lockedText->SetText(ShopUi::Translate("ShopMenu.TabLocked", level));
    }
    Refresh();
    if (isLocked && !std::exchange(observingLevel, true))
        progress->OnLevelChanged.AddListener(this, &CShopTabButton::OnLevelUp);
}

void CShopTabButton::OnDestroy() {
    CTabButton::OnDestroy();
    if (std::exchange(observingLevel, false) && progress)
        progress->OnLevelChanged.RemoveListenersOf(*this);
}

void CShopTabButton::SetLocked() {
    isLocked = progress->Level() < UnlockLevel(tab);
}

void CShopTabButton::Refresh() {
    SetState(isLocked                           ? ETabMenuState::Locked
             : State() == ETabMenuState::Active ? ETabMenuState::Active
                                                : ETabMenuState::Inactive);
}

void CShopTabButton::SetState(ETabMenuState state) {
    CTabButton::SetState(state);
    if (lockedCG)
        SetEnableCanvas(*lockedCG, state == ETabMenuState::Locked);
}

void CShopTabButton::OnLevelUp(int) {
    SetLocked();
    Refresh();
    if (!isLocked && std::exchange(observingLevel, false))
        progress->OnLevelChanged.RemoveListenersOf(*this);
}

void CShopTabButton::ShowTooltipOnTabLocked() {
    const FormatArgument level[] = {UnlockLevel(tab)};
    CUiSimpleTooltip::ShowMain("ShopMenu.TabLockedTooltip", level);
    // The level display shows what the tab waits for.
    if (pulse)
        pulse->Pulse(EPulseTarget::Level);
}

void CShopTabButton::OnClick() {
    if (!built && !isLocked) {
        NotBuiltYet(notBuiltName);
        return;
    }
    CTabButton::OnClick();
}

// --- menu

void CShopMenu::Construct(CPlayerDataProgressManager& progressManager, CGameModeManager& gameModeManager,
                          CGoToController& goToController, CMenuManagerGlobal& menuManagerGlobal) {
    progress = &progressManager;
    modes = &gameModeManager;
    goTo = &goToController;
    menus = &menuManagerGlobal;
}

OrvelEngine::CMenuBase& CShopMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    OrvelEngine::CMenuBase& result = CTabMenuBase::Init(owner);
    goTo->AddHandler<CGoToShop>(std::make_unique<CGoToHandlerShop>(*goTo, *this));
    return result;
}

EShopMenuTab CShopMenu::GetAppropriateDefaultTab() const {
    EShopMenuTab choice = EShopMenuTab::Vehicles;
    for (const EShopMenuTab tab : {EShopMenuTab::BestOffer, EShopMenuTab::DailyDeals})
        if (tabs.size() > size_t(tab) && !tabs[size_t(tab)].Button->IsLocked()) {
            choice = tab;
            break;
        }
    const auto* button =
        tabs.size() > size_t(choice) ? dynamic_cast<const CShopTabButton*>(tabs[size_t(choice)].Button.Get()) : nullptr;
    return button && button->IsBuilt() ? choice : EShopMenuTab::Dispatchers;
}

void CShopMenu::MenuOpenStart() {
    const int defaultTab = int(GetAppropriateDefaultTab());
    if (defaultTab != defaultTabIndex) {
        SetDefaultTab(defaultTab);
        SwitchTab(defaultTab);
    }
    CTabMenuBase::MenuOpenStart();
    if (markersController)
        markersController->SetActive(true);
}

void CShopMenu::MenuOpenEnd() {
    CTabMenuBase::MenuOpenEnd();
    std::vector<std::function<void()>> waiting = std::exchange(onOpenActions, {});
    for (const std::function<void()>& action : waiting)
        action();
    OnMenuOpenEnd.Invoke();
}

void CShopMenu::MenuCloseEnd() {
    // A request that waited for an opening that was cut short must not fire at the next one.
    onOpenActions.clear();
    if (markersController)
        markersController->SetActive(false);
    CTabMenuBase::MenuCloseEnd();
}

bool CShopMenu::CanBeClosedByEscape() const {
    if (progress->TutorialState() < ServerData::ETutorialState::TrainClaimed)
        return false;
    if (!CTabMenuBase::CanBeClosedByEscape())
        return false;
    const EGameMode mode = modes->ActiveGameMode();
    return mode != EGameMode::VehicleLive && mode != EGameMode::CrateOpening;
}

void CShopMenu::RunWhenOpened(std::function<void()> action) {
    if (MenuState() == EMenuState::Opened)
        action();
    else
        onOpenActions.push_back(std::move(action));
}

void CShopMenu::PulseDispatchers(std::vector<ServerData::EDispatcher> dispatchers) {
    RunWhenOpened([this, dispatchers = std::move(dispatchers)] {
        SwitchTab(int(EShopMenuTab::Dispatchers));
        if (CShopMenuDispatchersContent* content = DispatchersContent())
            content->PulseDispatchers(dispatchers);
    });
}

void CShopMenu::ScrollToCurrency(ServerData::ECurrency) {
    // The dollars-and-coins tab, whose list would scroll to the currency's packs, is not built yet.
    NotBuiltYet("shop's currency tab");
}

CShopMenuDispatchersContent* CShopMenu::DispatchersContent() const {
    return GetTab<CShopMenuDispatchersContent>(int(EShopMenuTab::Dispatchers));
}

}  // namespace Brinmoor
