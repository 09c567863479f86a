/// The plots by which the city grows, and what the next one costs.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/values/Amounts.h"

#include <array>
#include <vector>

namespace ServerData {

struct CConfigStaticLandForSaleItem {
    ELandForSale Id{};
    /// The corner with the least world x and z.
    Vec2 position{};
};

struct CConfigStaticLandForSalePrice {
    int SoftCurrency = 0;
    std::array<SMaterial, 3> Materials;
};

class CConfigStaticLandForSaleBase {
public:
    static constexpr Vec2 LandSize{10, 10};

    const CConfigStaticLandForSaleItem* GetLand(ELandForSale id) const;
    /// Fractions are dropped first, so below zero a plot seems to begin up to a unit early.
    ELandForSale GetLandByPos(Vec2 position) const;
    std::vector<const CConfigStaticLandForSaleItem*> GetAll() const { return landForSaleById.Pointers(); }

    /// For a player who owns so many plots. Logs an error and gives null when all are sold.
    const CConfigStaticLandForSalePrice* GetPrice(int playerLandForSaleCount) const;
    int LandPricesCount() const { return static_cast<int>(landPrice.size()); }

protected:
    void AddLand(ELandForSale landId, Vec2 position);
    /// The price of one more plot than the last call's.
    void AddLandPrice(int softCurrency, int buildingPlans, int totalStations, int roadBarricades);

private:
    /// A position, moved so that division rounds the same way on both sides of zero.
    struct SLandPosKey {
        static constexpr int64_t offset = 100000;

        SLandPosKey(int x, int y);
        explicit SLandPosKey(Vec2 position);

        /// One number for all positions in a square of a plot's size.
        int Cell() const;

        int x;
        int y;
    };

    /// By `SLandPosKey::Cell`.
    OrderedMap<int, ELandForSale> landForSale;
    OrderedMap<ELandForSale, CConfigStaticLandForSaleItem> landForSaleById;
    std::vector<CConfigStaticLandForSalePrice> landPrice;
};

class CConfigStaticLandForSale : public CConfigStaticLandForSaleBase {
public:
    CConfigStaticLandForSale();

private:
    void AddPlots();
    void AddPrices();
};

}  // namespace ServerData
