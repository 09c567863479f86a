/// The panel beside the turntable that says what a crate can pay: a badge per rarity with its chance in percent and,
/// for a crate that counts towards a certain legendary, a sentence of how many openings remain until then.
#pragma once

#include "game/crates/ui/CCrateOpeningWheelParts.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/rewards/CRewardDataBase.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace OrvelEngine {
class CTranslation;
class CTweener;
}  // namespace OrvelEngine

namespace Platform {
class CanvasGroup;
class Image;
class Material;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CMenuWheelBase;
class CPlayerDataPityGatchaManager;
class CUiRarityIconWithBg;

ENUM(ERarityInfoTextType, None = 0, Normal = 1, Korea = 2);

/// One badge: a rarity's colour, its icon and its chance.
class CCrateOpeningRarityItem final : public Platform::Component {
public:
    void Init();
    void SetText(std::string_view text);
    /// The live events' look, or the plain one.
    void SetMaterial(bool boosted);
    ServerData::ERarity Rarity() const { return rarity; }
    std::string_view Text() const;

    ServerData::ERarity rarity = ServerData::ERarity::Common;
    Platform::Ref<Platform::Image> rarityBackground;
    Platform::OptionalRef<Platform::Image> rarityIcon;
    Platform::Ref<Platform::Text> rarityText;
    std::shared_ptr<Platform::Material> boostedMaterial;
    std::shared_ptr<Platform::Sprite> iconBackgroundSprite;
    std::shared_ptr<Platform::Sprite> iconBackgroundSpriteBoosted;

private:
    std::shared_ptr<Platform::Material> defaultMaterial;
    COMPONENT(CCrateOpeningRarityItem, Platform::Component, rarity, rarityBackground, rarityIcon, rarityText,
              boostedMaterial, iconBackgroundSprite, iconBackgroundSpriteBoosted)
};

/// The badges, each rarity at most once.
class CCrateOpeningRarityManager : public Platform::Component {
public:
    /// `pity` gives the crates' counts; null where there are none.
    virtual void Init(CMenuWheelBase* menu, const CPlayerDataPityGatchaManager* pity);
    /// The crate's chances; a crate that draws nothing by chance leaves the badges as they were.
    virtual void SetRewardRarities(ServerData::ERewardId rewardId);
    /// Every badge reads "0%" in the chosen look, then those of the listed rarities their chance.
    void SetDropChance(std::span<const ServerData::SGeneratedRarity> rarities, bool hasBoostedVehicles);
    CCrateOpeningRarityItem* Badge(ServerData::ERarity rarity) const;

    std::vector<Platform::Ref<CCrateOpeningRarityItem>> items;

protected:
    CMenuWheelBase* menu = nullptr;
    const CPlayerDataPityGatchaManager* pityGatcha = nullptr;

private:
    std::map<ServerData::ERarity, CCrateOpeningRarityItem*> rarities;
    COMPONENT(CCrateOpeningRarityManager, Platform::Component, items)
};

/// One layout of the sentence "get a legendary vehicle in N openings", whose words each language orders itself.
struct SRarityInfoTextData {
    ERarityInfoTextType Type = ERarityInfoTextType::Normal;
    Platform::Ref<Platform::CanvasGroup> CanvasGroup;
    Platform::OptionalRef<CUiRarityIconWithBg> RarityIcon;
    Platform::OptionalRef<Platform::Text> RarityText;
    Platform::OptionalRef<OrvelEngine::CTweener> NumberTween;
    Platform::OptionalRef<Platform::Text> GetText;
    Platform::OptionalRef<Platform::Text> VehicleText;
    Platform::OptionalRef<Platform::Text> NumberText;
    Platform::OptionalRef<Platform::Text> TimesText;
    FIELDS(Type, CanvasGroup, RarityIcon, RarityText, NumberTween, GetText, VehicleText, NumberText, TimesText)
};

class CCrateOpeningRarityManagerInfoText final : public Platform::Component {
public:
    /// The parts of the sentence, split where its two arguments stand, with the white space at the cuts trimmed.
    struct SParts {
        std::string get, vehicle, times;
    };
    static SParts SplitSentence(std::string_view sentence);
    /// The number in the legendary colour, large.
    static std::string NumberMarkup(Platform::Color legendary, int count);

    void Init();
    void Refresh(int count, bool isBoosted);
    void PulseNumber();
    /// Bound to the end of the wheel menu's closing.
    void OnMenuCloseEnd();

    std::vector<SRarityInfoTextData> data;

private:
    void OnLanguageChanged(OrvelEngine::CTranslation& translation);
    void OnDestroy() override;

    SRarityInfoTextData* activeText = nullptr;
    bool subscribed = false;
    COMPONENT(CCrateOpeningRarityManagerInfoText, Platform::Component, data)
};

/// The badges and, for a crate with a pity count, the sentence of the openings left; a count that has dropped since
/// the crate was last shown pulses.
class CCrateOpeningRarityManagerInfo final : public CCrateOpeningRarityManager {
public:
    void Init(CMenuWheelBase* menu, const CPlayerDataPityGatchaManager* pity) override;
    void SetRewardRarities(ServerData::ERewardId rewardId) override;
    void Refresh(ServerData::ERewardId rewardId);
    void PulseNumber();

    Platform::Ref<CCrateOpeningRarityManagerInfoText> infoText;

private:
    std::map<ServerData::ERewardId, int> remainingRewardCounts;
    COMPONENT(CCrateOpeningRarityManagerInfo, CCrateOpeningRarityManager, infoText)
};

/// Chooses between the two: the sentence for a crate that has a pity count, the badges alone otherwise.
class CCrateOpeningRarityManagerWrapper final : public Platform::Component, public ICrateOpeningRarityDisplay {
public:
    void Construct(CPlayerDataPityGatchaManager* pity) { constructedPity = pity; }
    /// As its wheel menu initialises, with the crates' counts that the game gave it.
    void Init(CMenuWheelBase& menu) override { Init(&menu, constructedPity); }
    void Init(CMenuWheelBase* menu, const CPlayerDataPityGatchaManager* pity);
    void SetRewardRarities(ServerData::ERewardId rewardId) override;
    void SetInfo(bool state);

    Platform::Ref<Platform::RectTransform> platform;
    Platform::Ref<Platform::RectTransform> standardRectTransform;
    Platform::Ref<Platform::RectTransform> infoRectTransform;
    Platform::Ref<CCrateOpeningRarityManager> standard;
    Platform::Ref<CCrateOpeningRarityManagerInfo> info;

private:
    CMenuWheelBase* menu = nullptr;
    const CPlayerDataPityGatchaManager* pityGatcha = nullptr;
    CPlayerDataPityGatchaManager* constructedPity = nullptr;
    COMPONENT(CCrateOpeningRarityManagerWrapper, Platform::Component, platform, standardRectTransform,
              infoRectTransform, standard, info)
};

}  // namespace Brinmoor
