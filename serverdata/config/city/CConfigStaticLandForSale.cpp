/*
 * Finds plots by id or by a position in the city, and prices by how many plots a player already
 * owns. `AddLand` fills two maps side by side: one from id to corner, one from the number of a
 * grid square to id, so a position needs just one lookup. The prices are a plain list whose index
 * is the number of plots owned, so the order of the calls in `AddPrices` is the price order. Plots
 * and prices are filled independently, but their numbers have to agree.
 */
#include "serverdata/config/city/CConfigStaticLandForSale.h"

#include "engine/base/CDebug.h"

namespace ServerData {

// Integer division rounds towards zero, so unshifted, x = -5 and x = 5 would both land in column
// 0. Shifted, they become 99995 and 100005, columns 9999 and 10000. This holds for coordinates
// down to -100000.
CConfigStaticLandForSaleBase::SLandPosKey::SLandPosKey(int x, int y)
    : x(static_cast<int>(x + offset)), y(static_cast<int>(y + offset)) {}

CConfigStaticLandForSaleBase::SLandPosKey::SLandPosKey(Vec2 position)
    : SLandPosKey(Truncate(position.x), Truncate(position.y)) {}

int CConfigStaticLandForSaleBase::SLandPosKey::Cell() const {
    const int64_t column = x / static_cast<int>(LandSize.x);
    const int64_t row = y / static_cast<int>(LandSize.y);
    // The corner (-50, 40) is column 9995 and row 10004, so its number is 309845 + 3971588 =
    // 4281433. Since 31 and 397 share no factor, two squares get the same number only if they lie
    // at least 397 columns and 31 rows apart; the plots span ten columns and seven rows.
    return static_cast<int>(column * 31 + row * 397);
}

const CConfigStaticLandForSaleItem* CConfigStaticLandForSaleBase::GetLand(ELandForSale id) const {
    return landForSaleById.Find(id);
}

ELandForSale CConfigStaticLandForSaleBase::GetLandByPos(Vec2 position) const {
    // Any point of the square will do: (-45, 42) has the same column and row as the corner (-50,
    // 40) and so gives `LandForSale1`.
    const ELandForSale* id = landForSale.Find(SLandPosKey(position).Cell());
    return id ? *id : ELandForSale::None;
}

const CConfigStaticLandForSalePrice* CConfigStaticLandForSaleBase::GetPrice(int playerLandForSaleCount) const {
    // A player without plots pays the first entry, 200. The check also turns away negative counts,
    // which would index before the list.
    if (playerLandForSaleCount >= 0 && playerLandForSaleCount < LandPricesCount())
        return &landPrice[playerLandForSaleCount];
    CDebug::LogError(fmt::format("Neni urcena cena pro pozemek c.{0}", playerLandForSaleCount));
    return nullptr;
}

// Both maps are filled here together, so a plot found by position can also be found by id. The
// position must be the plot's lowest corner and lie on the grid of `LandSize`, or the plot would
// be found in the wrong square.
void CConfigStaticLandForSaleBase::AddLand(ELandForSale landId, Vec2 position) {
    landForSale.Add(SLandPosKey(position).Cell(), landId);
    landForSaleById.Add(landId, {landId, position});
}

void CConfigStaticLandForSaleBase::AddLandPrice(int softCurrency, int buildingPlans, int totalStations,
                                                int roadBarricades) {
    landPrice.push_back({softCurrency,
                         {{{EMaterialId::BuildingPlans, buildingPlans},
                           {EMaterialId::TotalStation, totalStations},
                           {EMaterialId::RoadBarricade, roadBarricades}}}});
}

CConfigStaticLandForSale::CConfigStaticLandForSale() {
    AddPlots();
    AddPrices();
}

void CConfigStaticLandForSale::AddPlots() {
    using enum ELandForSale;

    // clang-format off
    // Runs of plots that lie side by side along x.
    static constexpr struct { ELandForSale first, last; Vec2 corner; } runs[] = {
        {LandForSale1,  LandForSale10, {-50, 40}},
        {LandForSale11, LandForSale20, {-50, 30}},
        {LandForSale21, LandForSale30, {-50, 20}},
        {LandForSale31, LandForSale37, {-50, 10}},
        {LandForSale38, LandForSale41, {-50, 0}},
        {LandForSale50, LandForSale52, {-10, 0}},
        {LandForSale42, LandForSale45, {-50, -10}},
        {LandForSale46, LandForSale49, {-50, -20}},
    };
    // clang-format on
    for (const auto& run : runs) {
        // A copy, as the table is constant and the corner moves with each plot.
        Vec2 corner = run.corner;
        // Relies on the ids of a run being consecutive numbers. The first run puts `LandForSale1`
        // at x = -50 and `LandForSale10` at x = 40, with y unchanged. The run from `LandForSale50`
        // goes on at x = -10, right after `LandForSale41` at x = -20 in the same row.
        for (int id = int(run.first); id <= int(run.last); ++id, corner.x += LandSize.x)
            AddLand(ELandForSale(id), corner);
    }
}

void CConfigStaticLandForSale::AddPrices() {
    // The list dips in places, and the server charges just these amounts.
    // clang-format off
    AddLandPrice(200,      1,  1,  1);
    // For a player who owns one plot; each further row is for one more, so inserting or removing a
    // row shifts every later price.
    AddLandPrice(400,      2,  2,  2);
    AddLandPrice(600,      6,  2,  4);
    AddLandPrice(800,      5,  6,  3);
    AddLandPrice(1000,     8,  6,  4);
    AddLandPrice(2000,     8,  6,  8);
    AddLandPrice(3000,     9,  9,  10);
    AddLandPrice(4000,     10, 9,  10);
    AddLandPrice(5000,     13, 11, 12);
    AddLandPrice(6000,     15, 14, 16);
    AddLandPrice(10000,    18, 18, 16);
    AddLandPrice(20000,    20, 22, 18);
    AddLandPrice(30000,    24, 20, 20);
    AddLandPrice(40000,    24, 24, 26);
    AddLandPrice(50000,    26, 23, 28);
    AddLandPrice(60000,    24, 26, 27);
    AddLandPrice(70000,    27, 25, 28);
    AddLandPrice(90000,    27, 26, 28);
    AddLandPrice(110000,   27, 27, 28);
    AddLandPrice(120000,   28, 28, 30);
    AddLandPrice(140000,   29, 28, 29);
    AddLandPrice(160000,   30, 28, 28);
    AddLandPrice(180000,   29, 30, 30);
    AddLandPrice(200000,   30, 30, 30);
    AddLandPrice(230000,   31, 30, 30);
    AddLandPrice(260000,   30, 31, 31);
    AddLandPrice(300000,   32, 32, 31);
    AddLandPrice(400000,   32, 33, 32);
    AddLandPrice(500000,   33, 33, 34);
    AddLandPrice(600000,   34, 33, 34);
    AddLandPrice(700000,   34, 34, 35);
    AddLandPrice(800000,   35, 35, 36);
    AddLandPrice(900000,   35, 36, 36);
    AddLandPrice(3000000,  37, 37, 37);
    AddLandPrice(4000000,  38, 37, 37);
    AddLandPrice(5000000,  39, 38, 28);
    AddLandPrice(6000000,  40, 39, 39);
    AddLandPrice(7000000,  41, 40, 40);
    AddLandPrice(8000000,  43, 41, 42);
    AddLandPrice(9000000,  43, 43, 43);
    // From here, the price of the 41st plot, the materials fall back while the soft currency still
    // rises.
    AddLandPrice(10000000, 24, 24, 26);
    AddLandPrice(11000000, 26, 23, 28);
    AddLandPrice(12000000, 24, 26, 27);
    AddLandPrice(13000000, 27, 25, 28);
    AddLandPrice(14000000, 27, 26, 28);
    AddLandPrice(15000000, 27, 27, 28);
    // The 47th plot drops from 15000000 to 2000000 in soft currency, and the materials stay the
    // same to the end.
    AddLandPrice(2000000,  28, 28, 30);
    AddLandPrice(2500000,  28, 28, 30);
    AddLandPrice(3000000,  28, 28, 30);
    AddLandPrice(3500000,  28, 28, 30);
    AddLandPrice(4000000,  28, 28, 30);
    // The 52nd price for the 52nd plot. A new plot in `AddPlots` needs another row here, or
    // `GetPrice` logs an error and gives null for it.
    AddLandPrice(5000000,  28, 28, 30);
    // clang-format on
}

}  // namespace ServerData
