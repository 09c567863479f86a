/// The tag over a factory in the city's industrial zone: the factory's icon, up to four slots of what it makes (the
/// material in production first, then what waits to be collected, each with its count), a warning mark while
/// production is blocked, and the time left of the material in production. A tap opens the factory's menu.
#pragma once

#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagBase.h"

#include <span>
#include <vector>

namespace Platform {
class LayoutGroup;
}

namespace Brinmoor {

class CMenuManagerCity;
class CUiNameTagItemFactory;

class CUiNameTagFactory final : public CUiNameTagBaseText {
public:
    static constexpr int ItemsCount = 4;
    /// Canvas units of the item row per shown slot.
    static constexpr float ItemWidth = 52;

    ENameTagType Type() const override { return ENameTagType::Factory; }
    ENameTagTextType TextType() const override { return ENameTagTextType::Outline; }

    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void UpdateElement() override;
    void SetActive(bool active) override;
    void Hide(bool state, bool force) override;
    void OnButtonClick() override;

    /// Whether the list differs from the one shown, in length or in any slot's material or count.
    bool ShouldUpdateMaterials(std::span<const CFactoryMaterialData> materials) const;
    void UpdateMaterials(std::span<const CFactoryMaterialData> materials);
    /// Slot 0's warning mark.
    void UpdateBlockedProduction(bool blocked);
    bool ShouldUpdateProcessingMaterial(int64_t seconds) const { return seconds != remainingTime; }
    /// Slot 0's fill and the time left.
    void UpdateProcessingMaterial(float fraction, int64_t seconds);
    void ReleaseItems();

    const std::vector<CUiNameTagItemFactory*>& Items() const { return items; }
    /// Where the tutorial points.
    Platform::RectTransform* TutorialRectTransform() const { return tutorialRectTransform.Get(); }

    Platform::Ref<CUiNameTagItemFactory> itemFactoryTemplate;
    Platform::Ref<Platform::RectTransform> itemRoot;
    Platform::OptionalRef<Platform::LayoutGroup> layoutGroup;
    Platform::Ref<Platform::RectTransform> tutorialRectTransform;

private:
    COMPONENT(CUiNameTagFactory, CUiNameTagBaseText, itemFactoryTemplate, itemRoot, layoutGroup, tutorialRectTransform)

    std::vector<CUiNameTagItemFactory*> items;
    std::vector<CFactoryMaterialData> materialData;
    int64_t remainingTime = 0;
    ServerData::EFactoryBuildingId factoryBuilding = ServerData::EFactoryBuildingId::None;
    CMenuManagerCity* menuManagerCity = nullptr;
};

}  // namespace Brinmoor
