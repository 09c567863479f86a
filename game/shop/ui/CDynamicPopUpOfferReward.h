/// What a pop-up offer gives, drawn in its menu: one view per building, vehicle, kind of crate, currency or material,
/// and the two ways of arranging them, the computed layout of a set of one offer and the slots of a set of several.
/// A bought offer's views credit what the player sees at once (currencies, materials, a building), and a crate plays
/// its claim; vehicles and crates themselves come through the reward queue.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"

#include <optional>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Container;
class Graphic;
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CCrateRewardVisual;
class CDynamicPopUpOfferMenu;
class CDynamicPopUpOfferPartial;
class CGameModeManager;
class CPlayerDataCityManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CUiMaterialWrapper;
class CValueMultiplierSticker;
struct CDataDynamicOffer;
struct CDataDynamicOfferSet;

class CDynamicPopUpOfferReward final : public Platform::Component {
public:
    /// Without the mode manager the eye buttons show nothing.
    void Construct(CPlayerDataProgressManager& progress, CPlayerDataCurrencyManager& currencies,
                   CPlayerDataMaterialsManager& materials, CPlayerDataCityManager& city, CGameModeManager* modes);
    void Init();

    /// Each shows only its own picture. A building draws the seed that its id will come from.
    void Set(ServerData::ECityBuildingId building);
    void Set(ServerData::EVehicleId vehicle);
    void Set(ServerData::ERewardId crate, ServerData::ERegion region, int count);
    void Set(ServerData::SCurrency currency);
    void Set(ServerData::SMaterial material);
    void SetTransform(float scale, Platform::Vec3 position);
    /// Hidden, and it grants nothing.
    void Disable();
    /// Credits what it shows; a crate plays its claim and then calls `onCrateAnimComplete`.
    void Apply(int64_t buildingChangeTime, Platform::Action onCrateAnimComplete);
    /// A building drawn again after a buy, with a fresh seed; the picture stays.
    void RenewBuildingSeed();

    ServerData::EVehicleId Vehicle() const { return vehicle; }
    ServerData::ECityBuildingId Building() const { return building; }
    int BuildingSeed() const { return buildingSeed; }
    bool SetAndActive() const { return setAndActive; }

private:
    void Clear();
    void Show(Platform::CanvasGroup* group);
    /// The eye buttons: the building in its live view, the vehicle or the crate in the crate opening's showcase.
    void ShowBuilding();
    void ShowVehicle();
    void ShowCrate();
    void SetAmount(std::optional<std::string> text);

    Platform::Ref<Platform::CanvasGroup> crateVisualCg;
    Platform::Ref<CUiMaterialWrapper> materialWrapper;
    Platform::Ref<Platform::Image> currencyIcon;
    Platform::Ref<Platform::CanvasGroup> currencyCg;
    Platform::Ref<Platform::CanvasGroup> materialCg;
    Platform::Ref<Platform::Text> amount;
    Platform::Ref<Platform::CanvasGroup> amountCg;
    Platform::Ref<Platform::CanvasGroup> buildingVisual;
    Platform::Ref<Platform::Image> buildingImage;
    Platform::Ref<Platform::CanvasGroup> vehicleVisual;
    Platform::Ref<Platform::Image> vehicleImage;
    Platform::Ref<Platform::Text> vehicleRarityText;
    Platform::Ref<Platform::Image> vehicleRarity;
    Platform::Ref<Platform::Text> vehicleCapacity;
    Platform::Ref<Platform::Text> vehicleRegion;
    Platform::OptionalRef<Platform::Button> buildingEye;
    Platform::OptionalRef<Platform::Button> vehicleEye;
    Platform::OptionalRef<Platform::Button> crateEye;
    COMPONENT(CDynamicPopUpOfferReward, Component, crateVisualCg, materialWrapper, currencyIcon, currencyCg, materialCg,
              amount, amountCg, buildingVisual, buildingImage, vehicleVisual, vehicleImage, vehicleRarityText,
              vehicleRarity, vehicleCapacity, vehicleRegion, buildingEye, vehicleEye, crateEye)

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataCityManager* city = nullptr;
    CGameModeManager* gameModes = nullptr;
    Platform::Ref<CCrateRewardVisual> crateVisual;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;

    std::optional<ServerData::SCurrency> currency;
    std::optional<ServerData::SMaterial> material;
    ServerData::EVehicleId vehicle{};
    ServerData::ECityBuildingId building{};
    int buildingSeed = -1;
    ServerData::ERewardId crateReward{};
    ServerData::ERegion region{};
    int shownAmount = 0;
    bool setAndActive = false;
};

/// A pool of reward views: the template first, the others made beside it as they are wanted.
class CDynamicOfferRewardPool {
public:
    void Init(CDynamicPopUpOfferReward& first, Platform::Container* container, CDynamicPopUpOfferMenu* menu);
    /// The view at `index`, made when the pool holds fewer.
    CDynamicPopUpOfferReward& At(size_t index);
    /// Fills views from 0 on with what `offer` gives, in the order buildings, vehicles, crates (one per kind, in order
    /// of first appearance), then `lastTwo` decides: materials before currencies, or the reverse. Returns the count;
    /// `buildingSeed` takes the seed of the last building, -1 without one.
    int Fill(const CDataDynamicOffer& offer, bool materialsFirst, int& buildingSeed);
    void DisableFrom(size_t index);
    void Apply(int64_t buildingChangeTime, const Platform::Action& onCrateAnimComplete);
    /// Fresh seeds for the buildings shown, so that the next buy builds another; `buildingSeed` takes the last.
    void RenewBuildingSeeds(int& buildingSeed);
    const std::vector<Platform::Ref<CDynamicPopUpOfferReward>>& Views() const { return views; }

private:
    std::vector<Platform::Ref<CDynamicPopUpOfferReward>> views;
    Platform::Container* diContainer = nullptr;
    CDynamicPopUpOfferMenu* parentMenu = nullptr;
};

/// The layout of a set of one offer: an emphasised building or vehicle with the rest beside it, or rows of equal
/// views, with plus signs and a value sticker where the layout calls for them.
class CDynamicPopUpOfferRewards final : public Platform::Component {
public:
    /// Where view `index` of `count` equal views stands in a layout of `size`, and at what scale.
    static Platform::Vec3 EqualPosition(int index, int count, bool horizontalOnly, Platform::Vec2 size);
    static float EqualScale(int count, bool horizontalOnly) { return count > 2 || horizontalOnly ? 0.7f : 1; }
    /// Where minor view `index` of `minorCount` stands beside the emphasised one, around `center`.
    static Platform::Vec3 MinorPosition(int index, int minorCount, Platform::Vec2 center, Platform::Vec2 size);
    static float MinorScale(int count) { return count <= 2 ? 0.8f : 0.6f; }

    void Construct(Platform::Container& container) { diContainer = &container; }
    void Init(CDynamicPopUpOfferMenu& menu);
    /// Null hides the layout.
    void Set(const CDataDynamicOffer* offer);
    void ApplyRewards(int64_t buildingChangeTime, const Platform::Action& onCrateAnimComplete);
    void RenewBuildingSeed() { rewardsPool.RenewBuildingSeeds(buildingSeed); }

    int TotalRewards() const { return totalRewards; }
    int BuildingSeed() const { return buildingSeed; }
    bool HasCrate() const { return hasCrate; }
    const CDynamicOfferRewardPool& Pool() const { return rewardsPool; }

private:
    void PlaceEqual();
    void PlaceEmphasised(bool vehicleFirst);
    void PlacePlusSigns(bool vehicleFirst);
    void PlaceSticker(float value);
    Platform::CanvasGroup& PlusSign(size_t index);

    Platform::Ref<CDynamicPopUpOfferReward> rewardTemplate;
    Platform::Ref<Platform::Node> emphasizedPositionVehicle;
    Platform::Ref<Platform::Node> emphasizedPositionBuilding;
    Platform::Ref<Platform::Node> emphasizedMinorCenter;
    Platform::Ref<Platform::CanvasGroup> plus;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<CValueMultiplierSticker> valueStickerSide;
    Platform::Ref<CValueMultiplierSticker> valueStickerDown;
    Platform::Ref<CValueMultiplierSticker> valueStickerSideHigh;
    Platform::Ref<CValueMultiplierSticker> valueStickerDownCenter;
    Platform::Ref<CValueMultiplierSticker> valueStickerHighest;
    COMPONENT(CDynamicPopUpOfferRewards, Component, rewardTemplate, emphasizedPositionVehicle,
              emphasizedPositionBuilding, emphasizedMinorCenter, plus, buyButton, valueStickerSide, valueStickerDown,
              valueStickerSideHigh, valueStickerDownCenter, valueStickerHighest)

    Platform::Container* diContainer = nullptr;
    CDynamicPopUpOfferMenu* parentMenu = nullptr;
    CDynamicOfferRewardPool rewardsPool;
    std::vector<Platform::Ref<Platform::CanvasGroup>> plusSignsPool;
    Platform::Vec3 plusEmphasizedPosition{};
    Platform::Vec2 size{};
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<CValueMultiplierSticker> shownSticker;
    int totalRewards = 0;
    int buildingSeed = -1;
    bool hasCrate = false;
    bool hasEmphasisedReward = false;
    bool horizontalOnly = false;
};

/// The layout of a set of several offers: a slot for each, side by side.
class CDynamicPopUpOfferRewardsMultiple final : public Platform::Component {
public:
    void Init(CDynamicPopUpOfferMenu& menu);
    /// Null hides the layout. Slots beyond the set's offers are hidden, so none sells another set's offer.
    void Set(const CDataDynamicOfferSet* set);
    /// After a purchase: each slot shows its offer bought or on sale, matched by guid, without refilling its views.
    void SetBought(const CDataDynamicOfferSet& set);
    void OnOpen();
    void OnClose();
    void ApplyRewards(size_t index, int64_t buildingChangeTime, const Platform::Action& onCrateAnimComplete);
    bool InUse() const;

    int TotalRewards() const { return totalRewards; }
    bool HasCrate() const { return hasCrate; }
    const std::vector<Platform::Ref<CDynamicPopUpOfferPartial>>& Partials() const { return partials; }

private:
    std::vector<Platform::Ref<CDynamicPopUpOfferPartial>> partials;
    COMPONENT(CDynamicPopUpOfferRewardsMultiple, Component, partials)

    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    int totalRewards = 0;
    bool hasCrate = false;
};

/// Graphics take the colour that an offer names as "#RRGGBB"; one it cannot read leaves them clear.
void PaintOfferColor(const std::vector<Platform::Ref<Platform::Graphic>>& graphics, std::string_view html);

}  // namespace Brinmoor
