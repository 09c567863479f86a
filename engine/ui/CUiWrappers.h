/// Small holders of one UI component each, fields of a menu bound in its `Init`. They remember what they wrote last and
/// touch the component only when a new value differs, for every write makes the canvas rebuild.
///
///     CUiText price;  // in the menu's field list: price: {text: Price}
///     price.Init();
///     price.SetValue(offer.Amount());
#pragma once

#include "engine/base/SOrvelTimeSpan.h"
#include "platform/base/Enum.h"
#include "platform/scene/Node.h"

#include <memory>
#include <optional>

namespace Platform {
class Graphic;
class Image;
class Material;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace Platform

namespace OrvelEngine {

/// Within 1e-5 in red, green and blue; alpha is not compared.
bool SameColor(Color a, Color b);
/// Within 1e-5.
bool SameFloat(float a, float b);

class CUiGraphicBase {
public:
    RectTransform* GetRectTransform() const;

protected:
    void BaseInit(Node& node) { gameObject = node; }

private:
    Ref<Node> gameObject;
};

class CUiText : public CUiGraphicBase {
public:
    void Init();
    /// Whether it wrote.
    bool SetValue(std::string_view value);
    bool SetValue(int number);
    void SetValue(const SOrvelTimeSpan& span);
    /// Writes without comparing.
    void SetText(std::string_view value);
    /// Forgets the value and empties the component; `Text` stays.
    void Clear();
    /// Off empties the component; on writes `Text` back.
    void SetActive(bool state);
    void SetColor(Color color);
    void SetColor(Color color, bool pSetAlpha);
    void ResetColor() { SetColor(defaultColor); }
    Vec2 GetTextSize() const;

    Platform::Text* TextElement() const { return text.Get(); }
    const std::string& Text() const { return shownText; }
    Color GetColor() const { return currentColor; }
    Color DefaultColor() const { return defaultColor; }

    Ref<Platform::Text> text;
    FIELDS(text)

private:
    /// The last value and, for one written as a number, that number.
    struct STextValue {
        std::string stringVal;
        std::optional<int> intVal;
    };

    Color currentColor;
    Color defaultColor;
    std::string shownText;
    std::optional<STextValue> value;
};

class CUiImage : public CUiGraphicBase {
public:
    /// A given component replaces the one set in content.
    void Init(Platform::Image* imageComponent = nullptr);
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetColor(Color color);
    void SetColor(Color color, bool pSetAlpha);
    /// Below 1e-6 counts as 0.
    void SetAlpha(float alpha);
    void SetFill(float fill);
    void SetActive(bool state);

    Platform::Image* Image() const { return image.Get(); }
    Color GetColor() const { return currentColor; }
    float FillAmount() const { return fillAmount; }
    Color DefaultColor;

    Ref<Platform::Image> image;
    FIELDS(image)

private:
    Color currentColor;
    std::shared_ptr<Sprite> currentSprite;
    float fillAmount = 1;
};

/// Writes a slider's value only when it differs; the slider then tells its listeners.
class CUiSlider : public CUiGraphicBase {
public:
    void Init();
    void SetValue(float newValue);

    Platform::Slider* Slider() const { return slider.Get(); }
    float Value() const { return value; }

    Ref<Platform::Slider> slider;
    FIELDS(slider)

private:
    float value = 0;
};

/// Fades every graphic in and below a node together, each from its own colour.
class CUiMultiTint : public CUiGraphicBase {
public:
    void Init();
    void TintAlpha(float alpha);

    Ref<Node> rootObject;
    FIELDS(rootObject)

private:
    struct SGraphicElement {
        Ref<Graphic> graphic;
        Color defaultColor;
    };

    std::vector<SGraphicElement> graphics;
    float currentTintAlpha = 0;
};

/// Which sides of a multi-image follow its sprite.
FLAGS_ENUM(EMultiImageDimensions, None = 0, Width = 1, Height = 2, All = 3);

/// An image that switches between numbered sprites, and with them perhaps its material, colour and size.
class CMultiImageBase : public Component {
public:
    using EDimensions = EMultiImageDimensions;

    /// Throws when there is not one material or colour for each sprite that switches them.
    void Init();
    void SetImage(int index);
    void SetNativeSize();
    void SetVisible(bool state);
    bool CheckComponents();

    CUiImage* UiImage() { return uiImage ? &*uiImage : nullptr; }
    int Size() const { return size; }
    int ActiveIndex() const { return activeIndex; }

private:
    void MakeUiImage();

    std::vector<std::shared_ptr<Sprite>> sprites;
    bool switchMaterials = false;
    std::vector<std::shared_ptr<Material>> materials;
    bool switchTints = false;
    std::vector<Color> tints;
    bool setNativeSize = false;
    EDimensions setNativeDimensions = EDimensions::All;
    COMPONENT(CMultiImageBase, Component, sprites, switchMaterials, materials, switchTints, tints, setNativeSize,
              setNativeDimensions)

    std::optional<CUiImage> uiImage;
    bool visible = true;
    int activeIndex = 0;
    int size = 0;
};

}  // namespace OrvelEngine
