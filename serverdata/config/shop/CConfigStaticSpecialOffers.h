/// The limited offers that the server may generate for a player, as sets of products with their limits.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/ids/Offers.h"
#include "serverdata/config/ids/Products.h"

#include <memory>
#include <span>
#include <vector>

namespace ServerData {

struct CStaticSpecialOffer {
    EProductId ProductId{};
};

/// What every set has.
struct SSpecialOffersTerms {
    static constexpr int noLimit = -1;

    ESpecialOfferType Type{};
    int MaxDailyBuyCount = noLimit;
    int MinPlayerLevel = 0;
    int GenerationPriority = 0;
    /// Whether it may be generated for a player who already holds the most offers allowed.
    bool GenerateOverMaxOffersLimit = false;
    ELiveEvent LiveEventId{};
    std::vector<CStaticSpecialOffer> Offers;
};

struct CStaticSpecialOffersSet : SSpecialOffersTerms {
    explicit CStaticSpecialOffersSet(SSpecialOffersTerms terms) : SSpecialOffersTerms(std::move(terms)) {}
    virtual ~CStaticSpecialOffersSet() = default;

    bool Contains(EProductId productId) const;
};

/// Limited for the whole event rather than by the day.
struct CStaticSpecialOffersSetLiveEvent final : CStaticSpecialOffersSet {
    int MaxBuyCountPerEvent;

    CStaticSpecialOffersSetLiveEvent(SSpecialOffersTerms terms, int maxBuyCountPerEvent)
        : CStaticSpecialOffersSet(std::move(terms)), MaxBuyCountPerEvent(maxBuyCountPerEvent) {}
};

/// By rising generation priority.
struct CStaticSpecialOffersSetComparer {
    int operator()(const CStaticSpecialOffersSet* x, const CStaticSpecialOffersSet* y) const;
};

/// Every list is in the order of the table.
class CConfigStaticSpecialOffersBase {
public:
    std::vector<const CStaticSpecialOffersSet*> SpecialRewardConfigs() const;
    std::span<const CStaticSpecialOffersSet* const> GetSpecialOffers(ESpecialOfferType type) const;
    std::span<const CStaticSpecialOffersSet* const> GetOrderedRegionPacks() const;

    /// The set that holds the product; the later one, should there be two.
    const CStaticSpecialOffersSet* GetOfferConfig(EProductId productId) const;
    bool IsSpecialOfferOfType(EProductId productId, ESpecialOfferType type) const;

protected:
    void AddSet(std::unique_ptr<const CStaticSpecialOffersSet> set);

private:
    std::vector<std::unique_ptr<const CStaticSpecialOffersSet>> specialRewardConfigs;
    OrderedMap<ESpecialOfferType, std::vector<const CStaticSpecialOffersSet*>> specialRewardsByType;
    OrderedMap<EProductId, const CStaticSpecialOffersSet*> specialRewardsByProduct;
};

class CConfigStaticSpecialOffers : public CConfigStaticSpecialOffersBase {
public:
    /// The offers that a player can hold at once.
    static constexpr int MaxOffersCount = 6;

    CConfigStaticSpecialOffers();

private:
    void InitLiveEventSets();
    void InitPlainSets();
};

}  // namespace ServerData
