#include "game/core/ui/CMenuUnderlay.h"

#include "engine/ui/CMenuBase.h"
#include "game/core/base/CObjectList.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

#include <utility>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CMenuBase;

DEFINE_COMPONENT(CMenuUnderlay)

SCENE_OBJECT(Base, CMenuUnderlay);

namespace {

bool WantsUnderlay(const CMenuBase* menu) {
    return dynamic_cast<const CMenuUnderlay::IUnderlayMenu*>(menu) != nullptr;
}

bool IsOpenAction(const OrvelEngine::CMenuActionBase* action) {
    return dynamic_cast<const OrvelEngine::CMenuOpenAction*>(action) != nullptr;
}

}  // namespace

void CMenuUnderlay::Dispose() {
    awaitingComingMenu.Stop();
    fadeSequence.Kill();
    OnStateChanged.RemoveAllListeners();
}

void CMenuUnderlay::OnMenuOpen(CMenuBase& menu) {
    if (WantsUnderlay(&menu)) {
        // The veil stays behind the last menu it served; when that menu's mode has been switched off since, as the
        // crate opening's is after a visit, the veil comes home first, for nothing can start below a node that is off.
        if (!Owner().IsActive() && menuManagerGlobal)
            ComeHome();
        ++menusArriving;
        Start(DOMenuOpen(menu));
    }
}

Routine CMenuUnderlay::DOMenuOpen(Ref<CMenuBase> menu) {
    co_await NextFrame();
    --menusArriving;
    // A menu that closed within that frame has gone by already; a veil for it would stay and block every touch.
    if (!menu || !menu->IsActive())
        co_return;
    const bool hadMenus = !activeMenus.empty();
    activeMenus.push_back(menu);
    if (activeMenus.size() == 1 && !transitionOfClosingAndOpeningMenu)
        Enable();
    MoveToActiveMenu(*activeMenus.back(), hadMenus);
}

void CMenuUnderlay::HideWhileModeRuns(CMenuBase& menu, CMenuUnderlay* veil, bool hide, bool shown, bool& hidden) {
    if (hide) {
        hidden = hidden || shown;
        if (shown) {
            if (veil)
                veil->OnMenuClose(menu);
            menu.Owner().SetActive(false);
        }
    } else if (std::exchange(hidden, false)) {
        menu.Owner().SetActive(true);
        if (veil)
            veil->OnMenuOpen(menu);
    }
}

void CMenuUnderlay::OnMenuClose(CMenuBase& menu) {
    if (!WantsUnderlay(&menu))
        return;
    std::erase_if(activeMenus, [&](const Ref<CMenuBase>& open) { return !open || open.Get() == &menu; });
    if (!activeMenus.empty()) {
        MoveToActiveMenu(*activeMenus.back(), true);
    } else if (!IsAnyMenuWithUnderlayOpening()) {
        Disable();
    } else {
        // The coming menu takes the veil over without a fade-in.
        transitionOfClosingAndOpeningMenu = true;
        if (!awaitingComingMenu.IsRunning())
            awaitingComingMenu = Start(AwaitComingMenu());
    }
}

Routine CMenuUnderlay::AwaitComingMenu() {
    // An open that fails, or a menu that closes before the veil reaches it, never takes the veil over; left up, it
    // would catch every touch until some other veiled menu came and went.
    co_await Until([this] { return !IsAnyMenuWithUnderlayOpening() && menusArriving == 0; });
    awaitingComingMenu = {};
    if (transitionOfClosingAndOpeningMenu && activeMenus.empty())
        Disable();
}

bool CMenuUnderlay::IsAnyMenuWithUnderlayOpening() const {
    if (!menuManagerGlobal)
        return false;
    for (const Ref<CMenuManagerQuenta>& manager : menuManagerGlobal->MenuManagers()) {
        if (!manager)
            continue;
        int menuId = 0;
        if (IsOpenAction(manager->CurrentProcessingMenu.get())) {
            menuId = manager->CurrentProcessingMenu->MenuId();
        } else {
            const auto queued = std::ranges::find_if(manager->QueuedActions,
                                                     [](const auto& action) { return IsOpenAction(action.get()); });
            if (queued == manager->QueuedActions.end())
                continue;
            menuId = (*queued)->MenuId();
        }
        if (WantsUnderlay(manager->GetMenu<CMenuBase>(menuId)))
            return true;
    }
    return false;
}

void CMenuUnderlay::MoveToActiveMenu(CMenuBase& menu, bool switchFade) {
    TakeComponents();
    if (image)
        image->SetColor(dynamic_cast<const IUnderlayMenuDark*>(&menu) ? bgAlphaDark : bgAlphaNormal);
    if (switchFade) {
        Fade(menu);
        return;
    }
    PlaceBehind(menu, true);
}

void CMenuUnderlay::PlaceBehind(CMenuBase& menu, bool fixSizeAlways) {
    Node& veil = Owner();
    Node& target = menu.Owner();
    if (target.Parent() != veil.Parent()) {
        // Taken before the move, so that the menu moves one up.
        const int index = target.SiblingIndex();
        veil.SetParent(target.Parent(), Keep::LocalPose);
        veil.SetSiblingIndex(index);
        FixSize(RectTransform::Of(veil));
        return;
    }
    const int menuIndex = target.SiblingIndex();
    if (menuIndex >= veil.SiblingIndex())
        veil.SetSiblingIndex(menuIndex - 1);
    else
        veil.SetSiblingIndex(menuIndex);
    if (fixSizeAlways)
        FixSize(RectTransform::Of(veil));
}

void CMenuUnderlay::Fade(CMenuBase& menu) {
    fadeSequence.Complete();
    if (!canvasGroup || !helperOverlay) {
        PlaceBehind(menu, true);
        return;
    }
    // The second veil stays where the veil is now, while the veil comes up behind the new menu.
    Node& helper = helperOverlay->Owner();
    helper.SetParent(Owner().Parent(), Keep::LocalPose);
    helper.SetSiblingIndex(Owner().SiblingIndex());
    FixSize(RectTransform::Of(helper));
    ShowGroup(*helperOverlay, 1, true);
    canvasGroup->SetAlpha(0);
    PlaceBehind(menu, false);

    CanvasGroup& group = *canvasGroup;
    CanvasGroup& second = *helperOverlay;
    fadeSequence = Tweens::FadeTo(group, 1, fadeDuration)
                       .SetEase(Ease::Linear)
                       .OnUpdate({this,
                                  [&group, &second] {
                                      // Together the two veils keep the screen as dark as one: the second goes from
                                      // 1 to 0 while the veil comes up from 0 to 1.
                                      const float a = group.Alpha();
                                      second.SetAlpha(1 + 0.115401f * a - 1.1154f * a * a);
                                  }})
                       .OnComplete({this, [this] {
                                        ShowGroup(*canvasGroup, 1, true);
                                        if (graphicRaycaster)
                                            graphicRaycaster->SetEnabled(true);
                                        HideHelper();
                                        fadeSequence = {};
                                    }});
}

void CMenuUnderlay::Enable() {
    SetActive(true);
    TakeComponents();
    // A fade-out that this stops may have had the second veil still on its way out: it goes at once with it.
    fadeSequence.Kill();
    HideHelper();
    if (!canvasGroup)
        return;
    ShowGroup(*canvasGroup, 0, true);
    if (graphicRaycaster)
        graphicRaycaster->SetEnabled(true);
    fadeSequence = Tweens::FadeTo(*canvasGroup, 1, fadeDuration)
                       .SetEase(Ease::Linear)
                       .OnComplete({this, [this] {
                                        ShowGroup(*canvasGroup, 1, true);
                                        if (graphicRaycaster)
                                            graphicRaycaster->SetEnabled(true);
                                        fadeSequence = {};
                                    }});
}

void CMenuUnderlay::Disable() {
    SetActive(false);
    TakeComponents();
    transitionOfClosingAndOpeningMenu = false;
    fadeSequence.Kill();
    if (!canvasGroup)
        return;
    Sequence fade(*this);
    fade.Append(Tweens::FadeTo(*canvasGroup, 0, fadeDuration).SetEase(Ease::Linear));
    if (helperOverlay)
        fade.Join(Tweens::FadeTo(*helperOverlay, 0, fadeDuration).SetEase(Ease::Linear));
    fadeSequence = fade.OnComplete({this, [this] {
                                        ShowGroup(*canvasGroup, 0, false);
                                        HideHelper();
                                        if (graphicRaycaster)
                                            graphicRaycaster->SetEnabled(false);
                                        fadeSequence = {};
                                    }});
}

void CMenuUnderlay::SetActive(bool state) {
    isActive = state;
    OnStateChanged.Invoke();
}

void CMenuUnderlay::TakeComponents() {
    if (!canvasGroup)
        canvasGroup = Owner().Get<CanvasGroup>();
    if (!graphicRaycaster)
        graphicRaycaster = Owner().Get<GraphicRaycaster>();
    if (!image)
        image = Owner().Get<Image>();
}

void CMenuUnderlay::ShowGroup(CanvasGroup& group, float alpha, bool shown) {
    group.SetAlpha(alpha);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

void CMenuUnderlay::ComeHome() {
    Node& home = menuManagerGlobal->Owner();
    Owner().SetParent(&home, Keep::LocalPose);
    FixSize(RectTransform::Of(Owner()));
    if (helperOverlay) {
        helperOverlay->Owner().SetParent(&home, Keep::LocalPose);
        FixSize(RectTransform::Of(helperOverlay->Owner()));
    }
}

void CMenuUnderlay::HideHelper() {
    if (helperOverlay)
        ShowGroup(*helperOverlay, 0, false);
}

void CMenuUnderlay::FixSize(RectTransform& rect) {
    // 200 units past every edge of the parent.
    rect.Owner().SetLocalScale(Vec3(1));
    rect.SetOffsetMin(Vec2(-200));
    rect.SetOffsetMax(Vec2(200));
}

}  // namespace Brinmoor
