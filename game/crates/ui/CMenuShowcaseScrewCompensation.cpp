/*
 * Shows a list of currencies as cards cloned from one template, each with its screw, amount,
 * rarity and an optional bonus badge. Init makes the first few cards, InitScrewData adds what a
 * longer list needs and UpdateGraphics switches on and fills one card per entry. Closing the menu
 * hides the cards but keeps them for the next visit. The opener gives the base the visit's data
 * before the cards are filled.
 */
#include "game/crates/ui/CMenuShowcaseScrewCompensation.h"

#include "engine/base/CMath.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuIds.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/rules/CCrateRules.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CScrewCompensationMiniEvent)
DEFINE_COMPONENT(CScrewCompensation)
DEFINE_COMPONENT(CMenuShowcaseScrewCompensation)

namespace {

void OpenShowcaseScrewCompensation(CMenuManagerCrateOpening& menus,
                                   const std::shared_ptr<CGameModeDataCrateOpening>& data,
                                   std::span<const SCurrency> currencies) {
    // The span does not own its entries, so they are copied for the callback, which may run when
    // the caller's list is gone.
    const std::vector<SCurrency> list(currencies.begin(), currencies.end());
    const auto setUp = [data, list](CMenuShowcaseScrewCompensation* menu) {
        if (!menu)
            return;
        menu->InitData(data);
        menu->InitScrewData(list);
    };
    menus.OpenShowcase<CMenuShowcaseScrewCompensation>(ECrateOpeningMenuId::ScrewCompensationShowcase, setUp);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenShowcaseScrewCompensation, OpenShowcaseScrewCompensation)

void CScrewCompensationMiniEvent::Init() {
    // The canvas group is optional: with one the badge is hidden by its alpha, without one its
    // whole node is switched off.
    canvasGroup = Owner().Get<CanvasGroup>();
    labelValue.Init();
    if (icon)
        icon->Init();
    SetState(false);
}

void CScrewCompensationMiniEvent::SetState(bool state) {
    // The state is kept in a field because, depending on the canvas group, it shows either in the
    // alpha or in the node.
    shown = state;
    if (canvasGroup)
        canvasGroup->SetAlpha(state ? 1.0f : 0.0f);
    else
        Owner().SetActive(state);
}

void CScrewCompensationMiniEvent::SetValue(int value, ECurrency currency) {
    labelValue.SetText(fmt::format("+{}", value));
    // Currency numbers start at 1 and pictures at 0, and the remainder is wrapped to stay in range
    // even when negative. With 4 pictures, number 6 gives 5 % 4 = 1, and number 0 gives -1 + 4 =
    // 3.
    if (icon && icon->Size() > 0)
        icon->SetImage(((int(currency) - 1) % icon->Size() + icon->Size()) % icon->Size());
}

void CScrewCompensation::Init() {
    if (screwIcon)
        screwIcon->Init();
    rewardName.Init();
    rarityText.Init();
    if (rarity)
        rarity->Init();
    if (miniEvent)
        miniEvent->Init();
    // A card stays hidden from its creation until UpdateGraphics has an entry for it.
    SetState(false);
}

void CScrewCompensation::SetState(bool state) {
    Owner().SetActive(state);
}

void CScrewCompensation::UpdateScrew(int screwCount, ERarity pRarity, ECurrency currency, std::optional<float> bonus) {
    // The split is taken without a bonus too, as the card shows the base part in both cases.
    const CCrateRules::SCompensationSplit split = CCrateRules::SplitCompensation(screwCount, bonus);
    if (miniEvent) {
        // The badge is set on each update, so a reused card drops the badge of an earlier visit
        // once the bonus is over.
        miniEvent->SetState(bonus.has_value());
        if (bonus)
            miniEvent->SetValue(split.bonus, currency);
    }
    rewardName.SetText(fmt::format("{}", split.base));
    // A multi-image with too few pictures keeps the one it shows: Legendary, index 4, needs at
    // least five.
    if (screwIcon && GetRarityIconIndex(pRarity) < screwIcon->Size())
        screwIcon->SetImage(GetRarityIconIndex(pRarity));
    const CResources* const resources = CResources::Instance();
    const std::shared_ptr<CConfigRarity> config = resources ? resources->Rarity().GetConfig(pRarity, false) : nullptr;
    if (config)
        if (const std::optional<std::string> name = config->RarityName())
            rarityText.SetText(Unicode::ToUpper(*name));
    if (rarity)
        rarity->SetRarity(pRarity, CUiRarityIconWithBg::EFlagType::Horizontal, false, config.get());
}

std::optional<std::string> CScrewCompensation::Badge() const {
    return miniEvent && miniEvent->IsShown() ? std::optional<std::string>(miniEvent->Value()) : std::nullopt;
}

int CScrewCompensation::GetRarityIconIndex(ERarity rarity) {
    switch (rarity) {
    case ERarity::Uncommon: return 1;
    case ERarity::Rare: return 2;
    case ERarity::Epic: return 3;
    case ERarity::Legendary: return 4;
    default: return 0;
    }
}

void CMenuShowcaseScrewCompensation::Construct(Container& container) {
    diContainer = &container;
}

OrvelEngine::CMenuBase& CMenuShowcaseScrewCompensation::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Room for DataSize cards is reserved at once, so growing from InitSize up to that many does
    // not move the list.
    screwCompensations.reserve(DataSize);
    // The cards are cloned through the stored container, so Construct has to come before Init.
    CreateCompensationGraphics(InitSize);
    return CMenuShowcaseBase::Init(owner);
}

int CMenuShowcaseScrewCompensation::GetMenuId() const {
    return int(ECrateOpeningMenuId::ScrewCompensationShowcase);
}

void CMenuShowcaseScrewCompensation::CreateCompensationGraphics(int count) {
    if (!screwCompensationTemplate)
        return;
    Node& original = screwCompensationTemplate->Owner();
    // The template is active just while it is cloned. It is switched off afterwards because it
    // stands beside its clones and is not a card itself.
    original.SetActive(true);
    for (int i = 0; i < count; ++i) {
        CScrewCompensation& card = Instantiate(*screwCompensationTemplate, original.Parent(), diContainer);
        card.Init();
        screwCompensations.emplace_back(&card);
    }
    original.SetActive(false);
}

void CMenuShowcaseScrewCompensation::InitScrewData(std::span<const SCurrency> currencies) {
    // Only the missing cards are made: with two cards and three entries, one is added.
    if (screwCompensations.size() < currencies.size())
        CreateCompensationGraphics(int(currencies.size() - screwCompensations.size()));
    UpdateGraphics(currencies);
}

void CMenuShowcaseScrewCompensation::UpdateGraphics(std::span<const SCurrency> currencies) {
    // The bonus is read once, so all cards of an update use the same one; no event manager counts
    // as no bonus.
    const std::optional<float> bonus =
        weekendMiniEvent ? weekendMiniEvent->GetEventBonus<float>(EWeekendEventBonus::TakeItApart) : std::nullopt;
    // The second bound matters when there is no template: no cards can be made then, and the list
    // stays shorter than the entries.
    for (size_t i = 0; i < currencies.size() && i < screwCompensations.size(); ++i) {
        CScrewCompensation& card = *screwCompensations[i];
        card.SetState(true);
        card.UpdateScrew(currencies[i].Value, CConfigStaticScrew::GetScrewRarity(currencies[i].Id), currencies[i].Id,
                         bonus);
    }
}

void CMenuShowcaseScrewCompensation::MenuCloseEnd() {
    // The cards are hidden after the base has finished closing, so the next visit starts with none
    // shown and switches on just those it fills.
    CMenuShowcaseBase::MenuCloseEnd();
    Release();
}

void CMenuShowcaseScrewCompensation::Release() {
    for (const Ref<CScrewCompensation>& card : screwCompensations)
        if (card)
            card->SetState(false);
}

}  // namespace Brinmoor
