/// Whatever the tables of the profile, the regions and the city name must have a row in the table that it points to.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

// Null is tested before the field is read, so an unknown id fails with its name in the message
// instead of crashing, and the caller's loop goes on.
void ExpectSpecialItem(EMaterialId id, ESpecialItemType use) {
    const CConfigStaticMaterialItem* material = CConfigStatic::Materials().GetMaterial(id);
    EXPECT_TRUE(material && material->SpecialItemType == use) << EnumName(id);
}

TEST(CityReferences, RewardsAndPricesNameKnownMaterials) {
    const CConfigStaticProfile& profile = CConfigStatic::Profile();
    // Rewards are read from level 2 up to and including the last level that has its own, while the
    // warehouse loop below stops one short of WarehouseLevels().
    for (int level = 2; level <= profile.GetLastUniqueLevelReward(); ++level) {
        for (const CMaterialLevelReward& reward : profile.GetLevelReward(level).Materials)
            EXPECT_NE(CConfigStatic::Materials().GetMaterial(reward.Id), nullptr) << level;
    }
    for (int level = 1; level < profile.WarehouseLevels(); ++level) {
        for (const SMaterial& needed : profile.GetWarehouseLevelInfo(level)->MaterialsNeeded)
            ExpectSpecialItem(needed.Id, ESpecialItemType::WarehouseIncreaseItem);
    }
    // A price is looked up by the plots already owned, so 52 plots need the counts 0 to 51. Asking
    // for 52 would return null, and the result is dereferenced here.
    for (size_t owned = 0; owned < CConfigStatic::LandForSale().GetAll().size(); ++owned) {
        for (const SMaterial& needed : CConfigStatic::LandForSale().GetPrice(int(owned))->Materials)
            ExpectSpecialItem(needed.Id, ESpecialItemType::CityExpansionsItem);
    }
    EXPECT_NE(CConfigStatic::Vehicles().GetVehicle(CConfigStaticGame::FirstCrateReward), nullptr);
}

TEST(CityReferences, RegionsNameTheirOwnPositions) {
    using enum EContractPosition;
    // No contract ever stands in a city of the player's, so those positions have no row.
    const OrderedSet<EContractPosition> withoutRow{None, Region1_PlayerCity, Region4_PlayerCity, Region7_PlayerCity};
    for (const CConfigStaticRegionItem& region : CConfigStatic::Regions().GetAllRegions()) {
        for (const EContractPosition id : {region.OpeningContract, region.OriginContract}) {
            // None is in the set too, so a region may leave either contract out.
            if (withoutRow.Contains(id))
                continue;
            const auto* position = CConfigStatic::ContractsPositions().GetContractPosition(id);
            // Fatal, since the next check reads through the pointer. The regions that are left are
            // then not checked.
            ASSERT_NE(position, nullptr) << EnumName(id);
            EXPECT_EQ(position->Region, region.Region) << EnumName(id);
            // A position and a region must agree on the continent, though each is looked up by its
            // own kind of id.
            EXPECT_EQ(CConfigStaticContinent::GetContinent(id), CConfigStaticContinent::GetContinent(region.Region));
        }
    }
    EXPECT_EQ(CConfigStaticContinent::GetContinent(Region1_PlayerCity), EContinent::None);
}

TEST(CityReferences, WorldBuildingsYieldMaterialsOfTheirRegion) {
    for (const EWorldBuildingId id : EnumValues<EWorldBuildingId>()) {
        const CConfigStaticWorldBuildingItem* building = CConfigStatic::WorldBuildings().GetBuilding(id);
        // Ids without a building and buildings that yield nothing are passed over; a named
        // material has to share the building's region.
        if (!building || building->GeneratedMaterial == EMaterialId::None)
            continue;
        const CConfigStaticMaterialItem* material = CConfigStatic::Materials().GetMaterial(building->GeneratedMaterial);
        EXPECT_TRUE(material && material->Region == building->Region) << EnumName(id);
    }
}

TEST(CityReferences, EveryBuildingCanBeOwnedAndUpgraded) {
    for (const CConfigStaticCityBuildingItem* building : CConfigStatic::CityBuildings().GetAllBuildings()) {
        SCOPED_TRACE(EnumName(building->Id));
        // The count allowed at MAX_LEVEL has to be above zero, whatever level first permits the
        // building.
        EXPECT_GT(
            CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(building->Id, CConfigStaticProfile::MAX_LEVEL),
            0);
        if (building->LiveEvent != ELiveEvent::None)
            EXPECT_NE(CConfigStatic::LiveEvents().GetEventConfig(building->LiveEvent), nullptr);
        for (const CConfigStaticCityBuildingUpgradeItem& level : building->BuildingUpgradeItems) {
            // An upgrade may ask for another building at some level. That level can't exceed the
            // one where the other building ends: level 5 of a building with 4 levels could never
            // be met.
            for (const CCityBuildingUpgradeCurrencyBuilding* needed : level.RequirmentCurrency.buildings)
                EXPECT_GE(CConfigStatic::CityBuildings().RequireBuilding(needed->RequiredBuilding).MaxLevel(),
                          needed->RequiredValue);
        }
    }
}

// Equal events include ELiveEvent::None on both sides: an offer outside any event needs a premium
// building outside any event.
TEST(CityReferences, DailyBuildingsArePremiumBuildingsOfTheSameEvent) {
    for (const CConfigStaticDailyBuilding* offer : CConfigStatic::DailyBuildings().AllDailyBuildings()) {
        const CConfigStaticCityBuildingItem* building = CConfigStatic::CityBuildings().GetBuilding(offer->BuildingId);
        EXPECT_TRUE(building && building->IsPremium && building->LiveEvent == offer->LiveEvent)
            << EnumName(offer->BuildingId);
    }
}

TEST(CityReferences, CompanyGraphicsNameKnownLeaguesAndDefaults) {
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    for (const CConfigStaticIconFrame* frame : headquarters.GetAllConfigs<CConfigStaticIconFrame>()) {
        // A frame with ELeague::None names no league, so there is nothing to look up.
        if (frame->UnlockLeague != ELeague::None)
            EXPECT_NE(CConfigStatic::Leagues().GetLeague(frame->UnlockLeague), nullptr) << EnumName(frame->Id);
    }
    for (const ECompanyIcon icon : headquarters.GetDefaultIcons())
        EXPECT_TRUE(headquarters.IsIconValid(icon)) << EnumName(icon);
    for (const ECompanyIconFrame frame : headquarters.GetDefaultFrames())
        EXPECT_TRUE(headquarters.IsFrameValid(frame)) << EnumName(frame);
}

}  // namespace
}  // namespace ServerData
