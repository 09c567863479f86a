/*
 * Adds the game's common behaviour to an engine menu: an optional catcher for clicks behind the
 * content, a check for the back key and a breadcrumb for crash reports. `Init` builds the catcher,
 * a click on it queues the menu's close, and `OnDestroy` unhooks it.
 */
#include "game/core/ui/CMenuQuentaBase.h"

#include "game/core/ui/IGameScenes.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;

OrvelEngine::CMenuBase& CMenuQuentaBase::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Comes before the engine's set-up, so that the overlay node is already in place when that
    // runs.
    TryCreateBgClickOverlay();
    return CMenuBase::Init(owner);
}

bool CMenuQuentaBase::CanBeClosedByEscape() const {
    // A menu without a loading screen is treated as if none were showing.
    if (loadingScreen && loadingScreen->IsLoadingScreenShown())
        return false;
    return Owner().IsActive();
}

std::string CMenuQuentaBase::GetMenuScreenName() const {
    return "Menu_" + Owner().name;
}

void CMenuQuentaBase::MenuOpenStart() {
    // Left before the opening starts, so that a crash during it already carries the menu's name.
    if (const auto& reporter = Services::Current().crashReporter)
        reporter->Breadcrumb("Open menu - " + Owner().name);
    CMenuBase::MenuOpenStart();
}

void CMenuQuentaBase::OnDestroy() {
    CMenuBase::OnDestroy();
    // Null for a menu that did not ask to close on background clicks.
    if (bgClickButton)
        bgClickButton->Clicked.Remove(this, &CMenuQuentaBase::OnBackgroundClick);
}

void CMenuQuentaBase::TryCreateBgClickOverlay() {
    if (!closeMenuOnBackgroundClick)
        return;
    // Behind all of the menu's content, over the whole of its rectangle.
    Node& overlay = Node::Create("BgClickOverlay", &Owner());
    overlay.SetAsFirstSibling();
    RectTransform& rect = RectTransform::Of(overlay);
    // Anchored to all four corners with no size of its own, the overlay follows the menu's size:
    // in a menu of 800 by 600 it is 800 by 600.
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetAnchoredPosition(Vec2(0));
    rect.SetSizeDelta(Vec2(0));
    overlay.SetLocalScale(Vec3(1));
    // An empty text draws nothing and still takes the touch, also where a mask above the menu would clip it.
    Text& catcher = overlay.Add<Text>();
    catcher.raycastTarget = true;
    catcher.SetMaskable(false);
    Button& button = overlay.Add<Button>();
    button.targetGraphic = catcher;
    // White tint and no sinking keep a press on the background from showing.
    button.pressedTint = Color::white;
    button.sinkDepth = 0;
    button.Clicked.Add(this, &CMenuQuentaBase::OnBackgroundClick);
    bgClickButton = button;
}

void CMenuQuentaBase::OnBackgroundClick() {
    // Clicks while the menu is still opening or already closing are ignored.
    if (MenuState() == OrvelEngine::EMenuState::Opened)
        QueuCloseThisMenu();
}

}  // namespace Brinmoor
