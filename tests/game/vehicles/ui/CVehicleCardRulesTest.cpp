/// What a vehicle's card and the detail card decide with no window, on the real fleet manager: the button's look, the
/// upgrade arrow, which price a short screw pulses, and where a vehicles go-to request leads.
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/ui/CVehicleCardWidgets.h"
#include "game/vehicles/ui/detail/CVehicleDetailItemTemplate.h"
#include "game/vehicles/ui/menu/CGoToHandlerVehicles.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "tests/support/game/CVehiclesFixture.h"

#include <gmock/gmock.h>

namespace Brinmoor {

// GoogleTest finds PrintTo by argument-dependent lookup, so it stays in the namespace of
// SVehicleButtonLook and outside the unnamed one below. A look with Upgrade false prints as "info
// look" whatever its other fields hold.
void PrintTo(const SVehicleButtonLook& look, std::ostream* out) {
    *out << (look.Upgrade
                 ? fmt::format("upgrade look \"{}\", icon {}, background {}", look.Key, look.Icon, look.Background)
                 : std::string("info look"));
}

namespace Testing {
namespace {

using namespace ServerData;
using Look = SVehicleButtonLook;
using Upgrade = CVehiclesMenuButtonStateUpgrade;
using EWay = SGoToVehiclesPlan::EWay;

// Drives the real managers into a wanted state through small helpers. They write balances, stock
// and progress outright, so a later helper can overwrite what an earlier one set: AffordNextStar,
// for one, replaces the coins given by AffordNextUpgrade.
class VehicleCardRules : public VehiclesTest {
protected:
    CPlayerDataVehicleDecorator& Owned() { return *vehicles.GetVehicle(owned); }

    // Sets the balances to exactly the price, so the tests also cover the boundary where nothing
    // is left over. The price is that of the vehicle's next upgrade at the time of the call.
    void AffordNextUpgrade() {
        const CConfigStaticVehicleUpgradeItem price = vehicles.GetNextUpgradePrice(owned);
        currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, price.SoftCurrency, EPlayerDataType::All);
        currencies.ForceCurrencyAmount(price.BasicScrews.Id, price.BasicScrews.Value, EPlayerDataType::All);
        // A price may have no second screw, which its None id marks; there is then no balance to
        // set.
        if (price.SecondaryScrew.Id != ECurrency::None)
            currencies.ForceCurrencyAmount(price.SecondaryScrew.Id, price.SecondaryScrew.Value, EPlayerDataType::All);
    }
    // A reliability of zero is what makes a vehicle broken. Balances and stock are left alone, so
    // after Break a paid upgrade is still paid for.
    void Break() { Owned().Data.Reliability.UpdateValue(0, EPlayerDataType::All); }
    void Mend() { Owned().Data.Reliability.UpdateValue(1, EPlayerDataType::All); }
    /// At its configured maximum from the evolution's level on: its evolution opens.
    void OpenEvolution() {
        // Capacity and level are both in place before OnLevelUp tells the manager of the new
        // level, since the opening of the evolution depends on the two together.
        Owned().Data.CurrentCapacity.UpdateValue(CConfigStatic::Vehicles().GetMaxCapacity(owned), EPlayerDataType::All);
        playerData.Progress().Level.UpdateValue(CConfigStaticVehicleEvolution::MinEvolutionLevel, EPlayerDataType::All);
        vehicles.OnLevelUp(CConfigStaticVehicleEvolution::MinEvolutionLevel);
        // A fatal assertion leaves this helper but not the test that called it, so the failure is
        // reported here and the test runs on.
        ASSERT_TRUE(Owned().EvolveUnlocked);
    }
    // The next star is one above those earned, so a vehicle with none gets the coins and parts of
    // star 1. It suits a vehicle that still has a star to earn.
    void AffordNextStar() {
        const int star = Owned().StarsCount() + 1;
        currencies.ForceCurrencyAmount(ECurrency::SoftCurrency,
                                       CConfigStatic::VehicleEvolution().GetRequiredSoftCurrency(star),
                                       EPlayerDataType::All);
        // The part depends on the vehicle's type as well as on the star, so the stock is keyed by
        // the material looked up for this vehicle.
        city.stock[CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(Owned().StaticVehicleCfg().Type, star)] =
            CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount;
    }
    // Sets LastSeenLevel, which is a separate value from the Level that OpenEvolution raises; the
    // go-to tests move this one to cross the list's level bound.
    void FinishTutorial(int lastSeenLevel) {
        progress.SetTutorialStateStateVehicleUpgrade(ETutorialStateVehicleUpgrade::Done);
        playerData.Progress().LastSeenLevel.UpdateValue(lastSeenLevel, EPlayerDataType::All);
    }
    // Works the plan out anew at each call, so a change of state shows in the next Plan, while a
    // plan already held in a variable keeps its old answer.
    SGoToVehiclesPlan Plan(const CGoToVehicle& request) const {
        return CGoToHandlerVehicles::Plan(request, vehicles, progress);
    }

    const EVehicleId owned = CConfigStaticGame::FirstCrateReward;
};

TEST_F(VehicleCardRules, TheButtonShowsWhatTheVehicleCanDoNextAndWhetherItCanBePaid) {
    // A default look is the info look, with Upgrade false. In the others the background tells
    // whether the step can be paid, 1 for yes and 0 for no, while the icon sets evolution, 1,
    // apart from upgrade and repair, which share 0.
    const Look info{};
    const Look upgradeShort{.Upgrade = true, .Key = Upgrade::localizationKeyUpgrade, .Icon = 0, .Background = 0};
    const Look upgradePaid{.Upgrade = true, .Key = Upgrade::localizationKeyUpgrade, .Icon = 0, .Background = 1};
    const Look repairShort{.Upgrade = true, .Key = Upgrade::localizationKeyRepair, .Icon = 0, .Background = 0};
    const Look evolveShort{.Upgrade = true, .Key = Upgrade::localizationKeyEvolve, .Icon = 1, .Background = 0};
    const Look evolvePaid{.Upgrade = true, .Key = Upgrade::localizationKeyEvolve, .Icon = 1, .Background = 1};
    // The caller says whether the vehicle is at its best, so that case is tested without buying
    // the upgrades. The cases below give the order: broken first, then at its best, then an open
    // evolution, then the upgrade.
    const auto look = [&](bool fullyUpgraded) {
        return CVehiclesMenuButtonStateController::LookFor(vehicles, &Owned(), fullyUpgraded);
    };

    EXPECT_EQ(CVehiclesMenuButtonStateController::LookFor(vehicles, nullptr, false), info) << "not owned";
    EXPECT_EQ(look(false), upgradeShort) << "nothing to pay with";
    EXPECT_EQ(look(true), info) << "at its best";
    AffordNextUpgrade();
    EXPECT_EQ(look(false), upgradePaid);

    // The upgrade is paid for at this point, so a repair look proves that being broken outranks
    // it.
    Break();
    const SVehicleRepairPrice repair = vehicles.GetRepairPrice(Owned());
    // Both currencies are emptied because the repair price may be in either; the assertion then
    // confirms that the repair is out of reach before the short look is expected.
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, 0, EPlayerDataType::All);
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, 0, EPlayerDataType::All);
    ASSERT_FALSE(vehicles.CanBeRepaired(owned));
    EXPECT_EQ(look(false), repairShort) << "broken: repair, not the upgrade";
    EXPECT_EQ(look(true), repairShort) << "broken at its best too";
    if (repair.StaticCurrencyPrice.Id != ECurrency::None)
        currencies.ForceCurrencyAmount(repair.StaticCurrencyPrice.Id, repair.StaticCurrencyPrice.Value,
                                       EPlayerDataType::All);
    // The stock is set to the exact count of each material, so having just enough must already
    // light the button.
    for (const SMaterialToRepair& material : repair.Materials)
        city.stock[material.Material] = material.Count;
    ASSERT_TRUE(vehicles.CanBeRepaired(owned));
    EXPECT_EQ(look(false), (Look{.Upgrade = true, .Key = Upgrade::localizationKeyRepair, .Icon = 0, .Background = 1}));
    Mend();

    OpenEvolution();
    EXPECT_EQ(look(false), evolveShort) << "evolution open and no upgrade payable";
    // The same unpaid evolution gives the info look once the caller says the vehicle is at its
    // best, unlike a broken vehicle, which keeps its repair look.
    EXPECT_EQ(look(true), info);
    AffordNextStar();
    EXPECT_EQ(look(false), evolvePaid);
}

TEST_F(VehicleCardRules, TheArrowShowsOnlyOverAnOwnedWholeVehicleWhoseUpgradeIsPaidAfterTheTutorial) {
    const auto shown = [&](EVehicleId id) { return CVehicleUpgradeArrow::ShouldShow(vehicles, progress, id); };
    AffordNextUpgrade();
    // Makes sure that the upgrade can be paid before the arrow is refused, so the refusal cannot
    // come from the price.
    ASSERT_TRUE(vehicles.CanBeUpgraded(owned));
    EXPECT_FALSE(shown(owned)) << "the vehicle-upgrade tutorial runs";
    FinishTutorial(1);
    EXPECT_TRUE(shown(owned));

    // Looks for an unowned vehicle in the same region and keeps the last one found. None would
    // mean that the whole region is owned, and the check after it would then say nothing about
    // ownership.
    EVehicleId stranger = EVehicleId::None;
    for (const CConfigStaticVehicleItem* item : vehicles.GetVehiclesFromRegion(vehicles.GetVehicleRegion(owned)))
        if (!vehicles.ContainsVehicle(item->VehicleId))
            stranger = item->VehicleId;
    ASSERT_NE(stranger, EVehicleId::None);
    EXPECT_FALSE(shown(stranger)) << "not owned";

    Break();
    EXPECT_FALSE(shown(owned)) << "broken: the badges count it, the arrow does not";
    // The vehicle is whole again before the coins go, so the next refusal comes from the coins
    // alone.
    Mend();
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, 0, EPlayerDataType::All);
    EXPECT_FALSE(shown(owned)) << "short of coins";
    OpenEvolution();
    EXPECT_FALSE(shown(owned)) << "its evolution is open";
}

TEST(VehicleDetailCard, AShortScrewPulsesThePriceThatHoldsItForTheVehiclesRarity) {
    using Price = CVehicleDetailItemTemplate::EScrewPrice;
    // The screws of each rarity's price, as the table gives them: uncommon screws are the second screw of an
    // uncommon vehicle and the basic screw of an epic one.
    const auto& upgrades = CConfigStatic::VehicleUpgrades();
    const CConfigStaticVehicleUpgradeItem uncommon = upgrades.GetVehicleUpgrade(ERarity::Uncommon, 2, ERegion::Region1);
    const CConfigStaticVehicleUpgradeItem epic = upgrades.GetVehicleUpgrade(ERarity::Epic, 2, ERegion::Region1);
    // Pins the screws of the price table first, because the cases below take their basic screw
    // from it and their names would be wrong if the table changed.
    ASSERT_EQ(uncommon.BasicScrews.Id, ECurrency::CommonScrew);
    ASSERT_EQ(uncommon.SecondaryScrew.Id, ECurrency::UncommonScrew);
    ASSERT_EQ(epic.BasicScrews.Id, ECurrency::UncommonScrew);
    ASSERT_EQ(epic.SecondaryScrew.Id, ECurrency::EpicScrew);
    // A screw's id alone does not settle the price: uncommon screws pulse Secondary when the basic
    // screw is common, and Basic when the basic screw is uncommon itself. A short screw equal to
    // the basic one gives Basic, another gives Secondary.
    const struct {
        const char* name;
        ECurrency shortScrew;
        ECurrency basic;
        Price expected;
    } cases[] = {
        {"uncommon vehicle, common screws", ECurrency::CommonScrew, uncommon.BasicScrews.Id, Price::Basic},
        {"uncommon vehicle, uncommon screws", ECurrency::UncommonScrew, uncommon.BasicScrews.Id, Price::Secondary},
        {"epic vehicle, uncommon screws", ECurrency::UncommonScrew, epic.BasicScrews.Id, Price::Basic},
        {"epic vehicle, epic screws", ECurrency::EpicScrew, epic.BasicScrews.Id, Price::Secondary},
        {"rare vehicle, rare screws", ECurrency::RareScrew, ECurrency::CommonScrew, Price::Secondary},
        {"legendary vehicle, legendary screws", ECurrency::LegendaryScrew, ECurrency::UncommonScrew, Price::Secondary},
    };
    for (const auto& [name, shortScrew, basic, expected] : cases)
        EXPECT_EQ(CVehicleDetailItemTemplate::PulsedPrice(shortScrew, basic), expected) << name;
}

TEST_F(VehicleCardRules, AVehiclesGoToLeadsToTheDetailTheListOrATooltip) {
    const CGoToVehicle detail(owned);
    const CGoToVehicle upgrade(CGoToVehicle::ESpecialFlag::UpgradeAnyVehicle);
    const CGoToVehicle evolve(CGoToVehicle::ESpecialFlag::EvolveAnyVehicle);
    const CGoToVehicle repair(CGoToVehicle::ESpecialFlag::RepairAnyVehicle);

    EXPECT_EQ(Plan(detail).Way, EWay::Detail) << "one vehicle's detail opens whatever the tutorial";
    EXPECT_EQ(Plan(detail).Vehicle, owned);
    EXPECT_EQ(Plan(upgrade).Way, EWay::Refuse) << "the list waits for the vehicle-upgrade tutorial";
    EXPECT_EQ(Plan(upgrade).RefusalKey, CGoToHandlerVehicles::lockedKey);
    // ListFromLevelAbove is an exclusive bound: a last seen level of 3 still refuses the list and
    // 4 opens it.
    FinishTutorial(CGoToHandlerVehicles::ListFromLevelAbove);
    EXPECT_EQ(Plan(upgrade).Way, EWay::Refuse) << "and for a level above the third";
    FinishTutorial(CGoToHandlerVehicles::ListFromLevelAbove + 1);

    SGoToVehiclesPlan plan = Plan(upgrade);
    EXPECT_EQ(plan.Way, EWay::List);
    EXPECT_EQ(plan.TabRegion, ERegion::None) << "nothing to upgrade: the menu keeps its own tab";
    EXPECT_EQ(plan.PointAt, EVehiclesToPointAt::CanBeUpgraded);
    AffordNextUpgrade();
    EXPECT_EQ(Plan(upgrade).TabRegion, vehicles.GetVehicleRegion(owned));
    // The price is still covered here, so it is the zero reliability that takes the region out of
    // the plan.
    Break();
    EXPECT_EQ(Plan(upgrade).TabRegion, ERegion::None) << "a broken vehicle is not led to for an upgrade";
    Mend();

    // With no evolution open the request is refused under its own key, whereas an upgrade request
    // with nothing to upgrade still opens the list.
    EXPECT_EQ(Plan(evolve).Way, EWay::Refuse);
    EXPECT_EQ(Plan(evolve).RefusalKey, CGoToHandlerVehicles::nothingToEvolveKey);
    OpenEvolution();
    plan = Plan(evolve);
    EXPECT_EQ(plan.Way, EWay::List);
    EXPECT_EQ(plan.TabRegion, vehicles.GetVehicleRegion(owned));
    // The region is given even when the star cannot be paid; PointAt is what tells a vehicle that
    // lacks something from one that is ready.
    EXPECT_EQ(plan.PointAt, EVehiclesToPointAt::CanBeEvolvedButHasMissingRequirements) << "nothing to pay with";
    AffordNextStar();
    EXPECT_EQ(Plan(evolve).PointAt, EVehiclesToPointAt::CanBeEvolved);

    EXPECT_EQ(Plan(repair).Way, EWay::Nothing) << "no vehicle's repair lacks an item";
}

}  // namespace
}  // namespace Testing
}  // namespace Brinmoor
