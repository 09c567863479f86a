/*
 * Runs a menu split into tabs, each a button paired with a panel, and passes the menu's opening
 * and closing on to the panel that shows. A part that lies under a panel is registered there and
 * follows that tab, while other parts stay with the menu itself. Clicks and openings meet in
 * SwitchTab, which changes the buttons and panels and then sends the close hooks to the old tab's
 * parts and the open hooks to the new one's. The current tab is kept when the menu closes, so the
 * next opening returns to it unless an override names another.
 */
#include "game/ui/tabs/CTabMenuBase.h"

#include "engine/ui/CTranslation.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CTabContent)
DEFINE_COMPONENT(CTabButton)

using OrvelEngine::IMenuPart;

namespace {

CAudioController* Audio() {
    // Null while there is no game, so callers test the result before they play a sound.
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->AudioController();
}

/// A part that runs only while its menu shows is switched with its panel.
void SetAutoEnabled(IMenuPart& part, bool state) {
    if (!dynamic_cast<OrvelEngine::IMenuPartAutoEnable*>(&part))
        return;
    // The comparison spares a component that is already in the wanted state a needless switch.
    if (auto* component = dynamic_cast<Platform::Component*>(&part); component && component->IsEnabled() != state)
        component->SetEnabled(state);
}

bool IsUnder(const Platform::Node& node, const Platform::Node& ancestor) {
    // The walk starts at the parent, so a node is not under itself: a part on the panel's own node
    // is registered with the menu, not with the panel.
    for (const Platform::Node* parent = node.Parent(); parent; parent = parent->Parent())
        if (parent == &ancestor)
            return true;
    return false;
}

template <class Part, class Hook>
void Tell(IMenuPart& part, Hook hook) {
    // The part is asked for the interface at run time; one that does not implement the hook is
    // passed over.
    if (auto* found = dynamic_cast<Part*>(&part))
        (found->*hook)();
}

}  // namespace

// The panel.

void CTabContent::Init(CTabMenuBase& menu) {
    parentMenu = &menu;
    // Found before SetActive, which without it would set just the flag and leave the panel
    // visible.
    CanvasGroup = &Owner().Require<Platform::CanvasGroup>();
    SetActive(false);
}

void CTabContent::SetActive(bool state) {
    IsActive = state;
    if (!CanvasGroup)
        return;
    // The panel is hidden through its canvas group and its node stays active, so its components
    // would go on running; parts that should rest meanwhile are switched off by SetAutoEnabled.
    CanvasGroup->SetAlpha(state ? 1.0f : 0.0f);
    CanvasGroup->SetInteractable(state);
    CanvasGroup->SetBlocksRaycasts(state);
}

void CTabContent::AddMenuPart(IMenuPart& part) {
    // A part that is already registered is neither initialised nor opened again.
    if (!menuParts.insert(&part).second)
        return;
    if (auto* init = dynamic_cast<OrvelEngine::IMenuPartInit*>(&part)) {
        init->InitMenuPart();
        // A part with an init hook that joins a panel already showing has missed the opening, so
        // both open hooks are made up for at once. On a hidden panel it waits for the next
        // opening.
        if (IsActive) {
            Tell<OrvelEngine::IMenuPartOpenStart>(part, &OrvelEngine::IMenuPartOpenStart::OnMenuOpenStart);
            Tell<OrvelEngine::IMenuPartOpenEnd>(part, &OrvelEngine::IMenuPartOpenEnd::OnMenuOpenEnd);
        }
    }
    SetAutoEnabled(part, IsActive);
}

void CTabContent::RemoveMenuPart(IMenuPart& part) {
    // The menu asks each panel to remove a part, so an unknown one is normal and ends quietly
    // here.
    if (menuParts.erase(&part) == 0)
        return;
    // Both close hooks are sent even if the panel is hidden, and the part is disabled after them.
    Tell<OrvelEngine::IMenuPartCloseStart>(part, &OrvelEngine::IMenuPartCloseStart::OnMenuCloseStart);
    Tell<OrvelEngine::IMenuPartCloseEnd>(part, &OrvelEngine::IMenuPartCloseEnd::OnMenuCloseEnd);
    SetAutoEnabled(part, false);
}

void CTabContent::MenuPartsOpenStart() {
    // On a copy, from the last, so that parts may add or remove parts meanwhile.
    tempMenuParts.assign(menuParts.begin(), menuParts.end());
    for (auto part = tempMenuParts.rbegin(); part != tempMenuParts.rend(); ++part) {
        Tell<OrvelEngine::IMenuPartOpenStart>(**part, &OrvelEngine::IMenuPartOpenStart::OnMenuOpenStart);
        SetAutoEnabled(**part, true);
    }
    tempMenuParts.clear();
}

void CTabContent::MenuPartsOpenEnd() {
    tempMenuParts.assign(menuParts.begin(), menuParts.end());
    for (IMenuPart* part : tempMenuParts)
        Tell<OrvelEngine::IMenuPartOpenEnd>(*part, &OrvelEngine::IMenuPartOpenEnd::OnMenuOpenEnd);
    tempMenuParts.clear();
}

void CTabContent::MenuPartsCloseStart() {
    tempMenuParts.assign(menuParts.begin(), menuParts.end());
    for (IMenuPart* part : tempMenuParts)
        Tell<OrvelEngine::IMenuPartCloseStart>(*part, &OrvelEngine::IMenuPartCloseStart::OnMenuCloseStart);
    tempMenuParts.clear();
}

void CTabContent::MenuPartsCloseEnd() {
    tempMenuParts.assign(menuParts.begin(), menuParts.end());
    for (IMenuPart* part : tempMenuParts) {
        // Parts stay enabled from the start of the closing until this hook has run, so they can
        // still work while the menu closes.
        Tell<OrvelEngine::IMenuPartCloseEnd>(*part, &OrvelEngine::IMenuPartCloseEnd::OnMenuCloseEnd);
        SetAutoEnabled(*part, false);
    }
    tempMenuParts.clear();
}

// The button.

void CTabButton::Init(CTabMenuBase& menu, int index) {
    setAsLastSiblingWhenActive = true;
    // The image is prepared first because SetState below already chooses a picture.
    if (multiImage)
        multiImage->Init();
    button = Owner().Require<Platform::Button>();
    parentMenu = &menu;
    tabIndex = index;
    CButtonDebugger::OnClickAddListener(*button, {this, &CTabButton::OnClick});
    // SetState reads the isLocked that this sets. Both are virtual, so a subclass's versions run
    // here before its own part of Init.
    SetLocked();
    SetState(isLocked ? ETabMenuState::Locked : ETabMenuState::Inactive);
    initialized = true;
}

void CTabButton::OnDestroy() {
    // The listener is matched by the same object and method with which Init added it; a button
    // that was not initialised has none to remove.
    if (initialized && button)
        CButtonDebugger::OnClickRemoveListener(*button, {this, &CTabButton::OnClick});
}

void CTabButton::SetState(ETabMenuState state) {
    isActive = state == ETabMenuState::Active;
    if (multiImage)
        multiImage->SetImage(static_cast<int>(state));
    stateIndex = state;
    SetActiveTabName(isActive);
    // The last sibling is drawn over its neighbours. The order of siblings may change freely
    // because a tab is addressed by the index from Init.
    if (isActive && setAsLastSiblingWhenActive)
        Owner().SetAsLastSibling();
}

void CTabButton::OnClick() {
    if (isActive)
        return;
    if (!parentMenu) {
        Platform::Log::Error("Tab button not initialized");
        return;
    }
    // The lock is tested here and in MenuOpenStart; SwitchTab itself does not look at it.
    if (isLocked) {
        OnButtonLocked();
        return;
    }
    parentMenu->SwitchTab(tabIndex);
    if (CAudioController* audio = Audio())
        audio->PlayClipOnTabClick();
}

void CTabButton::OnButtonLocked() {
    ShowTooltipOnTabLocked();
    if (CAudioController* audio = Audio())
        audio->PlayClipOnFailedButtonClick();
}

void CTabButton::ShowTooltipOnTabLocked() {
    CUiSimpleTooltip::ShowMain("Generic.Tab.Locked");
}

void CTabButton::SetTabName(bool asActive) {
    if (!useSerializedKey || !asActive || !tabName)
        return;
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    // A missing translation or an unknown key shows the key itself instead of an empty name.
    tabName->SetText(translation ? translation->GetText(tabNameLocalizedKey).value_or(tabNameLocalizedKey)
                                 : tabNameLocalizedKey);
}

void CTabButton::SetActiveTabName(bool asActive) {
    if (!tabName)
        return;
    tabName->Owner().SetActive(asActive);
    if (tabNameGraphics)
        tabNameGraphics->SetActive(asActive);
}

// The menu.

void CTabMenuBase::SMenuTab::Set(ETabMenuState buttonState, bool setActiveContent) const {
    Button->SetState(buttonState);
    Content->SetActive(setActiveContent);
}

OrvelEngine::CMenuBase& CTabMenuBase::Init(OrvelEngine::CMenuManagerBase& owner) {
    OrvelEngine::CMenuBase& result = CMenuQuentaBase::Init(owner);
    // The index given to each button is its place in the list, which a click later hands to
    // SwitchTab. No tab is active after this; the first opening picks one.
    for (int index = 0; index < static_cast<int>(tabs.size()); ++index) {
        tabs[index].Button->Init(*this, index);
        tabs[index].Content->Init(*this);
    }
    return result;
}

CTabContent* CTabMenuBase::CurrentContent() const {
    return IsValid(currentActiveTab) ? tabs[currentActiveTab].Content.Get() : nullptr;
}

void CTabMenuBase::AddMenuPart(IMenuPart& part) {
    if (auto* component = dynamic_cast<Platform::Component*>(&part)) {
        // The first panel above the part's node takes it, and the menu does not register it as
        // well, so its hooks come from the panel alone.
        for (const SMenuTab& tab : tabs) {
            if (tab.Content && IsUnder(component->Owner(), tab.Content->Owner())) {
                tab.Content->AddMenuPart(part);
                return;
            }
        }
    }
    CMenuQuentaBase::AddMenuPart(part);
}

void CTabMenuBase::RemoveMenuPart(IMenuPart& part) {
    // The part is not searched by its node, which may have moved since it was added; each panel
    // and the menu drop it if they have it.
    for (const SMenuTab& tab : tabs)
        if (tab.Content)
            tab.Content->RemoveMenuPart(part);
    CMenuQuentaBase::RemoveMenuPart(part);
}

void CTabMenuBase::MenuOpenStart() {
    const bool overridden = IsValid(overrideTabIndex);
    // A valid override comes first, then the tab of the last opening, then the default one on the
    // first opening.
    int target = overridden ? overrideTabIndex : initialized ? currentActiveTab : defaultTabIndex;
    bool useOverride = overridden;
    // With tab 0 current and an override to a locked tab 2, the player gets the locked tooltip,
    // the override is dropped and the menu opens on tab 0.
    if (IsValid(target) && tabs[target].Button->IsLocked()) {
        tabs[target].Button->OnButtonLocked();
        useOverride = false;
        overrideTabIndex = -1;
        target = initialized ? currentActiveTab : defaultTabIndex;
    }
    if (!initialized) {
        SwitchTab(target);
        initialized = true;
        overrideTabIndex = -1;
    } else if (useOverride) {
        SwitchTab(target);
        overrideTabIndex = -1;
    } else if (CTabContent* content = CurrentContent()) {
        // MenuCloseEnd hid the panel while its tab stayed current, so it is shown again without a
        // switch. Just the start hooks are sent here; MenuOpenEnd sends the end.
        content->SetActive(true);
        content->MenuPartsOpenStart();
    }
    overrideTabIndex = -1;  // an override past the last tab is dropped as well
    CMenuQuentaBase::MenuOpenStart();
}

void CTabMenuBase::SwitchTab(int index) {
    const bool pendingOther = IsValid(overrideTabIndex) && overrideTabIndex != index;
    // The current tab is normally left as it is, but not while the menu opens, when its panel must
    // be shown and its parts told, nor while an override to another tab is pending.
    if (MenuState() != OrvelEngine::EMenuState::Opening && index == currentActiveTab && !pendingOther)
        return;
    const int old = currentActiveTab;
    if (IsValid(old))
        tabs[old].Set(ETabMenuState::Inactive, false);
    // Set before the new panel and its parts are told, so a hook that asks for the current content
    // gets the new one. An invalid index hides the old tab and leaves none current.
    currentActiveTab = index;
    if (IsValid(index))
        tabs[index].Set(ETabMenuState::Active, true);
    OnTabsSwitched(old, index);
}

void CTabMenuBase::OnTabsSwitched(int fromIndex, int toIndex) {
    if (IsValid(fromIndex)) {
        // The old tab's parts have finished closing before the new tab's begin to open, and both
        // hooks of each pair run at once, as a switch has no transition to wait for.
        tabs[fromIndex].Content->MenuPartsCloseStart();
        tabs[fromIndex].Content->MenuPartsCloseEnd();
    }
    if (IsValid(toIndex)) {
        tabs[toIndex].Content->MenuPartsOpenStart();
        tabs[toIndex].Content->MenuPartsOpenEnd();
    }
}

void CTabMenuBase::MenuOpenEnd() {
    if (CTabContent* content = CurrentContent())
        content->MenuPartsOpenEnd();
    CMenuQuentaBase::MenuOpenEnd();
}

void CTabMenuBase::MenuCloseStart() {
    if (CTabContent* content = CurrentContent())
        content->MenuPartsCloseStart();
    CMenuQuentaBase::MenuCloseStart();
}

void CTabMenuBase::MenuCloseEnd() {
    if (CTabContent* content = CurrentContent()) {
        // The parts get their last hook while the panel still shows, and then it is hidden. The
        // button keeps its active state for the next opening.
        content->MenuPartsCloseEnd();
        content->SetActive(false);
    }
    CMenuQuentaBase::MenuCloseEnd();
}

}  // namespace Brinmoor
