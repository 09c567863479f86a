/*
 * Fills the upgrade tab with two pooled lists: what the next upgrade asks, and what the building
 * gives before and after it. UpgradeRequirements turns the configuration into a list of
 * requirements, and the requirement rows draw their materials again from the same seed and in the
 * same order, so both must bar materials alike. A row splits its painting: the static part writes
 * icon, amounts and go-to target, the dynamic part runs every frame and writes only when the row
 * turns met or short. Each list's Init has to run before its Repaint, because it makes the pool
 * that the rows come from.
 */
#include "game/city/ui/upgrade/CMenuBuildingDetailRows.h"

#include "engine/ui/CTranslation.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/core/base/CTweenExtensions.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "game/ui/ads/CAdButton.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/tutorial/CGoToButton.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::OrderedSet;

DEFINE_COMPONENT(CMenuBuildingDetailReqirmentsRow)
DEFINE_COMPONENT(CMenuBuildingDetailReqirmentsRows)
DEFINE_COMPONENT(CMenuBuildingDetailTabUpgradeRewardRow)
DEFINE_COMPONENT(CMenuBuildingDetailTabUpgradeRewardRows)

namespace {

/// Rows ready in each pool before the first building.
constexpr int PooledRows = 4;

using OrvelEngine::TextOrKey;

// Empty when there is no translation, so the requirement's sentence is then built around an empty
// name.
std::string BuildingName(ECityBuildingId kind) {
    return CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::CityBuildingName, kind)
        .value_or(std::string());
}

// `None` is answered without a lookup, and a material without configuration counts as an ordinary
// one. The rows use this to pick the background and to decide whether the advert is offered.
bool IsSpecialItem(EMaterialId material) {
    const CConfigStaticMaterialItem* config =
        material == EMaterialId::None ? nullptr : CConfigStatic::Materials().GetMaterial(material);
    return config && config->SpecialItemType != ESpecialItemType{};
}

// The configured colour wins; the literal stands in while the resources or their colour table are
// not there. The parsed result is dereferenced unchecked, so the literal must stay a valid colour.
Color Insufficient() {
    if (CResources* resources = CResources::Instance(); resources && resources->ConfigColors())
        return resources->ConfigColors()->InsufficientAmount().Color();
    return *Color::Parse("#D2493F");
}

/// A long amount shrinks on one line; a building's requirement wraps at its size instead.
void SetWrapping(Text& text, bool wrap) {
    // Wrapping and auto size are kept opposite to each other. When both already fit, the text is
    // left alone, so a repaint on a stock change does not force its geometry to be rebuilt.
    if (text.style.wrap == wrap && text.style.autoSize == !wrap)
        return;
    text.style.wrap = wrap;
    text.style.autoSize = !wrap;
    text.SetVerticesDirty();
}

/// A row fades in and settles from a little larger, one after another.
void OpenRow(Node& node, CanvasGroup& group, int index, Tween& fade, Tween& scale) {
    // Tweens from an earlier opening go first; otherwise they would keep writing alpha and scale
    // over the start values set below.
    fade.Kill();
    scale.Kill();
    group.SetAlpha(0);
    node.SetLocalScale(Vec3(1.2f));
    // Row 0 waits 0.1 s and row 3 waits 3 * 0.05 + 0.1 = 0.25 s; with the 0.1 s tween, row 3 has
    // settled after 0.35 s.
    const float delay = static_cast<float>(index) * 0.05f + 0.1f;
    fade = Tweens::FadeTo(group, 1, 0.1f).SetDelay(delay);
    scale = Tweens::Scale(node, Vec3(1), 0.1f).SetDelay(delay);
}

}  // namespace

// --- what the upgrade asks

SBuildingUpgradeSeed RowSeed(const CPlayerDataBuildingDecorator& building) {
    // The list of requirements and the rows both take their seed from here. A change to one field
    // therefore reaches both, which keeps the material a row shows equal to the one the list was
    // built with.
    return {.buildingGuid = building.Building->BuildingId,
            .playerLevelWhileBuildingUpgradeBecomesAvailable =
                building.Building->PlayerLevelWhileBuildingUpgradeBecomesAvailable.LocalValue,
            .buildingLevel = building.ActiveLevelOnFrontend()};
}

// Takes the kind and the seed from the building; its `Building` must be set, as it is read without
// a check.
std::optional<std::vector<CUpgradeRequirement>> UpgradeRequirements(const CPlayerDataBuildingDecorator& building) {
    return UpgradeRequirements(building.Building->CityBuildingId, RowSeed(building));
}

std::optional<std::vector<CUpgradeRequirement>> UpgradeRequirements(ECityBuildingId kindId,
                                                                    const SBuildingUpgradeSeed& seed) {
    const CConfigStaticCityBuildingItem* kind = CConfigStatic::CityBuildings().GetBuilding(kindId);
    // `seed.buildingLevel` is the level being upgraded to, so the maximum itself still has
    // requirements: with a maximum of 5, level 5 is looked up and level 6 gives none.
    if (!kind || seed.buildingLevel > kind->MaxLevel())
        return std::nullopt;
    const CConfigStaticCityBuildingUpgradeItem* item = kind->GetUpgradeConfigForLevel(seed.buildingLevel);
    // A level that lists nothing gives no value rather than an empty list, and the rows then show
    // the fully upgraded look. An empty list can still come out below, when every entry is a
    // material requirement that finds no material.
    if (!item || item->RequirmentCurrency.allCurrencies.empty())
        return std::nullopt;
    // From the first entry on, as the upgrade charges them and the rows paint them: each material is barred for those
    // after it, and one that finds none is left out.
    OrderedSet<EMaterialId> excluded;
    std::vector<CUpgradeRequirement> list;
    for (const CUpgradeRequirement& entry : item->RequirmentCurrency.allCurrencies) {
        if (const auto* material = dynamic_cast<const CCityBuildingUpgradeCurrencyMaterialBase*>(entry.get())) {
            // The draw depends on what is already barred, so the order of entries matters: if the
            // first material entry comes to A, the second is drawn with A excluded.
            const EMaterialId id = material->GetMaterialId(seed, excluded);
            if (id == EMaterialId::None)
                continue;
            excluded.Add(id);
        }
        // Copies the shared pointer only; the requirement itself stays shared with the
        // configuration and is const.
        list.push_back(entry);
    }
    return list;
}

// Gives the same material as UpgradeRequirements only if the caller passes the materials of the
// earlier entries. The amount is taken from the seed alone and does not depend on the exclusions.
SMaterial RowMaterial(const ICityBuildingUpgradeCurrency& requirement, const SBuildingUpgradeSeed& seed,
                      const OrderedSet<EMaterialId>& excludedMaterials) {
    const auto* material = dynamic_cast<const CCityBuildingUpgradeCurrencyMaterialBase*>(&requirement);
    if (!material)
        return {EMaterialId::None, 0};
    return {material->GetMaterialId(seed, excludedMaterials), material->GetMaterialValue(seed)};
}

// --- a requirement row

void CMenuBuildingDetailReqirmentsRow::PoolInit() {
    canvasGroup = Owner().Get<CanvasGroup>();
    // The label's own colour has to be read before the first repaint, since RepaintDynamic
    // overwrites it with the warning colour on a short row.
    metColor = label->GetColor();
}

void CMenuBuildingDetailReqirmentsRow::Enable() {
    Owner().SetActive(true);
}

// Hides the row at once, without a closing animation, so `onComplete` runs before this returns.
// The tweens are stopped first, so that the row does not carry a half-finished fade into its next
// use.
void CMenuBuildingDetailReqirmentsRow::Disable(Action onComplete) {
    KillTweens();
    Owner().SetActive(false);
    if (onComplete)
        onComplete();
}

// Stopping is not enough: a row caught in its opening could stay transparent or enlarged. Alpha
// and scale are therefore put to their resting values.
void CMenuBuildingDetailReqirmentsRow::KillTweens() {
    fade.Kill();
    scale.Kill();
    pulse.Kill();
    if (canvasGroup)
        canvasGroup->SetAlpha(1);
    Owner().SetLocalScale(Vec3(1));
}

// The list calls this only for a row that the pool has newly made, so the stock listeners are
// added once and not at every reuse. The menu is kept as a plain pointer and is not owned.
void CMenuBuildingDetailReqirmentsRow::Init(CMenuBuildingDetail& menu) {
    detailMenu = &menu;
    const CMenuBuildingDetail::SServices& services = menu.Services();
    if (services.goTo)
        goToButtonScript->Init(*services.goTo);
    // The advert needs the button in the layout and both advert services; if one is absent, the
    // button is left without its setup.
    if (adButton && services.adsData && services.ads)
        adButton->Init(*services.adsData, EAdType::BuySpecialItemBuildingsUpgrade,
                       ERewardedVideoSource::BuySpecialItemBuildingsUpgrade, *services.ads, EAdUnit::Rewarded,
                       {this, &CMenuBuildingDetailReqirmentsRow::OnAdSeen}, nullptr, true);
    // These listeners stay on while the row rests in the pool, which is why OnStockChanged checks
    // that the row is in use.
    services.materials.OnMaterialChanged.AddListener(
        this, [this](const CPlayerDataMaterialsManager::CMaterialChangeData&) { OnStockChanged(); });
    services.currencies.OnChange.AddListener(this, [this] { OnStockChanged(); });
}

void CMenuBuildingDetailReqirmentsRow::OnStockChanged() {
    // Rows in the pool, in a closed menu or behind another tab skip the work. Nothing has to be
    // remembered for them, as the next Repaint reads the amounts afresh.
    if (detailMenu && detailMenu->IsActive() && detailMenu->ActiveTab() == EBuildingDetailTabId::Upgrade &&
        Owner().IsActive())
        RepaintStatic();
}

void CMenuBuildingDetailReqirmentsRow::Repaint(CUpgradeRequirement requirement,
                                               const OrderedSet<EMaterialId>& excludedMaterials) {
    currentRequirement = std::move(requirement);
    materialRequirementsOnPreviousRows = excludedMaterials;
    // The draw is made once for the shown level, not every frame.
    const CPlayerDataBuildingDecorator* building = detailMenu ? detailMenu->DataConfig() : nullptr;
    // Settled here and kept, so the label, the check, the go-to and the advert all speak of one
    // material. Without a building or a requirement it is `None` and 0.
    currentMaterial = currentRequirement && building
                          ? RowMaterial(*currentRequirement, RowSeed(*building), materialRequirementsOnPreviousRows)
                          : SMaterial{EMaterialId::None, 0};
    // Forces the next dynamic paint. A reused row may go from one short requirement to another;
    // with the old `false` kept, RepaintDynamic would see no change and leave the advert button as
    // the previous requirement had it.
    shownCompletable.reset();
    RepaintStatic();
}

// Holds the answer of the last Repaint, so the list may read it for the rows below only after this
// row has been repainted.
EMaterialId CMenuBuildingDetailReqirmentsRow::CurrentMaterial() const {
    return currentMaterial.Id;
}

// The material's amount comes from the stored draw, the others straight from the configuration. A
// null requirement fails each cast and ends at 0.
int CMenuBuildingDetailReqirmentsRow::RequiredAmount() const {
    if (dynamic_cast<const CCityBuildingUpgradeCurrencyMaterialBase*>(currentRequirement.get()))
        return currentMaterial.Value;
    if (const auto* currency = dynamic_cast<const CCityBuildingUpgradeCurrency*>(currentRequirement.get()))
        return currency->RequiredValue;
    if (const auto* level = dynamic_cast<const CCityBuildingUpgradeCurrencyProfileLevel*>(currentRequirement.get()))
        return level->RequiredValue;
    if (const auto* other = dynamic_cast<const CCityBuildingUpgradeCurrencyBuilding*>(currentRequirement.get()))
        return other->RequiredValue;
    return 0;
}

// Compares with the live data on every call rather than with what is painted. An exact amount is
// enough: 100 owned of 100 asked is met. A row without a menu, without a requirement or of an
// unknown kind counts as short.
bool CMenuBuildingDetailReqirmentsRow::IsTaskCompletable() const {
    if (!detailMenu || !currentRequirement)
        return false;
    const CMenuBuildingDetail::SServices& services = detailMenu->Services();
    if (const auto* currency = dynamic_cast<const CCityBuildingUpgradeCurrency*>(currentRequirement.get()))
        return services.currencies.GetCurrencyAmount(currency->Id, EPlayerDataType::Local) >= currency->RequiredValue;
    if (dynamic_cast<const CCityBuildingUpgradeCurrencyMaterialBase*>(currentRequirement.get()))
        return services.materials.GetAmount(CurrentMaterial()) >= RequiredAmount();
    if (const auto* level = dynamic_cast<const CCityBuildingUpgradeCurrencyProfileLevel*>(currentRequirement.get()))
        return services.progress.Level() >= level->RequiredValue;
    if (const auto* other = dynamic_cast<const CCityBuildingUpgradeCurrencyBuilding*>(currentRequirement.get())) {
        // With several of that kind, the last one of the city's list counts.
        const CPlayerDataBuildingDecorator* required = services.city.GetBuilding(other->RequiredBuilding);
        // A building that the city does not have yet gives null and counts as short, whatever
        // level is asked.
        return required && required->Building->Level.LocalValue >= other->RequiredValue;
    }
    return false;
}

// Rewrites everything that depends on the kind of requirement and the amounts, then lets
// RepaintDynamic settle the met or short look. Without a menu or a requirement the row keeps what
// it showed.
void CMenuBuildingDetailReqirmentsRow::RepaintStatic() {
    if (!detailMenu || !currentRequirement)
        return;
    const CMenuBuildingDetail::SServices& services = detailMenu->Services();
    CResources* resources = CResources::Instance();
    // Back to the ordinary background first: a reused row may still wear the special item's one,
    // and only the material branch below switches it.
    hexaBgImage->SetEnabled(true);
    if (hexaBgImageSpecialItem)
        hexaBgImageSpecialItem->SetEnabled(false);
    // Undoes the wrapping that a building requirement may have left on this row; only that branch
    // turns it on again.
    SetWrapping(*label, false);
    const CUpgradeRequirement& entry = currentRequirement;
    if (const auto* currency = dynamic_cast<const CCityBuildingUpgradeCurrency*>(entry.get())) {
        const std::shared_ptr<CConfigCurrency> config =
            resources ? resources->Currencies().GetConfig(currency->Id) : nullptr;
        icon->SetSprite(config ? CImageData::GetImageFromBundleLink(config->UnitImages(), EImageSize::S_or_M)
                               : nullptr);
        const int owned = services.currencies.GetCurrencyAmount(currency->Id, EPlayerDataType::Local);
        label->SetText(fmt::format("{} / {}", CValueFormatter::FormatInt(owned),
                                   CValueFormatter::FormatInt(currency->RequiredValue)));
        // The go-to gets what is missing, not the full price: 500 asked and 320 owned passes 180,
        // while 600 owned passes 0 instead of a negative amount.
        goToButtonScript->SetGoTo(currency->Id, std::max(0, currency->RequiredValue - owned));
    } else if (dynamic_cast<const CCityBuildingUpgradeCurrencyMaterialBase*>(entry.get())) {
        const EMaterialId material = CurrentMaterial();
        const int required = RequiredAmount();
        const std::shared_ptr<CConfigMaterial> config =
            resources && material != EMaterialId::None ? resources->Materials().GetConfig(material) : nullptr;
        // The materials' pictures come in one size, which the row scales.
        icon->SetSprite(config ? CImageData::GetImage(config->MaterialImage(), EImageSize::S_or_M) : nullptr);
        const int owned = services.materials.GetAmount(material);
        label->SetText(fmt::format("{} / {}", CValueFormatter::FormatInt(owned), CValueFormatter::FormatInt(required)));
        goToButtonScript->SetGoTo(material, std::max(0, required - owned));
        // Without the special background in the layout, the ordinary one stays on, so the row is
        // not left without any.
        if (IsSpecialItem(material) && hexaBgImageSpecialItem) {
            hexaBgImage->SetEnabled(false);
            hexaBgImageSpecialItem->SetEnabled(true);
        }
    } else if (const auto* level = dynamic_cast<const CCityBuildingUpgradeCurrencyProfileLevel*>(entry.get())) {
        icon->SetSprite(xpSprite);
        const std::array<FormatArgument, 1> arguments{FormatArgument(level->RequiredValue)};
        label->SetText(TextOrKey("BuildingDetail.Requirements.PlayerLevel", arguments));
        // A player's level is not something to buy, so the way to it is the story contracts; the
        // label names only the level asked, not the present one.
        goToButtonScript->SetGoToContracts(EContractType::Story);
    } else if (const auto* other = dynamic_cast<const CCityBuildingUpgradeCurrencyBuilding*>(entry.get())) {
        const std::shared_ptr<CConfigCityBuilding> config =
            resources ? resources->CityBuildings().GetConfig(other->RequiredBuilding) : nullptr;
        icon->SetSprite(config ? config->UpgradeRequirementIcon() : nullptr);
        const std::array<FormatArgument, 2> arguments{FormatArgument(BuildingName(other->RequiredBuilding)),
                                                      FormatArgument(other->RequiredValue)};
        // Must differ from the other kinds because this label is a sentence with the building's
        // name in it, not a pair of amounts.
        SetWrapping(*label, true);
        label->SetText(TextOrKey("BuildingDetail.Requirements.Building", arguments));
        goToButtonScript->SetGoTo(other->RequiredBuilding, CGoToBuilding::EBuildingFlag::None);
    }
    RepaintDynamic();
}

// Runs both after each static paint and every frame, so it first looks for a change and normally
// ends there.
void CMenuBuildingDetailReqirmentsRow::RepaintDynamic() {
    const bool completable = IsTaskCompletable();
    // An empty `shownCompletable` equals neither true nor false, so the first call after Repaint
    // always goes on to paint.
    if (shownCompletable == completable)
        return;
    // Only a row that turns met in front of the player punches: a repaint of a met row keeps its icon shown.
    const bool wasShownPositive = statusIconPositive->IsActiveSelf();
    shownCompletable = completable;
    // A met amount keeps the row's own colour, which reads on its card.
    label->SetColor(completable ? metColor : Insufficient());
    statusIconNegative->SetActive(!completable);
    statusIconPositive->SetActive(completable);
    // The old state of the tick was read before it was switched on above; reading it afterwards
    // would make this condition false every time.
    if (completable && !wasShownPositive) {
        CTweenExtensions::DoSmallPunchScaleXY(*statusIconPositive, false);
        CTweenExtensions::DoSmallPunchScaleXY(label->Owner(), false);
    }
    goToButtonScript->SetActive(!completable);
    // For the other kinds the material is `None`, which is no special item, so this also hides an
    // advert left over from an earlier requirement.
    if (adButton)
        adButton->SetActiveObject(!completable && IsSpecialItem(CurrentMaterial()));
}

// The player's level and the levels of other buildings have no listener in Init; this check each
// frame is what makes their rows turn met while the tab is open.
void CMenuBuildingDetailReqirmentsRow::OnUpdate() {
    RepaintDynamic();
}

// Asks for the row's current material, with the icon as the source of the particles. It does not
// repaint: the new amount reaches the label through the listener on the materials.
void CMenuBuildingDetailReqirmentsRow::OnAdSeen() {
    if (!detailMenu)
        return;
    detailMenu->Services().materials.TryBuySpecialItemForAd(CurrentMaterial(), EAdType::BuySpecialItemBuildingsUpgrade,
                                                            CParticleSource(icon.Get()));
}

void CMenuBuildingDetailReqirmentsRow::TryPulseIfIsNotCompletable() {
    if (IsTaskCompletable())
        return;
    // A second call during a pulse starts over from the resting size, so repeated presses do not
    // build up the scale. One beat is 0.1 s up and 0.1 s down, and three of them last 0.6 s.
    pulse.Kill();
    Owner().SetLocalScale(Vec3(1));
    pulse = Sequence(*this)
                .Append(Tweens::Scale(Owner(), Vec3(1.05f), 0.1f))
                .Append(Tweens::Scale(Owner(), Vec3(1), 0.1f))
                .SetLoops(3);
}

// The result tells whether this row has an advert to point at; it is true even when the menu has
// no arrow controller and no arrow is shown.
bool CMenuBuildingDetailReqirmentsRow::TryPointAtAdButton() {
    if (!dynamic_cast<const CCityBuildingUpgradeCurrencyMaterialBase*>(currentRequirement.get()) ||
        IsTaskCompletable() || !IsSpecialItem(CurrentMaterial()) || !adButton || !detailMenu)
        return false;
    if (CHintArrowController* arrows = detailMenu->HintArrowController())
        arrows->ShowAt(adButton->Owner(), EArrowDirection::DownLeft);
    return true;
}

// Without a canvas group the row skips the animation and simply stands there at full size.
void CMenuBuildingDetailReqirmentsRow::StartOpeningAnimation(int index) {
    if (canvasGroup)
        OpenRow(Owner(), *canvasGroup, index, fade, scale);
}

std::string CMenuBuildingDetailReqirmentsRow::LabelText() const {
    return label->GetText();
}

// Reads the button's own flag, so the answer does not depend on whether the tab or the menu around
// it is visible.
bool CMenuBuildingDetailReqirmentsRow::IsGoToShown() const {
    return goToButtonScript->Owner().IsActiveSelf();
}

// --- the requirement rows

void CMenuBuildingDetailReqirmentsRows::Init(CMenuBuildingDetail& menu) {
    detailMenu = &menu;
    // The template serves only as the pattern for the pool's rows and must not appear in the list
    // itself.
    rowTemplate->Owner().SetActive(false);
    rowsPool = std::make_unique<OrvelEngine::CSimplePool<CMenuBuildingDetailReqirmentsRow>>(*rowTemplate, PooledRows);
}

// `used` holds plain pointers to rows of the pool, so it is emptied together with their return; a
// row left in it could be painted while the pool hands it out again.
void CMenuBuildingDetailReqirmentsRows::ReturnAll() {
    for (CMenuBuildingDetailReqirmentsRow* row : used)
        rowsPool->Return(*row);
    used.clear();
}

void CMenuBuildingDetailReqirmentsRows::Repaint(const std::optional<std::vector<CUpgradeRequirement>>& requirements) {
    fullyUpgradedGraphics->SetActive(!requirements);
    // Only a missing list means fully upgraded. A list that is present but empty goes on and shows
    // neither rows nor that look.
    if (!requirements) {
        ReturnAll();
        return;
    }
    // Rows are matched by count alone, since Repaint rewrites them fully. Going from 3
    // requirements to 3 others keeps the rows and their running tweens; going from 3 to 4 returns
    // all three and takes four.
    if (used.size() != requirements->size()) {
        ReturnAll();
        for (size_t i = 0; i < requirements->size(); ++i) {
            const OrvelEngine::SSimplePoolItem<CMenuBuildingDetailReqirmentsRow> taken = rowsPool->Get();
            if (taken.isNewItem)
                taken.item->Init(*detailMenu);
            used.push_back(taken.item);
        }
    }
    OrderedSet<EMaterialId> excludedMaterials;
    // Works from the top down because each row bars its material for those below. For a currency,
    // material A and material B, the sets passed are empty, {None} and {None, A}.
    for (size_t i = 0; i < used.size(); ++i) {
        CMenuBuildingDetailReqirmentsRow& row = *used[i];
        row.Repaint((*requirements)[i], excludedMaterials);
        // The pool may hand rows out in any order; moving each to the end in turn leaves the
        // siblings in the order of the list.
        row.Owner().SetAsLastSibling();
        excludedMaterials.Add(row.CurrentMaterial());
    }
}

void CMenuBuildingDetailReqirmentsRows::StartOpeningAnimation() {
    for (size_t i = 0; i < used.size(); ++i)
        used[i]->StartOpeningAnimation(static_cast<int>(i));
}

// Asks the rows anew instead of trusting the shown ticks, so it is right even before this frame's
// repaint.
bool CMenuBuildingDetailReqirmentsRows::AllRequirementsAreCompletable() const {
    return std::ranges::all_of(used,
                               [](const CMenuBuildingDetailReqirmentsRow* row) { return row->IsTaskCompletable(); });
}

void CMenuBuildingDetailReqirmentsRows::PulseWithNonCompletableRows() {
    for (CMenuBuildingDetailReqirmentsRow* row : used)
        row->TryPulseIfIsNotCompletable();
}

void CMenuBuildingDetailReqirmentsRows::DoPointAtAdButtonOfMissingMaterial() {
    // Goes from the bottom row up and does not stop at the first hit, so the topmost row with an
    // advert to point at makes the last call to the arrow controller.
    for (auto row = used.rbegin(); row != used.rend(); ++row)
        (*row)->TryPointAtAdButton();
}

// --- a reward row

void CMenuBuildingDetailTabUpgradeRewardRow::PoolInit() {
    canvasGroup = Owner().Get<CanvasGroup>();
    // Remembered before any repaint, because the boost area's branch gives this text a fixed
    // colour that a later reward in the same row must not inherit.
    lastLevelColor = currentRewardLastLevelText->GetColor();
}

void CMenuBuildingDetailTabUpgradeRewardRow::Enable() {
    Owner().SetActive(true);
}

void CMenuBuildingDetailTabUpgradeRewardRow::Disable(Action onComplete) {
    KillTweens();
    Owner().SetActive(false);
    if (onComplete)
        onComplete();
}

// Leaves the row opaque and at normal size, so a row hidden during its opening is ready for the
// next building.
void CMenuBuildingDetailTabUpgradeRewardRow::KillTweens() {
    fade.Kill();
    scale.Kill();
    if (canvasGroup)
        canvasGroup->SetAlpha(1);
    Owner().SetLocalScale(Vec3(1));
}

void CMenuBuildingDetailTabUpgradeRewardRow::Repaint(const SBuildingUpgradeReward& reward,
                                                     const SBuildingUpgradeReward* nextLevelReward) {
    // The list repaints its rows from first to last, so moving each one to the end puts them in
    // the order of the rewards.
    Owner().SetAsLastSibling();
    // Without a look for this reward the icon is cleared and the numbers stand without prefix and
    // postfix; the row is still shown.
    const CVisualRewardData* visual = rowsController ? rowsController->GetVisualData(reward.id) : nullptr;
    icon->SetSprite(visual ? visual->sprite : nullptr);
    // The translation key carries the number of the enum value, not its name, so renumbering
    // EBuildingReward would point rows at other texts.
    label->SetText(TextOrKey(Format("EBuildingReward.{0}.Name", static_cast<int>(reward.id)), {}));
    if (per24HourLabel)
        per24HourLabel->SetActive(reward.id == EBuildingReward::PostalPackage);
    const auto framed = [visual](int value) {
        return fmt::format("{0}{1}{2}", visual ? visual->prefixCharacter : std::string(), static_cast<float>(value),
                           visual ? visual->postfixCharacter : std::string());
    };
    // The optional line is switched in both directions, because the same row may have shown a
    // postal package before and another reward now.
    if (incomePerHour) {
        incomePerHour->Owner().SetActive(reward.id == EBuildingReward::PostalPackage);
        if (reward.id == EBuildingReward::PostalPackage) {
            const std::array<FormatArgument, 1> hours{FormatArgument(24)};
            incomePerHour->SetText(TextOrKey("BuildingDetail.Tab.IncomePerDay", hours));
        }
    }
    // Comes before the test for a next level, so the area shows only its present size even when an
    // upgrade follows. The one value stands on both sides of the x, as the area is square.
    if (reward.id == EBuildingReward::BoostAreaRange) {
        arrowIcon->SetActive(false);
        currentRewardText->SetText(std::string());
        nextLevelRewardText->SetText(std::string());
        const std::string value = fmt::format("{}", static_cast<float>(reward.TotalValueOnLevel));
        currentRewardLastLevelText->SetText(fmt::format("{0}x{1}", value, value));
        currentRewardLastLevelText->SetColor(Color(0.1294118f, 0.1882353f, 0.2784314f, 1));
        return;
    }
    if (nextLevelReward) {
        // The single text and the pair with the arrow share the row, so each branch empties the
        // texts it does not use; otherwise a reused row would show both.
        currentRewardLastLevelText->SetText(std::string());
        currentRewardText->SetText(framed(reward.TotalValueOnLevel));
        nextLevelRewardText->SetText(framed(nextLevelReward->TotalValueOnLevel));
        arrowIcon->SetActive(true);
        return;
    }
    arrowIcon->SetActive(false);
    currentRewardText->SetText(std::string());
    nextLevelRewardText->SetText(std::string());
    // Takes back the boost area's colour, in case this row showed that reward earlier.
    if (lastLevelColor)
        currentRewardLastLevelText->SetColor(*lastLevelColor);
    currentRewardLastLevelText->SetText(framed(reward.TotalValueOnLevel));
}

void CMenuBuildingDetailTabUpgradeRewardRow::StartOpeningAnimation(int index) {
    if (canvasGroup)
        OpenRow(Owner(), *canvasGroup, index, fade, scale);
}

// --- the reward rows

void CMenuBuildingDetailTabUpgradeRewardRows::Init(CMenuBuildingDetail& menu) {
    // Only the pointer is kept; Repaint reads the building's configuration through it each time,
    // so the list follows the building the menu shows.
    detailMenu = &menu;
    rowTemplate->Owner().SetActive(false);
    rows = std::make_unique<OrvelEngine::CSimplePool<CMenuBuildingDetailTabUpgradeRewardRow>>(*rowTemplate, PooledRows);
}

// The first entry with the id wins. The pointer leads into `rewardIcons` and holds only while that
// list is unchanged; the rows use it during their repaint and do not keep it.
const CVisualRewardData* CMenuBuildingDetailTabUpgradeRewardRows::GetVisualData(EBuildingReward id) const {
    const auto found = std::ranges::find_if(rewardIcons, [id](const CVisualRewardData& data) { return data.id == id; });
    if (found == rewardIcons.end()) {
        Log::Error("Config pro {0} nenalezen", EnumName(id));
        return nullptr;
    }
    return &*found;
}

void CMenuBuildingDetailTabUpgradeRewardRows::Repaint(std::span<const SBuildingUpgradeReward> rewards,
                                                      const std::vector<SBuildingUpgradeReward>* nextLevelRewards) {
    const CConfigStaticCityBuildingItem* kind = detailMenu ? detailMenu->StaticConfig() : nullptr;
    // When the kind is not known, it does not count as a support building, and all rewards are
    // shown.
    const bool support = kind && kind->Type == ECityBuildingType::Support;
    // The places in `rewards` of the rows shown: a support building gives no population of its own.
    std::vector<size_t> shown;
    // Places are kept rather than rewards so that the pairing survives the filter. If a support
    // building lists Population and then a second reward, `shown` is {1}, and the first row pairs
    // place 1 of both levels.
    for (size_t i = 0; i < rewards.size(); ++i)
        if (!(support && rewards[i].id == EBuildingReward::Population))
            shown.push_back(i);
    // As with the requirements, rows are exchanged only when their number changes; otherwise the
    // same ones are painted over.
    if (used.size() != shown.size()) {
        for (CMenuBuildingDetailTabUpgradeRewardRow* row : used)
            rows->Return(*row);
        used.clear();
        for (size_t i = 0; i < shown.size(); ++i) {
            const OrvelEngine::SSimplePoolItem<CMenuBuildingDetailTabUpgradeRewardRow> taken = rows->Get();
            if (taken.isNewItem)
                taken.item->Init(*this);
            used.push_back(taken.item);
        }
    }
    for (size_t k = 0; k < shown.size(); ++k) {
        const size_t i = shown[k];
        // The two levels' rewards pair by their places, which the configuration keeps the same.
        const SBuildingUpgradeReward* next =
            nextLevelRewards && i < nextLevelRewards->size() ? &(*nextLevelRewards)[i] : nullptr;
        // A list that is too short is reported, and the row gets null and falls back to the look
        // of the last level. No list at all is the normal case of a last level and is not
        // reported.
        if (nextLevelRewards && i >= nextLevelRewards->size())
            Log::Error("The next level lists fewer rewards than the building's {0}", EnumName(rewards[i].id));
        used[k]->Repaint(rewards[i], next);
    }
}

// The delay follows the row's place among those shown, so a reward left out causes no gap in the
// sequence.
void CMenuBuildingDetailTabUpgradeRewardRows::StartOpeningAnimation() {
    for (size_t i = 0; i < used.size(); ++i)
        used[i]->StartOpeningAnimation(static_cast<int>(i));
}

}  // namespace Brinmoor
