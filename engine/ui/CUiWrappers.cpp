/*
 * Wraps text, image and slider components and remembers their last state, so that the comparing
 * setters can skip a write that changes nothing. Init copies that state from the component and has
 * to run before the setters. They compare with the copy, so a change made directly on the
 * component goes unnoticed; only the image's enabled state is read from the component itself.
 * CMultiImageBase sends sprites and colours through such an image wrapper, which it makes when
 * needed.
 */
#include "engine/ui/CUiWrappers.h"

#include "engine/base/CDebug.h"
#include "engine/base/CNumbers.h"
#include "engine/ui/CTextChanges.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace OrvelEngine {
namespace {

constexpr float tolerance = 1e-5f;
constexpr float zeroBelow = 1e-6f;

// Lets a fade end on exactly 0: 5e-7 becomes 0, and so does -5e-7.
float SnapToZero(float value) {
    return std::abs(value) < zeroBelow ? 0 : value;
}

/// What `SetColor(color, pSetAlpha)` of the text and the image share: nothing when it is the same, else the new
/// colour, with the current alpha unless `pSetAlpha`.
std::optional<Color> ColorToWrite(Color current, Color wanted, bool pSetAlpha) {
    // SameColor leaves out alpha, so it is compared separately here.
    if (pSetAlpha) {
        if (SameColor(current, wanted) && SameFloat(current.a, wanted.a))
            return std::nullopt;
        return wanted;
    }
    if (SameColor(current, wanted))
        return std::nullopt;
    // The wanted alpha is dropped: current (1, 1, 1, 0.5) and wanted (1, 0, 0, 1) give (1, 0, 0,
    // 0.5).
    return wanted.WithAlpha(current.a);
}

}  // namespace

bool SameColor(Color a, Color b) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

bool SameFloat(float a, float b) {
    return std::abs(a - b) < tolerance;
}

RectTransform* CUiGraphicBase::GetRectTransform() const {
    return gameObject ? gameObject->Get<RectTransform>() : nullptr;
}

void CUiText::Init() {
    BaseInit(text->Owner());
    shownText = text->GetText();
    // The default is the colour at the time of Init, so a later Init takes over whatever colour is
    // then shown.
    defaultColor = currentColor = text->GetColor();
    // A value read from the component has no number, so that the first number is always written.
    if (shownText.empty())
        value.reset();
    else
        value = STextValue{shownText, std::nullopt};
}

bool CUiText::SetValue(std::string_view newText) {
    if (value && value->stringVal == newText)
        return false;
    value = STextValue{std::string(newText), std::nullopt};
    SetText(newText);
    return true;
}

bool CUiText::SetValue(int number) {
    // Comparing numbers avoids formatting an unchanged one. After SetValue("5") no number is
    // stored, so SetValue(5) writes again.
    if (value && value->intVal == number)
        return false;
    const std::string& shown = CNumbers::Get(number);
    value = STextValue{shown, number};
    SetText(shown);
    return true;
}

void CUiText::SetValue(const SOrvelTimeSpan& span) {
    // Capped before narrowing, so a huge span cannot wrap around. Spans above 2147483647 seconds
    // therefore count as equal.
    const int seconds = static_cast<int>(std::min<int64_t>(span.Seconds, INT32_MAX));
    if (value && value->intVal == seconds)
        return;
    const std::string shown = span.GetTime();
    value = STextValue{shown, seconds};
    SetText(shown);
}

void CUiText::SetText(std::string_view newText) {
    shownText = newText;
    CTextChanges::Write(*text, newText);
}

void CUiText::Clear() {
    if (!value)
        return;
    value.reset();
    // Goes past SetText on purpose: that would overwrite the text SetActive(true) needs to write
    // back.
    CTextChanges::Write(*text, "");
}

void CUiText::SetActive(bool state) {
    CTextChanges::Write(*text, state ? shownText : "");
}

void CUiText::SetColor(Color color) {
    // Every colour write passes here, which keeps the remembered colour in step with the
    // component.
    currentColor = color;
    text->SetColor(color);
}

void CUiText::SetColor(Color color, bool pSetAlpha) {
    if (const std::optional<Color> written = ColorToWrite(currentColor, color, pSetAlpha))
        SetColor(*written);
}

Vec2 CUiText::GetTextSize() const {
    return text->PreferredSize();
}

void CUiImage::Init(Platform::Image* imageComponent) {
    // Null keeps the component bound in content; one of the two must be there, as the next line
    // uses it.
    if (imageComponent)
        image = imageComponent;
    BaseInit(image->Owner());
    DefaultColor = currentColor = image->GetColor();
    fillAmount = image->FillAmount();
    currentSprite = image->GetSprite();
}

void CUiImage::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == currentSprite)
        return;
    // Copied before the move below, which empties the parameter.
    currentSprite = sprite;
    image->SetSprite(std::move(sprite));
}

void CUiImage::SetColor(Color color) {
    currentColor = color;
    image->SetColor(color);
}

void CUiImage::SetColor(Color color, bool pSetAlpha) {
    if (const std::optional<Color> written = ColorToWrite(currentColor, color, pSetAlpha))
        SetColor(*written);
}

void CUiImage::SetAlpha(float alpha) {
    alpha = SnapToZero(alpha);
    // Compared with the last alpha written, so tiny steps add up: from 0.5, a call with 0.500006
    // is skipped and one with 0.500012 is written.
    if (SameFloat(alpha, currentColor.a))
        return;
    SetColor(currentColor.WithAlpha(alpha));
}

void CUiImage::SetFill(float fill) {
    fill = SnapToZero(fill);
    if (SameFloat(fill, fillAmount))
        return;
    fillAmount = fill;
    image->SetFillAmount(fill);
}

void CUiImage::SetActive(bool state) {
    if (image->IsEnabled() != state)
        image->SetEnabled(state);
}

void CUiSlider::Init() {
    BaseInit(slider->Owner());
    value = slider->Value();
}

void CUiSlider::SetValue(float newValue) {
    if (SameFloat(newValue, value))
        return;
    // Stored before the write, so a listener that calls back with the same value returns at once.
    value = newValue;
    slider->SetValue(newValue);
}

void CUiMultiTint::Init() {
    BaseInit(*rootObject);
    // Emptied first, so a second Init does not list a graphic twice. Graphics added below the node
    // later are not faded until Init runs again.
    graphics.clear();
    for (Graphic* const graphic : rootObject->GetAllInChildren<Graphic>())
        graphics.push_back({graphic, graphic->GetColor()});
}

void CUiMultiTint::TintAlpha(float alpha) {
    if (SameFloat(alpha, currentTintAlpha))
        return;
    currentTintAlpha = alpha;
    // Starts from the stored colour each time, so calls do not compound: a graphic with alpha 0.8
    // gets 0.4 at 0.5 and returns to 0.8 at 1.
    for (const SGraphicElement& element : graphics)
        if (element.graphic)
            element.graphic->SetColor(element.defaultColor.WithAlpha(element.defaultColor.a * alpha));
}

void CMultiImageBase::Init() {
    MakeUiImage();
    size = static_cast<int>(sprites.size());
    // SetImage uses one index for all the lists, so a shorter one would fail only when its missing
    // entry is chosen.
    if (switchMaterials && materials.size() != sprites.size())
        throw std::invalid_argument("There must be one material for each sprite");
    if (switchTints && tints.size() != sprites.size())
        throw std::invalid_argument("There must be one color for each sprite");
}

void CMultiImageBase::MakeUiImage() {
    uiImage.emplace();
    uiImage->Init(&Owner().Require<Platform::Image>());
}

// This component is checked before its owner is asked for. If Init has not made the wrapper yet,
// it is made here, provided the node has an image.
bool CMultiImageBase::CheckComponents() {
    if (IsDestroyed()) {
        CDebug::LogError("MultiImage is null");
        return false;
    }
    if (Owner().IsDestroyed())
        return false;
    if (uiImage)
        return true;
    if (!Owner().Get<Platform::Image>()) {
        CDebug::LogError("Missing component: Image", {}, Owner().Path());
        return false;
    }
    MakeUiImage();
    return true;
}

void CMultiImageBase::SetImage(int index) {
    if (!CheckComponents())
        return;
    activeIndex = index;
    uiImage->SetSprite(sprites.at(index));
    if (switchMaterials)
        uiImage->Image()->SetMaterial(materials.at(index));
    // Through the wrapper, so that a later `SetAlpha` fades this tint rather than the one the wrapper saw last.
    if (switchTints && visible)
        uiImage->SetColor(tints.at(index), true);
    // Comes after the sprite change because the size is to follow the new sprite.
    if (setNativeSize)
        SetNativeSize();
}

void CMultiImageBase::SetNativeSize() {
    Platform::Image& image = *uiImage->Image();
    const Vec2 native = image.PreferredSize();
    // A negative width leaves both sides as they are.
    if (native.x < 0)
        return;
    // Width is bit 1 and axis 0, Height is bit 2 and axis 1; All is 3 and sets both.
    if ((setNativeDimensions & EDimensions::Width) == EDimensions::Width)
        image.Rect().SetSize(0, native.x);
    if ((setNativeDimensions & EDimensions::Height) == EDimensions::Height)
        image.Rect().SetSize(1, native.y);
}

void CMultiImageBase::SetVisible(bool state) {
    visible = state;
    if (!uiImage) {
        // Enabled just while the wrapper is made, then put back as it was.
        const bool wasEnabled = IsEnabled();
        SetEnabled(true);
        MakeUiImage();
        SetEnabled(wasEnabled);
    }
    // Hiding makes the image transparent and leaves it enabled. SetImage can still switch sprites
    // meanwhile without touching the colour, and activeIndex then gives the tint to show again.
    const Color shown = switchTints ? tints.at(activeIndex) : Color::white;
    uiImage->SetColor(state ? shown : Color{0, 0, 0, 0}, true);
}

DEFINE_COMPONENT(CMultiImageBase)

}  // namespace OrvelEngine
