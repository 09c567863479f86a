/// Ready-made menu parts for a menu template's children, so that costly components and buttons follow the menu's
/// opening and closing without code in the menu: animators, layouts and masks are off while the menu is closed, a
/// button is blocked while its menu animates, an object shows only while its menu is open, and a background fits its
/// text.
#pragma once

#include "engine/core/IMenuPart.h"
#include "platform/base/Callback.h"
#include "platform/scene/Node.h"

#include <optional>

namespace Platform {
class Animator;
class Button;
class LayoutGroup;
class Mask;
class RectMask;
class RectTransform;
class ScrollView;
class Scrollbar;
class Slider;
class Text;
class TextInput;
}  // namespace Platform

namespace OrvelEngine {

/// Keeps the `T` on its node off except from the menu's open start to its close end.
template <class T>
class CUiSubmenuItemBase : public Component, public IMenuPartInit, public IMenuPartOpenStart, public IMenuPartCloseEnd {
public:
    void InitMenuPart() override {
        component = Owner().template Get<T>();
        Switch(false);
    }
    void OnMenuOpenStart() override { Switch(true); }
    void OnMenuCloseEnd() override { Switch(false); }

private:
    void Switch(bool state) {
        if (component)
            component->SetEnabled(state);
    }

    Ref<T> component;
};

class CUiSubmenuAnimator : public CUiSubmenuItemBase<Animator> {
    COMPONENT(CUiSubmenuAnimator, CUiSubmenuItemBase<Animator>)
};

class CUiSubmenuLayout : public CUiSubmenuItemBase<LayoutGroup> {
    COMPONENT(CUiSubmenuLayout, CUiSubmenuItemBase<LayoutGroup>)
};

class CUiSubmenuMask : public CUiSubmenuItemBase<Mask> {
    COMPONENT(CUiSubmenuMask, CUiSubmenuItemBase<Mask>)
};

class CUiSubmenuRect2dMask : public CUiSubmenuItemBase<RectMask> {
    COMPONENT(CUiSubmenuRect2dMask, CUiSubmenuItemBase<RectMask>)
};

class CUiSubmenuInputField : public CUiSubmenuItemBase<TextInput> {
    COMPONENT(CUiSubmenuInputField, CUiSubmenuItemBase<TextInput>)
};

class CUiSubmenuScroll : public CUiSubmenuItemBase<ScrollView> {
    COMPONENT(CUiSubmenuScroll, CUiSubmenuItemBase<ScrollView>)
};

class CUiSubmenuScrollBar : public CUiSubmenuItemBase<Scrollbar> {
    COMPONENT(CUiSubmenuScrollBar, CUiSubmenuItemBase<Scrollbar>)
};

class CUiSubmenuSlider : public CUiSubmenuItemBase<Slider> {
    COMPONENT(CUiSubmenuSlider, CUiSubmenuItemBase<Slider>)
};

/// Blocks the button on its node while its menu opens and while it closes.
class CMenuAutoDisableButton : public Component,
                               public IMenuPartOpenStart,
                               public IMenuPartOpenEnd,
                               public IMenuPartCloseStart,
                               public IMenuPartCloseEnd {
public:
    void OnMenuOpenStart() override { SetInteractable(false); }
    void OnMenuOpenEnd() override { SetInteractable(true); }
    void OnMenuCloseStart() override { SetInteractable(false); }
    void OnMenuCloseEnd() override { SetInteractable(true); }

private:
    void OnCreate() override;
    void SetInteractable(bool state);

    COMPONENT(CMenuAutoDisableButton, Component)

    Ref<Button> button;
};

/// Its node is active only from the menu's open start to its close end.
class CUiMenuAutoDisableObject : public Component,
                                 public IMenuPartInit,
                                 public IMenuPartOpenStart,
                                 public IMenuPartCloseEnd {
public:
    void InitMenuPart() override;
    void OnMenuOpenStart() override { Show(true); }
    void OnMenuCloseEnd() override { Show(false); }

private:
    void Show(bool state);

    COMPONENT(CUiMenuAutoDisableObject, Component)

    Ref<Node> gameObject;
};

/// Fits its own rectangle to a text and a padding. However often it is asked, it resizes once, at the next frame's
/// update, and is off between requests. While its menu is open it follows every change of the text.
class CUiResizableTextBg : public Component, public IMenuPartInit, public IMenuPartOpenStart, public IMenuPartCloseEnd {
public:
    void Init();
    void Resize();

    void InitMenuPart() override { Init(); }
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override { Listen(false); }

private:
    void OnCreate() override { isAwaked = true; }
    void OnEnable() override { Resize(); }
    void OnUpdate() override;
    void OnDestroy() override;
    void Listen(bool state);
    void OnTextChanged(Text& text);
    void Fit();

public:
    Ref<Text> targetText;
    Vec2 padding{0};
    bool useMinSize = false;
    Vec2 minSize{0};
    bool useMaxSize = false;
    Vec2 maxSize{0};
    COMPONENT(CUiResizableTextBg, Component, targetText, padding, useMinSize, minSize, useMaxSize, maxSize)

    Ref<RectTransform> rectTrans;
    bool resizePending = false;
    bool isInited = false;
    bool isAwaked = false;
    bool textChangeEventRegistered = false;
};

/// Makes its node no wider than the root canvas, nor than `preferredWidth`.
class CUiHorizontalLayoutFitter : public Component {
public:
    void UpdateSize();

private:
    void OnStart() override { UpdateSize(); }

    float preferredWidth = 1700;
    COMPONENT(CUiHorizontalLayoutFitter, Component, preferredWidth)
};

}  // namespace OrvelEngine
