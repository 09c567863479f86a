/// Every product of the shop. The order counts: a reward is valued by the first product that sells it.
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"

namespace ServerData {

namespace {

using P = EProductId;
using R = ERewardId;
using S = ESpendCurrencySource;

// Fills the category column for products that belong to an event. Rows that leave the column out
// take the row type's default, and rows that need a later column write `{}` here to reach it, as
// the region packs do for their region and `DispatcherJacob` does for its advert.
constexpr EProductCategory event = EProductCategory::Event;

}  // namespace

// Adds the products part by part and, within a part, row by row, so both the order of these calls
// and the order of the rows decide which product comes first for a reward. A new row that sells an
// existing reward belongs below the row that should go on setting its value. The row for dynamic
// offers has an empty reward list, so its own place matters to no reward.
CConfigStaticStoreSortiment::CConfigStaticStoreSortiment() {
    // No reward of this part turns up in the other two, so its place among the calls changes no
    // reward's first product.
    InitSilverAndDispatchers();
    // Has to stay ahead of the crates as long as the values are to stay the same. The premium box,
    // for one, is met here first, as part of `SpecialOffer_VehicleCrateSmall` for real money, and
    // only later as a product of its own for 150 hard currency. Swapping the two calls would turn
    // that round.
    InitRealMoneyProducts();
    // The Halloween, Christmas and winter boxes have already appeared in the packs of the part
    // before. The screw boxes, the plain and advanced vehicle boxes and the special item box
    // appear here for the first time.
    InitCrates();
    // Stands for any offer that the server composes, which brings its own content and price.
    AddStoreProduct({P::DynamicOffer, EInAppPrice::Usd1, EInAppPrice::Usd1, 1, {}});
}

// Products paid for inside the game. The columns are product, price, rewards and spend source,
// then category and advert where a row needs them. The two null products cost 0 and carry no
// reward. `DispatcherJacob` leaves the price empty because an advert pays for him. A dispatcher
// who is offered for two durations has a product and a reward for each, and seven days cost four
// times as much as 24 hours: 30 and 120 for Caroline, 60 and 240 for Maurice, 120 and 480 for
// Oliver.
void CConfigStaticStoreSortiment::InitSilverAndDispatchers() {
    using enum ECurrency;

    // clang-format off
    const SInternalRow rows[] = {
        {P::NullProductToSpin,      {HardCurrency, 0},    {},                         S::None},
        {P::NullProductToDoNotSpin, {HardCurrency, 0},    {},                         S::None},
        {P::SmallSilverPack,        {HardCurrency, 60},   {R::SmallSilverPack},       S::ShopCurrencies},
        {P::NormalSilverPack,       {HardCurrency, 500},  {R::NormalSilverPack},      S::ShopCurrencies},
        {P::BigSilverPack,          {HardCurrency, 4500}, {R::BigSilverPack},         S::ShopCurrencies},
        {P::DispatcherJacob,        {},                   {R::DispatcherJacob},       S::ShopDispatchers, {}, EAdType::DispatcherJacob},
        {P::DispatcherCaroline24h,  {HardCurrency, 30},   {R::DispatcherCaroline24h}, S::ShopDispatchers},
        {P::DispatcherCaroline7d,   {HardCurrency, 120},  {R::DispatcherCaroline7d},  S::ShopDispatchers},
        {P::DispatcherMaurice24h,   {HardCurrency, 60},   {R::DispatcherMaurice24h},  S::ShopDispatchers},
        {P::DispatcherMaurice7d,    {HardCurrency, 240},  {R::DispatcherMaurice7d},   S::ShopDispatchers},
        {P::DispatcherOliver24h,    {HardCurrency, 120},  {R::DispatcherOliver24h},   S::ShopDispatchers},
        {P::DispatcherOliver7d,     {HardCurrency, 480},  {R::DispatcherOliver7d},    S::ShopDispatchers},
        {P::DispatcherKiara,        {HardCurrency, 10},   {R::DispatcherKiara},       S::ShopDispatchers},
        {P::DispatcherTJ,           {HardCurrency, 100},  {R::DispatcherTJ},          S::ShopDispatchers},
        {P::DispatcherEmily,        {HardCurrency, 300},  {R::DispatcherEmily},       S::ShopDispatchers},
        {P::DispatcherSebastian,    {HardCurrency, 500},  {R::DispatcherSebastian},   S::ShopDispatchers},
        {P::DispatcherLuna,         {HardCurrency, 600},  {R::DispatcherLuna},        S::ShopDispatchers},
        {P::DispatcherSanjeev,      {HardCurrency, 900},  {R::DispatcherSanjeev},     S::ShopDispatchers},
    };
    // clang-format on
    for (const SInternalRow& row : rows)
        AddInternalProduct(row);
}

// After the rewards a row may name a category and a region. A reward that is given several times
// is listed that many times: `SnowstormPack` holds `WinterBox` five times, so the list must not be
// treated as a set. The passes have no rewards here, so `ContainsReward` is false for them
// whatever is asked. Only the region packs set a region, which makes their boxes count for that
// region instead of the player's. Wherever a former price is given, it equals the price. `None` is
// the one of `EInAppPrice`, through the `using enum` below.
void CConfigStaticStoreSortiment::InitRealMoneyProducts() {
    using enum EInAppPrice;
    // In these tables the legendary box comes only inside bundles, never as a product of its own.
    // `RegionPack1` is the first to hold it, so moving that row changes which product sets the
    // box's value.
    constexpr ERewardId legendary = R::LegendaryVehicleBox;
    // Unlike the legendary box, this one is also sold singly, in `InitCrates`. The vehicle crates
    // hold two, four and four of them, from small to monster.
    constexpr ERewardId premium = R::PremiumVehicleBox;

    // clang-format off
    const SStoreRow rows[] = {
        // product                            price   former value rewards
        {P::DispatchersTemporaryPack,         Usd5,   None,  1,    {R::DispatchersTemporaryPack}},
        {P::DispatcherPermanentPack1,         Usd1,   None,  1,    {R::DispatcherPermanentPack1}},
        {P::DispatcherPermanentPack2,         Usd4,   None,  1,    {R::DispatcherPermanentPack2}},
        {P::DispatcherPermanentPack3,         Usd6,   None,  1,    {R::DispatcherPermanentPack3}},
        {P::DispatcherPermanentPack4,         Usd10,  None,  1,    {R::DispatcherPermanentPack4}},
        {P::DispatcherPermanentPack5,         Usd15,  None,  1,    {R::DispatcherPermanentPack5}},
        {P::DispatcherPermanentPack6,         Usd15,  None,  1,    {R::DispatcherPermanentPack6}},
        {P::MicroGoldPack,                    Usd1,   None,  1,    {R::MicroGoldPack}},
        {P::MicroGoldPack2,                   Usd3,   None,  1,    {R::MicroGoldPack2}},
        {P::TinyGoldPack,                     Usd5,   None,  1,    {R::TinyGoldPack}},
        {P::SmallGoldPack,                    Usd10,  None,  1,    {R::SmallGoldPack}},
        {P::NormalGoldPack,                   Usd20,  None,  1,    {R::NormalGoldPack}},
        {P::BigGoldPack,                      Usd50,  None,  1,    {R::BigGoldPack}},
        {P::MonsterGoldPack,                  Usd100, None,  1,    {R::MonsterGoldPack}},
        {P::TransportPassPremium,             Usd10,  None,  4,    {}},
        {P::TransportPassPremium2,            Usd10,  None,  4,    {}},
        {P::TransportPassPremiumWithBonus,    Usd13,  None,  4,    {}},
        {P::TransportPassPremiumWithBonus2,   Usd13,  None,  4,    {}},
        {P::EventPassPremium,                 Usd15,  Usd15, 4,    {}},
        {P::EventPassPremiumWithBonus,        Usd20,  Usd20, 4,    {}},
        {P::RegionPack1,                      Usd3,   Usd3,  4,    {R::RegionPack1, legendary}, {}, ERegion::Region1},
        {P::RegionPack2,                      Usd5,   Usd5,  2,    {R::RegionPack2, legendary}, {}, ERegion::Region2},
        {P::RegionPack3,                      Usd10,  Usd10, 2,    {R::RegionPack3, legendary}, {}, ERegion::Region3},
        {P::RegionPack4,                      Usd10,  Usd10, 2,    {R::RegionPack4, legendary, legendary}, {}, ERegion::Region4},
        {P::RegionPack5,                      Usd10,  Usd10, 2,    {R::RegionPack5, legendary, legendary}, {}, ERegion::Region5},
        {P::RegionPack6,                      Usd10,  Usd10, 2,    {R::RegionPack6, legendary, legendary}, {}, ERegion::Region6},
        {P::SpecialOffer_SuperGuppy,          Usd10,  Usd10, 1,    {R::SpecialOffer_SuperGuppy}},
        {P::SpecialOffer_DragoneBlanco,       Usd10,  Usd10, 1,    {R::SpecialOffer_DragoneBlanco}},
        {P::SpecialOffer_PetercarOptimus,     Usd10,  Usd10, 1,    {R::SpecialOffer_PetercarOptimus}},
        {P::SpecialOffer_Titanic,             Usd10,  Usd10, 1,    {R::SpecialOffer_Titanic}},
        {P::SpecialOffer_Giant,               Usd10,  Usd10, 1,    {R::SpecialOffer_Giant}},
        {P::SpecialOffer_RedStar,             Usd10,  Usd10, 1,    {R::SpecialOffer_RedStar}},
        {P::SpecialOffer_SandReaper,          Usd10,  Usd10, 1,    {R::SpecialOffer_SandReaper}},
        {P::SpecialOffer_SunshineRocket,      Usd10,  Usd10, 1,    {R::SpecialOffer_SunshineRocket}},
        {P::SpecialOffer_Concorde,            Usd10,  Usd10, 1,    {R::SpecialOffer_Concorde}},
        {P::SpecialOffer_QueenMary,           Usd10,  Usd10, 1,    {R::SpecialOffer_QueenMary}},
        {P::SpecialOffer_Thor,                Usd10,  Usd10, 1,    {R::SpecialOffer_Thor}},
        {P::SpecialOffer_BlackBeetle,         Usd10,  Usd10, 1,    {R::SpecialOffer_BlackBeetle}},
        {P::SpecialOffer_Frostbite,           Usd10,  Usd10, 1,    {R::SpecialOffer_Frostbite}},
        {P::SpecialOffer_Fenix,               Usd10,  Usd10, 1,    {R::SpecialOffer_Fenix}},
        {P::SpecialOffer_Polar,               Usd10,  Usd10, 1,    {R::SpecialOffer_Polar}},
        {P::SpecialOffer_Siberus,             Usd10,  Usd10, 1,    {R::SpecialOffer_Siberus}},
        {P::SpecialOffer_FlyingDutchman,      Usd10,  Usd10, 1,    {R::SpecialOffer_FlyingDutchman}, event},
        {P::SpecialOffer_SleighJet,           Usd15,  Usd15, 1,    {R::SpecialOffer_SleighJet}, event},
        {P::SpecialOffer_Piercer,             Usd15,  Usd15, 1,    {R::SpecialOffer_Piercer}, event},
        {P::SpecialOffer_VehicleCrateSmall,   Usd5,   Usd5,  1,    {premium, premium, R::VehiclePackSmallCurrency}},
        {P::SpecialOffer_VehicleCrateBig,     Usd10,  Usd10, 1.5f, {premium, premium, premium, premium, R::VehiclePackBigCurrency}},
        {P::SpecialOffer_VehicleCrateMonster, Usd20,  Usd20, 1.7f, {legendary, legendary, premium, premium, premium, premium, R::VehiclePackMonsterCurrency}},
        {P::ScrewSmallPackEpic,               Usd5,   Usd5,  1,    {R::ScrewSmallPackEpic}},
        {P::ScrewSmallPackRare,               Usd5,   Usd5,  1,    {R::ScrewSmallPackRare}},
        {P::ScrewSmallPackLegendary,          Usd5,   Usd5,  1,    {R::ScrewSmallPackLegendary}},
        {P::SpecialOffer_Screw1,              Usd5,   Usd5,  1,    {R::SpecialOffer_Screw1}},
        {P::SpecialOffer_Screw2,              Usd10,  Usd10, 1,    {R::SpecialOffer_Screw2}},
        {P::SpecialOffer_Screw3,              Usd20,  Usd20, 1,    {R::SpecialOffer_Screw3}},
        {P::SpecialOffer_SmartGuyOffer,       Usd20,  Usd20, 1,    {legendary, legendary, premium, premium, R::SpecialOffer_SmartGuyCurrency}},
        {P::SpecialOffer_HalloweenPack,       Usd10,  Usd10, 1,    {R::HalloweenBox, R::HalloweenBox, R::HalloweenBox, R::SpecialOffer_HalloweenCurrency}, event},
        {P::SpecialOffer_ChristmasPack,       Usd10,  Usd10, 1,    {R::ChristmasBox, R::ChristmasBox, R::ChristmasBox, R::SpecialOffer_ChristmasCurrency}, event},
        {P::SnowstormPack,                    Usd10,  Usd10, 1,    {R::WinterBox, R::WinterBox, R::WinterBox, R::WinterBox, R::WinterBox, R::SpecialOffer_SnowstormCurrency}, event},
    };
    // clang-format on
    for (const SStoreRow& row : rows)
        AddStoreProduct(row);
}

// Boxes, several of which can be paid for in two ways. Each way is a product of its own with the
// same reward, and the upper row is the first seller: `VehicleBoxHard` at 40 hard currency stands
// before `VehicleBoxKeys` at 100 soft keys, while for the special item box the 100 hard keys stand
// before the 200 hard currency. `ScrewBox2` gives the same reward as `AdvancedScrewBox` but has an
// empty price, and it too comes first. The event boxes are listed at 0 hard currency.
void CConfigStaticStoreSortiment::InitCrates() {
    using enum ECurrency;

    // clang-format off
    const SInternalRow rows[] = {
        {P::ScrewBox,               {},                                      {R::ScrewBox},           S::ShopVehicles},
        {P::ScrewBox2,              {},                                      {R::AdvancedScrewBox},   S::ShopVehicles},
        {P::AdvancedScrewBox,       {HardCurrency, AdvancedScrewBoxPriceHc}, {R::AdvancedScrewBox},   S::ShopVehicles},
        {P::VehicleBoxHard,         {HardCurrency, 40},                      {R::VehicleBox},         S::ShopVehicles},
        {P::VehicleBoxKeys,         {SoftKey, 100},                          {R::VehicleBox},         S::ShopVehicles},
        {P::AdvancedVehicleBoxHard, {HardCurrency, 80},                      {R::AdvancedVehicleBox}, S::ShopVehicles},
        {P::AdvancedVehicleBoxKeys, {SoftKey, 200},                          {R::AdvancedVehicleBox}, S::ShopVehicles},
        {P::SpecialItemBoxKeys,     {HardKey, 100},                          {R::SpecialItemBox},     S::ShopVehicles},
        {P::SpecialItemBoxHard,     {HardCurrency, 200},                     {R::SpecialItemBox},     S::ShopVehicles},
        {P::PremiumVehicleBox,      {HardCurrency, 150},                     {R::PremiumVehicleBox},  S::ShopVehicles},
        {P::HalloweenBox,           {HardCurrency, 0},                       {R::HalloweenBox},       S::ShopVehicles, event},
        {P::ChristmasBox,           {HardCurrency, 0},                       {R::ChristmasBox},       S::ShopVehicles, event},
        {P::WinterBox,              {HardCurrency, 0},                       {R::WinterBox},          S::ShopVehicles, event},
    };
    // clang-format on
    for (const SInternalRow& row : rows)
        AddInternalProduct(row);
}

}  // namespace ServerData
