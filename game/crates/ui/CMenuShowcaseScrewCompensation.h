/// The showcase of the screws that replace a won vehicle that the player owns already: one card per currency, with
/// the screw of its rarity, the amount and, while the weekend's bonus for taking vehicles apart runs, the part of the
/// amount that the bonus added. It opens at the end of the podium's dissolve; its claim and back button are every
/// showcase's.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/crates/ui/CMenuShowcaseBase.h"
#include "platform/ui/Text.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"

#include <optional>
#include <span>
#include <vector>

namespace Platform {
class CanvasGroup;
class Container;
}  // namespace Platform

namespace Brinmoor {

class CMultiImage;
class CPlayerDataWeekendMiniEventManager;
class CUiRarityIconWithBg;

/// The badge of what the weekend's bonus added.
class CScrewCompensationMiniEvent final : public Platform::Component {
public:
    void Init();
    void SetState(bool state);
    /// "+" and the value, beside the currency's icon.
    void SetValue(int value, ServerData::ECurrency currency);

    bool IsShown() const { return shown; }
    const std::string& Value() const { return labelValue.Text(); }

private:
    OrvelEngine::CUiText labelValue;
    Platform::OptionalRef<CMultiImage> icon;
    COMPONENT(CScrewCompensationMiniEvent, Platform::Component, labelValue, icon)

    Platform::CanvasGroup* canvasGroup = nullptr;
    bool shown = false;
};

/// One currency's card.
class CScrewCompensation final : public Platform::Component {
public:
    void Init();
    void SetState(bool state);
    /// With a bonus the card shows the amount before it, rounded half up, and the badge what it added.
    void UpdateScrew(int screwCount, ServerData::ERarity rarity, ServerData::ECurrency currency,
                     std::optional<float> bonus);
    static int GetRarityIconIndex(ServerData::ERarity rarity);

    const std::string& Amount() const { return rewardName.Text(); }
    /// None while the badge is hidden.
    std::optional<std::string> Badge() const;

private:
    Platform::OptionalRef<CMultiImage> screwIcon;
    OrvelEngine::CUiText rewardName;
    OrvelEngine::CUiText rarityText;
    Platform::OptionalRef<CUiRarityIconWithBg> rarity;
    Platform::OptionalRef<CScrewCompensationMiniEvent> miniEvent;
    COMPONENT(CScrewCompensation, Platform::Component, screwIcon, rewardName, rarityText, rarity, miniEvent)
};

class CMenuShowcaseScrewCompensation final : public CMenuShowcaseBase {
public:
    static constexpr int DataSize = 4;
    static constexpr int InitSize = 2;

    /// After the showcase base's: the container that the cards are cloned through.
    void Construct(Platform::Container& container);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;
    /// When the showcase opens or is updated in place: a card for each entry, more made when they are too few.
    void InitScrewData(std::span<const ServerData::SCurrency> currencies);
    void CreateCompensationGraphics(int count);
    void UpdateGraphics(std::span<const ServerData::SCurrency> currencies);
    void Release();

    size_t CardCount() const { return screwCompensations.size(); }
    CScrewCompensation& Card(size_t index) const { return *screwCompensations.at(index); }

protected:
    void MenuCloseEnd() override;

private:
    Platform::Ref<CScrewCompensation> screwCompensationTemplate;
    COMPONENT(CMenuShowcaseScrewCompensation, CMenuShowcaseBase, screwCompensationTemplate)

    Platform::Container* diContainer = nullptr;
    std::vector<Platform::Ref<CScrewCompensation>> screwCompensations;
};

}  // namespace Brinmoor
