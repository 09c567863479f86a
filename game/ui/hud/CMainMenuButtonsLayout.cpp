/*
 * Turns hide and show requests into slides of the button groups. Init builds one item per group
 * and remembers where it stands; HideButtonsAnim passes a request to the items its flags select,
 * and each item counts it and starts a tween. On arrival OnMoved reports to OnPartialComplete,
 * which runs the caller's callback once no item is moving. The tween callbacks capture their
 * item's address, so the item vectors must not grow or be rebuilt while a move runs.
 */
#include "game/ui/hud/CMainMenuButtonsLayout.h"

#include "engine/core/CExtension.h"
#include "game/ui/hud/CTrayIconBar.h"
#include "platform/input/Screen.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMainMenuButtonsLayout)

namespace {

/// How far a group moves when it hides, along its direction: beyond the widest notch of the screen.
float HideDistance() {
    // Read afresh at each hide. The horizontal inset serves vertical moves too: with an inset of
    // 50 the distance is 250, and a direction of -2 makes that 500 to the left.
    return Screen::Current().SafeArea().Min().x + 200;
}

constexpr float moveSeconds = 0.7f;

// Inactive children are included, so they hear about moves as well. The list is gathered once,
// when the item is built; elements added later are not told.
std::vector<CMainMenuButtonsLayout::IHidableMenuButton*> HidableButtonsBelow(Node& group) {
    return group.GetAllInChildren<CMainMenuButtonsLayout::IHidableMenuButton>(Platform::Search::IncludeInactive);
}

}  // namespace

// The current position becomes the one that every show returns to, so the group must stand in
// place when the item is built.
CMainMenuButtonsLayout::CButtonsLayoutItem::CButtonsLayoutItem(CanvasGroup& group, Vec3 direction, Action completed)
    : canvasGroup(group),
      transform(group.Owner()),
      defaultPosition(group.Owner().LocalPosition()),
      hideDirection(direction),
      hidableButtons(HidableButtonsBelow(group.Owner())),
      onComplete(std::move(completed)) {}

CMainMenuButtonsLayout::CButtonsLayoutItem::CButtonsLayoutItem(CTrayIconBar& bar, Vec3 direction, Action completed)
    : transform(bar.Owner()),
      trayIconBar(bar),
      defaultPosition(bar.Owner().LocalPosition()),
      hideDirection(direction),
      hidableButtons(HidableButtonsBelow(bar.Owner())),
      onComplete(std::move(completed)) {}

void CMainMenuButtonsLayout::CButtonsLayoutItem::Hide(bool state) {
    hiders += state ? 1 : -1;
    // Clamping at zero keeps surplus shows from being saved up: a show at 0 gives -1 and is reset,
    // so the next hide reaches 1 and moves the group.
    if (hiders <= 0) {
        hiders = 0;
        HideAnim(false);
    } else if (hiders == 1) {
        HideAnim(true);
    }
}

void CMainMenuButtonsLayout::CButtonsLayoutItem::HideAnim(bool hide) {
    // Ends a move still under way before the next one starts.
    tween.Complete();
    if (hide) {
        // Buttons hear of a hide before the group leaves, but of a show only on arrival, in
        // OnMoved. The group itself becomes visible before it slides in and invisible after it has
        // slid out, so both moves can be seen.
        for (IHidableMenuButton* button : hidableButtons)
            button->OnHidden();
    } else {
        SetVisible(true);
    }
    const Vec3 target = hide ? defaultPosition + hideDirection * HideDistance() : defaultPosition;
    // A group that is shown where it stands (a show request on a shown group) does not move, so its buttons keep
    // taking taps: the player sees nothing that would tell them to wait.
    if (hide || transform->LocalPosition() != target)
        SetInteractable(false);
    tween = Sequence(*transform)
                .Append(Tweens::MoveLocal(*transform, target, moveSeconds).SetEase(Ease::InOutSine))
                .AppendCallback(Unowned([this, hide] { OnMoved(hide); }));
}

void CMainMenuButtonsLayout::CButtonsLayoutItem::OnMoved(bool hidden) {
    // Cleared before `onComplete`, because OnPartialComplete asks every item whether it is running
    // and this one must no longer count.
    tween = {};
    SetInteractable(true);
    if (hidden) {
        SetVisible(false);
    } else {
        for (IHidableMenuButton* button : hidableButtons)
            button->OnUnhidden();
    }
    if (onComplete)
        onComplete();
}

void CMainMenuButtonsLayout::CButtonsLayoutItem::AnnounceShown() const {
    for (IHidableMenuButton* button : hidableButtons)
        button->OnUnhidden();
}

// The constructors set either the tray or the canvas group, never both, so one branch applies.
void CMainMenuButtonsLayout::CButtonsLayoutItem::SetVisible(bool state) {
    if (trayIconBar)
        trayIconBar->SetVisible(state);
    else if (canvasGroup)
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
}

void CMainMenuButtonsLayout::CButtonsLayoutItem::SetInteractable(bool state) {
    if (trayIconBar)
        trayIconBar->SetInteractable(state);
    else if (canvasGroup)
        canvasGroup->SetInteractable(state);
}

// The groups must be in their shown places here, since each item takes its rest position now.
// Absent tray parts simply add no item.
void CMainMenuButtonsLayout::Init() {
    if (trayIconBar)
        trayIconBar->Init();
    const Action partial = Unowned([this] { OnPartialComplete(); });
    items.clear();
    items[EMainMenuButtons::TopButtons].emplace_back(*topButtons, Vec3(0, 1, 0), partial);
    items[EMainMenuButtons::RightButtons].emplace_back(*rightButtons, Vec3(1, 0, 0), partial);
    items[EMainMenuButtons::LeftButtons].emplace_back(*leftButtons, Vec3(-2, 0, 0), partial);
    items[EMainMenuButtons::BottomButtons].emplace_back(*bottomButtons, Vec3(0, -1, 0), partial);
    std::vector<CButtonsLayoutItem>& tray = items[EMainMenuButtons::TrayIcons];
    if (trayIconBar)
        tray.emplace_back(*trayIconBar, Vec3(1, 0, 0), partial);
    if (trayIconsLeft)
        tray.emplace_back(*trayIconsLeft, Vec3(-1.5f, 0, 0), partial);
    // The groups start in place, and the first mode does not always show them (the world map, where the game opens,
    // does not): a counter that never heard so would leave its gains to the side bar.
    for (const auto& [group, groupItems] : items)
        for (const CButtonsLayoutItem& item : groupItems)
            item.AnnounceShown();
}

const std::vector<CMainMenuButtonsLayout::CButtonsLayoutItem>&
CMainMenuButtonsLayout::Items(EMainMenuButtons group) const {
    // Gives callers a valid reference for a group without an entry, such as a combination of flags
    // or any group before Init.
    static const std::vector<CButtonsLayoutItem> none;
    const auto found = items.find(group);
    return found == items.end() ? none : found->second;
}

void CMainMenuButtonsLayout::HideButtonsAnim(bool state, Action onComplete, EMainMenuButtons buttonsToHide) {
    // Under a lock the request is dropped whole: the counts stay as they are and the passed
    // callback is never run.
    if (!animationLocks.empty())
        return;
    OnComplete = std::move(onComplete);
    for (auto& [group, groupItems] : items)
        if ((group & buttonsToHide) == group)
            for (CButtonsLayoutItem& item : groupItems)
                item.Hide(state);
}

void CMainMenuButtonsLayout::OnPartialComplete() {
    for (const auto& [group, groupItems] : items)
        for (const CButtonsLayoutItem& item : groupItems)
            if (item.IsRunning())
                return;
    // Emptied before the call, so the callback runs once and may itself start a new request with
    // its own callback.
    if (Action complete = std::exchange(OnComplete, nullptr))
        complete();
}

}  // namespace Brinmoor
