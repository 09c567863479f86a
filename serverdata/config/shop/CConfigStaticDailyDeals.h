/// The shop's slots that refill every day, each with its limit and its price.
#pragma once

#include "serverdata/config/ids/Offers.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"

#include <memory>
#include <string>
#include <vector>

namespace ServerData {

/// What every kind of deal has.
struct SDailyDealTerms {
    EDailyDealType DealType{};
    /// Multiplies the amount on offer.
    int RewardModificator = 1;
    int DailyBuyCount = 0;
    std::string AnalyticsId;
};

struct CConfigStaticDailyDeal : SDailyDealTerms {
    explicit CConfigStaticDailyDeal(SDailyDealTerms terms) : SDailyDealTerms(std::move(terms)) {}
    virtual ~CConfigStaticDailyDeal() = default;

    /// All of the amounts are to be paid. Only a deal of screws looks at their rarity and count.
    virtual std::vector<SCurrency> GetPrice(ERarity rarity, ERegion region, int rewardsCount) const = 0;
};

struct CConfigStaticDailyDealScrew final : CConfigStaticDailyDeal {
    /// `None` when the deal is free or paid with an advert.
    ECurrency CurrencyType;

    CConfigStaticDailyDealScrew(SDailyDealTerms terms, ECurrency currencyType)
        : CConfigStaticDailyDeal(std::move(terms)), CurrencyType(currencyType) {}

    std::vector<SCurrency> GetPrice(ERarity rarity, ERegion region, int rewardsCount) const override;
    /// Throws `std::out_of_range` for a currency that screws are not sold for.
    static int GetScrewsPrice(ECurrency currencyType, ERarity rarity, int count, ERegion region);
};

struct CConfigStaticDailyDealBox final : CConfigStaticDailyDeal {
    SCurrency Price;

    CConfigStaticDailyDealBox(SDailyDealTerms terms, SCurrency price)
        : CConfigStaticDailyDeal(std::move(terms)), Price(price) {}

    std::vector<SCurrency> GetPrice(ERarity rarity, ERegion region, int rewardsCount) const override;
};

struct CConfigStaticDailyDealScrewExchange final : CConfigStaticDailyDeal {
    std::vector<SCurrency> Price;
    SCurrency Reward;

    CConfigStaticDailyDealScrewExchange(SDailyDealTerms terms, std::vector<SCurrency> price, SCurrency reward)
        : CConfigStaticDailyDeal(std::move(terms)), Price(std::move(price)), Reward(reward) {}

    std::vector<SCurrency> GetPrice(ERarity rarity, ERegion region, int rewardsCount) const override;
};

/// The crate that a deal of a box sells; `None` for a deal of screws.
constexpr ERewardId CrateOfDailyDeal(EDailyDealType type) {
    switch (type) {
    case EDailyDealType::VehicleBox: return ERewardId::VehicleBox;
    case EDailyDealType::ScrewBox: return ERewardId::ScrewBox;
    case EDailyDealType::AdvancedVehicleBox: return ERewardId::AdvancedVehicleBox;
    case EDailyDealType::AdvancedScrewBox: return ERewardId::AdvancedScrewBox;
    case EDailyDealType::EpicVehicleBox: return ERewardId::EpicVehicleBox;
    case EDailyDealType::LegendaryVehicleBox: return ERewardId::LegendaryVehicleBox;
    default: return ERewardId::None;
    }
}

class CConfigStaticDailyDealsBase {
public:
    /// By slot.
    std::vector<std::unique_ptr<const CConfigStaticDailyDeal>> DailyDeals;

protected:
    template <class Deal>
    void AddDeal(Deal deal) {
        DailyDeals.push_back(std::make_unique<Deal>(std::move(deal)));
    }
};

class CConfigStaticDailyDeals : public CConfigStaticDailyDealsBase {
public:
    static constexpr float BaseSoftCurrencyPriceForOneScrew = 4;
    static constexpr int ScrewsExchangeUnlockLevel = 50;

    CConfigStaticDailyDeals();
};

}  // namespace ServerData
