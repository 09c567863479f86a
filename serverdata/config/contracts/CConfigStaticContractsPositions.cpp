/*
 * Holds the fixed table of contract positions and answers which of them belong to a region and to
 * a kind of contract. The constructor puts the rows one by one into a map keyed by position, and
 * Init then groups pointers to the stored rows twice, by region and by contract type. The lookups
 * work on those groups and hand out the same pointers, so callers share the rows and own none of
 * them. The pointers hold only while the map keeps its rows in place, which is why every row must
 * be added before Init runs.
 */
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>

namespace ServerData {

// The result points at the row inside this object's own map, so it must not be deleted and must
// not outlive the object. It is null for a position that the table lacks, and callers have to test
// for that: GenerateStoryContract, for one, turns a null into an out_of_range exception before it
// reads the region and the transport.
const CConfigStaticContractPositionItem*
CConfigStaticContractsPositionsBase::GetContractPosition(EContractPosition position) const {
    return allContractsPositions.Find(position);
}

// Starts from all positions of one contract type, drops those of other regions and turns the rest
// round. For Region1 and Casual the table lists the business park, the transloading site and the
// factory, so the result is the factory, the transloading site and the business park. A region
// without rows gives an empty list here, whereas GetAllContractPositions throws for it.
auto CConfigStaticContractsPositionsBase::GetContractsInRegion(ERegion region, EContractType contractType) const
    -> Items {
    // This has to be a list of its own and not a reference to the index, because the next two
    // steps remove and reorder entries. Done on the index itself, one query for Region1 would lose
    // the positions of the other regions for every later query. Only pointers are duplicated, not
    // the rows.
    Items items = ContractPositions.ValueOr(contractType);
    // The type index spans all regions, so this passes over each position of the type: 23 entries
    // for Casual, of which Region1 keeps 3 and each of the other five regions 4. The entries that
    // stay keep their order, which the reversal below relies on.
    std::erase_if(items, [&](const CConfigStaticContractPositionItem* item) { return item->Region != region; });
    // The row that stands last in the table for this region and type comes out first. The order of
    // the table therefore shows in the result: Region1_VipPosition01 is the first of its region's
    // two Vip rows and is returned last, while Region4_VipPosition01 is the second of two and is
    // returned first. Moving a row, or adding one at the end of a block, changes what callers see
    // first.
    std::ranges::reverse(items);
    return items;
}

// Joins the lists of all regions up to and including the given one. For Region2 and Casual that is
// the 3 positions of Region1 and the 4 of Region2, 7 in all. The regions follow each other as the
// region config lists them, and only the positions within each region are reversed, so the result
// as a whole is not the table read backwards.
auto CConfigStaticContractsPositionsBase::GetContractsUpToRegion(ERegion region, EContractType contractType) const
    -> Items {
    Items items;
    // The test compares the values of the ERegion enumerators, so it relies on the enum being
    // declared in the order in which regions count as earlier or later. A new region put in the
    // wrong place there would slip into these results or fall out of them. Regions that have no
    // positions pass the test too, but add nothing.
    for (const CConfigStaticRegionItem& row : CConfigStatic::Regions().GetAllRegions())
        if (row.Region <= region)
            std::ranges::copy(GetContractsInRegion(row.Region, contractType), std::back_inserter(items));
    return items;
}

// Only fills the main map. The row can be found by GetContractPosition at once, but the lists by
// region and by type don't know it until Init has run.
void CConfigStaticContractsPositionsBase::AddContractPosition(const CConfigStaticContractPositionItem& item) {
    // The key is taken from the row itself, so the position under which a row is found and the
    // position it names can't differ.
    allContractsPositions.Add(item.Position, item);
}

// Must run exactly once, after the last AddContractPosition. It appends to the lists without
// clearing them, so a second run would enter each position twice, and GetContractsInRegion would
// then return six casual positions for Region1 instead of three.
void CConfigStaticContractsPositionsBase::Init() {
    // Takes pointers to the rows as they lie in the map, not to the constructor's table, so both
    // groupings and GetContractPosition lead to the same objects.
    for (const CConfigStaticContractPositionItem* item : allContractsPositions.Pointers()) {
        // The first position of a region creates that region's list here. A region that no row
        // names never gets one, which is what makes GetAllContractPositions throw for it. This
        // list mixes all contract types and keeps the order of the table, unlike the reversed
        // lists from GetContractsInRegion.
        allContractsPositionsPerRegion[item->Region].push_back(item);
        // The list of a type runs through the regions in table order, so Vip begins with the two
        // positions of Region1, then the two of Region2, and so on to Region6.
        ContractPositions[item->ContractType].push_back(item);
    }
}

// Each row gives the position, its region, the transport that reaches it and the kind of contract.
// Transports are flags joined with |, so Air | Rail admits both of them and neither Sea nor Road.
// Each of the six regions has two Vip rows, and casual rows number three in Region1 and four in
// each of the others. The league contracts name some of the casual positions, so removing or
// retyping a casual row affects them as well. Rows of one region and type are returned last to
// first, so their order matters.
CConfigStaticContractsPositions::CConfigStaticContractsPositions() {
    using enum EContractPosition;
    using EContractType::Story, EContractType::Casual, EContractType::Vip;
    using ETransportType::Sea, ETransportType::Air, ETransportType::Rail, ETransportType::Road, ETransportType::All;
    using R = ERegion;

    // clang-format off
    static constexpr CConfigStaticContractPositionItem rows[] = {
        {Region1_CompletionBusinessParkPosition,   R::Region1, Air | Rail,        Casual},
        {Region1_CompletionTransloadingPosition,   R::Region1, Sea | Road,        Casual},
        {Region1_GenericFactoryPosition,           R::Region1, Air | Road,        Casual},
        {Region1_VipPosition01,                    R::Region1, All,               Vip},
        {Region1_GiantCentrifugePosition,          R::Region1, Air | Rail,        Vip},
        {Region1_BuildBridgeRightPosition,         R::Region1, Sea | Road,        Story},
        {Region1_SpaceXRampPosition,               R::Region1, Rail | Road,       Story},
        {Region1_StatueOfLibertyPosition,          R::Region1, All,               Story},
        {Region1_IronOreMineFixPosition,           R::Region1, Rail | Road,       Story},
        {Region1_SteelFactory,                     R::Region1, Sea | Air,         Story},
        {Region1_Road,                             R::Region1, Road,              Story},
        {Region1_WaterPurifier,                    R::Region1, Sea | Rail,        Story},
        {Region1_IronOreForAChemicalPlantPosition, R::Region1, All,               Story},
        {Region1_ChemicalPlantAccident,            R::Region1, All,               Story},
        {Region1_RadioTelescopePosition,           R::Region1, Air,               Story},
        {Region1_BuildBridgeLeftPosition,          R::Region1, Sea | Road,        Story},
        {Region1_LieselOrcinusOrcaPosition,        R::Region1, Sea,               Story},
        {Region1_AtomiumPosition,                  R::Region1, Rail | Road,       Story},
        {Region1_TunnelExcavationPosition,         R::Region1, Road,              Story},
        {Region1_WaterPollution1Position,          R::Region1, Sea,               Story},
        {Region1_WaterPollution2Position,          R::Region1, Sea,               Story},
        {Region1_GiftFromZizudPosition,            R::Region1, Rail | Road,       Story},
        {Region1_CleanElectricityPosition,         R::Region1, Rail | Road,       Story},
        {Region1_WaterPurifierUpgradePosition,     R::Region1, Sea | Rail,        Story},
        {Region1_WaterPollution3Position,          R::Region1, Sea,               Story},

        {Region2_GenericFactoryPosition,           R::Region2, Sea | Rail,        Casual},
        {Region2_CargoAirportPosition,             R::Region2, Air | Rail | Road, Casual},
        {Region2_TranshipmentHubPosition,          R::Region2, Sea | Air | Rail,  Casual},
        {Region2_ShoppingCenterPosition,           R::Region2, Sea | Road,        Casual},
        {Region2_VipPosition01,                    R::Region2, All,               Vip},
        {Region2_VipParcelDepotPosition,           R::Region2, Air | Rail | Road, Vip},
        {Region2_CrudeOilFieldPosition,            R::Region2, Sea | Air,         Story},
        {Region2_SulfurMinePosition,               R::Region2, Rail | Road,       Story},
        {Region2_TopSecretPosition,                R::Region2, Air | Rail | Road, Story},
        {Region2_SmartFieldPart01Position,         R::Region2, Air | Road,        Story},
        {Region2_NFLStadiumPosition,               R::Region2, Air | Road,        Story},
        {Region2_AlcatrazPosition,                 R::Region2, Sea,               Story},
        {Region2_GoldenPyramidPosition,            R::Region2, Sea | Road,        Story},
        {Region2_Area51Position,                   R::Region2, Air | Rail,        Story},
        {Region2_OilRigPosition,                   R::Region2, Sea | Air,         Story},
        {Region2_OilRigExplosionPosition,          R::Region2, Sea,               Story},
        {Region2_GymPosition,                      R::Region2, Air | Road,        Story},
        {Region2_BridgeReconstructionPosition,     R::Region2, Sea | Road,        Story},
        {Region2_SolarPowerPlantPosition,          R::Region2, Air | Rail,        Story},
        {Region2_BaseballStadiumPosition,          R::Region2, Air | Road,        Story},
        {Region2_Bridge01Position,                 R::Region2, Sea,               Story},
        {Region2_NPCCityPosition,                  R::Region2, All,               Story},
        {Region2_OasisCleaningPosition,            R::Region2, Sea | Road,        Story},
        {Region2_RailwayBridgePosition,            R::Region2, Rail | Road,       Story},
        {Region2_SmartFieldPart02Position,         R::Region2, Air | Road,        Story},
        {Region2_MotorsportPosition,               R::Region2, Air | Road,        Story},
        {Region2_ShipbuildingPosition,             R::Region2, Sea | Air,         Story},
        {Region2_ThemeStudioPosition,              R::Region2, Sea | Road,        Story},
        {Region2_ChemicalsFactoryPosition,         R::Region2, Air | Rail,        Story},

        {Region3_GenericFactoryPosition,           R::Region3, Sea | Air | Road,  Casual},
        {Region3_ProductTestingFacilityPosition,   R::Region3, Sea | Road,        Casual},
        {Region3_RailwayHubPosition,               R::Region3, Sea | Rail | Road, Casual},
        {Region3_AirportPosition,                  R::Region3, Sea | Air | Rail,  Casual},
        {Region3_LumberMillPosition,               R::Region3, Sea | Rail,        Story},
        {Region3_SawMillPosition,                  R::Region3, Rail | Road,       Story},
        {Region3_TunnelPosition,                   R::Region3, Rail | Road,       Story},
        {Region3_LimestoneQuarryPosition,          R::Region3, Air | Road,        Story},
        {Region3_DamPosition,                      R::Region3, Sea | Road,        Story},
        {Region3_RoundaboutPosition,               R::Region3, Air | Road,        Story},
        {Region3_RailwayViaductPosition,           R::Region3, Air | Rail,        Story},
        {Region3_ObservationTowerPosition,         R::Region3, Air | Rail,        Story},
        {Region3_CableStationPosition,             R::Region3, Air | Road,        Story},
        {Region3_MountRushmorePosition,            R::Region3, Air | Rail,        Story},
        {Region3_RailwayBridgeWaterfallPosition,   R::Region3, Rail | Road,       Story},
        {Region3_RoadBridgeLongPosition,           R::Region3, Sea | Road,        Story},
        {Region3_LiftingBridgePosition,            R::Region3, Sea | Road,        Story},
        {Region3_RailwayBridgePosition,            R::Region3, Sea | Rail,        Story},
        {Region3_SportCenterPosition,              R::Region3, Sea | Road,        Story},
        {Region3_CafeRestaurantPosition,           R::Region3, Sea | Road,        Story},
        {Region3_NpcCityPosition,                  R::Region3, All,               Story},
        {Region3_IdeaStorePosition,                R::Region3, Air | Road,        Story},
        {Region3_RoadBridgeShortPosition,          R::Region3, Sea | Road,        Story},
        {Region3_RockslidePosition,                R::Region3, Air | Rail,        Story},
        {Region3_CastlePosition,                   R::Region3, Air | Road,        Story},
        {Region3_WasteIncinerationPlantPosition,   R::Region3, Sea | Road,        Story},
        {Region3_DerailedTrainPosition,            R::Region3, Rail | Road,       Story},
        {Region3_NewspaperCompanyPosition,         R::Region3, Air | Road,        Story},
        {Region3_VipPosition01,                    R::Region3, All,               Vip},
        {Region3_VipChalletPosition,               R::Region3, Air | Rail,        Vip},

        {Region4_GenericFactoryPosition,           R::Region4, Sea | Rail | Road, Casual},
        {Region4_ShipyardPosition,                 R::Region4, Sea | Air | Rail,  Casual},
        {Region4_ResearchCenterPosition,           R::Region4, Air | Road,        Casual},
        {Region4_AuctionHousePosition,             R::Region4, Rail | Road,       Casual},
        {Region4_BauxiteQuarryPosition,            R::Region4, Air | Road,        Story},
        {Region4_LiftingRailwayBridgePosition,     R::Region4, Sea | Rail,        Story},
        {Region4_SeafoodFarmPosition,              R::Region4, Sea | Rail,        Story},
        {Region4_FishMarketPosition,               R::Region4, Sea | Air | Rail,  Story},
        {Region4_NpcCityPosition,                  R::Region4, All,               Story},
        {Region4_WeatherStationPosition,           R::Region4, Air,               Story},
        {Region4_GeothermalPowerPlantPosition,     R::Region4, Sea | Rail,        Story},
        {Region4_RoadTunnelPosition,               R::Region4, Air | Road,        Story},
        {Region4_SeedVaultPosition,                R::Region4, Air | Rail,        Story},
        {Region4_PenguinHabitatPosition,           R::Region4, Sea,               Story},
        {Region4_SkiResortPart01Position,          R::Region4, Air | Road,        Story},
        {Region4_SkiResortPart02Position,          R::Region4, Road,              Story},
        {Region4_SnowmanPosition,                  R::Region4, Rail,              Story},
        {Region4_VikingMonumentPart01Position,     R::Region4, Sea | Air,         Story},
        {Region4_IceSkatingRinkPosition,           R::Region4, Rail,              Story},
        {Region4_SnowKrakenPosition,               R::Region4, Road,              Story},
        {Region4_AluminumFactoryPosition,          R::Region4, Sea | Air,         Story},
        {Region4_LandingPlatformPosition,          R::Region4, Air,               Story},
        {Region4_VikingMonumentPart02Position,     R::Region4, Sea | Air,         Story},
        {Region4_LighthousePosition,               R::Region4, Sea,               Story},
        {Region4_VipSpaPosition,                   R::Region4, Sea | Road,        Vip},
        {Region4_VipPosition01,                    R::Region4, All,               Vip},

        {Region5_LogisticCenterPosition,           R::Region5, Rail | Road,       Casual},
        {Region5_OfficeParkPosition,               R::Region5, Air | Rail | Road, Casual},
        {Region5_Factory01Position,                R::Region5, Sea | Air | Rail,  Casual},
        {Region5_Factory02Position,                R::Region5, Sea | Air,         Casual},
        {Region5_QuartzQuarryPosition,             R::Region5, Air | Rail,        Story},
        {Region5_AqueductPosition,                 R::Region5, Sea | Rail,        Story},
        {Region5_SeedsFarmPosition,                R::Region5, Sea | Road,        Story},
        {Region5_IllegalWastedumpPosition,         R::Region5, Sea | Rail,        Story},
        {Region5_NpcCityPosition,                  R::Region5, All,               Story},
        {Region5_SculptureParkPosition,            R::Region5, Sea | Air | Road,  Story},
        {Region5_BotanicGardenPosition,            R::Region5, Air | Road,        Story},
        {Region5_ObservatoryPosition,              R::Region5, Air | Road,        Story},
        {Region5_AirFiltersPosition,               R::Region5, Air,               Story},
        {Region5_TarnRevitalisationPart01Position, R::Region5, Air | Rail,        Story},
        {Region5_BreweryPosition,                  R::Region5, Sea | Rail,        Story},
        {Region5_TarnRevitalisationPart02Position, R::Region5, Air,               Story},
        {Region5_FoodMarketPosition,               R::Region5, Road,              Story},
        {Region5_CernPosition,                     R::Region5, Rail,              Story},
        {Region5_WaterGiantPosition,               R::Region5, Sea | Road,        Story},
        {Region5_GolfResortPosition,               R::Region5, Road,              Story},
        {Region5_PalacePosition,                   R::Region5, Air | Rail,        Story},
        {Region5_SparePosition,                    R::Region5, Sea,               Story},
        {Region5_RoadBridgePosition,               R::Region5, Sea | Road,        Story},
        {Region5_GlassFactoryPosition,             R::Region5, Sea | Road,        Story},
        {Region5_VipHotelPosition,                 R::Region5, Sea | Air | Road,  Vip},
        {Region5_VipPosition01,                    R::Region5, All,               Vip},

        {Region6_WholesaleStorePosition,           R::Region6, Air | Road,        Casual},
        {Region6_HobbyMarketPosition,              R::Region6, Air | Rail,        Casual},
        {Region6_GenericFactory01Position,         R::Region6, Sea | Road,        Casual},
        {Region6_GenericFactory02Position,         R::Region6, Sea | Air,         Casual},
        {Region6_BridgePosition,                   R::Region6, Rail | Road,       Story},
        {Region6_WheatFarmPosition,                R::Region6, Sea | Rail,        Story},
        {Region6_LivestockFarmPosition,            R::Region6, Air | Road,        Story},
        {Region6_NPCCityPosition,                  R::Region6, All,               Story},
        {Region6_RoadBridgePosition,               R::Region6, Sea | Road,        Story},
        {Region6_FootballStadiumPosition,          R::Region6, Sea | Rail,        Story},
        {Region6_BakeryPosition,                   R::Region6, Rail,              Story},
        {Region6_ZooPosition,                      R::Region6, Sea | Road,        Story},
        {Region6_BeachPosition,                    R::Region6, Sea | Air,         Story},
        {Region6_CropCirclesPosition,              R::Region6, Air | Rail,        Story},
        {Region6_GasStationPosition,               R::Region6, Road,              Story},
        {Region6_HorseRacingTrackPosition,         R::Region6, Rail,              Story},
        {Region6_VelodromePosition,                R::Region6, Sea | Rail,        Story},
        {Region6_CircusPosition,                   R::Region6, Air | Road,        Story},
        {Region6_TidalPowerStationPosition,        R::Region6, Sea,               Story},
        {Region6_SparePosition,                    R::Region6, Sea | Rail,        Story},
        {Region6_VineyardPosition,                 R::Region6, Air | Road,        Story},
        {Region6_GaulishVillagePosition,           R::Region6, Air,               Story},
        {Region6_MillPosition,                     R::Region6, Rail | Road,       Story},
        {Region6_VipPostOfficePosition,            R::Region6, Sea | Rail,        Vip},
        {Region6_VipPosition01,                    R::Region6, All,               Vip},
    };
    // clang-format on
    for (const CConfigStaticContractPositionItem& row : rows)
        AddContractPosition(row);
    // Has to follow the loop, since it indexes only what the map holds at that moment. Called
    // earlier, it would leave the lists by region and type empty, while GetContractPosition still
    // found each row, so the mistake would not show in single lookups.
    Init();
}

}  // namespace ServerData
