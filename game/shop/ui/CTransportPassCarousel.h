/// The transport pass's two pages in the shop's best-offer tab, in a carousel on a card of their own at the strip's
/// end: the season's last free reward with its figures, whose button shows it at the end of the pass's track, and the
/// premium track's headline reward with the premium product's worth, whose button opens the premium purchase.
#pragma once

#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"
#include "game/ui/widgets/CUiCarousel.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"

#include <string>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CMainMenu;
class CMenuManagerCity;
class CMultiImage;
class CPlayerDataTransportPassManager;
class CPurchasingBq;
class CValueMultiplierSticker;

/// What a pass page shows of a reward id, in the order the kinds are tested.
struct STransportPassPageReward {
    enum class EKind { None, Building, Vehicle, Currency, VehicleBox, ScrewBox, Unknown };
    EKind kind = EKind::None;
    ServerData::ECityBuildingId building{};
    ServerData::EVehicleId vehicle{};
    ServerData::ECurrency currency{};
};

/// A constant reward shows its first building, else its first vehicle, else its first currency; a generated crate its
/// box; `Unknown` for anything else, `None` for `None`.
STransportPassPageReward TransportPassPageReward(ServerData::ERewardId id);

/// A building's figure on the last-free-reward page: the value and its suffix, or "3x3" for a square area.
std::string BuildingFigureText(int value, bool square, std::string_view suffix);

/// The pages' common part: the managers and the button, which does nothing while the page slides.
class CTransportPassCarouselPage : public CUiCarouselContent {
public:
    /// Without the game, the store counts as not ready.
    void Construct(CMainMenu* hud, CPlayerDataTransportPassManager& pass, CBaseGame* game);
    void Init(CUiCarousel& carousel) override;
    virtual void Dispose();

protected:
    void OnDestroy() override { Dispose(); }
    /// What the page's button does; the base's pages have none.
    virtual void OnButton() {}
    /// Closes the shop, so that the pass's menu opens in its place; null when no city menus are there to open it.
    CMenuManagerCity* CloseShop() const;

    Platform::Ref<Platform::Button> button;
    COMPONENT(CTransportPassCarouselPage, CUiCarouselContent, button)

protected:
    CMainMenu* mainMenu = nullptr;
    CPlayerDataTransportPassManager* transportPass = nullptr;
    CPurchasingBq* purchasing = nullptr;

private:
    void OnClick();
};

/// The premium track's headline reward and the premium product's worth; the button opens the premium purchase.
class CGetPremiumCarouselContent final : public CTransportPassCarouselPage {
public:
    void Init(CUiCarousel& carousel) override;
    void Refresh() override;
    /// The product whose worth the sticker shows, which the remote configuration chooses.
    ServerData::EProductId StickerProduct() const;

private:
    void OnButton() override;
    void ShowReward();

    Platform::Ref<Platform::Image> icon;
    Platform::OptionalRef<Platform::Image> boxIcon;
    Platform::OptionalRef<CMultiImage> currencyIcon;
    Platform::OptionalRef<CValueMultiplierSticker> valueSticker;
    COMPONENT(CGetPremiumCarouselContent, CTransportPassCarouselPage, icon, boxIcon, currencyIcon, valueSticker)
};

/// The season's last free reward with its key figures: a vehicle's capacity and rarity, a crate's rarity, a
/// building's figures at its top level. The button shows the reward at the end of the pass's track.
class CLastFreeRewardCarouselContent final : public CTransportPassCarouselPage {
public:
    void Refresh() override;

private:
    void OnButton() override;
    void ShowBuilding(ServerData::ECityBuildingId building);
    void ShowVehicle(ServerData::EVehicleId vehicle);
    void ShowCurrency(ServerData::ECurrency currency);
    void ShowBox(ServerData::ERewardId crate);
    void SetRarity(ServerData::ERarity rarity);
    void ShowBoostRows(bool state);

    Platform::OptionalRef<Platform::Image> boxIcon;
    Platform::OptionalRef<CMultiImage> currencyIcon;
    Platform::Ref<Platform::Image> vehicleIcon;
    Platform::OptionalRef<Platform::CanvasGroup> vehicleCapacityCG;
    Platform::OptionalRef<Platform::Text> vehicleCapacityText;
    Platform::OptionalRef<Platform::CanvasGroup> rarityCG;
    Platform::OptionalRef<Platform::Image> rarityIcon;
    Platform::OptionalRef<Platform::Text> rarityText;
    Platform::OptionalRef<Platform::CanvasGroup> buildingAreaBoostCG;
    Platform::OptionalRef<Platform::Text> areaBoostText;
    Platform::OptionalRef<Platform::CanvasGroup> buildingPopulationBoostCG;
    Platform::OptionalRef<Platform::Text> populationBoostText;
    Platform::OptionalRef<Platform::CanvasGroup> MaxPopulationCG;
    Platform::OptionalRef<Platform::Text> maxPopulationText;
    Platform::OptionalRef<Platform::CanvasGroup> MaxMailCG;
    Platform::OptionalRef<Platform::Text> maxMailText;
    COMPONENT(CLastFreeRewardCarouselContent, CTransportPassCarouselPage, boxIcon, currencyIcon, vehicleIcon,
              vehicleCapacityCG, vehicleCapacityText, rarityCG, rarityIcon, rarityText, buildingAreaBoostCG,
              areaBoostText, buildingPopulationBoostCG, populationBoostText, MaxPopulationCG, maxPopulationText,
              MaxMailCG, maxMailText)
};

/// The card at the best-offer strip's end that holds the pass's carousel: there while the pass is unlocked and its
/// season has a track. It is no offer, so it never counts against the all-bought panel; the premium page hides once
/// premium is bought.
class CShopMenuTransportPassCarousel final : public CShopMenuSpecialOfferItemBase {
public:
    static constexpr int PremiumPage = 1;

    void Construct(CPlayerDataTransportPassManager& pass) { transportPass = &pass; }
    void Init(CShopMenuSpecialOffersContent& content) override;
    void SetActive(bool state) override;
    bool SetVisible(bool animate, bool withDelay) override;
    bool ShouldBeVisible() const override;
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const override;
    ServerData::EProductId GetId() const override { return ServerData::EProductId::None; }
    int GetSortingOrder() const override;
    bool IsOffer() const override { return false; }
    void Set(bool animate) override;
    CUiCarousel& Carousel() const { return *carousel; }

private:
    void UpdateCarousel();

    Platform::Ref<CUiCarousel> carousel;
    COMPONENT(CShopMenuTransportPassCarousel, CShopMenuSpecialOfferItemBase, carousel)

    CPlayerDataTransportPassManager* transportPass = nullptr;
    bool tabActive = false;
    bool carouselActive = false;
};

}  // namespace Brinmoor
