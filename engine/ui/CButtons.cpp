/*
 * Buttons and button-like controls that change their look along with their state. CButton swaps
 * colors and materials against a snapshot taken at start, CMultiGraphicButton tints a group of
 * graphics each time its state changes, and CUiButtonInteractable multiplies colors and later
 * divides them back. The switch buttons step through a ring of options and refresh text and
 * picture from one shared index, and the checkbox flips an icon and raises an event.
 */
#include "engine/ui/CButtons.h"

#include "engine/ui/CTextChanges.h"
#include "engine/ui/CUiWrappers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"

namespace OrvelEngine {
namespace {

/// The mouse's left button, or the first finger.
constexpr int primaryPointer = 0;
// Lower limit for a divisor: a modifier of 0 gives a factor of 100000 rather than a division by
// zero.
constexpr float smallestModifier = 1e-5f;

}  // namespace

// Remembers the look that SetInteractable(true) restores, so the graphics must still have their
// normal colors here. Graphics that are disabled at this point are left out, and SetEnabled will
// not switch them on later.
void CButton::OnStart() {
    for (Platform::Image* const image : Owner().GetAllInChildren<Platform::Image>())
        if (image->IsEnabled())
            imageDatas.push_back({image, image->GetColor(), image->GetMaterial()});
    for (Platform::Text* const text : Owner().GetAllInChildren<Platform::Text>())
        if (text->IsEnabled())
            textDatas.push_back({text, text->GetColor(), text->GetMaterial()});
    // Applies the current state again, now that there are graphics to apply it to; earlier calls
    // found the lists empty.
    SetEnabled(IsEnabled());
    SetInteractable(interactable);
}

bool CButton::Ignores(const Component& component) const {
    return std::ranges::find(ignoreObjOnDisable, &component.Owner()) != ignoreObjOnDisable.end();
}

void CButton::SetEnabled(bool value) {
    for (const SImageData& data : imageDatas)
        if (data.Image)
            data.Image->SetEnabled(value);
    for (const STextData& data : textDatas)
        if (data.Text)
            data.Text->SetEnabled(value);
    Component::SetEnabled(value);
    OnSetEnabled(value);
}

// Restores the colors and materials saved at start, so a color given to a listed graphic since
// then is lost on the next call. Graphics whose node is in ignoreObjOnDisable keep their look in
// both directions.
void CButton::SetInteractable(bool value) {
    for (const SImageData& data : imageDatas) {
        if (!data.Image || Ignores(*data.Image))
            continue;
        data.Image->SetColor(value ? data.DefaultColor : disabledTint);
        data.Image->SetMaterial(value ? data.DefaultMaterial : disabledMaterial);
    }
    for (const STextData& data : textDatas) {
        if (!data.Text || Ignores(*data.Text))
            continue;
        data.Text->SetColor(value ? data.DefaultColor : disabledTint);
        data.Text->SetMaterial(value ? data.DefaultMaterial : disabledMaterial);
    }
    Button::SetInteractable(value);
    OnSetInteractable(value);
}

void CButton::OnPointerDown(PointerEvent& event) {
    Button::OnPointerDown(event);
    // The base class sees every pointer, but a second finger neither sets isPointerDown nor runs
    // the action.
    if (event.pointerId != primaryPointer)
        return;
    isPointerDown = true;
    if (OnPointerDownAction)
        OnPointerDownAction();
}

void CButton::OnPointerUp(PointerEvent& event) {
    Button::OnPointerUp(event);
    if (event.pointerId == primaryPointer)
        isPointerDown = false;
}

void CMultiGraphicButton::OnStart() {
    if (Graphic* const target = targetGraphic.Get())
        for (Graphic* const graphic : target->Owner().GetAllInChildren<Graphic>())
            graphicTargets.emplace_back(graphic);
}

// Compares the state's tint with the one last applied and touches the graphics only when it
// differs. Disabled takes precedence over pressed. Alpha is compared on its own, so a tint that
// differs only there is applied as well.
void CMultiGraphicButton::OnLateUpdate() {
    const Color tint = !IsInteractable() ? disabledTint : IsPressed() ? pressedTint : normalTint;
    if (shownTint && SameColor(*shownTint, tint) && shownTint->a == tint.a)
        return;
    shownTint = tint;
    for (const Ref<Graphic>& graphic : graphicTargets)
        if (graphic)
            graphic->SetTint(tint);
}

// Runs at the first real change of state; graphics added below the node after that are not
// affected.
void CUiButtonInteractable::TryInit() {
    if (std::exchange(isInited, true))
        return;
    for (Graphic* const graphic : Owner().GetAllInChildren<Graphic>())
        uiElements.emplace_back(graphic);
    button = Owner().Get<Button>();
}

void CUiButtonInteractable::SetInteractable(bool state) {
    // Must stay ahead of the color changes: they are relative, so disabling twice in a row would
    // darken the graphics twice.
    if (state == isInteractable)
        return;
    TryInit();
    if (affectButtonInteractibility && button)
        button->SetInteractable(state);
    // Enabling undoes disabling by the inverse factor. With a modifier of 0.5, a red of 0.8 drops
    // to 0.4 and the factor 2 brings it back to 0.8. Color changes made in between are kept and
    // scaled along.
    const float colorMod = state ? 1 / std::max(smallestModifier, dissabledColorMod) : dissabledColorMod;
    const float alphaMod = state ? 1 / std::max(smallestModifier, dissabledAlphaMod) : dissabledAlphaMod;
    for (const Ref<Graphic>& graphic : uiElements) {
        if (!graphic)
            continue;
        const Color color = graphic->GetColor();
        graphic->SetColor(
            {color.r * colorMod, color.g * colorMod, color.b * colorMod, std::clamp(color.a * alphaMod, 0.f, 1.f)});
    }
    isInteractable = state;
}

void CSwitchButtonBase::OnCreate() {
    previousButton->Clicked.Add(this, &CSwitchButtonBase::button_PreviousOption);
    nextButton->Clicked.Add(this, &CSwitchButtonBase::button_NextOption);
    if (CTranslation* const translation = CTranslation::Instance())
        translation->OnLanguageChanged.AddListener(this, &CSwitchButtonBase::RefreshComponentText);
    optionsCount = static_cast<int>(componentTextKeys.size());
}

void CSwitchButtonBase::OnDestroy() {
    // On teardown the buttons may already be gone, so each is checked before it is unsubscribed.
    if (previousButton)
        previousButton->Clicked.RemoveAllOf(*this);
    if (nextButton)
        nextButton->Clicked.RemoveAllOf(*this);
    if (!CTranslation::IsNull())
        CTranslation::Instance()->OnLanguageChanged.RemoveListener(this, &CSwitchButtonBase::RefreshComponentText);
}

// Sets the index first, as both refreshes below read it.
void CSwitchButtonBase::UpdateComponent(int index) {
    if (optionsCount > 0)
        currentComponentIndex = ((index % optionsCount) + optionsCount) % optionsCount;
    if (CTranslation* const translation = CTranslation::Instance())
        RefreshComponentText(*translation);
    RefreshComponent();
}

void CSwitchButtonBase::RefreshComponentText(CTranslation& translation) {
    if (!currentComponentText || componentTextKeys.empty())
        return;
    // There may be fewer texts than options, in which case the last text serves for the rest: with
    // 3 keys, index 4 shows key 2.
    const TextKey& key = componentTextKeys.at(std::min<size_t>(currentComponentIndex, componentTextKeys.size() - 1));
    CTextChanges::Write(*currentComponentText, translation.GetText(key.name).value_or(""));
}

void CSwitchButtonImage::OnCreate() {
    CSwitchButtonBase::OnCreate();
    // Has to follow the base call, which sets the count from the text keys; here the sprites
    // decide how many options there are.
    optionsCount = static_cast<int>(sprites.size());
}

void CSwitchButtonImage::RefreshComponent() {
    if (currentComponentIndex < static_cast<int>(sprites.size()))
        currentImage->SetSprite(sprites[currentComponentIndex]);
}

void CUiCheckbox::Toogle() {
    isSelected = !isSelected;
    if (indicatorImage)
        indicatorImage->SetSprite(isSelected ? selectedIcon : nonSelectedIcon);
    OnCheckboxToggled.Invoke(isSelected);
}

void CUiCheckbox::SetState(bool state) {
    // Presets the opposite so that Toogle lands on the wanted state. The icon is therefore set and
    // the event raised even when the state was already the same.
    isSelected = !state;
    Toogle();
}

DEFINE_COMPONENT(CButton)
DEFINE_COMPONENT(CMultiGraphicButton)
DEFINE_COMPONENT(CUiButtonInteractable)
DEFINE_COMPONENT(CSwitchButtonImage)
DEFINE_COMPONENT(CUiCheckbox)

}  // namespace OrvelEngine
