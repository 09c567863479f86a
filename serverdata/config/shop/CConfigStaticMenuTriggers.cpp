/*
 * Decides whether a menu trigger is due after a given story contract. The constructor fills two
 * stores: one table for ordinary triggers and one table per variant for triggers under A/B test. A
 * set of the tested triggers tells the variant lookup which store to read, and both lookups end in
 * the same search of a table.
 */
#include "serverdata/config/shop/CConfigStaticMenuTriggers.h"

#include <algorithm>

namespace ServerData {

bool CConfigStaticMenuTriggersBase::IsReadyToTrigger(EStoryContract contract, EMenuTriggers trigger) const {
    // A tested trigger is not found here: RateUs after Region1_SpaceXRamp gives false, although
    // the table of each variant lists it.
    return ShouldTrigger(triggersDbNonVariant, contract, trigger);
}

bool CConfigStaticMenuTriggersBase::IsReadyToTriggerABVariant(EStoryContract contract, EMenuTriggers trigger,
                                                              int variant) const {
    // The set is asked first, so a tested trigger never falls back to the ordinary table. With an
    // unlisted variant such as 7, PermitNotifications after Region1_SpaceXRamp is still true,
    // while RateUs is false.
    if (!abTestedTriggers.Contains(trigger))
        return IsReadyToTrigger(contract, trigger);
    const Table* table = triggersDbByVariant.Find(variant);
    return table && ShouldTrigger(*table, contract, trigger);
}

bool CConfigStaticMenuTriggersBase::ShouldTrigger(const Table& table, EStoryContract contract, EMenuTriggers trigger) {
    // A contract without triggers has no entry, so the null check must come before the list is
    // searched.
    const std::vector<EMenuTriggers>* triggers = table.Find(contract);
    return triggers && std::ranges::find(*triggers, trigger) != triggers->end();
}

void CConfigStaticMenuTriggersBase::AddTrigger(EStoryContract contract, EMenuTriggers trigger) {
    // Adding the same pair twice only lengthens the list; the answers stay the same.
    triggersDbNonVariant[contract].push_back(trigger);
}

void CConfigStaticMenuTriggersBase::AddVariantTrigger(EStoryContract contract, EMenuTriggers trigger, int variant) {
    // Marks the trigger as tested for every contract and variant, not just this pair. If the same
    // trigger were also added with AddTrigger, IsReadyToTriggerABVariant would no longer see those
    // entries.
    abTestedTriggers.Add(trigger);
    triggersDbByVariant[variant][contract].push_back(trigger);
}

// Each variant in RateUsABTestVariants receives the same rateUs list, so variants 0, 1 and 2 give
// equal answers. Making them differ takes a separate list for each variant.
CConfigStaticMenuTriggers::CConfigStaticMenuTriggers() {
    using enum EStoryContract;

    // clang-format off
    static constexpr EStoryContract rateUs[] = {
        Region1_SpaceXRamp, Region1_GiftFromZizud, Region1_RadioTelescope, Region1_CleanElectricity,
        Region1_GiantCentrifuge, Region2_CargoAirport, Region2_TopSecret, Region2_ThemeStudio, Region2_BaseballStadium,
        Region2_OilRigExplosion, Region2_GoldenPyramid, Region3_LimestoneQuarry, Region3_Dam, Region3_MountRushmore,
        Region3_Castle, Region4_BauxiteQuarry, Region4_Spa, Region4_Lighthouse, Region4_SnowKraken,
        Region5_QuartzQuarry, Region5_TarnRevitalisationPart01, Region5_Cern, Region5_GlassFactory, Region6_WheatFarm,
        Region6_CropCircles, Region6_Circus, Region6_Mill,
    };
    // Has no contract in common with rateUs, so the two rating triggers are never due after the
    // same contract.
    static constexpr EStoryContract nativeRateUs[] = {
        Region1_ChcemicalAccident, Region1_StatueOfLiberty, Region2_CrudeOilField, Region2_NPCCity,
        Region3_DerailedTrain, Region3_NpcCity, Region4_RoadTunnel, Region4_NpcCity, Region5_NpcCity, Region5_Palace,
        Region6_NPCCity, Region6_Vineyard,
    };
    static constexpr EStoryContract saveProgress[] = {
        Region2_ShoppingCenter, Region2_NFLStadium, Region2_SmartFieldPart02, Region3_RailwayViaduct,
        Region3_RailwayHub, Region3_CafeRestaurant, Region4_GenericFactory, Region4_FishMarket, Region4_SeedVault,
        Region5_LogisticCenter, Region5_Factory02, Region5_GolfResort, Region6_WholesaleStore, Region6_GenericFactory02,
        Region6_TidalPowerStation,
    };
    // Region1_SpaceXRamp and Region2_CargoAirport also stand in rateUs, so both triggers can be
    // due after them.
    static constexpr EStoryContract permitNotifications[] = {
        Region1_SpaceXRamp, Region1_TunnelExcavation, Region2_CargoAirport, Region2_Motorsport,
    };
    // clang-format on
    for (const int variant : RateUsABTestVariants)
        for (const EStoryContract contract : rateUs)
            AddVariantTrigger(contract, EMenuTriggers::RateUs, variant);
    // This list and the two after it go into the ordinary table, so both lookups answer alike for
    // them.
    for (const EStoryContract contract : nativeRateUs)
        AddTrigger(contract, EMenuTriggers::NativeRateUs);
    for (const EStoryContract contract : saveProgress)
        AddTrigger(contract, EMenuTriggers::SaveProgress);
    for (const EStoryContract contract : permitNotifications)
        AddTrigger(contract, EMenuTriggers::PermitNotifications);
}

}  // namespace ServerData
