/*
 * Fills the panel of drop chances and the sentence that counts down to a legendary. The wrapper
 * passes Init and SetRewardRarities to both the plain manager and the one with the sentence, then
 * shows one of them, depending on whether the crate has a pity count. A manager writes the chances
 * into its badges, which Init has to index by rarity first. The info manager also remembers the
 * last count per crate, so that it can pulse the number when it changes. The sentence is cut from
 * one translated string and spread over the text fields of the layout chosen for the language.
 */
#include "game/crates/ui/CCrateOpeningRarityManager.h"

#include "engine/base/CMath.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/rules/CCrateRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningRarityItem)
DEFINE_COMPONENT(CCrateOpeningRarityManager)
DEFINE_COMPONENT(CCrateOpeningRarityManagerInfoText)
DEFINE_COMPONENT(CCrateOpeningRarityManagerInfo)
DEFINE_COMPONENT(CCrateOpeningRarityManagerWrapper)

namespace {

std::shared_ptr<CConfigRarity> RarityConfig(ERarity rarity) {
    const CResources* const resources = CResources::Instance();
    // Null while there are no resources; callers then keep the colour they have or fall back to
    // white.
    return resources ? resources->Rarity().GetConfig(rarity) : nullptr;
}

bool IsLiveEventCrate(ERewardId rewardId) {
    return CConfigStaticStoreSortimentBase::IsLiveEventReward(rewardId);
}

std::string_view TrimEnd(std::string_view text) {
    // The cast matters: isspace is undefined for negative values, which the bytes of non-ASCII
    // text can have as plain char.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    return text;
}

/// The localisation service, once it is there; asking for it does not make it.
OrvelEngine::CTranslation* Translation() {
    return OrvelEngine::CTranslation::IsNull() ? nullptr : OrvelEngine::CTranslation::Instance();
}

int Channel(float value) {
    // Rounds to the nearest step, so 0.5 gives 127.5 and then 128. The clamp keeps colours outside
    // 0 to 1 within the two hex digits that the markup has room for.
    return std::clamp(static_cast<int>(std::lround(value * 255)), 0, 255);
}

}  // namespace

void CCrateOpeningRarityItem::Init() {
    if (!rarityBackground)
        return;
    // SetMaterial puts this material back for the plain look, so it has to be read before the
    // boosted one is first set.
    defaultMaterial = rarityBackground->GetMaterial();
    if (const std::shared_ptr<CConfigRarity> config = RarityConfig(rarity))
        rarityBackground->SetColor(config->RarityColor());
}

void CCrateOpeningRarityItem::SetText(std::string_view text) {
    if (rarityText)
        rarityText->SetText(text);
}

std::string_view CCrateOpeningRarityItem::Text() const {
    return rarityText ? std::string_view(rarityText->GetText()) : std::string_view();
}

void CCrateOpeningRarityItem::SetMaterial(bool boosted) {
    if (rarityBackground)
        rarityBackground->SetMaterial(boosted ? boostedMaterial : defaultMaterial);
    if (!rarityIcon)
        return;
    // A look without a sprite of its own leaves the icon as it was. The size is set again after a
    // change because the two sprites may differ in size.
    if (const std::shared_ptr<Sprite>& sprite = boosted ? iconBackgroundSpriteBoosted : iconBackgroundSprite) {
        rarityIcon->SetSprite(sprite);
        rarityIcon->SetNativeSize();
    }
}

void CCrateOpeningRarityManager::Init(CMenuWheelBase* pMenu, const CPlayerDataPityGatchaManager* pity) {
    menu = pMenu;
    pityGatcha = pity;
    rarities.clear();
    for (const Ref<CCrateOpeningRarityItem>& item : items) {
        if (!item)
            continue;
        item->Init();
        // The first badge of a rarity is kept. A later one for the same rarity is initialised but
        // not indexed, so it gets no chance text.
        rarities.try_emplace(item->Rarity(), item.Get());
    }
}

CCrateOpeningRarityItem* CCrateOpeningRarityManager::Badge(ERarity rarity) const {
    const auto found = rarities.find(rarity);
    return found == rarities.end() ? nullptr : found->second;
}

void CCrateOpeningRarityManager::SetRewardRarities(ERewardId rewardId) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    if (!rewards.IsRewardDefined(rewardId))
        return;
    // Null for a reward that is defined but of another kind, which leaves the badges unchanged.
    if (const auto* const generated = rewards.Get<CRewardGenerated>(rewardId))
        SetDropChance(generated->sortedRarities, IsLiveEventCrate(rewardId));
}

void CCrateOpeningRarityManager::SetDropChance(std::span<const SGeneratedRarity> pRarities, bool hasBoostedVehicles) {
    // The reset comes first so that a rarity missing from this crate's list does not keep the
    // previous crate's chance.
    for (const auto& [rarity, item] : rarities) {
        item->SetText("0%");
        item->SetMaterial(hasBoostedVehicles);
    }
    for (const SGeneratedRarity& entry : pRarities)
        if (CCrateOpeningRarityItem* const item = Badge(entry.rarity))
            item->SetText(fmt::format("{}%", CCrateRules::DropChancePercent(entry.dropChance)));
}

CCrateOpeningRarityManagerInfoText::SParts
CCrateOpeningRarityManagerInfoText::SplitSentence(std::string_view sentence) {
    SParts parts;
    std::string* const targets[] = {&parts.get, &parts.vehicle, &parts.times};
    size_t part = 0;
    std::string current;
    for (const char c : sentence) {
        // The first two brackets cut and are dropped; a further one stays in the last part as
        // text. "Get a [ in [ openings" gives "Get a", " in" and "openings": the middle part is
        // trimmed at its end but keeps its leading space.
        if (c == '[' && part < 2) {
            *targets[part++] = std::move(current);
            // A string that was moved from has unspecified content, so it is emptied before the
            // next part is collected.
            current.clear();
        } else {
            current += c;
        }
    }
    *targets[part] = std::move(current);
    parts.get = std::string(TrimEnd(parts.get));
    parts.vehicle = std::string(TrimEnd(parts.vehicle));
    parts.times = std::string(TrimStart(parts.times));
    return parts;
}

std::string CCrateOpeningRarityManagerInfoText::NumberMarkup(Color legendary, int count) {
    // An orange of 1, 0.5, 0 gives the colour code FF8000; alpha is not written.
    return fmt::format("<color=#{:02X}{:02X}{:02X}><size=45>{}</size></color>", Channel(legendary.r),
                       Channel(legendary.g), Channel(legendary.b), count);
}

void CCrateOpeningRarityManagerInfoText::Init() {
    for (SRarityInfoTextData& layout : data)
        if (layout.RarityIcon)
            layout.RarityIcon->Init();
    if (OrvelEngine::CTranslation* const translation = Translation()) {
        // The flag keeps a repeated Init from adding the listener twice.
        if (!subscribed) {
            translation->OnLanguageChanged.AddListener(this, &CCrateOpeningRarityManagerInfoText::OnLanguageChanged);
            subscribed = true;
        }
        // Called directly so that a layout is chosen now, without waiting for the language to
        // change.
        OnLanguageChanged(*translation);
    } else if (!data.empty()) {
        // With no translation service the first layout is used, and the canvas groups keep their
        // alpha.
        activeText = &data.front();
    }
}

void CCrateOpeningRarityManagerInfoText::OnLanguageChanged(OrvelEngine::CTranslation& translation) {
    const std::string& language = translation.CurrentLanguage();
    const ERarityInfoTextType type =
        language == "jp" || language == "ko" ? ERarityInfoTextType::Korea : ERarityInfoTextType::Normal;
    // Every layout is hidden and the first one of the wanted type is shown. If none matches, the
    // pointer stays null and Refresh and the pulse do nothing. It points into the data vector,
    // which therefore must not grow or shrink afterwards.
    activeText = nullptr;
    for (SRarityInfoTextData& layout : data) {
        if (layout.CanvasGroup)
            layout.CanvasGroup->SetAlpha(0);
        if (!activeText && layout.Type == type)
            activeText = &layout;
    }
    if (activeText && activeText->CanvasGroup)
        activeText->CanvasGroup->SetAlpha(1);
}

void CCrateOpeningRarityManagerInfoText::Refresh(int count, bool isBoosted) {
    if (!activeText)
        return;
    const std::shared_ptr<CConfigRarity> legendary = RarityConfig(ERarity::Legendary);
    SRarityInfoTextData& layout = *activeText;
    if (layout.RarityText && legendary) {
        std::string name = legendary->RarityName().value_or("");
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        layout.RarityText->SetText(name);
    }
    if (layout.RarityIcon)
        layout.RarityIcon->SetRarity(ERarity::Legendary, CUiRarityIconWithBg::EFlagType::Horizontal, isBoosted,
                                     legendary.get());
    const OrvelEngine::CTranslation* const translation = Translation();
    // Both arguments are passed as a bracket, so the translated sentence carries the cut marks
    // wherever its language puts them. The fallback of two brackets splits into three empty parts;
    // the number is still written.
    const std::string sentence =
        translation ? translation->GetText("Shop.LegendaryInX", "[", "[").value_or("[[") : std::string("[[");
    const SParts parts = SplitSentence(sentence);
    if (layout.GetText)
        layout.GetText->SetText(parts.get);
    if (layout.VehicleText)
        layout.VehicleText->SetText(parts.vehicle);
    if (layout.NumberText)
        layout.NumberText->SetText(NumberMarkup(legendary ? legendary->RarityColor() : Color{1, 1, 1, 1}, count));
    if (layout.TimesText)
        layout.TimesText->SetText(parts.times);
}

void CCrateOpeningRarityManagerInfoText::PulseNumber() {
    if (activeText && activeText->NumberTween)
        activeText->NumberTween->Tween();
}

void CCrateOpeningRarityManagerInfoText::OnMenuCloseEnd() {
    if (activeText && activeText->NumberTween)
        activeText->NumberTween->Stop();
}

void CCrateOpeningRarityManagerInfoText::OnDestroy() {
    if (!subscribed)
        return;
    // The service may already be gone at this point, and then there is nothing to remove the
    // listener from.
    if (OrvelEngine::CTranslation* const translation = Translation())
        translation->OnLanguageChanged.RemoveListener(this, &CCrateOpeningRarityManagerInfoText::OnLanguageChanged);
    subscribed = false;
}

void CCrateOpeningRarityManagerInfo::Init(CMenuWheelBase* pMenu, const CPlayerDataPityGatchaManager* pity) {
    // The base call sets the pity pointer that is tested below, so it has to come first.
    CCrateOpeningRarityManager::Init(pMenu, pity);
    if (infoText)
        infoText->Init();
    remainingRewardCounts.clear();
    if (!pityGatcha)
        return;
    // Records the counts as they stand now, so that the first Refresh of a crate can already tell
    // whether its count has changed since.
    for (const ERewardId reward : EnumValues<ERewardId>()) {
        int count = 0;
        if (pityGatcha->TryGetRewardCount(reward, count))
            remainingRewardCounts[reward] = count;
    }
}

void CCrateOpeningRarityManagerInfo::SetRewardRarities(ERewardId rewardId) {
    CCrateOpeningRarityManager::SetRewardRarities(rewardId);
    Refresh(rewardId);
}

void CCrateOpeningRarityManagerInfo::Refresh(ERewardId rewardId) {
    int count = 0;
    // A crate without a count leaves the sentence as it was; the wrapper hides this panel for such
    // a crate.
    if (!pityGatcha || !pityGatcha->TryGetRewardCount(rewardId, count))
        return;
    const auto [seen, isNew] = remainingRewardCounts.try_emplace(rewardId, count);
    // With 7 stored, a count of 6 is stored and pulses, and a second Refresh with 6 does not. Any
    // difference pulses, a rise too, while a crate seen for the first time is just stored.
    if (!isNew && seen->second != count) {
        seen->second = count;
        PulseNumber();
    }
    if (infoText)
        infoText->Refresh(count, IsLiveEventCrate(rewardId));
}

void CCrateOpeningRarityManagerInfo::PulseNumber() {
    if (infoText)
        infoText->PulseNumber();
}

void CCrateOpeningRarityManagerWrapper::Init(CMenuWheelBase* pMenu, const CPlayerDataPityGatchaManager* pity) {
    menu = pMenu;
    pityGatcha = pity;
    if (standard)
        standard->Init(pMenu, pity);
    if (info)
        info->Init(pMenu, pity);
}

void CCrateOpeningRarityManagerWrapper::SetRewardRarities(ERewardId rewardId) {
    // Both managers are filled, including the one about to be hidden, so SetInfo can switch
    // between them without filling them again.
    if (standard)
        standard->SetRewardRarities(rewardId);
    if (info)
        info->SetRewardRarities(rewardId);
    int count = 0;
    // Just the result of the lookup matters here; the count itself is not used. Without pity data
    // the plain badges show.
    SetInfo(pityGatcha && pityGatcha->TryGetRewardCount(rewardId, count));
}

void CCrateOpeningRarityManagerWrapper::SetInfo(bool state) {
    if (info)
        info->Owner().SetActive(state);
    if (standard)
        standard->Owner().SetActive(!state);
    // The spots stand beside the backdrop under the same anchors: the layout keeps the place that it is given there,
    // where a position set in the world would be laid out over again.
    if (RectTransform* const place = state ? infoRectTransform.Get() : standardRectTransform.Get(); place && platform)
        platform->SetAnchoredPosition(place->AnchoredPosition());
}

}  // namespace Brinmoor
