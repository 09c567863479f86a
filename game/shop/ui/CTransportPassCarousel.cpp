/*
 * Fills the two pages of the pass carousel and decides when that carousel runs. On a refresh each
 * page takes one reward id from the pass's track, TransportPassPageReward sorts it into a kind,
 * and the kind chooses which pictures and figure rows are shown. Configs and sprites are looked up
 * at each refresh, and a missing one ends as a hidden picture, a hidden row or an empty text. A
 * click goes through the common page class, which ignores it during a slide, and the page then
 * closes the shop before it opens a pass menu. The card starts and stops the carousel through
 * UpdateCarousel, which its Init, SetActive and SetVisible all call after the base class's own
 * work.
 */
#include "game/shop/ui/CTransportPassCarousel.h"

#include "engine/core/CExtension.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/pass/model/TransportPassHeadlines.h"
#include "game/pass/ui/CTransportPassMenu.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/ui/CShopMenuItemBase.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CValueMultiplierSticker.h"
#include "platform/base/Log.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildingUpgradeItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <fmt/format.h>

#include <climits>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::EBuildingReward;
using ServerData::ECityBuildingId;
using ServerData::ECurrency;
using ServerData::EProductId;
using ServerData::ERarity;
using ServerData::ERewardId;
using ServerData::EVehicleId;
using EKind = STransportPassPageReward::EKind;

DEFINE_COMPONENT(CTransportPassCarouselPage)
DEFINE_COMPONENT(CGetPremiumCarouselContent)
DEFINE_COMPONENT(CLastFreeRewardCarouselContent)
DEFINE_COMPONENT(CShopMenuTransportPassCarousel)

namespace {

/// The mail a building sends holds for a day.
constexpr int mailHours = 24;

// Takes null because most groups on the pages are optional: a page laid out without a row passes
// null and the call does nothing.
void Show(CanvasGroup* group, bool state) {
    if (group)
        OrvelEngine::CExtension::SetEnableCanvas(*group, state);
}

/// A picture that shows only with a sprite.
void SetPicture(Image* image, std::shared_ptr<Sprite> sprite) {
    if (!image)
        return;
    // The sprite is tested before the move on the next line; after the move the pointer is empty
    // and the picture would come out transparent.
    image->SetAlpha(sprite ? 1.f : 0.f);
    image->SetSprite(std::move(sprite));
}

// An empty currency hides the icon and leaves its last picture in place; a currency shows it and
// then picks the picture.
void SetCurrencyIcon(CMultiImage* icon, std::optional<ECurrency> currency) {
    if (!icon)
        return;
    icon->SetVisible(currency.has_value());
    if (!currency)
        return;
    // The picture keeps the page's frame, as a crate's does: at the sprite's own size a screw or a key stood as a dot
    // in the middle of the page.
    icon->SetImage(static_cast<int>(*currency) - 1);
}

// Null when the resources or the building's config are missing, which SetPicture turns into a
// transparent image.
std::shared_ptr<Sprite> BuildingSprite(ECityBuildingId building) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->CityBuildings().GetConfig(building) : nullptr;
    return config ? CImageData::GetBestImage(config->BuildingImages(), EImageSize::L_or_Xl) : nullptr;
}

std::shared_ptr<Sprite> VehicleSprite(EVehicleId vehicle) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Vehicles().GetConfig(vehicle) : nullptr;
    return config ? CResourceLinks::LoadSprite(config->VehicleImage()) : nullptr;
}

// Takes the reward id itself, since a crate's config is found under the id of the reward that
// grants it.
std::shared_ptr<CConfigCrate> CrateConfig(ERewardId crate) {
    const CResources* const resources = CResources::Instance();
    return resources ? resources->Crates().GetConfig(crate) : nullptr;
}

// With several rewards of one kind on a level the first in the list wins. The pointer leads into
// the level's own list, so it holds only as long as that config does.
const ServerData::SBuildingUpgradeReward* FirstReward(const ServerData::CConfigStaticCityBuildingUpgradeItem& level,
                                                      EBuildingReward kind) {
    for (const ServerData::SBuildingUpgradeReward& reward : level.Rewards)
        if (reward.id == kind)
            return &reward;
    return nullptr;
}

/// A figure's row: hidden when the top level lacks the figure.
void SetBuildingRow(CanvasGroup* group, Text* text, const ServerData::CConfigStaticCityBuildingUpgradeItem& level,
                    EBuildingReward kind, bool square, std::string_view suffix) {
    if (!group)
        return;
    const ServerData::SBuildingUpgradeReward* reward = FirstReward(level, kind);
    // The group follows the figure even on a page without the text, so the row still hides when
    // the level lacks it.
    Show(group, reward != nullptr);
    if (reward && text)
        text->SetText(BuildingFigureText(reward->TotalValueOnLevel, square, suffix));
}

}  // namespace

STransportPassPageReward TransportPassPageReward(ERewardId id) {
    STransportPassPageReward shown;
    if (id == ERewardId::None)
        return shown;
    const ServerData::CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    // The id is checked before the lookup, and an undefined one leaves a null pointer. Both kinds
    // of cast below give null for null, so such an id falls through to Unknown.
    const ServerData::CRewardDataBase* reward = rewards.IsRewardDefined(id) ? &rewards[id] : nullptr;
    if (const auto* constant = dynamic_cast<const ServerData::CRewardConstant*>(reward)) {
        // Each list is tested before its front() is read, which an empty list does not allow. A
        // constant reward with one vehicle and two currencies therefore stops at the vehicle and
        // its currencies are not shown.
        if (!constant->buildings.empty()) {
            shown.kind = EKind::Building;
            shown.building = constant->buildings.front().buildingId;
        } else if (!constant->vehicles.empty()) {
            shown.kind = EKind::Vehicle;
            shown.vehicle = constant->vehicles.front().vehicleId;
        } else if (!constant->reward.empty()) {
            shown.kind = EKind::Currency;
            shown.currency = constant->reward.front().currency;
        } else {
            shown.kind = EKind::Unknown;
        }
    } else if (dynamic_cast<const ServerData::CRewardGeneratedVehicle*>(reward)) {
        shown.kind = EKind::VehicleBox;
    } else if (dynamic_cast<const ServerData::CRewardGeneratedScrew*>(reward)) {
        shown.kind = EKind::ScrewBox;
    } else {
        shown.kind = EKind::Unknown;
    }
    return shown;
}

std::string BuildingFigureText(int value, bool square, std::string_view suffix) {
    // The value is used twice for a square: 3 with no suffix gives "3x3". Otherwise 15 with "%"
    // gives "15%", and 4 with "/24" gives "4/24".
    return square ? fmt::format("{0}x{0}{1}", value, suffix) : fmt::format("{0}{1}", value, suffix);
}

// --- a page

void CTransportPassCarouselPage::Construct(CMainMenu* hud, CPlayerDataTransportPassManager& pass, CBaseGame* game) {
    // Only plain pointers are kept, so the page owns none of these and they must outlive it.
    mainMenu = hud;
    transportPass = &pass;
    purchasing = game ? &game->Purchasing() : nullptr;
}

void CTransportPassCarouselPage::Init(CUiCarousel& carousel) {
    button->Clicked.Add(this, &CTransportPassCarouselPage::OnClick);
    CUiCarouselContent::Init(carousel);
}

// Takes back the listener that Init added. It is public and also runs from OnDestroy, so it can
// come twice or after the button is gone, hence the test.
void CTransportPassCarouselPage::Dispose() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

void CTransportPassCarouselPage::OnClick() {
    if (!IsAnimating())
        OnButton();
}

// The city menus are looked up before anything closes, so when there are none the shop stays open
// and the caller gets null.
CMenuManagerCity* CTransportPassCarouselPage::CloseShop() const {
    CMenuManagerCity* const city = mainMenu ? mainMenu->MenuManagerCity() : nullptr;
    if (!city)
        return nullptr;
    CMenuManagerGlobal& global = mainMenu->MenuManagerGlobal();
    if (global.IsMenuActive(int(EGlobalMenuId::Shop)))
        global.CloseMenu(int(EGlobalMenuId::Shop));
    return city;
}

// --- the premium page

EProductId CGetPremiumCarouselContent::StickerProduct() const {
    // Before Construct there is no pass to ask, and the plain premium product stands in.
    return transportPass ? transportPass->GetPremiumProduct() : EProductId::TransportPassPremium;
}

void CGetPremiumCarouselContent::Init(CUiCarousel& carousel) {
    if (valueSticker)
        valueSticker->Init();
    CTransportPassCarouselPage::Init(carousel);
}

void CGetPremiumCarouselContent::Refresh() {
    ShowReward();
    if (valueSticker)
        valueSticker->Set(StickerProduct());
    CTransportPassCarouselPage::Refresh();
}

void CGetPremiumCarouselContent::ShowReward() {
    if (!transportPass)
        return;
    const ERewardId id = HeadlinePremiumReward(transportPass->GetPremiumRewards());
    const STransportPassPageReward reward = TransportPassPageReward(id);
    // An unknown reward is logged and the page keeps the pictures it had.
    if (reward.kind == EKind::Unknown) {
        Log::Error("Unknown reward");
        return;
    }
    // A building needs only the main icon, so it is handled before the test for the optional box
    // picture and works on a page without one.
    if (reward.kind == EKind::Building) {
        SetPicture(&*icon, BuildingSprite(reward.building));
        icon->SetNativeSize();
        return;
    }
    if (reward.kind == EKind::None || !boxIcon)
        return;
    // Each case sets all three pictures, one to show and two to clear, so that a vehicle from an
    // earlier refresh does not stay behind a new crate.
    switch (reward.kind) {
    case EKind::Vehicle:
        SetPicture(boxIcon.Get(), nullptr);
        SetCurrencyIcon(currencyIcon.Get(), std::nullopt);
        SetPicture(&*icon, VehicleSprite(reward.vehicle));
        break;
    case EKind::Currency:
        SetCurrencyIcon(currencyIcon.Get(), reward.currency);
        SetPicture(boxIcon.Get(), nullptr);
        SetPicture(&*icon, nullptr);
        break;
    // Only the two box kinds arrive here, as the others have returned or have a case of their own.
    default: {
        SetCurrencyIcon(currencyIcon.Get(), std::nullopt);
        SetPicture(&*icon, nullptr);
        // The sorted reward carries no crate id, so the box is looked up by the reward id it came
        // from.
        const auto crate = CrateConfig(id);
        SetPicture(boxIcon.Get(), crate ? crate->CrateIcon() : nullptr);
        break;
    }
    }
}

void CGetPremiumCarouselContent::OnButton() {
    // A store that is absent or not yet initialized gives the tooltip and leaves the shop open,
    // instead of a purchase menu that could not sell.
    if (!purchasing || !purchasing->IsInitialized()) {
        CShopMenuItemBase::ShowFailedTooltip();
        return;
    }
    if (CMenuManagerCity* const city = CloseShop())
        city->Open<SOpenBuyTransportPass>();
}

// --- the last free reward's page

void CLastFreeRewardCarouselContent::Refresh() {
    if (!transportPass)
        return;
    const ERewardId id = LastFreeReward(transportPass->GetFreeRewards());
    const STransportPassPageReward reward = TransportPassPageReward(id);
    // Buildings leave the switch before the test for the vehicle figures, since a page made for
    // buildings lacks those. Without a last free reward, or with an unknown one, the page stays as
    // it was.
    switch (reward.kind) {
    case EKind::None: return;
    case EKind::Unknown: Log::Error("Unknown reward"); return;
    case EKind::Building: ShowBuilding(reward.building); return;
    default: break;
    }
    // The other kinds need the page's vehicle figures.
    if (!vehicleCapacityCG)
        return;
    // Vehicle and currency are named; what remains is a vehicle box or a screw box, which both
    // show as a crate.
    if (reward.kind == EKind::Vehicle)
        ShowVehicle(reward.vehicle);
    else if (reward.kind == EKind::Currency)
        ShowCurrency(reward.currency);
    else
        ShowBox(id);
}

void CLastFreeRewardCarouselContent::ShowBuilding(ECityBuildingId building) {
    // A page made for vehicles has no building figures.
    if (vehicleCapacityCG) {
        Show(vehicleCapacityCG.Get(), false);
        return;
    }
    Show(rarityCG.Get(), false);
    const ServerData::CConfigStaticCityBuildingItem* config = CConfigStatic::CityBuildings().GetBuilding(building);
    // A missing building config gives a null top level. The rows below are then left alone, but
    // the picture is still set.
    const ServerData::CConfigStaticCityBuildingUpgradeItem* top =
        config ? config->GetUpgradeConfigForLevel(config->MaxLevel()) : nullptr;
    if (top) {
        // Each row finds its own figure in the top level and hides itself when there is none. A
        // postal figure of 4 reads "4/24", being the mails over the hours in mailHours.
        SetBuildingRow(buildingAreaBoostCG.Get(), areaBoostText.Get(), *top, EBuildingReward::BoostAreaRange, true, "");
        SetBuildingRow(buildingPopulationBoostCG.Get(), populationBoostText.Get(), *top,
                       EBuildingReward::BoostPopulation, false, "%");
        SetBuildingRow(MaxPopulationCG.Get(), maxPopulationText.Get(), *top, EBuildingReward::Population, false, "");
        SetBuildingRow(MaxMailCG.Get(), maxMailText.Get(), *top, EBuildingReward::PostalPackage, false,
                       fmt::format("/{}", mailHours));
    }
    SetPicture(&*vehicleIcon, BuildingSprite(building));
    vehicleIcon->SetNativeSize();
}

void CLastFreeRewardCarouselContent::ShowBoostRows(bool state) {
    Show(buildingAreaBoostCG.Get(), state);
    Show(buildingPopulationBoostCG.Get(), state);
}

void CLastFreeRewardCarouselContent::ShowVehicle(EVehicleId vehicle) {
    Show(vehicleCapacityCG.Get(), true);
    // Shown first and perhaps hidden again: SetRarity at the end takes the group away when there
    // is no vehicle config.
    Show(rarityCG.Get(), true);
    ShowBoostRows(false);
    SetPicture(boxIcon.Get(), nullptr);
    SetCurrencyIcon(currencyIcon.Get(), std::nullopt);
    SetPicture(&*vehicleIcon, VehicleSprite(vehicle));
    const auto& vehicles = CConfigStatic::Vehicles();
    const ServerData::CConfigStaticVehicleItem* config = vehicles.GetVehicle(vehicle);
    // The starting capacity depends on the rarity alone, the greatest on the whole vehicle config.
    // With 10 and 40 the text reads "10/40"; without a config it is cleared, so no other vehicle's
    // figures stay.
    if (vehicleCapacityText)
        vehicleCapacityText->SetText(config ? fmt::format("{0}/{1}", vehicles.GetInitialCapacity(config->Rarity),
                                                          vehicles.GetMaxCapacity(*config))
                                            : std::string());
    SetRarity(config ? config->Rarity : ERarity::None);
}

void CLastFreeRewardCarouselContent::ShowCurrency(ECurrency currency) {
    Show(vehicleCapacityCG.Get(), false);
    Show(rarityCG.Get(), false);
    ShowBoostRows(false);
    SetCurrencyIcon(currencyIcon.Get(), currency);
    SetPicture(boxIcon.Get(), nullptr);
    SetPicture(&*vehicleIcon, nullptr);
}

void CLastFreeRewardCarouselContent::ShowBox(ERewardId crate) {
    Show(vehicleCapacityCG.Get(), false);
    // As for a vehicle, the group goes on before SetRarity, which only ever hides it. Leaving this
    // out would keep it hidden after a currency.
    Show(rarityCG.Get(), true);
    ShowBoostRows(false);
    SetCurrencyIcon(currencyIcon.Get(), std::nullopt);
    SetPicture(&*vehicleIcon, nullptr);
    const auto config = CrateConfig(crate);
    SetPicture(boxIcon.Get(), config ? config->CrateIcon() : nullptr);
    SetRarity(config ? config->Rarity() : ERarity::None);
}

// Sets text and flag but does not show the group; that is the caller's part. Without a rarity it
// hides the group and leaves the old text and flag beneath it.
void CLastFreeRewardCarouselContent::SetRarity(ERarity rarity) {
    if (!rarityCG)
        return;
    if (rarity == ERarity::None) {
        Show(rarityCG.Get(), false);
        return;
    }
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Rarity().GetConfig(rarity) : nullptr;
    // A rarity without a config or without a name gives an empty text, not the one of the reward
    // before.
    if (rarityText)
        rarityText->SetText(config ? Unicode::ToUpper(config->RarityName().value_or("")) : std::string());
    if (rarityIcon)
        SetPicture(rarityIcon.Get(), config ? config->RarityHorizontalFlag() : nullptr);
}

// Unlike the premium page this asks nothing of the store, since it only opens the pass's track.
void CLastFreeRewardCarouselContent::OnButton() {
    if (CMenuManagerCity* const city = CloseShop())
        city->Open<SOpenTransportPassOnLastFreeReward>();
}

// --- the card that holds the carousel

bool CShopMenuTransportPassCarousel::ShouldBeInstantiated(const CShopMenuSpecialOffersContent&) const {
    return ShouldBeVisible();
}

// Also false before Construct, so a card without its pass manager is neither created nor shown.
bool CShopMenuTransportPassCarousel::ShouldBeVisible() const {
    return transportPass && transportPass->TransportPassUnlocked() && !transportPass->GetFreeRewards().empty();
}

// The largest int, so no other card's order can be higher.
int CShopMenuTransportPassCarousel::GetSortingOrder() const {
    return INT_MAX;
}

void CShopMenuTransportPassCarousel::Init(CShopMenuSpecialOffersContent& content) {
    CShopMenuSpecialOfferItemBase::Init(content);
    // The carousel is initialized before UpdateCarousel, which may start it at once if the tab is
    // already active.
    carousel->Init();
    UpdateCarousel();
}

void CShopMenuTransportPassCarousel::SetActive(bool state) {
    CShopMenuSpecialOfferItemBase::SetActive(state);
    tabActive = state;
    UpdateCarousel();
}

// The base goes first, so that UpdateCarousel reads isInWindow as the base has left it. The base's
// answer is returned unchanged.
bool CShopMenuTransportPassCarousel::SetVisible(bool animate, bool withDelay) {
    const bool visible = CShopMenuSpecialOfferItemBase::SetVisible(animate, withDelay);
    UpdateCarousel();
    return visible;
}

void CShopMenuTransportPassCarousel::Set(bool) {
    const bool premiumBought = transportPass && transportPass->PremiumEnabled();
    // The page is hidden or brought back only when its state differs from the purchase, so
    // repeated calls do not disturb the carousel. PremiumPage is index 1, so a carousel with a
    // single page skips this.
    if (carousel->contents.size() > PremiumPage && carousel->contents[PremiumPage]->IsHidden() != premiumBought)
        carousel->HideContent(PremiumPage, premiumBought);
    // The season may have changed since the page showed.
    for (const Ref<CUiCarouselContent>& page : carousel->contents)
        if (page->IsActive())
            page->Refresh();
}

// The carousel runs only while the tab is active, the card is in the window and the pass is there
// to show; losing one of the three stops it.
void CShopMenuTransportPassCarousel::UpdateCarousel() {
    const bool state = tabActive && isInWindow && ShouldBeVisible();
    // Only a change reaches the carousel, so the callers may call as often as they like. The new
    // state is stored before SetActive, so a call back into here from it would find nothing to
    // change.
    if (state != carouselActive) {
        carouselActive = state;
        carousel->SetActive(state);
    }
}

}  // namespace Brinmoor
