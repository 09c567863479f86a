/// The showcase of won screws: their rarity's picture and how many.
#pragma once

#include "game/crates/ui/CMenuShowcaseBase.h"
#include "game/ui/widgets/CMultiImage.h"

namespace Brinmoor {

class CMenuShowcaseScrew final : public CMenuShowcaseBase {
public:
    /// The picture of each rarity, in the order of the multi-image's five.
    static int RarityIndex(ServerData::ERarity rarity);

    int GetMenuId() const override;
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    void InitScrewData(ServerData::ERarity screwRarity, int count) { UpdateGraphics(screwRarity, count); }
    void UpdateGraphics(ServerData::ERarity screwRarity, int count);

    const std::string& CountText() const { return screwCountText.Text(); }
    int ShownImage() const;

private:
    Platform::Ref<CMultiImage> screwIcon;
    OrvelEngine::CUiText screwCountText;
    COMPONENT(CMenuShowcaseScrew, CMenuShowcaseBase, screwIcon, screwCountText)
};

}  // namespace Brinmoor
