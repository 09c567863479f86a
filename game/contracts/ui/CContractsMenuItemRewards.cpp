/*
 * Turns a contract's rewards into a row of pooled icons and runs the pop-up behind the
 * special-item ones. `ContractRewardIcons` decides the row as plain data, `SetRewards` hands each
 * entry to a pooled item, and `GetParticleSources` later reads back what those items show. A tap
 * on a special item passes from the icon to the pop-up's `Show`, which moves its wrapper under
 * that icon, fills the rows and grows it in. `Close` shrinks it first, `OnMenuCloseStart` drops it
 * at once, and both end in `Cleanup`, which takes the wrapper back to its own parent. Both pools
 * take their container from `Construct`, so that has to run before `Init`.
 */
#include "game/contracts/ui/CContractsMenuItemRewards.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/contracts/ui/CContractsMenu.h"
#include "game/contracts/ui/ContractsUiText.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CResources.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/base/Unicode.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticVipContract.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using ContractsUi::Audio;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::EContractType;
using ServerData::EMaterialId;
using ServerData::ESpecialItemType;

DEFINE_COMPONENT(CContractsMenuItemRewardsPoolItem)
DEFINE_COMPONENT(CContractsMenuItemRewardsPool)
DEFINE_COMPONENT(CContractsMenuRewardListTemplate)
DEFINE_COMPONENT(CContractsMenuRewardList)

namespace {

// Equal ends collapse to one number: (1, 3) gives "1 - 3", while (1, 1) gives just "1".
std::string RangeText(int min, int max) {
    return min == max ? CValueFormatter::FormatInt(min) : fmt::format("{} - {}", min, max);
}

// Null when there are no resources yet or the material has no config.
std::shared_ptr<Sprite> MaterialSprite(EMaterialId material) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Materials().GetConfig(material) : nullptr;
    return config ? SpriteOf(config->MaterialImage(), EImageSize::S_or_M) : nullptr;
}

std::string MaterialName(EMaterialId material) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Materials().GetConfig(material) : nullptr;
    return config ? config->LocalizedName().value_or(std::string()) : std::string();
}

/// The first letter of `word` in upper case, whatever its length in bytes.
std::string CapitalizeFirst(std::string_view word) {
    // Steps over UTF-8 continuation bytes, which have the form 10xxxxxx, so a letter is never cut
    // in half: for "élan" the first letter takes two bytes and `first` ends at 2. `word` must not
    // be empty, since `substr(1)` of an empty view throws; `Show` skips empty pieces before
    // calling.
    size_t first = 1;
    while (first < word.size() && (static_cast<unsigned char>(word[first]) & 0xC0) == 0x80)
        ++first;
    return Unicode::ToUpper(word.substr(0, first)) + std::string(word.substr(first));
}

}  // namespace

std::shared_ptr<Sprite> SpriteOf(std::span<const CImageData> images, EImageSize size) {
    return CImageData::GetBestImage(images, size);
}

// The row's order is fixed here: experience, league points, then the special item or the
// materials, then currencies. An amount of zero gets no icon, so the row may be empty.
std::vector<SRewardIcon> ContractRewardIcons(EContractType contractType, const CContractRewardsItem& rewards,
                                             ServerData::ERegion highestUnlockedRegion) {
    std::vector<SRewardIcon> icons;
    if (rewards.GetXp() > 0)
        icons.push_back({.SpecialIcon = ESpecialIcon::Xp, .Value = CValueFormatter::FormatInt(rewards.GetXp())});
    if (rewards.GetLeaguePoints() > 0)
        icons.push_back({.SpecialIcon = ESpecialIcon::LeaguePoints,
                         .Value = CValueFormatter::FormatInt(rewards.GetLeaguePoints())});
    const ESpecialItemType itemType = rewards.GetMaterialItemType();
    const bool vip = contractType == EContractType::Vip;
    if (vip && (itemType == ESpecialItemType::VehicleRepairItem || itemType == ESpecialItemType::BuildingUpgrade)) {
        // The exact material is drawn when the reward is paid, so the card shows what the table may give.
        const int most = ServerData::CConfigStatic::VipContracts()
                             .GetSpecialItemRewardRange(itemType, highestUnlockedRegion)
                             .ValueMax();
        // The low end is fixed at 1 and only the high end comes from the config, for the player's
        // highest unlocked region. A maximum of 3 reads "1 - 3", a maximum of 1 reads "1".
        icons.push_back({.SpecialItemType = itemType, .Value = RangeText(1, most)});
    } else if (vip && itemType == ESpecialItemType::Evolution) {
        icons.push_back({.SpecialItemType = itemType, .Value = RangeText(1, 1)});
    } else {
        // Also the way for a VIP contract whose item type is none of the three above: its
        // materials are listed with their exact amounts.
        for (const ServerData::SMaterial& material : rewards.GetMaterialRewards())
            if (material.Value > 0)
                icons.push_back({.Material = material.Id, .Value = CValueFormatter::FormatInt(material.Value)});
    }
    for (const ServerData::SCurrency& currency : rewards.GetAllCurrencyRewards())
        if (currency.Value > 0)
            icons.push_back({.Currency = currency.Id, .Value = CValueFormatter::FormatInt(currency.Value)});
    return icons;
}

// --- one icon

void CContractsMenuItemRewardsPoolItem::OnCreate() {
    // Hooked up here and not in `Show`, so an item that is shown again and again does not gather
    // further handlers.
    if (collageButtonAction)
        collageButtonAction->Clicked.Add(this, &CContractsMenuItemRewardsPoolItem::OnCollageClicked);
}

void CContractsMenuItemRewardsPoolItem::OnCollect() {
    Owner().SetActive(true);
}

void CContractsMenuItemRewardsPoolItem::OnRecycle() {
    Owner().SetActive(false);
    // With no special item set, a click that still reaches a recycled icon opens nothing.
    shown = {};
}

void CContractsMenuItemRewardsPoolItem::Show(const SRewardIcon& shownIcon, CContractsMenuRewardList* list) {
    shown = shownIcon;
    rewardList = list;
    // A special item is drawn by the collage alone, so the plain icon is hidden for it, and none
    // of the sprite branches below applies.
    const bool collage = shown.SpecialItemType.has_value();
    if (collageWrapper)
        OrvelEngine::CExtension::SetActiveObject(*collageWrapper, collage);
    OrvelEngine::CExtension::SetActiveObject(icon->Owner(), !collage);
    valueText->SetText(shown.Value);
    if (shown.SpecialIcon == ESpecialIcon::Xp)
        icon->SetSprite(xpSprite);
    else if (shown.SpecialIcon == ESpecialIcon::LeaguePoints)
        icon->SetSprite(leaguePointsSprite);
    else if (shown.Material)
        icon->SetSprite(MaterialSprite(*shown.Material));
    else if (shown.Currency) {
        const CResources* const resources = CResources::Instance();
        if (const auto config = resources ? resources->Currencies().GetConfig(*shown.Currency) : nullptr)
            icon->SetSprite(SpriteOf(config->Images(), EImageSize::S_or_M));
    }
    if (!collage)
        return;
    // A list with too few sprites gives null instead of a read past its end. Only the upper end is
    // checked; the starting -1 of `iconIndex` never gets here, because each case sets it and the
    // default returns.
    const auto pick = [](const std::vector<std::shared_ptr<Sprite>>& sprites, int index) {
        return index < static_cast<int>(sprites.size()) ? sprites[size_t(index)] : nullptr;
    };
    int iconIndex = -1;
    // These are the three types that `ContractRewardIcons` puts in a row. A type added there needs
    // a case here too, or its collage is hidden and an error logged.
    switch (*shown.SpecialItemType) {
    case ESpecialItemType::VehicleRepairItem: iconIndex = int(EItemsCollageIndex::VehicleRepair); break;
    case ESpecialItemType::BuildingUpgrade: iconIndex = int(EItemsCollageIndex::BuildingsUpgrade); break;
    case ESpecialItemType::Evolution: iconIndex = int(EItemsCollageIndex::EvolutionItems); break;
    default:
        Log::Error("Graphics for contract rewards with type: {0} not implemented!", EnumName(*shown.SpecialItemType));
        if (collageWrapper)
            collageWrapper->SetActive(false);
        return;
    }
    if (collageIcon)
        collageIcon->SetSprite(pick(collageItemsIcon, iconIndex));
    // Evolution items have a background of their own; the other two types share one.
    if (collageBgImage)
        collageBgImage->SetSprite(pick(collageItemsBg, *shown.SpecialItemType == ESpecialItemType::Evolution
                                                           ? int(EItemsCollageBgIndex::EvolutionItems)
                                                           : int(EItemsCollageBgIndex::SpecialItems)));
}

RectTransform& CContractsMenuItemRewardsPoolItem::ParticleSource() const {
    return particleSource ? *particleSource : RectTransform::Of(Owner());
}

void CContractsMenuItemRewardsPoolItem::SetMaskable(bool state) {
    icon->SetMaskable(state);
}

void CContractsMenuItemRewardsPoolItem::OnCollageClicked() {
    // Does nothing on a row that was set up without a pop-up, or on an icon that shows no special
    // item.
    if (rewardList && shown.SpecialItemType)
        rewardList->Show(rewardListTargetPosition ? *rewardListTargetPosition : RectTransform::Of(Owner()),
                         *shown.SpecialItemType);
}

// --- the row

void CContractsMenuItemRewardsPool::Init(CContractsMenuRewardList* list) {
    // A later call still swaps the pop-up, but the pool is set up only once. Icons already in the
    // row keep the old pop-up until the next `SetRewards`.
    rewardList = list;
    if (inited)
        return;
    inited = true;
    itemTemplate->Owner().SetActive(false);
    pool.Init(*itemTemplate, Owner(), *container, 3);
}

void CContractsMenuItemRewardsPool::SetRewards(EContractType contractType, const CContractRewardsItem& rewards) {
    // Without player progress the ranges are those of the first region.
    const std::vector<SRewardIcon> icons = ContractRewardIcons(
        contractType, rewards, progress ? progress->HighestUnlockedRegion() : ServerData::ERegion::Region1);
    for (size_t index = 0; index < icons.size(); ++index) {
        // Icons already in the row are reused in place, and the pool is asked only for what is
        // lacking. The source is placed just when an item joins, at 70 units per slot, so index 2
        // starts at x = 140; that stays right because items leave from the back only.
        if (index >= inUse.size()) {
            inUse.push_back(&pool.Get());
            // Each icon's fly-out starts at its own slot of the row.
            inUse.back()->ParticleSource().SetAnchoredPosition({70.0f * float(index), 0});
        }
        // Moving each item to the end in turn leaves the siblings in the order of `icons`,
        // whatever order the pool handed them out in.
        inUse[index]->Owner().SetAsLastSibling();
        inUse[index]->Show(icons[index], rewardList);
    }
    // Going from five icons to three returns the fifth, then the fourth, so the first three keep
    // their slots.
    while (inUse.size() > icons.size()) {
        pool.Return(*inUse.back());
        inUse.pop_back();
    }
}

// Reads what the icons show at this moment, so it must be called before `SetRewards` repaints the
// row for another contract.
CPlayerDataContractsManager::CRewardsParticleSource CContractsMenuItemRewardsPool::GetParticleSources() const {
    CPlayerDataContractsManager::CRewardsParticleSource sources;
    for (const CContractsMenuItemRewardsPoolItem* item : inUse) {
        const CParticleSource source(&item->ParticleSource());
        const SRewardIcon& shown = item->Shown();
        if (shown.Currency)
            sources.AddCurrencyParticleSource(*shown.Currency, source);
        else if (shown.Material)
            sources.AddMaterialParticleSource(*shown.Material, source);
        else if (shown.SpecialIcon == ESpecialIcon::LeaguePoints)
            sources.AddLpParticleSource(source);
        else if (shown.SpecialIcon == ESpecialIcon::Xp)
            sources.AddXpParticleSource(source);
        else if (shown.SpecialItemType)
            sources.AddGachaItemParticleSource(source);
    }
    return sources;
}

// Reaches just the icons in the row now; those that a later `SetRewards` adds are not touched.
void CContractsMenuItemRewardsPool::SetMaskable(bool state) {
    for (CContractsMenuItemRewardsPoolItem* item : inUse)
        item->SetMaskable(state);
}

// --- the pop-up

void CContractsMenuRewardListTemplate::Show(EMaterialId material, int chance, bool lastRow) {
    materialName->SetText(MaterialName(material));
    dropChance->SetText(fmt::format("{}%", chance));
    if (materialGraphics)
        materialGraphics->SetSprite(MaterialSprite(material));
    if (separator)
        separator->SetActive(!lastRow);
}

// A type outside these three gives an empty list, for which the pop-up has no rows.
std::vector<EMaterialId> CContractsMenuRewardList::MaterialsOf(ESpecialItemType itemsType) {
    using ServerData::CConfigStaticVipContract;
    const auto list = [](const auto& items) { return std::vector<EMaterialId>(items.begin(), items.end()); };
    switch (itemsType) {
    case ESpecialItemType::VehicleRepairItem: return list(CConfigStaticVipContract::VehicleRepairItems);
    case ESpecialItemType::Evolution: return list(CConfigStaticVipContract::EvolutionItemsFirstTier);
    case ESpecialItemType::BuildingUpgrade: return list(CConfigStaticVipContract::BuildingUpgradeItems);
    default: return {};
    }
}

void CContractsMenuRewardList::Init(CInputController* inputController, CContractsMenu& menu) {
    input = inputController;
    contractsMenu = &menu;
    // Taken before `Show` first moves the wrapper under an icon; `Cleanup` needs it to bring the
    // wrapper home.
    defaultParent = wrapper->Parent();
    rowTemplate->Owner().SetActive(false);
    pool.Init(*rowTemplate, rowTemplate->Owner().Parent() ? *rowTemplate->Owner().Parent() : Owner(), *container, 4);
    // Puts the pop-up in its closed state, whatever state the scene left it in.
    Cleanup();
}

const std::string& CContractsMenuRewardList::Title() const {
    return titleText->GetText();
}

void CContractsMenuRewardList::Show(RectTransform& target, ESpecialItemType itemsType) {
    // A tap on another icon while it is open goes on and moves the pop-up there, without closing
    // it first.
    if (isVisible && targetPosition == &target)
        return;
    menuIsClosing = false;
    targetPosition = &target;
    wrapper->SetParent(&target.Owner());
    RectTransform::Of(*wrapper).SetAnchoredPosition({0, 0});
    wrapper->SetActive(true);
    // Kept invisible until `RebuildLayout` has placed the rows, so that they are not seen jumping.
    if (canvasGroup)
        SetEnableCanvas(*canvasGroup, false);
    if (clickBlocker)
        clickBlocker->SetActive(true);

    // "vehicle repair item" reads "Vehicle Repair Item" whatever the translation's case.
    std::string title;
    // The text is looked up by the enum's number, so renumbering `ESpecialItemType` would break
    // the titles.
    const std::string lower =
        Unicode::ToLower(TextOrEmpty(fmt::format("ContractsMenu.RewardList.SpecialItems.{0}", int(itemsType)), {}));
    for (const std::string_view word : Split(lower, " \t\n")) {
        if (word.empty())
            continue;
        if (!title.empty())
            title += ' ';
        title += CapitalizeFirst(word);
    }
    titleText->SetText(title);

    const std::vector<EMaterialId> materials = MaterialsOf(itemsType);
    // Whole division drops the remainder: three materials read 33% each, which adds up to 99.
    const int chance = Chance(static_cast<int>(materials.size()));
    for (size_t index = 0; index < materials.size(); ++index) {
        if (index >= rows.size())
            rows.push_back(&pool.Get());
        rows[index]->Owner().SetAsLastSibling();
        rows[index]->Show(materials[index], chance, index + 1 == materials.size());
    }
    while (rows.size() > materials.size()) {
        pool.Return(*rows.back());
        rows.pop_back();
    }
    // A rebuild left from an earlier opening would otherwise reveal the pop-up in the middle of
    // this one's layout.
    layoutRebuild.Stop();
    // On an inactive node the routine is not started, so the pop-up is made visible at once.
    if (Owner().IsActive())
        layoutRebuild = Start(RebuildLayout());
    else if (canvasGroup)
        SetEnableCanvas(*canvasGroup, true);
    // The card sits smaller in the dispatch menu.
    const float scale = contractsMenu && contractsMenu->IsMenuOpenedOrClosing() ? 1.0f : 0.9f;
    Tweens::Complete(*wrapper);
    wrapper->SetLocalScale({0, 0, 1});
    Tweens::Scale(*wrapper, {scale, scale, 1}, scaleSeconds);
    isVisible = true;
    // The release of the tap that opened it finds the pop-up still growing, which it leaves open.
    if (input && !keys.IsOn()) {
        input->AddKeyListener(keys, EInputKey::LeftMouseButton, {this, &CContractsMenuRewardList::OnKey});
        input->AddKeyListener(keys, EInputKey::Escape, {this, &CContractsMenuRewardList::OnKey});
    }
}

// The layout group is switched off for a frame and on again, then gets one more frame to place the
// new rows before the canvas is shown.
Routine CContractsMenuRewardList::RebuildLayout() {
    if (verticalLayoutGroup)
        verticalLayoutGroup->SetEnabled(false);
    co_await NextFrame();
    if (verticalLayoutGroup)
        verticalLayoutGroup->SetEnabled(true);
    co_await NextFrame();
    if (canvasGroup)
        SetEnableCanvas(*canvasGroup, true);
}

void CContractsMenuRewardList::OnKey(EInputKeyState state) {
    if (state == EInputKeyState::Up)
        Close();
}

void CContractsMenuRewardList::Close() {
    // Calls during the growing or shrinking are ignored, and so are those after the menu began to
    // close.
    if (!isVisible || menuIsClosing || Tweens::IsTweening(*wrapper))
        return;
    if (clickBlocker)
        clickBlocker->SetActive(false);
    // Keys, blocker and `isVisible` are given up at the start of the shrink, while the wrapper
    // stays under the icon until the tween ends and `Cleanup` hides it.
    keys.Stop();
    isVisible = false;
    Tweens::Scale(*wrapper, {0, 0, 1}, scaleSeconds).OnComplete({this, [this] { Cleanup(); }});
}

// No shrink here: the tween and the pending rebuild are stopped first, so that neither acts on the
// pop-up after it was put away. `menuIsClosing` then holds `Close` off until the next `Show`.
void CContractsMenuRewardList::OnMenuCloseStart() {
    Tweens::Kill(*wrapper);
    layoutRebuild.Stop();
    Cleanup();
    isVisible = false;
    menuIsClosing = true;
}

// Leaves `isVisible` to its callers and keeps the rows, which the next `Show` fills again.
void CContractsMenuRewardList::Cleanup() {
    keys.Stop();
    targetPosition = nullptr;
    if (verticalLayoutGroup)
        verticalLayoutGroup->SetEnabled(false);
    // Left under the icon, the wrapper would share the fate of a pooled node that may be hidden or
    // reused.
    if (defaultParent)
        wrapper->SetParent(defaultParent);
    if (canvasGroup)
        SetEnableCanvas(*canvasGroup, false);
    wrapper->SetActive(false);
    if (clickBlocker)
        clickBlocker->SetActive(false);
}

}  // namespace Brinmoor
