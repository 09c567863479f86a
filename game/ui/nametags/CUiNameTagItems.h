/// The small material icons of the tags: the contract's material alone, and with a progress fill on the factory's and
/// the workshop's.
#pragma once

#include "platform/scene/Node.h"
#include "serverdata/config/ids/Materials.h"

#include <string_view>

namespace Platform {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CUiMaterialWrapper;
class CUiNameTagManagerBase;
class CUiNameTagText;

class CUiNameTagItemBase : public Platform::Component {
public:
    static constexpr Platform::Color ProcessingColor{1, 0.65f, 0, 1};
    static constexpr Platform::Color CompletedColor{0.611f, 0.792f, 0.003f, 1};

    virtual void Init(CUiNameTagManagerBase& owner);
    virtual void SetActive(bool state) { SetState(state); }
    virtual void SetState(bool enable);
    /// The material's tag picture; the same material again changes nothing.
    void UpdateMaterial(ServerData::EMaterialId materialId);

    bool IsActive() const { return isActive; }
    ServerData::EMaterialId Material() const { return material; }

    Platform::OptionalRef<Platform::Image> icon;

protected:
    /// Orange while in progress, green when full.
    static Platform::Color FillColor(float amount) { return amount < 1 ? ProcessingColor : CompletedColor; }

    COMPONENT(CUiNameTagItemBase, Platform::Component, icon)

protected:
    CUiNameTagManagerBase* manager = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    ServerData::EMaterialId material = ServerData::EMaterialId::None;
    bool isActive = false;
};

/// A slot of the factory's tag: the material, its amount, the progress of its production and a warning mark.
class CUiNameTagItemFactory : public CUiNameTagItemBase {
public:
    void Init(CUiNameTagManagerBase& owner) override;
    void SetActive(bool state) override;
    void SetState(bool enable) override;
    void UpdateElement();
    void Hide(bool state);
    void SetElementText(std::string_view text);
    /// The warning keeps the fill orange, even when it is full.
    void SetFillAmount(float amount);
    void SetWarning(bool on);
    bool Warning() const { return warningState; }
    /// The amount's text, made by `Init`.
    CUiNameTagText* ElementText() const { return elementText; }

    Platform::Ref<Platform::Image> fillImage;
    Platform::Ref<Platform::RectTransform> elementTextTransform;
    Platform::Ref<Platform::CanvasGroup> warningCanvas;

private:
    COMPONENT(CUiNameTagItemFactory, CUiNameTagItemBase, fillImage, elementTextTransform, warningCanvas)

    CUiNameTagText* elementText = nullptr;
    bool warningState = true;
};

/// What the workshop merges, with the progress of the merge.
class CUiNameTagItemWorkshop : public CUiNameTagItemBase {
public:
    void Init(CUiNameTagManagerBase& owner) override;
    /// `None` hides the item.
    void UpdateData(ServerData::EMaterialId materialId);
    void SetFillAmount(float amount);

    Platform::Ref<CUiMaterialWrapper> materialWrapper;
    Platform::Ref<Platform::Image> fillImage;

private:
    COMPONENT(CUiNameTagItemWorkshop, CUiNameTagItemBase, materialWrapper, fillImage)
};

}  // namespace Brinmoor
