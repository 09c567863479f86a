/*
 * Shows the rewards and the unlocks of a new level and claims them. Set opens the menu, spreads
 * the level's rewards over a fixed row of visuals and, in the variant with unlocks, fills the
 * pooled list of cards. While the rewards are laid out, the places that particles will fly from
 * are recorded, and OnClaim hands them to the progress manager together with the level. Init has
 * to come before Set, since it collects the reward visuals. GetUnlocksForLevel is static, so the
 * choice between the two menu variants can be made before either is opened.
 */
#include "game/ui/menus/CNewLevelMenu.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CMenuManagerBase.h"
#include "engine/ui/CTranslation.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/resources/CResources.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::CConfigStatic;
using ServerData::ECurrency;
using ServerData::EMaterialId;
using ServerData::ESpecialItemType;
using EUnlockType = CLevelUnlockData::EUnlockType;

DEFINE_COMPONENT(CLevelUpRewardVisual)
DEFINE_COMPONENT(CLevelUpUnlockVisual)
DEFINE_COMPONENT(CLevelUpUnlocksPool)
DEFINE_COMPONENT(CNewLevelMenu)

namespace {

/// The level at which the vehicles' evolution opens.
constexpr int evolutionLevel = 68;

std::shared_ptr<Sprite> MaterialPicture(EMaterialId id) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Materials().GetConfig(id) : nullptr;
    return config ? CImageData::GetImage(config->MaterialImage(), EImageSize::S_or_M) : nullptr;
}

std::string Translated(std::string_view key) {
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    return translation ? translation->GetText(key).value_or(std::string()) : std::string();
}

ESpecialItemType SpecialTypeOf(EMaterialId id) {
    const auto* const material = CConfigStatic::Materials().GetMaterial(id);
    return material ? material->SpecialItemType : ESpecialItemType::None;
}

CParticleSource SourceOf(const CLevelUpRewardVisual& visual) {
    return CParticleSource(&RectTransform::Of(visual.Owner()));
}

}  // namespace

// The result indexes the pool's templates and its lists of spare cards, so the templates have to
// stand in this order: the common card, the region, the evolution. Materials, factories and
// buildings share card 0.
int CLevelUnlockData::TemplateIndex() const {
    switch (Type) {
    case EUnlockType::Region: return 1;
    case EUnlockType::Evolution: return 2;
    default: return 0;
    }
}

// The reward visuals.

void CLevelUpRewardVisual::Init() {
    Hide();
}

void CLevelUpRewardVisual::Hide() {
    OrvelEngine::CExtension::SetActiveObject(Owner(), false);
}

void CLevelUpRewardVisual::ShowAmount(int value) {
    amount = value;
    amountText->SetText("x" + CValueFormatter::FormatInt(value));
    OrvelEngine::CExtension::SetActiveObject(Owner(), true);
}

void CLevelUpRewardVisual::Set(ERewardType type, int value) {
    SetEnableCanvas(*evolutionCG, false);
    SetEnableCanvas(*specialCG, false);
    iconImage->Owner().SetActive(true);
    // Reward types count from 1 and the sprites from 0, so type 1 takes sprite 0. A type of 0
    // wraps round to the largest size_t and fails the range check, which leaves the previous
    // sprite in place.
    const auto index = static_cast<std::size_t>(type) - 1;
    if (index < rewardSprites.size())
        iconImage->SetSprite(rewardSprites[index]);
    ShowAmount(value);
}

void CLevelUpRewardVisual::SetMaterial(EMaterialId id, int value) {
    SetEnableCanvas(*evolutionCG, false);
    SetEnableCanvas(*specialCG, false);
    iconImage->Owner().SetActive(true);
    iconImage->SetSprite(MaterialPicture(id));
    ShowAmount(value);
}

void CLevelUpRewardVisual::SetEvolution(int value) {
    SetEnableCanvas(*evolutionCG, true);
    SetEnableCanvas(*specialCG, false);
    iconImage->Owner().SetActive(false);
    // One fixed part for each kind of vehicle stands for evolution parts in general, whichever
    // parts the level really gives.
    const std::array parts{EMaterialId::TrainAxle1, EMaterialId::ShipPropeller1, EMaterialId::PlaneEngine1,
                           EMaterialId::TruckWheel1};
    for (std::size_t i = 0; i < parts.size() && i < evolutionImages.size(); ++i)
        evolutionImages[i]->SetSprite(MaterialPicture(parts[i]));
    ShowAmount(value);
}

void CLevelUpRewardVisual::SetSpecial(int value) {
    SetEnableCanvas(*evolutionCG, false);
    SetEnableCanvas(*specialCG, true);
    iconImage->Owner().SetActive(false);
    ShowAmount(value);
}

// The list of unlocks.

void CLevelUpUnlockVisual::SetShown(bool state) {
    OrvelEngine::CExtension::SetActiveObject(Owner(), state);
}

namespace {

/// A picture at its native size, made smaller where that would spill over the card's texts.
void FitWithin(RectTransform& picture, Vec2 room) {
    const Vec2 size = picture.SizeDelta();
    // A picture of 400 by 150 in a room of 200 by 100 gives the factors 0.5 and 0.67; the smaller
    // one wins and the picture becomes 200 by 75, its proportions kept. The 1 in the list prevents
    // enlarging, and a side of zero sets no limit, which avoids a division by zero.
    const float scale = std::min({1.f, size.x > 0 ? room.x / size.x : 1.f, size.y > 0 ? room.y / size.y : 1.f});
    if (scale < 1)
        picture.SetSizeDelta(size * scale);
}

}  // namespace

void CLevelUpUnlockVisual::Set(const CLevelUnlockData& data) {
    const CResources* const resources = CResources::Instance();
    // The size that the template gave, before any picture at its native size changed it.
    if (!originalIconSize)
        originalIconSize = RectTransform::Of(icon->Owner()).SizeDelta();
    // The common card is reused for materials, factories and buildings, so the type text is
    // written anew and the icon gets the template's size back, which a building shown earlier may
    // have changed. Region and evolution cards have templates of their own and keep their size.
    if (data.Type != EUnlockType::Region && data.Type != EUnlockType::Evolution) {
        if (typeText)
            typeText->SetText(Translated(fmt::format("LevelUpMenu.Unlock.Type.{0}", static_cast<int>(data.Type))));
        RectTransform::Of(icon->Owner()).SetSizeDelta(*originalIconSize);
    }
    // Hidden for every type first, because a reused card may still show the count of a building;
    // only the building case turns it on again.
    if (buildingCountCG)
        SetEnableCanvas(*buildingCountCG, false);
    switch (data.Type) {
    case EUnlockType::Region: {
        const auto config = resources ? resources->Regions().GetConfig(ServerData::ERegion(data.Id)) : nullptr;
        icon->SetSprite(config ? config->RegionImage() : nullptr);
        break;
    }
    case EUnlockType::Building: {
        const auto config =
            resources ? resources->CityBuildings().GetConfig(ServerData::ECityBuildingId(data.Id)) : nullptr;
        icon->SetSprite(config ? CImageData::GetBestImage(config->BuildingImages(), EImageSize::S_or_M) : nullptr);
        // Building pictures differ in shape, so the icon takes the picture's own size and is then
        // shrunk to the template's size where it is larger.
        icon->SetNativeSize();
        FitWithin(RectTransform::Of(icon->Owner()), *originalIconSize);
        if (title)
            title->SetText(config ? config->BuildingName().value_or(std::string()) : std::string());
        if (buildingCount)
            buildingCount->SetText(fmt::format("{}x", data.Value));
        if (buildingCountCG)
            SetEnableCanvas(*buildingCountCG, true);
        break;
    }
    case EUnlockType::Material: {
        const auto config = resources ? resources->Materials().GetConfig(EMaterialId(data.Id)) : nullptr;
        icon->SetSprite(MaterialPicture(EMaterialId(data.Id)));
        if (title)
            title->SetText(config ? config->LocalizedName().value_or(std::string()) : std::string());
        break;
    }
    case EUnlockType::Factory: {
        const auto config =
            resources ? resources->Factories().GetConfig(ServerData::EFactoryBuildingId(data.Id)) : nullptr;
        icon->SetSprite(config ? config->FactoryIcon() : nullptr);
        if (title)
            title->SetText(config ? config->LocalizedName().value_or(std::string()) : std::string());
        break;
    }
    case EUnlockType::Evolution: icon->SetSprite(evolutionImage); break;
    default: throw std::logic_error(fmt::format("Unknown unlock type: {0}", data.Type));
    }
}

void CLevelUpUnlocksPool::Init() {
    // The templates serve only as sources for copies and must not appear in the list themselves.
    for (const Ref<CLevelUpUnlockVisual>& item : templates)
        item->SetShown(false);
    Show({});
    SetVisible(false);
}

void CLevelUpUnlocksPool::SetVisible(bool state) {
    SetEnableCanvas(*canvasGroup, state);
}

// Cards are recycled rather than destroyed. Those on display go back to the spare list of their
// template, then each unlock takes a spare of its kind or, when none is left, a new copy. An empty
// list therefore just puts every card away.
void CLevelUpUnlocksPool::Show(const std::vector<CLevelUnlockData>& unlocks) {
    for (const auto& [index, item] : shown)
        if (item) {
            item->SetShown(false);
            free[index].push_back(item);
        }
    shown.clear();
    for (const CLevelUnlockData& unlock : unlocks) {
        const int index = unlock.TemplateIndex();
        std::vector<Ref<CLevelUpUnlockVisual>>& spare = free[index];
        // A spare whose reference has become empty cannot be shown again, so it is dropped before
        // one is taken.
        std::erase_if(spare, [](const Ref<CLevelUpUnlockVisual>& item) { return !item; });
        Ref<CLevelUpUnlockVisual> item;
        if (spare.empty()) {
            // A template index without a template makes at() throw.
            item = Instantiate(*templates.at(static_cast<std::size_t>(index)), &scrollView->content->Owner());
        } else {
            item = spare.back();
            spare.pop_back();
        }
        // Spares come back in any order, so each card is moved to its place in the list. The size
        // is read before the card is added: the third unlock gets index 2.
        item->Owner().SetSiblingIndex(static_cast<int>(shown.size()));
        item->Set(unlock);
        item->SetShown(true);
        shown.emplace_back(index, item);
    }
}

void CLevelUpUnlocksPool::ScrollToStart(float seconds) {
    // Two scroll tweens at once would pull the list to and fro, so the earlier one is stopped
    // first. Only the horizontal position goes to 0; the vertical one stays as it is.
    Tweens::Kill(*scrollView);
    Tweens::ScrollTo(*scrollView, {0, scrollView->VerticalNormalizedPosition()}, seconds);
}

std::vector<CLevelUpUnlockVisual*> CLevelUpUnlocksPool::Shown() const {
    std::vector<CLevelUpUnlockVisual*> items;
    for (const auto& [index, item] : shown)
        items.push_back(item.Get());
    return items;
}

// The menu.

std::vector<CLevelUnlockData> CNewLevelMenu::GetUnlocksForLevel(int level) {
    // The order of the steps below is the order of the cards: materials, factories, buildings,
    // evolution, regions. Evolution materials are left out, and the evolution appears as a single
    // entry at its own level instead, so that level never has an empty list.
    std::vector<CLevelUnlockData> unlocks;
    for (const auto* material : CConfigStatic::Materials().GetAllMaterialsByRegion())
        if (material->UnlockLevel == level && material->SpecialItemType != ESpecialItemType::Evolution)
            unlocks.push_back({EUnlockType::Material, static_cast<int>(material->MaterialId)});
    for (const ServerData::EFactoryBuildingId factory : CConfigStatic::Factories().GetFactoriesOnLevel(level))
        unlocks.push_back({EUnlockType::Factory, static_cast<int>(factory)});
    for (const auto& [building, count] : CConfigStatic::CityBuildingsLevel().GetAllBuildingsOnLevel(level, false))
        unlocks.push_back({EUnlockType::Building, static_cast<int>(building), count});
    if (level == evolutionLevel)
        unlocks.push_back({EUnlockType::Evolution});
    for (const auto& region : CConfigStatic::Regions().GetAllRegions())
        if (region.RequiredPlayerLevel == level)
            unlocks.push_back({EUnlockType::Region, static_cast<int>(region.Region)});
    return unlocks;
}

int CNewLevelMenu::GetMenuId() const {
    // One class serves both menus, and the flag tells which of the two this instance is. It has to
    // agree with the id under which the manager holds the menu, because Set opens the menu by this
    // id.
    return int(hasUnlocks ? EGlobalMenuId::NewLevel : EGlobalMenuId::NewLevelWithoutUnlocks);
}

OrvelEngine::CMenuBase& CNewLevelMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CMenuQuentaBase::Init(owner);
    CButtonDebugger::OnClickAddListener(*claimButton, {this, &CNewLevelMenu::OnClaim});
    // The visuals are the container's direct children, in their order there. Their number limits
    // how many rewards can be shown, and clearing first keeps a repeated Init from listing them
    // twice.
    rewardVisuals.clear();
    for (const std::unique_ptr<Node>& child : rewardsContainer->Children())
        if (auto* const visual = child->Get<CLevelUpRewardVisual>()) {
            visual->Init();
            rewardVisuals.emplace_back(*visual);
        }
    if (hasUnlocks && unlocksPool)
        unlocksPool->Init();
    return *this;
}

void CNewLevelMenu::Set(int level, Action claimed) {
    // The menu object is used again for later levels, so the mark left by the last claim has to go
    // or OnClaim would ignore the tap.
    finished = false;
    Manager()->OpenMenu(GetMenuId());
    currentLevel = level;
    active = true;
    onClaim = std::move(claimed);
    levelNumber->SetText(std::to_string(level));
    SetRewards(level);
    if (hasUnlocks)
        SetUnlocks(level);
}

void CNewLevelMenu::SetRewards(int level) {
    using ERewardType = CLevelUpRewardVisual::ERewardType;
    const ServerData::CConfigStaticLevelReward& reward = CConfigStatic::Profile().GetLevelReward(level);
    materialParticleStarts.clear();
    std::size_t next = 0;
    // A reward that is present takes the next free visual, so no gaps appear: with soft currency
    // 100, no hard currency and 2 normal keys, the keys land in visual 1. When the visuals run
    // out, the remaining rewards are neither shown nor given a particle start.
    const auto show = [&](bool present, ERewardType type, int amount, ECurrency currency) {
        if (!present || next >= rewardVisuals.size())
            return;
        CLevelUpRewardVisual& visual = *rewardVisuals[next++];
        visual.Set(type, amount);
        currencyParticleStarts[currency] = SourceOf(visual);
    };
    show(reward.SoftCurrency >= 1, ERewardType::SoftCurrency, reward.SoftCurrency, ECurrency::SoftCurrency);
    show(reward.HardCurrency >= 1, ERewardType::HardCurrency, reward.HardCurrency, ECurrency::HardCurrency);
    show(reward.NormalKeys > 0, ERewardType::NormalKeys, reward.NormalKeys, ECurrency::SoftKey);
    show(reward.GoldenKeys > 0, ERewardType::GoldenKeys, reward.GoldenKeys, ECurrency::HardKey);
    // The screws' reward types follow the screws' currencies in the same order.
    for (const ServerData::SCurrency& screws : reward.Screws) {
        // The third screw currency has offset 2 and so gets the reward type two after
        // CommonScrews. An id outside the five screws gives an offset outside 0 to 4 and is
        // skipped.
        const int offset = static_cast<int>(screws.Id) - static_cast<int>(ECurrency::CommonScrew);
        show(screws.Value > 0 && offset >= 0 && offset < 5,
             static_cast<ERewardType>(static_cast<int>(ERewardType::CommonScrews) + offset), screws.Value, screws.Id);
    }
    if (!reward.Materials.empty())
        next += static_cast<std::size_t>(SetMaterialReward(next, reward.Materials));
    // Visuals left over may still show the rewards of an earlier level.
    for (std::size_t i = next; i < rewardVisuals.size(); ++i)
        rewardVisuals[i]->Hide();
}

int CNewLevelMenu::SetMaterialReward(std::size_t firstVisual,
                                     const std::vector<ServerData::CMaterialLevelReward>& materials) {
    // Ordinary materials take one visual each, while all evolution parts share one and all other
    // special items share another. The return value is the number of visuals taken, by which the
    // caller moves on before it hides the rest.
    std::size_t next = firstVisual;
    CLevelUpRewardVisual* evolution = nullptr;
    int evolutionAmount = 0;
    CLevelUpRewardVisual* special = nullptr;
    int specialAmount = 0;
    const auto take = [&]() -> CLevelUpRewardVisual* {
        // Null once the row is full; the callers below then show nothing for that material.
        return next < rewardVisuals.size() ? rewardVisuals[next++].Get() : nullptr;
    };
    for (const ServerData::CMaterialLevelReward& material : materials) {
        const ESpecialItemType type = SpecialTypeOf(material.Id);
        if (type == ESpecialItemType::None) {
            if (CLevelUpRewardVisual* const visual = take()) {
                visual->SetMaterial(material.Id, material.Amount);
                materialParticleStarts.push_back({ESpecialItemType::None, material.Id, SourceOf(*visual)});
            }
        } else if (type == ESpecialItemType::Evolution) {
            // Every evolution part of the level shares one visual, which is also where their pictures fly from.
            if (!evolution && (evolution = take()) != nullptr)
                materialParticleStarts.push_back({ESpecialItemType::Evolution, material.Id, SourceOf(*evolution)});
            // The visual is rewritten with the running sum: parts of 2 and 3 show x2 first and x5
            // in the end.
            evolutionAmount += material.Amount;
            if (evolution)
                evolution->SetEvolution(evolutionAmount);
        } else {
            if (!special)
                special = take();
            specialAmount += material.Amount;
            if (special) {
                special->SetSpecial(specialAmount);
                // The shared special visual gets a single particle start, under the type and id of
                // the first special material; later ones only add to the amount.
                const bool hasSpecialSource =
                    std::ranges::any_of(materialParticleStarts, [](const CLevelUpParticleSource& source) {
                        return source.SpecialType != ESpecialItemType::None &&
                               source.SpecialType != ESpecialItemType::Evolution;
                    });
                if (!hasSpecialSource)
                    materialParticleStarts.push_back({type, material.Id, SourceOf(*special)});
            }
        }
    }
    return static_cast<int>(next - firstVisual);
}

void CNewLevelMenu::SetUnlocks(int level) {
    // Kept even when there is no pool to show it, because OnClaim looks here for a region that the
    // level unlocks.
    unlockData = GetUnlocksForLevel(level);
    if (!unlocksPool)
        return;
    unlocksPool->Show(unlockData);
    unlocksPool->SetVisible(true);
    unlocksPool->ScrollToStart(unlocksScrollSeconds);
}

void CNewLevelMenu::OnClaim() {
    // A second tap while the menu is closing must not claim the level again.
    if (finished)
        return;
    finished = true;
    // The claim names the highest region including those that this level unlocks: with region 3
    // reached and region 4 unlocked here, it passes 4.
    ServerData::ERegion region = progress->HighestUnlockedRegion();
    for (const CLevelUnlockData& unlock : unlockData)
        if (unlock.Type == EUnlockType::Region)
            region = std::max(region, ServerData::ERegion(unlock.Id));
    progress->RequestClaimLevel(region, currentLevel, currencyParticleStarts, materialParticleStarts);
    QueuCloseThisMenu();
    active = false;
    // The callback is taken out of the member before it runs, so it runs once, and a new one that
    // it may set through Set is not wiped afterwards.
    if (Action claimed = std::exchange(onClaim, nullptr))
        claimed();
}

void CNewLevelMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    // The button swells to 1.06 and back, half a second each way, without end. The check keeps a
    // second pulse from starting on top of a running one.
    if (!claimButtonTween.IsActive())
        claimButtonTween = Tweens::Scale(claimButton->Owner(), Vec3(1.06f, 1.06f, 1), 0.5f)
                               .SetEase(Ease::InOutSine)
                               .SetLoops(-1, Loop::YoYo);
}

void CNewLevelMenu::MenuCloseEnd() {
    if (hasUnlocks && unlocksPool)
        unlocksPool->SetVisible(false);
    // The endless pulse can stop at any size between 1 and 1.06, so the scale is put back for the
    // next opening.
    claimButtonTween.Kill();
    claimButton->Owner().SetLocalScale(Vec3(1));
    CMenuQuentaBase::MenuCloseEnd();
}

}  // namespace Brinmoor
