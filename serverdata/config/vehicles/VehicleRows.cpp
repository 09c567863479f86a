/*
 * Holds the vehicle list as a constant table and hands it row by row, from top to bottom, to
 * AddVehicle. The regular rows come first, grouped by transport type and then by region. After
 * them come the vehicles tied to a live event, and last those tied to a bundle; both of these
 * groups sit in Region1 and are premium. Values are given by position, and a row that stops early
 * leaves the rest to the defaults of CConfigStaticVehicleItem.
 */
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace ServerData {

// In the regular groups each pair of transport type and region, from Region1 to Region6, has at
// least one non-premium vehicle of every rarity; where a rarity has two, it is Legendary or
// Uncommon. Their premium rows are all Legendary and stop at Region4. Keep this in mind when
// moving or removing a row, since nothing here checks it. Vehicle ids, rarities and transport
// types are used without a prefix, so a new vehicle id spelled like one of the others, such as
// Rare or Sea, would not compile here. Regions and events keep their prefix and cannot clash.
void CConfigStaticVehicle::AddModels() {
    using enum EVehicleId;
    using ERarity::Common, ERarity::Uncommon, ERarity::Rare, ERarity::Epic, ERarity::Legendary;
    using ETransportType::Sea, ETransportType::Air, ETransportType::Rail, ETransportType::Road;
    using R = ERegion;
    using Event = ELiveEvent;
    // Names for the fifth and sixth values of a row, which would otherwise be bare booleans;
    // `!boosted` writes false. Both places accept a bool, so swapping the two would still compile.
    // A later value needs all the earlier ones: PumpkinWizard has to state `!boosted` to reach its
    // event in the seventh place, and Maglev fills that place with `{}` so that its bundle id
    // lands in the eighth. The table is static, so the references passed to AddVehicle stay valid
    // after the function returns.
    constexpr bool premium = true, boosted = true;

    // clang-format off
    static constexpr CConfigStaticVehicleItem rows[] = {
        {Daring,                    R::Region1, Legendary, Sea},
        {Helix,                     R::Region1, Epic,      Sea},
        {Calypso,                   R::Region1, Rare,      Sea},
        {TS31Internos,              R::Region1, Uncommon,  Sea},
        {DouglasExplorer,           R::Region1, Common,    Sea},
        {Titanic,                   R::Region1, Legendary, Sea,  premium},

        {QMax,                      R::Region2, Legendary, Sea},
        {Connector,                 R::Region2, Epic,      Sea},
        {Francine,                  R::Region2, Rare,      Sea},
        {LochFyne,                  R::Region2, Uncommon,  Sea},
        {Uk46,                      R::Region2, Common,    Sea},
        {SunshineRocket,            R::Region2, Legendary, Sea,  premium},

        {LadyHilde,                 R::Region3, Legendary, Sea},
        {Titan,                     R::Region3, Legendary, Sea},
        {USNSSpearhead,             R::Region3, Epic,      Sea},
        {Corystes,                  R::Region3, Rare,      Sea},
        {Zhongtiandianyun001,       R::Region3, Uncommon,  Sea},
        {GreenStream,               R::Region3, Uncommon,  Sea},
        {Scorpio,                   R::Region3, Common,    Sea},
        {QueenMary,                 R::Region3, Legendary, Sea,  premium},

        {Batillus,                  R::Region4, Legendary, Sea},
        {Isbjorn,                   R::Region4, Legendary, Sea},
        {Yamal,                     R::Region4, Epic,      Sea},
        {SymphonyPerformer,         R::Region4, Rare,      Sea},
        {CSIris,                    R::Region4, Uncommon,  Sea},
        {Frontier,                  R::Region4, Uncommon,  Sea},
        {Toril,                     R::Region4, Common,    Sea},
        {Siberus,                   R::Region4, Legendary, Sea,  premium},

        {WildOrca,                  R::Region5, Legendary, Sea},
        {Polarstern,                R::Region5, Epic,      Sea},
        {Serena,                    R::Region5, Rare,      Sea},
        {HermannMarwede,            R::Region5, Uncommon,  Sea},
        {Billy,                     R::Region5, Common,    Sea},

        {QueenOfNetherlands,        R::Region6, Legendary, Sea},
        {Observer,                  R::Region6, Epic,      Sea},
        {Bari,                      R::Region6, Rare,      Sea},
        {Argo,                      R::Region6, Uncommon,  Sea},
        {Dunav10,                   R::Region6, Common,    Sea},

        {A300,                      R::Region1, Legendary, Air},
        {Colossus,                  R::Region1, Legendary, Air},
        {TRA72,                     R::Region1, Epic,      Air},
        {DakotaDC3,                 R::Region1, Rare,      Air},
        {AR404,                     R::Region1, Uncommon,  Air},
        {TinGoose,                  R::Region1, Common,    Air},
        {SuperGuppy,                R::Region1, Legendary, Air,  premium},

        {SaundersRoeQueen,          R::Region2, Legendary, Air},
        {Constellation,             R::Region2, Epic,      Air},
        {V22Osprey,                 R::Region2, Rare,      Air},
        {S61,                       R::Region2, Uncommon,  Air},
        {B90C,                      R::Region2, Common,    Air},
        {Mriya,                     R::Region2, Legendary, Air,  premium},

        {SonicCruiser,              R::Region3, Legendary, Air},
        {C5Galaxy,                  R::Region3, Epic,      Air},
        {B52Stratofortress,         R::Region3, Rare,      Air},
        {CH47Chinook,               R::Region3, Uncommon,  Air},
        {GulfstreamI,               R::Region3, Common,    Air},
        {Concorde,                  R::Region3, Legendary, Air,  premium},

        {JumboJet,                  R::Region4, Legendary, Air},
        {FatFreddy,                 R::Region4, Epic,      Air},
        {JungleJet175,              R::Region4, Rare,      Air},
        {SarQueen,                  R::Region4, Uncommon,  Air},
        {CasaCn235,                 R::Region4, Common,    Air},
        {BirdOfPrey,                R::Region4, Legendary, Air,  premium},

        {Halo,                      R::Region5, Legendary, Air},
        {Dream,                     R::Region5, Epic,      Air},
        {Airstreamer,               R::Region5, Rare,      Air},
        {Aircopter117,              R::Region5, Uncommon,  Air},
        {Dornie,                    R::Region5, Common,    Air},

        {Whale,                     R::Region6, Legendary, Air},
        {FZR1e,                     R::Region6, Epic,      Air},
        {Nexus,                     R::Region6, Rare,      Air},
        {Avant180,                  R::Region6, Uncommon,  Air},
        {Shorty,                    R::Region6, Uncommon,  Air},
        {Aircopter175,              R::Region6, Common,    Air},

        {BigBoy,                    R::Region1, Legendary, Rail},
        {DR18201,                   R::Region1, Epic,      Rail},
        {PereMarquette1225,         R::Region1, Rare,      Rail},
        {DRGClass97,                R::Region1, Uncommon,  Rail},
        {AD606012,                  R::Region1, Common,    Rail},
        {DragoneBlanco,             R::Region1, Legendary, Rail, premium},
        {LNER4468Mallard,           R::Region1, Legendary, Rail, premium},
        {LMSPrincessCoronation6235, R::Region1, Legendary, Rail, premium},

        {BigBlow,                   R::Region2, Legendary, Rail},
        {Eclipse,                   R::Region2, Legendary, Rail},
        {EMDGP60,                   R::Region2, Epic,      Rail},
        {AlcoFa,                    R::Region2, Rare,      Rail},
        {Ae11801,                   R::Region2, Uncommon,  Rail},
        {DaylightExpress,           R::Region2, Uncommon,  Rail},
        {Gg14868,                   R::Region2, Common,    Rail},
        {GoldenEye,                 R::Region2, Legendary, Rail, premium},

        {AlcoRs3,                   R::Region3, Legendary, Rail},
        {Ice3,                      R::Region3, Epic,      Rail},
        {Re620,                     R::Region3, Rare,      Rail},
        {LittleJoe,                 R::Region3, Uncommon,  Rail},
        {TrainMaster,               R::Region3, Common,    Rail},
        {BlackBeetle,               R::Region3, Legendary, Rail, premium},

        {Oskar,                     R::Region4, Legendary, Rail},
        {AC60CW,                    R::Region4, Epic,      Rail},
        {NsbEl18,                   R::Region4, Rare,      Rail},
        {BB63500,                   R::Region4, Uncommon,  Rail},
        {Ace,                       R::Region4, Common,    Rail},
        {Polar,                     R::Region4, Legendary, Rail, premium},

        {Maximus,                   R::Region5, Legendary, Rail},
        {Vector,                    R::Region5, Epic,      Rail},
        {Bullet,                    R::Region5, Rare,      Rail},
        {V200,                      R::Region5, Uncommon,  Rail},
        {Effi300,                   R::Region5, Common,    Rail},

        {AGV,                       R::Region6, Legendary, Rail},
        {EMDDDA40X,                 R::Region6, Legendary, Rail},
        {GenesisP42DC,              R::Region6, Epic,      Rail},
        {PesaGama111Eb,             R::Region6, Rare,      Rail},
        {CzLoko2m62um,              R::Region6, Uncommon,  Rail},
        {SncfCc40100,               R::Region6, Common,    Rail},

        {Semi,                      R::Region1, Legendary, Road},
        {BulldogRModel1988,         R::Region1, Epic,      Road},
        {TranstarEagle4070B,        R::Region1, Rare,      Road},
        {T815,                      R::Region1, Uncommon,  Road},
        {Petercar351,               R::Region1, Common,    Road},
        {PetercarOptimus,           R::Region1, Legendary, Road, premium},
        {BulldogSuperliner,         R::Region1, Legendary, Road, premium},

        {RockBottom,                R::Region2, Legendary, Road},
        {FreightshakerCoeFlt,       R::Region2, Epic,      Road},
        {KWopperW900B,              R::Region2, Rare,      Road},
        {D95,                       R::Region2, Uncommon,  Road},
        {NL10320,                   R::Region2, Common,    Road},
        {MadMax,                    R::Region2, Legendary, Road, premium},

        {KWopperChrome,             R::Region3, Legendary, Road},
        {KWopperT608,               R::Region3, Epic,      Road},
        {FreightshakerColumbia120,  R::Region3, Rare,      Road},
        {LionTGA18440,              R::Region3, Uncommon,  Road},
        {Magnum420,                 R::Region3, Common,    Road},
        {Thor,                      R::Region3, Legendary, Road, premium},

        {One,                       R::Region4, Legendary, Road},
        {Eagle9900ix,               R::Region4, Epic,      Road},
        {ScannyR730,                R::Region4, Rare,      Road},
        {BulldogGranite,            R::Region4, Uncommon,  Road},
        {ActrosMp1,                 R::Region4, Common,    Road},
        {Frostbite,                 R::Region4, Legendary, Road, premium},

        {Tiny,                      R::Region5, Legendary, Road},
        {Bandit,                    R::Region5, Legendary, Road},
        {LoneStar,                  R::Region5, Epic,      Road},
        {FreightshakerArgosy,       R::Region5, Rare,      Road},
        {Freightshaker122SD,        R::Region5, Uncommon,  Road},
        {Econ,                      R::Region5, Uncommon,  Road},
        {V540,                      R::Region5, Common,    Road},

        {Annihilator,               R::Region6, Legendary, Road},
        {VNL860,                    R::Region6, Epic,      Road},
        {VikingNH16,                R::Region6, Rare,      Road},
        {Reno440,                   R::Region6, Uncommon,  Road},
        {TLM15,                     R::Region6, Common,    Road},

        {PumpkinWizard,             R::Region1, Common,    Road, premium, !boosted, Event::Halloween},
        {Skeleton,                  R::Region1, Epic,      Air,  premium, !boosted, Event::Halloween},
        {GhostTrain,                R::Region1, Legendary, Rail, premium, !boosted, Event::Halloween},
        {FlyingDutchman,            R::Region1, Legendary, Sea,  premium, !boosted, Event::Halloween},
        {Caroller,                  R::Region1, Legendary, Road, premium, boosted,  Event::Christmas},
        {SleighJet,                 R::Region1, Legendary, Air,  premium, boosted,  Event::Christmas},
        {Rudolf,                    R::Region1, Uncommon,  Rail, premium, boosted,  Event::Christmas},
        {ChristmasSpirit,           R::Region1, Rare,      Sea,  premium, boosted,  Event::Christmas},
        {Lastrolabe,                R::Region1, Epic,      Sea,  premium, boosted,  Event::Winter},
        {Piercer,                   R::Region1, Legendary, Rail, premium, boosted,  Event::Winter},
        {Snowblower,                R::Region1, Legendary, Road, premium, boosted,  Event::Winter},
        {Cormorant,                 R::Region1, Common,    Air,  premium, boosted,  Event::Winter},
        {Leprechaun,                R::Region1, Epic,      Air,  premium, boosted,  Event::StPatricksDay},
        {EasterNA6A,                R::Region1, Epic,      Rail, premium, boosted,  Event::Easter},

        {Maglev,                    R::Region1, Legendary, Rail, premium, boosted,  {}, EBundleId::Offer_VehicleMaglev},
        {Quarterback,               R::Region1, Legendary, Rail, premium, boosted,  {}, EBundleId::Offer_VehicleQuarterback},
        {Crescent,                  R::Region1, Legendary, Road, premium, boosted,  {}, EBundleId::Offer_Ramadan},
    };
    // clang-format on
    for (const CConfigStaticVehicleItem& row : rows)
        AddVehicle(row);
}

}  // namespace ServerData
