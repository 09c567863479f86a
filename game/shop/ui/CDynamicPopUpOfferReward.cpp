/*
 * Shows what a shop offer contains, with one view per reward, and credits those same views once
 * the offer is bought. A pool turns an offer into views in a fixed order: buildings, vehicles,
 * crates, then materials and currencies. The layout of one offer places those views by that order,
 * then adds plus signs and a value sticker; the layout of several offers passes each offer to its
 * own slot. Initialising comes first, then filling, then placing, and applying reads whatever the
 * last fill left in the views, so a view that is no longer needed has to be disabled before
 * anything is applied.
 */
#include "game/shop/ui/CDynamicPopUpOfferReward.h"

#include "engine/base/CMath.h"
#include "engine/core/CExtension.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "game/shop/ui/CDynamicPopUpOfferMenu.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "game/ui/widgets/CUiMaterialWrapper.h"
#include "game/ui/widgets/CValueMultiplierSticker.h"
#include "platform/base/Unicode.h"
#include "platform/base/VisualRandom.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Container.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CDynamicPopUpOfferReward)
DEFINE_COMPONENT(CDynamicPopUpOfferRewards)
DEFINE_COMPONENT(CDynamicPopUpOfferRewardsMultiple)

void PaintOfferColor(const std::vector<Ref<Graphic>>& graphics, std::string_view html) {
    // Text that does not parse as a colour paints with Color::clear, so the graphics do not keep
    // the colour of an earlier offer. Null entries in the list are skipped.
    const Color color = Color::Parse(html).value_or(Color::clear);
    for (const Ref<Graphic>& graphic : graphics)
        if (graphic)
            graphic->SetColor(color);
}

// --- one reward

void CDynamicPopUpOfferReward::Construct(CPlayerDataProgressManager& progressManager,
                                         CPlayerDataCurrencyManager& currencyManager,
                                         CPlayerDataMaterialsManager& materialsManager,
                                         CPlayerDataCityManager& cityManager, CGameModeManager* modes) {
    // These pointers are borrowed, not owned. They must be set before a vehicle or a currency is
    // shown, because both of those setters read the player's highest region through progress. The
    // game mode manager may be null, in which case the eye buttons do nothing.
    progress = &progressManager;
    currencies = &currencyManager;
    materials = &materialsManager;
    city = &cityManager;
    gameModes = modes;
}

// The pool runs this for its first view and again for each copy, so that every view hooks its own
// buttons. The eye buttons are optional, while the crate's canvas group and the material wrapper
// must be present.
void CDynamicPopUpOfferReward::Init() {
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    if (buildingEye)
        buildingEye->Clicked.Add(this, &CDynamicPopUpOfferReward::ShowBuilding);
    if (vehicleEye)
        vehicleEye->Clicked.Add(this, &CDynamicPopUpOfferReward::ShowVehicle);
    if (crateEye)
        crateEye->Clicked.Add(this, &CDynamicPopUpOfferReward::ShowCrate);
    crateVisual = crateVisualCg->Owner().Get<CCrateRewardVisual>();
    if (crateVisual)
        crateVisual->Init();
    materialWrapper->Init();
}

// Forgets the reward held but leaves setAndActive alone. Every Set calls this first because views
// are reused: a view that showed a building and now shows a currency would otherwise credit both
// in Apply.
void CDynamicPopUpOfferReward::Clear() {
    currency.reset();
    material.reset();
    vehicle = EVehicleId::None;
    building = ECityBuildingId::None;
    buildingSeed = -1;
    crateReward = ERewardId::None;
    region = ERegion::None;
    shownAmount = 0;
}

// Turns on the canvas group of one reward kind and turns off the other four, then marks the view
// as holding a reward, which Apply and the plus signs depend on.
void CDynamicPopUpOfferReward::Show(CanvasGroup* group) {
    for (CanvasGroup* each :
         {crateVisualCg.Get(), currencyCg.Get(), materialCg.Get(), buildingVisual.Get(), vehicleVisual.Get()})
        SetEnableCanvas(*each, each == group);
    setAndActive = true;
}

// No text hides the label; the old string stays in it, unseen.
void CDynamicPopUpOfferReward::SetAmount(std::optional<std::string> text) {
    SetEnableCanvas(*amountCg, text.has_value());
    if (text)
        amount->SetText(*text);
}

void CDynamicPopUpOfferReward::Set(ECityBuildingId id) {
    Clear();
    building = id;
    // A drawn seed is zero or more, which leaves -1 to mean that there is no building.
    // RenewBuildingSeeds relies on this when it tests for a seed of at least 0.
    buildingSeed = VisualRandom::Range(0, std::numeric_limits<int>::max());
    SetAmount(std::nullopt);
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->CityBuildings().GetConfig(id) : nullptr;
    // The picture made for the pop-up is preferred, and the building's general image stands in
    // when there is none. Without a config the sprite is null.
    std::shared_ptr<Sprite> sprite = config ? CResourceLinks::LoadSprite(config->PopUpOfferImageLink()) : nullptr;
    if (!sprite && config)
        sprite = CImageData::GetBestImage(config->BuildingImages(), EImageSize::L_or_Xl);
    buildingImage->SetSprite(sprite);
    Show(buildingVisual.Get());
}

void CDynamicPopUpOfferReward::Set(EVehicleId id) {
    Clear();
    vehicle = id;
    SetAmount(std::nullopt);
    const CResources* const resources = CResources::Instance();
    // Two sources are read: the static item gives rarity and capacity, the resource config gives
    // the picture. Either may be missing, and its part of the view is then emptied instead of
    // keeping the last vehicle's data.
    const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(id);
    const auto config = resources ? resources->Vehicles().GetConfig(id) : nullptr;
    vehicleImage->SetSprite(config ? CResourceLinks::LoadSprite(config->VehicleImage()) : nullptr);
    const auto rarity = resources && item ? resources->Rarity().GetConfig(item->Rarity) : nullptr;
    vehicleRarityText->SetText(rarity ? Platform::Unicode::ToUpper(rarity->RarityName().value_or(std::string()))
                                      : std::string());
    vehicleRarity->SetSprite(rarity ? rarity->RarityHorizontalFlag() : nullptr);
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    vehicleCapacity->SetText(
        item ? fmt::format("{0}/{1}", vehicles.GetInitialCapacity(item->Rarity), vehicles.GetMaxCapacity(*item))
             : std::string());
    // This is the number of the player's highest unlocked region, not a property of the vehicle.
    vehicleRegion->SetText(fmt::format("{0}", static_cast<int>(progress->HighestUnlockedRegion())));
    Show(vehicleVisual.Get());
}

void CDynamicPopUpOfferReward::Set(ERewardId crate, ERegion crateRegion, int count) {
    Clear();
    crateReward = crate;
    region = crateRegion;
    // The label appears from two crates up: a count of 3 reads "x3", while a single crate has no
    // label.
    SetAmount(count >= 2 ? std::optional(fmt::format("x{0}", count)) : std::nullopt);
    if (crateVisual)
        crateVisual->Set(crate, crateRegion, 0);
    Show(crateVisualCg.Get());
}

void CDynamicPopUpOfferReward::Set(SCurrency value) {
    Clear();
    // The amount is adjusted to the player's highest unlocked region before it is shown, and the
    // adjusted value is the one stored. Apply therefore credits exactly the number on the label,
    // even if a new region is unlocked in between.
    const SCurrency shown =
        CConfigStatic::Regions().GetModifiedCurrency(value, progress->HighestUnlockedRegion(), true);
    currency = shown;
    shownAmount = shown.Value;
    SetAmount(fmt::format("x{0}", CValueFormatter::FormatInt(shown.Value)));
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Currencies().GetConfig(value.Id) : nullptr;
    currencyIcon->SetSprite(config ? CImageData::GetImage(config->Images(), EImageSize::L_or_Xl) : nullptr);
    Show(currencyCg.Get());
}

void CDynamicPopUpOfferReward::Set(SMaterial value) {
    Clear();
    material = value;
    SetAmount(fmt::format("x{0}", CValueFormatter::FormatInt(value.Value)));
    materialWrapper->Set(value.Id);
    materialWrapper->SetAlpha(1);
    Show(materialCg.Get());
}

// The eye handlers check the reward's id because Clear resets it: a press on a view that holds
// another kind of reward, or none, does nothing.
void CDynamicPopUpOfferReward::ShowBuilding() {
    if (gameModes && building != ECityBuildingId::None)
        gameModes->LoadGameMode(EGameMode::BuildingLive, std::make_shared<CGameModeDataBuildingLive>(building));
}

void CDynamicPopUpOfferReward::ShowVehicle() {
    if (!gameModes || vehicle == EVehicleId::None)
        return;
    auto data = std::make_shared<CGameModeDataCrateOpening>(vehicle, progress->HighestUnlockedRegion(), nullptr, true);
    data->SetShowcaseOnly(false);
    gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(data));
}

void CDynamicPopUpOfferReward::ShowCrate() {
    if (!gameModes || crateReward == ERewardId::None)
        return;
    auto data = std::make_shared<CGameModeDataCrateOpening>(crateReward, region, SCurrency{}, nullptr, true, false);
    // A crate with no region is opened as a showcase only; one with a region is not.
    data->SetShowcaseOnly(region == ERegion::None);
    gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(data));
}

// Placing a view also makes it visible again, which undoes the hidden canvas that Disable leaves
// on a reused view.
void CDynamicPopUpOfferReward::SetTransform(float scale, Vec3 position) {
    Owner().SetActive(true);
    SetEnableCanvas(*canvasGroup, true);
    Owner().SetLocalScale(Vec3(scale, scale, 0));
    Owner().SetLocalPosition(position);
}

// Besides hiding the view, this drops its reward, so a later Apply over the whole pool passes it
// by. The null check covers a view that has not been through Init.
void CDynamicPopUpOfferReward::Disable() {
    if (canvasGroup)
        SetEnableCanvas(*canvasGroup, false);
    setAndActive = false;
    Clear();
}

// Materials, currencies and buildings are added to the player's data here, with this view as the
// source. A crate only plays its claim animation. The callback is handed to that animation, so a
// view without a crate drops it uncalled, and a caller must not wait for it unless the offer holds
// a crate.
void CDynamicPopUpOfferReward::Apply(int64_t buildingChangeTime, Action onCrateAnimComplete) {
    if (!setAndActive)
        return;
    const CParticleSource source(this);
    if (material)
        materials->AddMaterial(material->Id, material->Value, source);
    if (currency)
        currencies->AddCurrencyAmount(currency->Id, currency->Value, source);
    // The seed passed on is the one BuildingSeed reports, so drawing a new one between reporting
    // and applying would make the two differ.
    if (building != ECityBuildingId::None)
        city->AddBuilding(building, buildingSeed, source, buildingChangeTime);
    if (crateReward != ERewardId::None && crateVisual)
        crateVisual->AnimateClaim(0.5f, std::move(onCrateAnimComplete));
}

// Views that are disabled or hold no building keep their seed of -1.
void CDynamicPopUpOfferReward::RenewBuildingSeed() {
    if (setAndActive && building != ECityBuildingId::None)
        buildingSeed = VisualRandom::Range(0, std::numeric_limits<int>::max());
}

// --- the pool

void CDynamicOfferRewardPool::Init(CDynamicPopUpOfferReward& first, Container* container,
                                   CDynamicPopUpOfferMenu* menu) {
    // The first view is both slot 0 and the template for later copies. At reads it through
    // front(), so Init has to run before At or Fill.
    diContainer = container;
    parentMenu = menu;
    views.clear();
    first.Init();
    views.emplace_back(&first);
}

// Grows the pool on demand and never shrinks it: asking for index 4 with two views makes three
// more under the same parent. Surplus views stay for reuse and are hidden by DisableFrom. The
// reference returned is to the component, not to the vector's slot, so it survives later growth.
CDynamicPopUpOfferReward& CDynamicOfferRewardPool::At(size_t index) {
    while (views.size() <= index) {
        const CDynamicPopUpOfferReward& first = *views.front();
        CDynamicPopUpOfferReward& made = Instantiate(first, first.Owner().Parent(), diContainer);
        if (parentMenu)
            parentMenu->AdoptPart(made.Owner());
        made.Init();
        views.emplace_back(&made);
    }
    return *views[index];
}

// Writes the rewards into consecutive views from 0 and returns how many were used; views beyond
// that keep their old content until DisableFrom clears them. The order matters to the layout of
// one offer, which takes view 0 as its large reward and so needs buildings first and vehicles
// next. With several buildings, buildingSeed ends as the last one's seed; with none it is -1.
int CDynamicOfferRewardPool::Fill(const CDataDynamicOffer& offer, bool materialsFirst, int& buildingSeed) {
    size_t index = 0;
    buildingSeed = -1;
    for (const ECityBuildingId building : offer.Buildings) {
        CDynamicPopUpOfferReward& view = At(index++);
        view.Set(building);
        buildingSeed = view.BuildingSeed();
    }
    for (const EVehicleId vehicle : offer.Vehicles)
        At(index++).Set(vehicle);
    // Repeated crates share one view, in order of first appearance. Rewards of A, B, A give two
    // views: A with "x2" and B without a label.
    std::vector<ERewardId> kinds;
    for (const ERewardId crate : offer.Rewards)
        if (std::ranges::find(kinds, crate) == kinds.end())
            kinds.push_back(crate);
    for (const ERewardId crate : kinds)
        At(index++).Set(crate, offer.OverrideRegion, static_cast<int>(std::ranges::count(offer.Rewards, crate)));
    const auto fillMaterials = [&] {
        for (const SMaterial material : offer.Materials)
            At(index++).Set(material);
    };
    const auto fillCurrencies = [&] {
        for (const SCurrency currency : offer.Currencies)
            At(index++).Set(currency);
    };
    if (materialsFirst) {
        fillMaterials();
        fillCurrencies();
    } else {
        fillCurrencies();
        fillMaterials();
    }
    return static_cast<int>(index);
}

void CDynamicOfferRewardPool::DisableFrom(size_t index) {
    for (size_t each = index; each < views.size(); ++each)
        views[each]->Disable();
}

// Every view is visited, and the ones that are not set return at once. Each crate in the offer
// receives its own copy of the callback.
void CDynamicOfferRewardPool::Apply(int64_t buildingChangeTime, const Action& onCrateAnimComplete) {
    for (const Ref<CDynamicPopUpOfferReward>& view : views)
        view->Apply(buildingChangeTime, onCrateAnimComplete);
}

// As in Fill, the last building's seed is the one reported, so the caller's number keeps matching
// the view. Without a building the caller's value is left as it was.
void CDynamicOfferRewardPool::RenewBuildingSeeds(int& buildingSeed) {
    for (const Ref<CDynamicPopUpOfferReward>& view : views) {
        view->RenewBuildingSeed();
        if (view->SetAndActive() && view->BuildingSeed() >= 0)
            buildingSeed = view->BuildingSeed();
    }
}

// --- the layout of one offer

Vec3 CDynamicPopUpOfferRewards::EqualPosition(int index, int count, bool horizontal, Vec2 layout) {
    // The half makes the split fall between two indices. Up to three rewards stay in one row; from
    // four on the first row takes the larger half. Five give a split of 2.5, so indices 0 to 2 go
    // in the first row and 3 and 4 in the second; seven give 3.5, so four and three. The 999 keeps
    // a horizontal layout in one row.
    const double split = horizontal ? 999 : count < 4 ? 2.5 : std::ceil(count / 2.0) - 0.5;
    const int firstRow = std::min(static_cast<int>(std::ceil(split)), count);
    int i = index;
    int rowCount = firstRow;
    // For the second row the index starts again at 0 and the row's own count is used, so each row
    // is centred by itself.
    if (i > split) {
        i -= static_cast<int>(std::ceil(split));
        rowCount = count - static_cast<int>(std::ceil(split));
    }
    // With a width of 700, a row of three has a step of 200 and stands at -200, 0 and 200. A row
    // of two has a step of 140 and stands at -140 and 140, two steps apart, since an even row
    // leaves its middle place empty.
    const float step = rowCount > 2 || horizontal ? layout.x / 3.5f : layout.x / 5;
    const float mid = static_cast<float>(rowCount) / 2 - 0.5f;
    // In a horizontal layout the half step closes that middle gap. Four rewards then stand at
    // -1.5, -0.5, 0.5 and 1.5 steps, evenly spaced.
    const float offset = rowCount % 2 == 0 && horizontal ? step / 2 : 0;
    const float x = mid > static_cast<float>(i) ? offset + step * (static_cast<float>(i) - std::ceil(mid))
                                                : step * (static_cast<float>(i) - std::floor(mid)) - offset;
    // Two rows lie at equal distances from the middle: a height of 450 puts the first at 100 and
    // the second at -100. The row test uses the original index, not the one restarted for the
    // second row.
    float y = 0;
    if (horizontal)
        y = -20;
    else if (count >= 4)
        y = index < std::ceil(count / 2.0) - 0.5 ? layout.y / 4.5f : -layout.y / 4.5f;
    return {x, y, 0};
}

// Places small reward j of m beside the large one, around the centre c. Up to two share one row;
// from three on, the first stands alone in the upper row and the others go below it.
Vec3 CDynamicPopUpOfferRewards::MinorPosition(int j, int m, Vec2 c, Vec2 layout) {
    const float w = layout.x / 4.5f;
    float x = 0;
    if (j == 0 && m != 2) {
        x = c.x + (m == 1 ? 80.0f : 0.0f);
    } else {
        // The row runs from right to left, and k leaves out the reward that stands alone above.
        // With a width of 900, w is 200: two rewards stand at c.x + 180 and c.x - 20, while three
        // put the first at c.x and the others at c.x + 100 and c.x - 100.
        const int k = m > 2 && j > 0 ? j - 1 : j;
        x = (m <= 2 ? 80.0f : 0.0f) + 1.5f * w + c.x - w * static_cast<float>(k + 1);
    }
    float y = 0;
    if (m <= 2)
        y = c.y + 75;
    else
        y = j == 0 ? c.y + layout.y / 4.5f : c.y - layout.y / 4.5f;
    return {x, y, 0};
}

void CDynamicPopUpOfferRewards::Init(CDynamicPopUpOfferMenu& menu) {
    parentMenu = &menu;
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    // This layout shows a set of one offer, so its button buys index 0.
    buyButton->Clicked.Add(this, [this] { parentMenu->OnBuy(0); });
    // The size is read once here and all later positions are computed from it; a later change of
    // the rectangle does not move the rewards.
    size = RectTransform::Of(Owner()).Size();
    for (CValueMultiplierSticker* sticker : {valueStickerSide.Get(), valueStickerDown.Get(), valueStickerSideHigh.Get(),
                                             valueStickerDownCenter.Get(), valueStickerHighest.Get()})
        sticker->Init();
    rewardsPool.Init(*rewardTemplate, diContainer, &menu);
    plusSignsPool = {plus};
    // The sign's authored place is kept because the horizontal layout moves this same sign, and
    // the layout with a large reward needs its height and depth back.
    plusEmphasizedPosition = plus->Owner().LocalPosition();
}

// The steps depend on each other: filling settles which views are in use, disabling clears those
// left from a larger offer, and placing must come before the plus signs, which are set between the
// views' positions. Null hides the layout and stops there.
void CDynamicPopUpOfferRewards::Set(const CDataDynamicOffer* offer) {
    SetEnableCanvas(*canvasGroup, offer != nullptr);
    totalRewards = 0;
    if (!offer)
        return;
    // This count must equal the number of views Fill uses, as it decides where disabling starts
    // and how many views are placed. Crates are therefore counted by kind, not by piece.
    totalRewards = static_cast<int>(offer->Currencies.size() + offer->Materials.size() + offer->Buildings.size() +
                                    offer->Vehicles.size());
    std::vector<ERewardId> kinds;
    for (const ERewardId crate : offer->Rewards)
        if (std::ranges::find(kinds, crate) == kinds.end())
            kinds.push_back(crate);
    totalRewards += static_cast<int>(kinds.size());
    hasEmphasisedReward = !offer->Buildings.empty() || !offer->Vehicles.empty();
    hasCrate = !offer->Rewards.empty();
    horizontalOnly = offer->OfferType == EDynamicOfferType::NormalOnlyHorizontal;
    rewardsPool.Fill(*offer, true, buildingSeed);
    rewardsPool.DisableFrom(static_cast<size_t>(totalRewards));
    // Buildings are filled before vehicles, so a vehicle is in view 0 only when the offer has no
    // building.
    const bool vehicleFirst = offer->Buildings.empty() && !offer->Vehicles.empty();
    if (hasEmphasisedReward)
        PlaceEmphasised(vehicleFirst);
    else
        PlaceEqual();
    PlacePlusSigns(vehicleFirst);
    PlaceSticker(offer->FrontendBonusValue);
}

void CDynamicPopUpOfferRewards::PlaceEqual() {
    const float scale = EqualScale(totalRewards, horizontalOnly);
    for (int i = 0; i < totalRewards; ++i)
        rewardsPool.At(static_cast<size_t>(i))
            .SetTransform(scale, EqualPosition(i, totalRewards, horizontalOnly, size));
}

void CDynamicPopUpOfferRewards::PlaceEmphasised(bool vehicleFirst) {
    const Node& anchor = vehicleFirst ? *emphasizedPositionVehicle : *emphasizedPositionBuilding;
    const Vec3 at = anchor.LocalPosition();
    // View 0 is the large reward. When it is the only one it moves to the middle, at x 0, and
    // keeps the anchor's height.
    rewardsPool.At(0).SetTransform(vehicleFirst ? 1.2f : 1.1f, totalRewards == 1 ? Vec3(0, at.y, 0) : at);
    const Vec3 center = emphasizedMinorCenter->LocalPosition();
    const int minor = totalRewards - 1;
    // The small rewards are views 1 and up, hence the shift by one between j and the pool's index.
    for (int j = 0; j < minor; ++j)
        rewardsPool.At(static_cast<size_t>(j + 1))
            .SetTransform(MinorScale(totalRewards), MinorPosition(j, minor, Vec2(center.x, center.y), size));
}

// Grows like the reward pool, copying the first sign, and keeps the copies for later offers.
CanvasGroup& CDynamicPopUpOfferRewards::PlusSign(size_t index) {
    while (plusSignsPool.size() <= index) {
        const CanvasGroup& first = *plusSignsPool.front();
        plusSignsPool.emplace_back(&Instantiate(first, first.Owner().Parent()));
    }
    return *plusSignsPool[index];
}

void CDynamicPopUpOfferRewards::PlacePlusSigns(bool vehicleFirst) {
    // The pool may hold more signs than this offer needs, so all go off before the needed ones are
    // turned on.
    for (const Ref<CanvasGroup>& sign : plusSignsPool)
        SetEnableCanvas(*sign, false);
    if (hasEmphasisedReward) {
        CanvasGroup& sign = *plusSignsPool.front();
        SetEnableCanvas(sign, true);
        sign.Owner().SetLocalPosition(
            Vec3(vehicleFirst ? 0.0f : -55.0f, plusEmphasizedPosition.y, plusEmphasizedPosition.z));
        // The first sign may still have the 0.7 scale of a horizontal layout, so its full size is
        // restored.
        sign.Owner().SetLocalScale(Vec3(1));
        return;
    }
    if (!horizontalOnly)
        return;
    const auto& views = rewardsPool.Views();
    // One sign goes between each pair of neighbours, so three rewards use signs 0 and 1. The loop
    // stops at the first view that is not set, which works because Fill uses views without gaps
    // and the rest have been disabled.
    for (size_t i = 0; i + 1 < views.size() && views[i]->SetAndActive() && views[i + 1]->SetAndActive(); ++i) {
        CanvasGroup& sign = PlusSign(i);
        SetEnableCanvas(sign, true);
        sign.Owner().SetLocalPosition((views[i]->Owner().LocalPosition() + views[i + 1]->Owner().LocalPosition()) /
                                      2.0f);
        sign.Owner().SetLocalScale(Vec3(0.7f, 0.7f, 1));
    }
}

// At most one sticker shows, and a value of 1 or less shows none. The horizontal layout is tested
// first, then the one with a large reward. For example, a value of 2 on a building with two more
// rewards picks the lower centre sticker, and with three more the high side one.
void CDynamicPopUpOfferRewards::PlaceSticker(float value) {
    CValueMultiplierSticker* stickers[] = {valueStickerSide.Get(), valueStickerDown.Get(), valueStickerSideHigh.Get(),
                                           valueStickerDownCenter.Get(), valueStickerHighest.Get()};
    for (CValueMultiplierSticker* sticker : stickers)
        sticker->SetVisible(false);
    shownSticker = nullptr;
    if (value <= 1)
        return;
    CValueMultiplierSticker* shown = nullptr;
    if (horizontalOnly)
        shown = valueStickerHighest.Get();
    else if (hasEmphasisedReward)
        shown = totalRewards == 2 || totalRewards == 3 ? valueStickerDownCenter.Get() : valueStickerSideHigh.Get();
    else
        shown = totalRewards >= 3 ? valueStickerSide.Get() : valueStickerDown.Get();
    shown->Set(value);
    shownSticker = shown;
}

void CDynamicPopUpOfferRewards::ApplyRewards(int64_t buildingChangeTime, const Action& onCrateAnimComplete) {
    rewardsPool.Apply(buildingChangeTime, onCrateAnimComplete);
}

// --- the layout of several offers

void CDynamicPopUpOfferRewardsMultiple::Init(CDynamicPopUpOfferMenu& menu) {
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    for (size_t index = 0; index < partials.size(); ++index)
        partials[index]->Init(index, menu);
}

// The canvas group that Set switches on and off is the record of whether this layout is shown, and
// it reads as not in use before Init.
bool CDynamicPopUpOfferRewardsMultiple::InUse() const {
    return canvasGroup && canvasGroup->IsInteractable();
}

// Null hides the layout but leaves the slots as they were, so OnOpen and OnClose ask InUse before
// they pass the call on.
void CDynamicPopUpOfferRewardsMultiple::Set(const CDataDynamicOfferSet* set) {
    SetEnableCanvas(*canvasGroup, set != nullptr);
    totalRewards = 0;
    if (!set)
        return;
    hasCrate = false;
    // Offers beyond the last slot are logged and not shown; the others still fill their slots.
    if (set->Offers.size() > partials.size())
        Log::Error("A set of {0} offers has only {1} slots", set->Offers.size(), partials.size());
    for (size_t index = 0; index < partials.size(); ++index) {
        CDynamicPopUpOfferPartial& partial = *partials[index];
        // A slot left over from a larger set would sell an offer that is not shown.
        partial.Set(index < set->Offers.size() ? &set->Offers[index] : nullptr);
        // The slot is asked after its Set, so the flag and the total describe the new set and not
        // the one before.
        hasCrate = hasCrate || partial.HasCrate();
        totalRewards += partial.TotalRewards();
    }
}

// Stops at the shorter of slots and offers. An offer counts as bought when no buys remain, so one
// that can be bought again stays on sale.
void CDynamicPopUpOfferRewardsMultiple::SetBought(const CDataDynamicOfferSet& set) {
    for (size_t index = 0; index < partials.size() && index < set.Offers.size(); ++index)
        partials[index]->SetBought(set.Offers[index].RemainingBuys < 1);
}

void CDynamicPopUpOfferRewardsMultiple::OnOpen() {
    if (InUse())
        for (const Ref<CDynamicPopUpOfferPartial>& partial : partials)
            partial->OnOpen();
}

void CDynamicPopUpOfferRewardsMultiple::OnClose() {
    if (InUse())
        for (const Ref<CDynamicPopUpOfferPartial>& partial : partials)
            partial->OnClose();
}

// Only the slot of the bought offer is credited, and an index past the slots does nothing.
void CDynamicPopUpOfferRewardsMultiple::ApplyRewards(size_t index, int64_t buildingChangeTime,
                                                     const Action& onCrateAnimComplete) {
    if (index < partials.size())
        partials[index]->ApplyRewards(buildingChangeTime, onCrateAnimComplete);
}

}  // namespace Brinmoor
