/// The go-to requests: small records that name where the player should be taken (a menu, a tab, a building, a
/// vehicle, an offer, a button to point at). A menu, tooltip or button builds one, chains its setters and hands it to
/// the go-to controller, which picks the handler by the record's exact class; a mode switch carries one in its mode
/// data. They live here, below every feature, because every feature's menus build them.
///
///     controller.DoAction(CGoToShop().SetGoToSpecial(EShopMenuTab::Vehicles,
///     CGoToShop::ESpecialFlag::ShowAllVehicleBoxes));
///
/// None derives from another: a handler serves exactly one class.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/config/ids/Challenges.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

/// The shop's tabs.
ENUM(EShopMenuTab, None = -1, BestOffer = 0, DailyDeals = 1, Vehicles = 2, DollarsAndCoins = 3, Dispatchers = 4);
/// The buildings menu's tabs.
ENUM(EBuildingsMenuTab, Basic = 0, Economy = 1, Support = 2, Inventory = 3, None = 999);
/// The league menu's tabs; `None` leaves the choice to the menu.
ENUM(ELeagueMenuTab, Tiers = 0, Shop = 1, Leaderboard = 2, None = 999);

/// What every request is; the controller tells them apart by class.
class IGoToData {
public:
    virtual ~IGoToData() = default;
};

/// How a handler ended a request, reported once per request.
ENUM(EGoToActionSpecialResult, None = 0, GameModeChanged = 1, SimpleTooltipShow = 2);

/// The go-to controller as the layers below it reach it: the modes that hand a request back after a switch, and the
/// menus of the features.
class IGoToActions {
public:
    virtual ~IGoToActions() = default;
    /// Dropped while another request runs.
    virtual void DoAction(std::shared_ptr<const IGoToData> request) = 0;
    /// Whether a handler takes requests of the class of `request`, with nothing in the log: for a caller that says
    /// itself what is not there yet.
    virtual bool HasHandler(const IGoToData& request) const = 0;
};

namespace GoToBits {

template <class E>
constexpr E With(E set, E bit) {
    return static_cast<E>(static_cast<int32_t>(set) | static_cast<int32_t>(bit));
}

}  // namespace GoToBits

class CGoToShop final : public IGoToData {
public:
    NESTED_ENUM(ESpecialFlag, None = 0, SpecialItemBox = 1, ShowFreeScrewsBox = 2, ShowFreeDailyDeal = 3,
                ShowBasicVehicleBoxes = 4, ShowAllVehicleBoxes = 5, ClearHiddenOffer = 6, BoxFromPreviousRegion = 7,
                ShowCurrency = 8, ShowSpecialPack = 9, ShowAnyBoxOfScrews = 10, ShowBigScrewBox = 11);

    CGoToShop& SetGoToSpecial(EShopMenuTab tab, ESpecialFlag flag) {
        ShopMenuTab = tab;
        SpecialFlag = flag;
        return *this;
    }
    CGoToShop& SetGoToShopMenuTab(EShopMenuTab tab) {
        ShopMenuTab = tab;
        return *this;
    }
    CGoToShop& SetGoToDispatchers(std::vector<ServerData::EDispatcher> dispatchers) {
        ShopMenuTab = EShopMenuTab::Dispatchers;
        Dispatchers = std::move(dispatchers);
        return *this;
    }
    CGoToShop& SetGoToCurrencyExchange(ServerData::ECurrency currency, int32_t amount) {
        ShopMenuTab = EShopMenuTab::DollarsAndCoins;
        Currency = currency;
        CurrencyAmount = amount;
        return *this;
    }
    CGoToShop& SetGoToShopCurrency(ServerData::ECurrency currency) {
        Currency = currency;
        ShopMenuTab = EShopMenuTab::DollarsAndCoins;
        SpecialFlag = ESpecialFlag::ShowCurrency;
        return *this;
    }
    CGoToShop& SetGoToSpecialOfferPack(ServerData::EProductId productId) {
        ProductId = productId;
        ShopMenuTab = EShopMenuTab::BestOffer;
        SpecialFlag = ESpecialFlag::ShowSpecialPack;
        return *this;
    }
    CGoToShop& SetMustHaveCurrency() {
        MustHaveCurrency = true;
        return *this;
    }

    /// `BestOffer`, not `None`: a fresh request opens the first tab.
    EShopMenuTab ShopMenuTab = EShopMenuTab::BestOffer;
    ESpecialFlag SpecialFlag = ESpecialFlag::None;
    ServerData::ECurrency Currency = ServerData::ECurrency::None;
    int32_t CurrencyAmount = 0;
    /// Null unless set.
    std::optional<std::vector<ServerData::EDispatcher>> Dispatchers;
    ServerData::EProductId ProductId{};
    bool MustHaveCurrency = false;
};

class CGoToBuilding final : public IGoToData {
public:
    NESTED_ENUM(EBuildingFlag, None = 0, BuildingWithMail = 1, EconomyOrSupportWithUpgrade = 2, TransportBuilding = 3,
                FactoryWithLowestLevel = 4, Hyperloop = 5, BasicBuilding = 6, RevealHidden = 7,
                SpeedupBuildingUpgrade = 8, BuildingWithMissingMaterial = 9, AnyRecyclationCenter = 10);

    /// What rides along for the building handler; not a request itself.
    class CGoToBuildingSpecialBase {
    public:
        virtual ~CGoToBuildingSpecialBase() = default;

    protected:
        CGoToBuildingSpecialBase() = default;
    };

    class CGoToFactory final : public CGoToBuildingSpecialBase {
    public:
        NESTED_ENUM(EPointAtButtons, None = 0, HcSpeedup = 1, AdSpeedup = 2);

        explicit CGoToFactory(ServerData::EFactoryBuildingId factory) : FactoryBuildingId(factory) {}
        CGoToFactory(ServerData::EFactoryBuildingId factory, ServerData::EMaterialId material)
            : FactoryBuildingId(factory), HighlightMaterial(material) {}
        /// `buttons` is a set of bits: 3 points at both.
        CGoToFactory(ServerData::EFactoryBuildingId factory, bool highlightAll, EPointAtButtons buttons)
            : FactoryBuildingId(factory), HighLightAll(highlightAll), PointAtSpeedupButtons(buttons) {}

        const ServerData::EFactoryBuildingId FactoryBuildingId;
        const ServerData::EMaterialId HighlightMaterial = ServerData::EMaterialId::None;
        const bool HighLightAll = false;
        const EPointAtButtons PointAtSpeedupButtons = EPointAtButtons::None;
    };

    class CGoToWorkshop final : public CGoToBuildingSpecialBase {
    public:
        explicit CGoToWorkshop(std::vector<ServerData::EMaterialId> items)
            : EvolutionPanelItemsToPulse(std::move(items)) {}

        std::vector<ServerData::EMaterialId> EvolutionPanelItemsToPulse;
    };

    CGoToBuilding& SetGoToBuilding(ServerData::ECityBuildingId building) {
        Building = building;
        return *this;
    }
    CGoToBuilding& SetGoToSpecial(EBuildingFlag flag) {
        SpecialFlag = flag;
        return *this;
    }
    CGoToBuilding& SetGoToBuildingsMenu(EBuildingsMenuTab tab, ServerData::ECityBuildingId building,
                                        EBuildingFlag flag) {
        TabIndex = tab;
        Building = building;
        SpecialFlag = flag;
        return *this;
    }
    CGoToBuilding& SetGoToFactory(ServerData::EFactoryBuildingId factory) {
        GoToSpecialBuilding = std::make_shared<CGoToFactory>(factory);
        return *this;
    }
    CGoToBuilding& SetGoToFactoryHighlightMaterial(ServerData::EFactoryBuildingId factory,
                                                   ServerData::EMaterialId material) {
        GoToSpecialBuilding = std::make_shared<CGoToFactory>(factory, material);
        return *this;
    }
    CGoToBuilding& SetGoToFactoryHighlightAnythingCompletedOrCanBeMade(ServerData::EFactoryBuildingId factory) {
        GoToSpecialBuilding = std::make_shared<CGoToFactory>(factory, true, CGoToFactory::EPointAtButtons::None);
        return *this;
    }
    CGoToBuilding& SetGoToFactoryPointAtSpeedupButtons(ServerData::EFactoryBuildingId factory,
                                                       CGoToFactory::EPointAtButtons buttons) {
        GoToSpecialBuilding = std::make_shared<CGoToFactory>(factory, false, buttons);
        return *this;
    }
    /// Always the workshop of the basic tab, whatever was set before.
    CGoToBuilding& SetGoToWorkshop(ServerData::EMaterialId material) { return SetGoToWorkshop(std::vector{material}); }
    CGoToBuilding& SetGoToWorkshop(std::vector<ServerData::EMaterialId> materials) {
        Building = ServerData::ECityBuildingId::Workshop;
        SpecialFlag = EBuildingFlag::BasicBuilding;
        GoToSpecialBuilding = std::make_shared<CGoToWorkshop>(std::move(materials));
        TabIndex = EBuildingsMenuTab::Basic;
        return *this;
    }

    ServerData::ECityBuildingId Building = ServerData::ECityBuildingId::None;
    EBuildingFlag SpecialFlag = EBuildingFlag::None;
    std::shared_ptr<const CGoToBuildingSpecialBase> GoToSpecialBuilding;
    EBuildingsMenuTab TabIndex = EBuildingsMenuTab::None;
};

class CGoToContracts final : public IGoToData {
public:
    /// Bits, which the setters add.
    NESTED_ENUM(ESpecialFlag, None = 0, PulseSpecific = 1, PulseDiscard = 2, PulseActivateContract = 4,
                ShowXpRequiredForNextLevel = 8, CompleteAnyContract = 16);

    CGoToContracts() = default;
    explicit CGoToContracts(ServerData::EContractType type) : ContractType(type) {}

    CGoToContracts& SetPulseSpecific(std::string contractId) {
        SpecialFlag = GoToBits::With(SpecialFlag, ESpecialFlag::PulseSpecific);
        ContractId = std::move(contractId);
        return *this;
    }
    CGoToContracts& SetPulseSpecific(ServerData::ESpecialItemType itemType) {
        SpecialFlag = GoToBits::With(SpecialFlag, ESpecialFlag::PulseSpecific);
        ItemType = itemType;
        return *this;
    }
    CGoToContracts& SetPulseDiscard() { return Add(ESpecialFlag::PulseDiscard); }
    CGoToContracts& SetPulseActivateContract() { return Add(ESpecialFlag::PulseActivateContract); }
    CGoToContracts& SetShowRequiredXp() { return Add(ESpecialFlag::ShowXpRequiredForNextLevel); }
    CGoToContracts& SetGoToAnyOpenContract() { return Add(ESpecialFlag::CompleteAnyContract); }
    CGoToContracts& SetRegion(ServerData::ERegion region) {
        Region = region;
        return *this;
    }
    bool Has(ESpecialFlag flag) const { return (static_cast<int32_t>(SpecialFlag) & static_cast<int32_t>(flag)) != 0; }

    /// The contracts handler fills it in when it finds the contract.
    ServerData::EContractType ContractType = ServerData::EContractType::Story;
    ESpecialFlag SpecialFlag = ESpecialFlag::None;
    ServerData::ESpecialItemType ItemType = ServerData::ESpecialItemType::None;
    ServerData::ERegion Region = ServerData::ERegion::None;
    /// Null unless set.
    std::optional<std::string> ContractId;

private:
    CGoToContracts& Add(ESpecialFlag flag) {
        SpecialFlag = GoToBits::With(SpecialFlag, flag);
        return *this;
    }
};

class CGoToVehicle final : public IGoToData {
public:
    NESTED_ENUM(ESpecialFlag, None = 0, EvolveAnyVehicle = 1, UpgradeAnyVehicle = 2, RepairAnyVehicle = 3);

    explicit CGoToVehicle(ESpecialFlag flag) : SpecialFlag(flag) {}
    explicit CGoToVehicle(ServerData::EVehicleId vehicle) : Vehicle(vehicle) {}

    ServerData::EVehicleId Vehicle = ServerData::EVehicleId::None;
    ESpecialFlag SpecialFlag = ESpecialFlag::None;
};

class CGoToChallenges final : public IGoToData {
public:
    /// `None` is allowed.
    explicit CGoToChallenges(ServerData::EChallengeId id) : Id(id) {}

    ServerData::EChallengeId Id;
};

class CGoToWasteObject final : public IGoToData {
public:
    explicit CGoToWasteObject(bool findWasteDump) : FindWasteDump(findWasteDump) {}

    /// A waste dump, else a waste container.
    const bool FindWasteDump;
};

class CGoToWarehouse final : public IGoToData {
public:
    CGoToWarehouse& SetShowUpgradeMenu(bool pointAtAdButtons) {
        ShowUpgradeWarehouseMenu = true;
        PointAtAdButtons = pointAtAdButtons;
        return *this;
    }
    CGoToWarehouse& SetPulseDestroyButtons() {
        PulseDestroyButtons = true;
        return *this;
    }

    bool ShowUpgradeWarehouseMenu = false;
    bool PointAtAdButtons = false;
    bool PulseDestroyButtons = false;
};

class CGoToWarehouseUpgradeDescription final : public IGoToData {};

class CGoToCityHall final : public IGoToData {
public:
    NESTED_ENUM(ESpecialFlag, None = 0, ReachPopulation = 1, CollectCoins = 2);

    explicit CGoToCityHall(ESpecialFlag flag) : SpecialFlag(flag) {}

    ESpecialFlag SpecialFlag;
};

class CGoToAnyAd final : public IGoToData {};

class CGoToAnySpeedUp final : public IGoToData {};

class CGoToBuyFreeLand final : public IGoToData {
public:
    CGoToBuyFreeLand& SetWatchAd() {
        WatchAd = true;
        return *this;
    }

    bool WatchAd = false;
};

class CGoToTransportPass final : public IGoToData {
public:
    /// Powers of two, but one is set at a time and the handler compares for equality.
    NESTED_ENUM(ETransportPassFlag, None = 0, ClaimReward = 1, WatchAd = 2, CompleteChallenge = 4, BuyPremium = 8);

    /// No rewards means any claimable one.
    CGoToTransportPass& SetClaimReward(std::optional<std::vector<ServerData::ERewardId>> rewards) {
        Flag = ETransportPassFlag::ClaimReward;
        Rewards = std::move(rewards);
        return *this;
    }
    CGoToTransportPass& SetWatchAd() { return Set(ETransportPassFlag::WatchAd); }
    CGoToTransportPass& SetCompleteChallenge() { return Set(ETransportPassFlag::CompleteChallenge); }
    CGoToTransportPass& SetBuyPremium() { return Set(ETransportPassFlag::BuyPremium); }

    ETransportPassFlag Flag = ETransportPassFlag::None;
    std::optional<std::vector<ServerData::ERewardId>> Rewards;

private:
    CGoToTransportPass& Set(ETransportPassFlag flag) {
        Flag = flag;
        return *this;
    }
};

class CGoToLiveEventPass final : public IGoToData {
public:
    NESTED_ENUM(ESpecialFlag, None = 0, ClaimReward = 1, Challenges = 2);

    CGoToLiveEventPass& SetClaimReward(std::optional<std::vector<ServerData::ERewardId>> rewards) {
        Flag = ESpecialFlag::ClaimReward;
        Rewards = std::move(rewards);
        return *this;
    }
    CGoToLiveEventPass& SetChallenges() {
        Flag = ESpecialFlag::Challenges;
        return *this;
    }

    ESpecialFlag Flag = ESpecialFlag::None;
    std::optional<std::vector<ServerData::ERewardId>> Rewards;
};

class CGoToHeadquarters final : public IGoToData {};

class CGoToLeague final : public IGoToData {
public:
    CGoToLeague() = default;
    explicit CGoToLeague(ServerData::EMaterialId evolutionItem) : EvolutionItem(evolutionItem) {}

    ServerData::EMaterialId EvolutionItem = ServerData::EMaterialId::None;
};

class CGoToDispatchers final : public IGoToData {
public:
    CGoToDispatchers() = default;
    explicit CGoToDispatchers(ServerData::EMaterialId materialToClaim) : MaterialToClaim(materialToClaim) {}

    ServerData::EMaterialId MaterialToClaim = ServerData::EMaterialId::None;
};

/// The one request spelt with a small o.
class CGotoMissingMaterial final : public IGoToData {
public:
    CGotoMissingMaterial(ServerData::EMaterialId material, int32_t amount) : Material(material), Amount(amount) {}

    ServerData::EMaterialId Material;
    int32_t Amount;
};

}  // namespace Brinmoor
