/*
 * Switches menu parts along with their menu and fits rectangles to a text or to the canvas. The
 * text background works in two steps: a request marks a resize as pending and enables the
 * component, then its update fits the rectangle and disables it again. Requests come from opening
 * the menu, from enabling the component and, while it listens, from the shared text-changed event.
 */
#include "engine/ui/CMenuParts.h"

#include "engine/ui/CTextChanges.h"
#include "platform/motion/Animator.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace OrvelEngine {

void CMenuAutoDisableButton::OnCreate() {
    button = Owner().Get<Button>();
}

void CMenuAutoDisableButton::SetInteractable(bool state) {
    if (button)
        button->SetInteractable(state);
}

void CUiMenuAutoDisableObject::InitMenuPart() {
    gameObject = Owner();
    Show(false);
}

void CUiMenuAutoDisableObject::Show(bool state) {
    if (gameObject && gameObject->IsActiveSelf() != state)
        gameObject->SetActive(state);
}

void CUiResizableTextBg::Init() {
    if (isInited)
        return;
    rectTrans = RectTransform::Of(Owner());
    Resize();
    // Stays false when no rectangle was found, so a later Init looks for it again.
    isInited = static_cast<bool>(rectTrans);
}

void CUiResizableTextBg::Resize() {
    if (!IsEnabled())
        SetEnabled(true);
    if (isAwaked)
        resizePending = true;  // one resize for a burst of requests
}

void CUiResizableTextBg::OnUpdate() {
    // Returns without disabling, so a pending request waits until Init has found the rectangle.
    if (!isInited)
        return;
    if (std::exchange(resizePending, false))
        Fit();
    SetEnabled(false);
}

void CUiResizableTextBg::Fit() {
    if (!targetText || !rectTrans)
        return;
    const Vec2 text = targetText->PreferredSize();
    // Works out one axis before padding. With a preferred width of 320, a minimum of 100 and a
    // maximum of 300, it gives 300, and a padding of 20 then makes 320. If the minimum exceeds the
    // maximum, the minimum wins, because std::clamp is undefined when its low bound is above its
    // high one.
    const auto clampAxis = [&](int axis) {
        const float low = useMinSize ? minSize[axis] : 0;
        const float high = useMaxSize ? maxSize[axis] : text[axis];
        return std::clamp(text[axis], low, std::max(low, high));
    };
    rectTrans->SetSizeDelta(Vec2(clampAxis(0), clampAxis(1)) + padding);
}

void CUiResizableTextBg::OnMenuOpenStart() {
    Listen(true);
    Resize();
}

void CUiResizableTextBg::Listen(bool state) {
    // Keeps adding and removing paired: closing the menu and then destroying the part removes the
    // listener once.
    if (textChangeEventRegistered == state)
        return;
    textChangeEventRegistered = state;
    if (state)
        CTextChanges::OnTextChanged().AddListener(this, &CUiResizableTextBg::OnTextChanged);
    else
        CTextChanges::OnTextChanged().RemoveListener(this, &CUiResizableTextBg::OnTextChanged);
}

void CUiResizableTextBg::OnTextChanged(Text& text) {
    // The event is raised for other texts too, so they are told apart by address.
    if (targetText == &text)
        Resize();
}

void CUiResizableTextBg::OnDestroy() {
    resizePending = false;
    Listen(false);
}

void CUiHorizontalLayoutFitter::UpdateSize() {
    const Canvas* const canvas = Owner().GetInParents<Canvas>();
    if (!canvas)
        return;
    const float rootWidth = RectTransform::Of(const_cast<Canvas*>(canvas)->Root().Owner()).Size().x;
    // With the default width of 1700, a root canvas 1280 wide gives 1280, and one 1920 wide gives
    // 1700.
    RectTransform::Of(Owner()).SetSize(0, std::min(preferredWidth, rootWidth));
}

DEFINE_COMPONENT(CUiSubmenuAnimator)
DEFINE_COMPONENT(CUiSubmenuLayout)
DEFINE_COMPONENT(CUiSubmenuMask)
DEFINE_COMPONENT(CUiSubmenuRect2dMask)
DEFINE_COMPONENT(CUiSubmenuInputField)
DEFINE_COMPONENT(CUiSubmenuScroll)
DEFINE_COMPONENT(CUiSubmenuScrollBar)
DEFINE_COMPONENT(CUiSubmenuSlider)
DEFINE_COMPONENT(CMenuAutoDisableButton)
DEFINE_COMPONENT(CUiMenuAutoDisableObject)
DEFINE_COMPONENT(CUiResizableTextBg)
DEFINE_COMPONENT(CUiHorizontalLayoutFitter)

}  // namespace OrvelEngine
