/// Every reward of the game. The server grants from the same rows, so a change here needs a new build of both.
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"

namespace ServerData {

namespace {

using R = ERewardId;

// These two name the last argument of `AddReward` in the loops below. Single currencies do not use
// them, since their overload sets the flag itself, and crates are never claimed automatically,
// because `CRewardGenerated` passes false.
constexpr bool autoClaim = true;
constexpr bool manualClaim = false;

// One crate as the table writes it. The weights are relative to each other within the row;
// `CRewardGenerated` divides them by their sum.
struct CrateRow {
    ERewardId id;
    /// From common to legendary. A rarity of weight 0 is left out of the crate.
    std::array<int, 5> weights;
    // Only the vehicle crates pass this on, as their `EventId`. Rows that name no event leave it
    // value-initialised.
    ELiveEvent event{};

    // Turns the columns into the list that the crate constructors take. The result is a temporary
    // that lives until the end of the `AddReward` statement, which is long enough because the
    // constructor copies the weights out of its span.
    std::vector<CRarityBasedReward> Rarities() const {
        std::vector<CRarityBasedReward> rarities;
        // The column number is the bit of the rarity, so the order of the columns is fixed. For
        // `HalloweenBox` with 80, 0, 0, 15, 5 the columns 0, 3 and 4 remain and give the rarities
        // 1, 8 and 16 with the weights 80, 15 and 5.
        for (size_t bit = 0; bit < weights.size(); ++bit)
            if (weights[bit] > 0)
                rarities.push_back({ERarity{1 << bit}, weights[bit]});
        return rarities;
    }
};

}  // namespace

// Fills the one map of definitions that all the tables below share, keyed by reward id, so an id
// belongs in a single row of a single table. The steps do not depend on each other's order. A
// series may be spread over several of them: of the daily rewards, day 2 is a vehicle, day 7 a
// building and the rest single currencies.
void CConfigStaticRewards::InitRewards() {
    InitSingleCurrencies();
    InitCurrencyBundles();
    InitDispatchers();
    // This step also fills `VehicleBoxes`, as a side effect of adding the vehicle crates.
    InitCrates();
    InitVehicles();
    InitBuildingsAndFrames();
}

// Rewards of one fixed amount in one currency. The amounts are base values;
// `SCurrencyReward::GetCurrency` applies the region's scaling when a reward is read. The three
// silver packs also set the exchange rate in `GetExchangeHardCurrencyPrice`: doubling a pack at an
// unchanged shop price halves the rate taken from it. They must keep their order of size, because
// the search there runs from the big pack to the small one.
void CConfigStaticRewards::InitSingleCurrencies() {
    using enum ECurrency;
    struct Row {
        ERewardId id;
        ECurrency currency;
        int amount;
    };

    // clang-format off
    static constexpr Row rows[] = {
        {R::SmallSilverPack,                       SoftCurrency,   1000},
        {R::NormalSilverPack,                      SoftCurrency,   10000},
        {R::BigSilverPack,                         SoftCurrency,   100000},
        {R::MicroGoldPack,                         HardCurrency,   80},
        {R::MicroGoldPack2,                        HardCurrency,   240},
        {R::TinyGoldPack,                          HardCurrency,   500},
        {R::SmallGoldPack,                         HardCurrency,   1200},
        {R::NormalGoldPack,                        HardCurrency,   2500},
        {R::BigGoldPack,                           HardCurrency,   6500},
        {R::MonsterGoldPack,                       HardCurrency,   14000},
        {R::TransportPass_SilverKeys_ExtraRewards, SoftKey,        200},
        {R::DailyRewardsDay1,                      SoftCurrency,   100},
        {R::DailyRewardsDay3,                      CommonScrew,    200},
        {R::DailyRewardsDay4,                      UncommonScrew,  300},
        {R::DailyRewardsDay5,                      SoftKey,        200},
        {R::DailyRewardsDay6,                      HardCurrency,   20},
        {R::SaveYourProgress,                      HardCurrency,   20},
        {R::TransportPassSilverCoinsSmall,         SoftCurrency,   200},
        {R::TransportPassSilverCoinsBig,           SoftCurrency,   600},
        {R::TransportPassSoftKeySmall,             SoftKey,        20},
        {R::TransportPassSoftKeyBig,               SoftKey,        100},
        {R::TransportPassSoftKeyExtraBig,          SoftKey,        200},
        {R::TransportPassHardCurrencySmall,        HardCurrency,   4},
        {R::TransportPassHardCurrencyBig,          HardCurrency,   20},
        {R::TransportPassHardCurrencyExtraBig,     HardCurrency,   50},
        {R::TransportPassScrewsLegendarySmall,     LegendaryScrew, 2},
        {R::TransportPassScrewsLegendaryNormal,    LegendaryScrew, 10},
        {R::TransportPassScrewsLegendaryBig,       LegendaryScrew, 50},
        {R::TransportPassScrewsEpicSmall,          EpicScrew,      5},
        {R::TransportPassScrewsEpicNormal,         EpicScrew,      25},
        {R::TransportPassScrewsRareSmall,          RareScrew,      10},
        {R::TransportPassScrewsRareNormal,         RareScrew,      50},
        {R::TransportPassScrewsUncommonSmall,      UncommonScrew,  30},
        {R::TransportPassScrewsUncommonSmall2x,    UncommonScrew,  60},
        {R::TransportPassScrewsUncommonNormal,     UncommonScrew,  150},
        {R::TransportPassScrewsCommonSmall,        CommonScrew,    40},
        {R::TransportPassScrewsCommonNormal,       CommonScrew,    200},
        {R::TransportPassHardKeySmall,             HardKey,        5},
        {R::TransportPassHardKeyNormal,            HardKey,        25},
        {R::TransportPassHardKeyBig,               HardKey,        100},
        {R::TransportPassHardKeyExtraBig,          HardKey,        200},
        {R::EventLeaderboardHardKeysBig,           HardKey,        100},
        {R::EventLeaderboardHardKeysNormal,        HardKey,        50},
        {R::EventLeaderboardHardKeysSmall,         HardKey,        25},
        {R::EventLeaderboardHardCurrencyBig,       HardCurrency,   50},
        {R::EventLeaderboardHardCurrencyNormal,    HardCurrency,   25},
        {R::EventLeaderboardSoftCurrencyNormal,    SoftCurrency,   3000},
        {R::VehiclePackSmallCurrency,              HardCurrency,   200},
        {R::VehiclePackBigCurrency,                HardCurrency,   1000},
        {R::VehiclePackMonsterCurrency,            HardCurrency,   650},
        {R::SpecialOffer_HalloweenCurrency,        HardCurrency,   200},
        {R::SpecialOffer_ChristmasCurrency,        HardCurrency,   200},
        {R::SpecialOffer_SnowstormCurrency,        HardCurrency,   300},
        {R::StoryProgressionSilverCoinsSmall,      SoftCurrency,   100},
        {R::StoryProgressionHardCurrencySmall,     HardCurrency,   5},
        {R::StoryProgressionHardCurrencyNormal,    HardCurrency,   10},
        {R::StoryProgressionSoftKeySmall,          SoftKey,        50},
        {R::WelcomeBackPack3,                      HardCurrency,   40},
        {R::LuckyDayPack1,                         HardCurrency,   25},
        {R::LuckyDayPack2,                         HardCurrency,   25},
        {R::LuckyDayPack3,                         HardCurrency,   25},
    };
    // clang-format on
    for (const auto& [id, currency, amount] : rows)
        AddReward(id, currency, amount);

    // Just enough for the factory slot that the story asks the player to buy.
    AddReward(R::StoryProgressionHardCurrencyFactorySlot, HardCurrency, CConfigStaticFactories::FactoryUpgradePrice(1));
}

// Rewards of several currencies at once. The two tables have the same shape and differ only in how
// they are claimed, so moving a row from one to the other changes that and nothing else. The order
// within a row does not matter to `GetSoftCurrencyReward`, which searches by currency: for
// `RegionPack1` it finds the 4000 in second place.
void CConfigStaticRewards::InitCurrencyBundles() {
    using enum ECurrency;
    struct Row {
        ERewardId id;
        // The list does not own its elements. The arrays behind it are as long-lived as the static
        // tables, and `.reward = amounts` copies them into the vector that the definition keeps.
        std::initializer_list<SCurrencyReward> amounts;
    };

    // clang-format off
    static constexpr Row packs[] = {
        {R::RegionPack1,                   {{HardCurrency, 100}, {SoftCurrency, 4000}}},
        {R::RegionPack2,                   {{HardCurrency, 400}, {SoftCurrency, 8000}}},
        {R::RegionPack3,                   {{HardCurrency, 1000}, {SoftCurrency, 10000}}},
        {R::RegionPack4,                   {{HardCurrency, 1000}, {SoftCurrency, 10000}}},
        {R::RegionPack5,                   {{HardCurrency, 1000}, {SoftCurrency, 10000}}},
        {R::RegionPack6,                   {{HardCurrency, 1000}, {SoftCurrency, 10000}}},
        {R::SpecialOffer_SmartGuyCurrency, {{SoftCurrency, 3000}, {HardCurrency, 2000}}},
        {R::WelcomeBackPack1,              {{SoftCurrency, 2000}, {HardCurrency, 20}}},
        {R::WelcomeBackPack2,              {{SoftCurrency, 3000}, {CommonScrew, 300}, {LegendaryScrew, 40}}},
    };
    // Offers that the player has to claim, unlike the packs above.
    static constexpr Row screwOffers[] = {
        {R::SpecialOffer_Screw1,     {{SoftCurrency, 3000}, {LegendaryScrew, 30}, {EpicScrew, 50}, {UncommonScrew, 400}}},
        {R::SpecialOffer_Screw2,     {{SoftCurrency, 6000}, {LegendaryScrew, 60}, {EpicScrew, 100}, {UncommonScrew, 800}}},
        {R::SpecialOffer_Screw3,     {{SoftCurrency, 12000}, {LegendaryScrew, 120}, {EpicScrew, 200}, {UncommonScrew, 1600}}},
        {R::ScrewSmallPackEpic,      {{SoftCurrency, 3000}, {EpicScrew, 100}, {UncommonScrew, 400}}},
        {R::ScrewSmallPackRare,      {{SoftCurrency, 3000}, {RareScrew, 180}, {CommonScrew, 400}}},
        {R::ScrewSmallPackLegendary, {{SoftCurrency, 3000}, {LegendaryScrew, 50}, {UncommonScrew, 400}}},
    };
    // clang-format on
    for (const auto& [id, amounts] : packs)
        AddReward(id, ERewardVisualId::CurrencyGain, {.reward = amounts}, autoClaim);
    for (const auto& [id, amounts] : screwOffers)
        AddReward(id, ERewardVisualId::CurrencyGain, {.reward = amounts}, manualClaim);
}

// Each row hires one or more dispatchers and may add currency. The durations are in minutes: 1440
// is 24 hours, 10080 is 7 days, and the 4320 of the temporary pack is 3 days for each of its three
// dispatchers. The permanent packs repeat the hire of a plain row and add hard currency, so
// `DispatcherPermanentPack1` is `DispatcherKiara` plus 80.
void CConfigStaticRewards::InitDispatchers() {
    using enum ECurrency;
    using D = EDispatcher;
    // The marker is -1 and not a length of time, so code that adds up or compares minutes has to
    // test for it first.
    constexpr int permanent = CDispatcherReward::permanent;
    struct Row {
        ERewardId id;
        std::initializer_list<CDispatcherReward> hires;
        // Empty for the rows that leave it out. Their definition then has an empty `reward`
        // vector, and `GetSoftCurrencyReward` answers 0 for them.
        std::initializer_list<SCurrencyReward> bonus{};
    };

    // clang-format off
    static constexpr Row rows[] = {
        // reward                     dispatcher and minutes
        {R::DispatcherJacob,          {{D::Jacob, 60}}},
        {R::DispatcherCaroline24h,    {{D::Caroline, 1440}}},
        {R::DispatcherCaroline7d,     {{D::Caroline, 10080}}},
        {R::DispatcherMaurice24h,     {{D::Maurice, 1440}}},
        {R::DispatcherMaurice7d,      {{D::Maurice, 10080}}},
        {R::DispatcherOliver24h,      {{D::Oliver, 1440}}},
        {R::DispatcherOliver7d,       {{D::Oliver, 10080}}},
        {R::DispatcherKiara,          {{D::Kiara, permanent}}},
        {R::DispatcherTJ,             {{D::TJ, permanent}}},
        {R::DispatcherEmily,          {{D::Emily, permanent}}},
        {R::DispatcherSebastian,      {{D::Sebastian, permanent}}},
        {R::DispatcherLuna,           {{D::Luna, permanent}}},
        {R::DispatcherSanjeev,        {{D::Sanjeev, permanent}}},
        {R::DispatchersTemporaryPack, {{D::Caroline, 4320}, {D::Maurice, 4320}, {D::Oliver, 4320}}},
        {R::DispatcherPermanentPack1, {{D::Kiara, permanent}},     {{HardCurrency, 80}}},
        {R::DispatcherPermanentPack2, {{D::TJ, permanent}},        {{HardCurrency, 400}}},
        {R::DispatcherPermanentPack3, {{D::Emily, permanent}},     {{HardCurrency, 500}}},
        {R::DispatcherPermanentPack4, {{D::Sebastian, permanent}}, {{HardCurrency, 900}}},
        {R::DispatcherPermanentPack5, {{D::Luna, permanent}},      {{HardCurrency, 900}}},
        {R::DispatcherPermanentPack6, {{D::Sanjeev, permanent}},   {{HardCurrency, 900}}},
    };
    // clang-format on
    for (const auto& [id, hires, bonus] : rows)
        AddReward(id, ERewardVisualId::None, {.reward = bonus, .dispatchers = hires}, autoClaim);
}

// Only the odds of a crate stand here, since the server draws the content. A single non-zero
// weight makes the rarity certain whatever its size: the 14 of `LuckyDayPack2_Crate` and the 1 of
// `EpicVehicleBox` both come to a chance of about 1. The other traits of a vehicle crate are kept
// by id elsewhere: the open region in the base constructor, and the shards in the constructor of
// `CConfigStaticRewards`. A new crate that needs them has to be entered there as well.
void CConfigStaticRewards::InitCrates() {
    // clang-format off
    static constexpr CrateRow vehicleCrates[] = {
        {R::WelcomeBackPack3_Crate,     {40, 21, 20, 14,  5}},
        {R::LuckyDayPack1_Crate,        { 0,  0,  0,  0,  5}},
        {R::LuckyDayPack2_Crate,        { 0,  0,  0, 14,  0}},
        {R::LuckyDayPack3_Crate,        { 0,  0,  0,  0,  5}},
        {R::VehicleBox,                 {50, 30, 12,  6,  2}},
        {R::AdvancedVehicleBox,         {20, 40, 20, 15,  5}},
        {R::HalloweenBox,               {80,  0,  0, 15,  5}, ELiveEvent::Halloween},
        {R::ChristmasBox,               { 0, 80, 15,  0,  5}, ELiveEvent::Christmas},
        {R::WinterBox,                  {63,  0,  0, 24, 13}, ELiveEvent::Winter},
        {R::EpicVehicleBox,             { 0,  0,  0,  1,  0}},
        {R::LegendaryVehicleBox,        { 0,  0,  0,  0,  1}},
        {R::PremiumVehicleBox,          { 0,  0, 60, 30, 10}},
        {R::SpecialOffer_VehicleCrates, {56, 24, 12,  6,  2}},
    };
    // The same weights as `VehicleBox` and `AdvancedVehicleBox`, but written out separately, so a
    // change to one pair does not carry over to the other.
    static constexpr CrateRow screwCrates[] = {
        {R::ScrewBox,         {50, 30, 12,  6,  2}},
        {R::AdvancedScrewBox, {20, 40, 20, 15,  5}},
    };
    // Uncommon and epic have weight 0 and are left out, which leaves common, rare and legendary at
    // chances of about 0.5, 0.35 and 0.15.
    static constexpr CrateRow specialItemCrates[] = {
        {R::SpecialItemBox, {50,  0, 35,  0, 15}},
    };
    // clang-format on
    for (const CrateRow& row : vehicleCrates)
        AddReward(std::make_unique<CRewardGeneratedVehicle>(row.id, row.Rarities(), row.event));
    // The type chosen here is what later tells the crates apart. `AddReward` looks for
    // `CRewardGeneratedVehicle`, so neither these nor the special item crates enter
    // `VehicleBoxes`, and `Get` with another kind answers null for them.
    for (const CrateRow& row : screwCrates)
        AddReward(std::make_unique<CRewardGeneratedScrew>(row.id, row.Rarities()));
    for (const CrateRow& row : specialItemCrates)
        AddReward(std::make_unique<CRewardGeneratedSpecialItem>(row.id, row.Rarities()));
}

// Rewards that grant one named vehicle. They look like a crate because of their visual, yet they
// are constants: nothing is drawn, they have no odds, and they do not enter `VehicleBoxes`. The
// key is the reward and not the vehicle, so a vehicle may appear more than once, as Concorde does
// under `SpecialOffer_Concorde` and `SpecialOffer2`. The player has to claim each of them.
void CConfigStaticRewards::InitVehicles() {
    using V = EVehicleId;

    // clang-format off
    static constexpr std::pair<ERewardId, EVehicleId> rows[] = {
        {R::TransportPassVehiclePrincess,   V::LMSPrincessCoronation6235},
        {R::TransportPassVehicleSuperliner, V::BulldogSuperliner},
        {R::DailyRewardsDay2,               V::LNER4468Mallard},
        {R::StPatricksPlane,                V::Leprechaun},
        {R::EasterNA6ATrain,                V::EasterNA6A},
        {R::SpecialOffer_SuperGuppy,        V::SuperGuppy},
        {R::SpecialOffer_DragoneBlanco,     V::DragoneBlanco},
        {R::SpecialOffer_PetercarOptimus,   V::PetercarOptimus},
        {R::SpecialOffer_Titanic,           V::Titanic},
        {R::SpecialOffer_Giant,             V::Mriya},
        {R::SpecialOffer_RedStar,           V::GoldenEye},
        {R::SpecialOffer_SunshineRocket,    V::SunshineRocket},
        {R::SpecialOffer_SandReaper,        V::MadMax},
        {R::SpecialOffer_Concorde,          V::Concorde},
        {R::SpecialOffer_QueenMary,         V::QueenMary},
        {R::SpecialOffer_Thor,              V::Thor},
        {R::SpecialOffer_BlackBeetle,       V::BlackBeetle},
        {R::SpecialOffer_Frostbite,         V::Frostbite},
        {R::SpecialOffer_Fenix,             V::BirdOfPrey},
        {R::SpecialOffer_Polar,             V::Polar},
        {R::SpecialOffer_Siberus,           V::Siberus},
        {R::SpecialOffer_FlyingDutchman,    V::FlyingDutchman},
        {R::SpecialOffer_SleighJet,         V::SleighJet},
        {R::SpecialOffer_Piercer,           V::Piercer},
        {R::SpecialOffer1,                  V::A300},
        {R::SpecialOffer2,                  V::Concorde},
        {R::SpecialOffer3,                  V::Francine},
        {R::SpecialOffer4,                  V::Magnum420},
    };
    // clang-format on
    for (const auto& [id, vehicle] : rows)
        AddReward(id, ERewardVisualId::Crate, {.vehicles = {{vehicle}}}, manualClaim);
}

// Rewards of a single city building or a single company frame, all claimed automatically. They
// hold no currency, so `GetSoftCurrencyReward` gives 0 for them.
void CConfigStaticRewards::InitBuildingsAndFrames() {
    using B = ECityBuildingId;
    using F = ECompanyIconFrame;
    struct BuildingRow {
        ERewardId id;
        ECityBuildingId building;
        // Kept for each row because the buildings differ: the three event buildings are shown as a
        // currency gain, while the transport pass and the seventh daily reward have no visual.
        ERewardVisualId visual;
    };

    // clang-format off
    static constexpr BuildingRow buildings[] = {
        {R::TransportPass_Building,  B::ThePearl,                ERewardVisualId::None},
        {R::DailyRewardsDay7,        B::TwinPeaks,               ERewardVisualId::None},
        {R::HaloweenEvent_Building,  B::HauntedHouse,            ERewardVisualId::CurrencyGain},
        {R::ChristmasEvent_Building, B::GingerbreadHouse,        ERewardVisualId::CurrencyGain},
        {R::WinterEvent_Building,    B::WinterMaintenanceOffice, ERewardVisualId::CurrencyGain},
    };
    // Frames need no column for the visual, since the loop below passes `None` for all of them.
    static constexpr std::pair<ERewardId, ECompanyIconFrame> frames[] = {
        {R::HalloweenFrame,  F::Halloween},
        {R::ChristmasFrame,  F::Christmas},
        {R::SnowstormFrame,  F::Snowstorm},
        {R::StPatricksFrame, F::StPatrick},
        {R::EasterFrame,     F::Easter},
    };
    // clang-format on
    for (const auto& [id, building, visual] : buildings)
        AddReward(id, visual, {.buildings = {{building}}}, autoClaim);
    for (const auto& [id, frame] : frames)
        AddReward(id, ERewardVisualId::None, {.frames = {{frame}}}, autoClaim);
}

}  // namespace ServerData
