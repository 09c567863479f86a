/// The wheel menus of the screw boxes and of the special-item boxes: over the base's price and buttons, the item in
/// front of the turntable. A screw shows its count, picture and rarity; a special item shows what its part of the
/// menu says of it, and the player's gold where the box's key price is short.
#pragma once

#include "game/crates/ui/CMenuWheelBase.h"
#include "game/ui/widgets/CUiSmallWidgets.h"

namespace Brinmoor {

class CCrateOpeningItemBase;

/// What the special-item wheel shows of the item in front: its part of the menu implements it.
class ICrateOpeningSpecialItemInfo {
public:
    virtual ~ICrateOpeningSpecialItemInfo() = default;
    virtual void Init(CPlayerDataProgressManager& progress) = 0;
    virtual void UpdateItem(const CCrateOpeningItemBase& item) = 0;
};

class CMenuWheelScrew final : public CMenuWheelBase {
public:
    /// The screw's picture by rarity: common 0 up to legendary 4.
    static int ScrewImageIndex(ServerData::ERarity rarity);

    int GetMenuId() const override { return int(ECrateOpeningMenuId::ScrewWheel); }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// The turntable's middle item changed.
    void UpdateScrew(int screwCount, ServerData::ERarity rarity);

private:
    Platform::Ref<CMultiImage> screwIcon;
    Platform::Ref<Platform::Text> rarityText;
    Platform::Ref<CUiRarityIconWithBg> rarity;
    COMPONENT(CMenuWheelScrew, CMenuWheelBase, screwIcon, rarityText, rarity)
};

class CMenuWheelSpecialItem final : public CMenuWheelBase {
public:
    int GetMenuId() const override { return int(ECrateOpeningMenuId::SpecialItemWheel); }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    void InitData(std::shared_ptr<CGameModeDataCrateOpening> data) override;
    /// The turntable's middle item changed.
    void UpdateSpecialItem(const CCrateOpeningItemBase& item);
    bool HardCurrencyShown() const;

protected:
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;
    void OnInfoButtonClick() override;

private:
    Platform::Ref<CCrateOpeningCurrencyDisplay> hardCurrencyDispay;
    Platform::Ref<Platform::CanvasGroup> hardCurrencyCanvasGroup;
    Platform::OptionalRef<OrvelEngine::CTweener> hardCurrencyTweener;
    COMPONENT(CMenuWheelSpecialItem, CMenuWheelBase, hardCurrencyDispay, hardCurrencyCanvasGroup, hardCurrencyTweener)

    ICrateOpeningSpecialItemInfo* infoManager = nullptr;
    bool hardCurrencyState = false;
};

}  // namespace Brinmoor
