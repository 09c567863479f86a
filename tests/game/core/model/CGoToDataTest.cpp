/// The go-to requests' defaults and setters, which the handlers rely on.
#include "game/core/model/CGoToData.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

TEST(GoToData, AFreshShopRequestOpensTheFirstTabAndSettersChain) {
    CGoToShop shop;
    EXPECT_EQ(shop.ShopMenuTab, EShopMenuTab::BestOffer);
    EXPECT_EQ(static_cast<int>(EShopMenuTab::None), -1);
    // Each setter returns the request itself, which is what lets the calls chain.
    shop.SetGoToSpecial(EShopMenuTab::Vehicles, CGoToShop::ESpecialFlag::ShowAllVehicleBoxes).SetMustHaveCurrency();
    EXPECT_EQ(shop.ShopMenuTab, EShopMenuTab::Vehicles);
    EXPECT_EQ(shop.SpecialFlag, CGoToShop::ESpecialFlag::ShowAllVehicleBoxes);
    EXPECT_TRUE(shop.MustHaveCurrency);
    EXPECT_FALSE(shop.Dispatchers);
    // The later setter wins: both the tab and the flag of the call before are replaced.
    shop.SetGoToShopCurrency(ECurrency::HardCurrency);
    EXPECT_EQ(shop.ShopMenuTab, EShopMenuTab::DollarsAndCoins);
    EXPECT_EQ(shop.SpecialFlag, CGoToShop::ESpecialFlag::ShowCurrency);
}

TEST(GoToData, ContractFlagsAddUpAndEachPulseKeepsTheOtherField) {
    CGoToContracts contracts;
    EXPECT_EQ(contracts.ContractType, EContractType::Story);
    // The two overloads raise the same flag but fill different fields, so pulsing an item type
    // afterwards leaves the contract's id in place.
    contracts.SetPulseSpecific(std::string("abc")).SetPulseSpecific(ESpecialItemType::None).SetPulseDiscard();
    // The flags are bits: the discard is added to what was set before instead of replacing it.
    EXPECT_EQ(static_cast<int>(contracts.SpecialFlag),
              static_cast<int>(CGoToContracts::ESpecialFlag::PulseSpecific) |
                  static_cast<int>(CGoToContracts::ESpecialFlag::PulseDiscard));
    EXPECT_EQ(contracts.ContractId, "abc");
    EXPECT_TRUE(contracts.Has(CGoToContracts::ESpecialFlag::PulseDiscard));
    EXPECT_FALSE(contracts.Has(CGoToContracts::ESpecialFlag::CompleteAnyContract));
}

TEST(GoToData, TheWorkshopOverridesWhatWasSetBefore) {
    CGoToBuilding building;
    EXPECT_EQ(building.TabIndex, EBuildingsMenuTab::None);
    // The first call picks a tab and a flag that differ from the workshop's, so a value left over
    // from it would show below.
    building
        .SetGoToBuildingsMenu(EBuildingsMenuTab::Economy, ECityBuildingId::None,
                              CGoToBuilding::EBuildingFlag::Hyperloop)
        .SetGoToWorkshop(EMaterialId::TruckWheel1);
    EXPECT_EQ(building.Building, ECityBuildingId::Workshop);
    EXPECT_EQ(building.SpecialFlag, CGoToBuilding::EBuildingFlag::BasicBuilding);
    EXPECT_EQ(building.TabIndex, EBuildingsMenuTab::Basic);
    // The details are held through a base pointer. The cast proves which kind was stored, and the
    // assertion ends the test before a null one is used.
    const auto* workshop = dynamic_cast<const CGoToBuilding::CGoToWorkshop*>(building.GoToSpecialBuilding.get());
    ASSERT_NE(workshop, nullptr);
    EXPECT_THAT(workshop->EvolutionPanelItemsToPulse, testing::ElementsAre(EMaterialId::TruckWheel1));
}

TEST(GoToData, APassClaimWithoutRewardsMeansAnyReward) {
    CGoToTransportPass pass;
    // An absent list is kept as absent while the flag is still set, so a handler can tell a claim
    // of any reward from no claim at all.
    pass.SetClaimReward(std::nullopt);
    EXPECT_EQ(pass.Flag, CGoToTransportPass::ETransportPassFlag::ClaimReward);
    EXPECT_FALSE(pass.Rewards);
}

}  // namespace
}  // namespace Brinmoor
