/// The engine library's buttons and small selectors: a button that greys its images and texts out with a material and
/// colour while it cannot be pressed, a companion that dims a button's graphics, a previous/next selector over a cycle
/// of options, and a two-state checkbox.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/ui/CTranslation.h"
#include "platform/scene/TextKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Platform {
class Graphic;
class Image;
class Material;
class Sprite;
}  // namespace Platform

namespace OrvelEngine {

/// An image's look when it was recorded.
struct SImageData {
    Ref<Platform::Image> Image;
    Color DefaultColor;
    std::shared_ptr<Material> DefaultMaterial;
};

/// A text's look when it was recorded.
struct STextData {
    Ref<Platform::Text> Text;
    Color DefaultColor;
    std::shared_ptr<Material> DefaultMaterial;
};

class CButton : public Button {
public:
    /// Switches every recorded image and text, and the button itself.
    void SetEnabled(bool value);
    /// Greys the recorded graphics out, except those on `ignoreObjOnDisable`, or gives them back their look.
    void SetInteractable(bool value) override;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    bool IsPointerDown() const { return isPointerDown; }

    Action OnPointerDownAction;

protected:
    void OnStart() override;
    virtual void OnSetInteractable([[maybe_unused]] bool value) {}
    virtual void OnSetEnabled([[maybe_unused]] bool value) {}

private:
    bool Ignores(const Component& component) const;

    std::shared_ptr<Material> disabledMaterial;
    std::vector<Ref<Node>> ignoreObjOnDisable;
    COMPONENT(CButton, Button, disabledMaterial, ignoreObjOnDisable)

    bool isPointerDown = false;
    std::vector<SImageData> imageDatas;
    std::vector<STextData> textDatas;
};

/// A button whose tint for its state falls on every graphic in and below its target graphic, not on the target alone.
/// The toolkit's transition is instant, and so is this one.
class CMultiGraphicButton : public Button {
protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    COMPONENT(CMultiGraphicButton, Button)

    std::vector<Ref<Graphic>> graphicTargets;
    std::optional<Color> shownTint;
};

/// Dims a button's graphics while it cannot be pressed, and brings them back.
class CUiButtonInteractable : public Component {
public:
    void TryInit();
    void SetInteractable(bool state);
    void FlipInteractable() { SetInteractable(!isInteractable); }

private:
    void OnStart() override { TryInit(); }

    float dissabledColorMod = 0.5f;
    float dissabledAlphaMod = 1;
    bool affectButtonInteractibility = true;
    COMPONENT(CUiButtonInteractable, Component, dissabledColorMod, dissabledAlphaMod, affectButtonInteractibility)

    std::vector<Ref<Graphic>> uiElements;
    Ref<Button> button;
    bool isInited = false;
    bool isInteractable = true;
};

/// Steps through a cycle of options with a previous and a next button, and names the current one.
class CSwitchButtonBase : public Component {
public:
    void UpdateComponent(int index);
    int CurrentIndex() const { return currentComponentIndex; }
    void button_PreviousOption() { UpdateComponent(currentComponentIndex - 1); }
    void button_NextOption() { UpdateComponent(currentComponentIndex + 1); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void RefreshComponent() = 0;
    void RefreshComponentText(CTranslation& translation);

    Ref<Button> previousButton;
    Ref<Button> nextButton;
    OptionalRef<Platform::Text> currentComponentText;
    std::vector<TextKey> componentTextKeys;
    COMPONENT(CSwitchButtonBase, Component, previousButton, nextButton, currentComponentText, componentTextKeys)

protected:
    int optionsCount = 0;
    int currentComponentIndex = 0;
};

/// Shows the current option's sprite.
class CSwitchButtonImage : public CSwitchButtonBase {
protected:
    void OnCreate() override;
    void RefreshComponent() override;

private:
    Ref<Platform::Image> currentImage;
    std::vector<std::shared_ptr<Sprite>> sprites;
    COMPONENT(CSwitchButtonImage, CSwitchButtonBase, currentImage, sprites)
};

class CUiCheckbox : public Component {
public:
    virtual void Toogle();
    /// The indicator and the event follow even when the state stays.
    void SetState(bool state);
    void button_CheckBoxToogle() { Toogle(); }

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool state) { isSelected = state; }

    CEvent<bool> OnCheckboxToggled;

private:
    Ref<Platform::Image> indicatorImage;
    std::shared_ptr<Sprite> selectedIcon;
    std::shared_ptr<Sprite> nonSelectedIcon;
    COMPONENT(CUiCheckbox, Component, indicatorImage, selectedIcon, nonSelectedIcon)

    bool isSelected = false;
};

}  // namespace OrvelEngine
