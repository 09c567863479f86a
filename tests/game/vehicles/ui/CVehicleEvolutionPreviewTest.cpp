/// What the evolution panel decides without a screen: the previewed star, the rows' sums and formats, the arrows'
/// bounds, the evolve button's states, the burst's star and the lock's texts, on the real fleet manager.
#include "game/vehicles/ui/evolution/CVehicleEvolutionPreview.h"

#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/evolution/CVehicleDetailEvolution.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "tests/support/game/CVehiclesFixture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using Preview = CVehicleEvolutionPreview;
using EButtonState = EEvolutionButtonState;

// Tests the preview's static decisions against a real vehicle brought to a given number of stars.
// The helpers write coins and parts outright, so a test that needs an unpaid star clears them
// after calling Evolved.
class EvolutionPreview : public VehiclesTest {
protected:
    /// The tutorial's first vehicle, at its full capacity from the evolution's level on, with `stars` earned the way
    /// the player earns them.
    CPlayerDataVehicleDecorator& Evolved(int stars) {
        CPlayerDataVehicleDecorator& vehicle = *vehicles.GetVehicle(id);
        vehicle.Data.CurrentCapacity.UpdateValue(CConfigStatic::Vehicles().GetMaxCapacity(id), EPlayerDataType::All);
        playerData.Progress().Level.UpdateValue(CConfigStaticVehicleEvolution::MinEvolutionLevel, EPlayerDataType::All);
        vehicles.OnLevelUp(CConfigStaticVehicleEvolution::MinEvolutionLevel);
        // Counting starts after the stars already earned, so a test may call this again for more:
        // after two, a call for five earns the third, fourth and fifth.
        for (int star = vehicle.StarsCount() + 1; star <= stars; ++star) {
            // Coins and part are set anew for each star, because the price and the material both
            // depend on which star it is.
            Afford(vehicle, star);
            vehicles.RequestEvolveVehicle(id, Part(vehicle, star));
        }
        // This is EXPECT because GoogleTest's fatal assertions need a function that returns void.
        // Asking for fewer stars than the vehicle has fails here too, as the loop never takes a
        // star away.
        EXPECT_EQ(vehicle.StarsCount(), stars);
        return vehicle;
    }

    static EMaterialId Part(const CPlayerDataVehicleDecorator& vehicle, int star) {
        return CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(vehicle.StaticVehicleCfg().Type, star);
    }

    void Afford(const CPlayerDataVehicleDecorator& vehicle, int star) {
        currencies.ForceCurrencyAmount(ECurrency::SoftCurrency,
                                       CConfigStatic::VehicleEvolution().GetRequiredSoftCurrency(star),
                                       EPlayerDataType::All);
        // The count of parts is the same for every star; what changes is the material, which Part
        // picks by vehicle type and star.
        city.stock[Part(vehicle, star)] = CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount;
    }

    /// A vehicle of the same region that the player does not own.
    EVehicleId NotOwned() const {
        for (const CConfigStaticVehicleItem* item : vehicles.GetVehiclesFromRegion(vehicles.GetVehicleRegion(id)))
            if (!vehicles.ContainsVehicle(item->VehicleId) && !item->IsPremium)
                return item->VehicleId;
        // Records a failure without stopping the test, which then goes on with None as its
        // vehicle.
        ADD_FAILURE() << "every vehicle of the region is owned";
        return EVehicleId::None;
    }

    static int CapacityBonus(int from, int to) {
        return CConfigStatic::VehicleEvolution().GetCapacityBonusRange(from, to);
    }

    const EVehicleId id = CConfigStaticGame::FirstCrateReward;
};

TEST_F(EvolutionPreview, ThePreviewStartsOnTheNextStarAndTakesOnlyStarsFromNoneToFive) {
    // A star of -1 asks for the default one. Without an owned vehicle that is 0, and with two
    // stars earned it is 3.
    EXPECT_EQ(Preview::ResolveStar(-1, nullptr), 0) << "a vehicle not owned previews no star of its own";
    const CPlayerDataVehicleDecorator& two = Evolved(2);
    EXPECT_EQ(Preview::ResolveStar(-1, &two), 3);
    for (int star = 0; star <= 5; ++star)
        EXPECT_EQ(Preview::ResolveStar(star, &two), star);
    // Only -1 has the special meaning; -2 is out of range like 6, and both give no star at all.
    EXPECT_EQ(Preview::ResolveStar(-2, &two), std::nullopt);
    EXPECT_EQ(Preview::ResolveStar(6, &two), std::nullopt);

    // This is the same vehicle that the earlier reference names, so from here on that reference
    // sees five stars too. The checks for two stars must stay above.
    const CPlayerDataVehicleDecorator& five = Evolved(5);
    EXPECT_EQ(Preview::ResolveStar(-1, &five), 5) << "never past the fifth";
}

TEST_F(EvolutionPreview, RowsAddUpTheStarsFromTheNextToThePreviewedOne) {
    const CPlayerDataVehicleDecorator& vehicle = Evolved(2);
    const ERegion region = vehicle.VehicleRegion();
    const auto& evolution = CConfigStatic::VehicleEvolution();

    // The bonus runs from the next star to the previewed one, both included. With two stars
    // earned, previewing 3 gives the bonus of star 3 alone, and previewing 4 adds those of 3 and
    // 4.
    const SEvolutionRowValues next = Preview::Capacity(id, &vehicle, 3);
    EXPECT_EQ(next.actual, vehicle.GetCurrentCapacity()) << "the capacity with the stars earned";
    EXPECT_EQ(next.bonus, evolution.GetCapacityBonus(3));
    const SEvolutionRowValues later = Preview::Capacity(id, &vehicle, 4);
    EXPECT_EQ(later.bonus, evolution.GetCapacityBonus(3) + evolution.GetCapacityBonus(4));
    // Makes sure that the fourth star adds something, since a zero bonus would let the sum above
    // pass without testing the addition.
    EXPECT_GT(later.bonus, next.bonus);

    const SEvolutionRowValues damage = Preview::DamagePerRide(vehicles, id, &vehicle, 4);
    // The configuration holds wear as a fraction and the row shows a percentage, hence the factor
    // of 100: 0.015 would read as 1.5.
    EXPECT_DOUBLE_EQ(damage.actual, vehicle.GetDurabilityDecreaseAmount(region, false, EContractType::None) * 100);
    EXPECT_DOUBLE_EQ(damage.bonus, -evolution.GetReliabilityPerTripBonusRange(3, 4, region) * 100)
        << "a saving, shown as less wear";
    EXPECT_LT(damage.bonus, 0);
}

TEST_F(EvolutionPreview, AVehicleNotOwnedShowsItsMaximumAndTheFirstStar) {
    const EVehicleId other = NotOwned();
    const ERegion region = vehicles.GetVehicleRegion(other);
    const auto& evolution = CConfigStatic::VehicleEvolution();
    // Star 0 stands for a vehicle with no preview of its own, yet the row still shows what the
    // first star would bring.
    const SEvolutionRowValues capacity = Preview::Capacity(other, nullptr, 0);
    EXPECT_EQ(capacity.actual, CConfigStatic::Vehicles().GetMaxCapacity(other));
    EXPECT_EQ(capacity.bonus, evolution.GetCapacityBonus(1));
    const SEvolutionRowValues damage = Preview::DamagePerRide(vehicles, other, nullptr, 0);
    EXPECT_DOUBLE_EQ(
        damage.actual,
        CConfigStaticVehicleReliability::GetReliabilityDecreaseAmountPerTrip(region, false, EContractType::None) * 100);
    EXPECT_DOUBLE_EQ(damage.bonus, -evolution.GetReliabilityPerTripBonus(1, region, false, EContractType::None) * 100);
    EXPECT_EQ(Preview::ButtonState(vehicles, nullptr, 0), EButtonState::Hidden);
    EXPECT_TRUE(Preview::IsLocked(nullptr));
    const SEvolutionArrows arrows = Preview::Arrows(nullptr, true, 0);
    EXPECT_FALSE(arrows.left);
    EXPECT_FALSE(arrows.right);
}

TEST_F(EvolutionPreview, AnOwnedVehicleBeforeItsFullCapacityShowsTheConfiguredMaximum) {
    CPlayerDataVehicleDecorator& vehicle = *vehicles.GetVehicle(id);
    // Guards the case: once the evolution is open, the row reads the vehicle's current capacity
    // instead of the configured maximum.
    ASSERT_FALSE(vehicle.EvolveUnlocked);
    EXPECT_EQ(Preview::Capacity(id, &vehicle, 1).actual, CConfigStatic::Vehicles().GetMaxCapacity(id));
    EXPECT_TRUE(Preview::IsLocked(&vehicle));
}

TEST_F(EvolutionPreview, AtFiveStarsNothingIsLeftToAddAndTheButtonGoes) {
    const CPlayerDataVehicleDecorator& vehicle = Evolved(5);
    ASSERT_TRUE(vehicle.HasMaxCapacityEvolved());
    EXPECT_EQ(Preview::Capacity(id, &vehicle, 5).bonus, 0);
    EXPECT_EQ(Preview::DamagePerRide(vehicles, id, &vehicle, 5).bonus, 0);
    // Coins and part are supplied, so the hidden button comes from the five stars and not from a
    // missing payment.
    Afford(vehicle, 5);
    EXPECT_EQ(Preview::ButtonState(vehicles, &vehicle, 5), EButtonState::Hidden);
    const SEvolutionArrows arrows = Preview::Arrows(&vehicle, false, 5);
    EXPECT_FALSE(arrows.left) << "the fifth is the next and the last";
    EXPECT_FALSE(arrows.right);
}

TEST_F(EvolutionPreview, RowsReadAsThePlayerSeesThem) {
    // Percentages keep at most two decimals and drop trailing zeros, so -0.125 reads "-0.13%" and
    // -1.0 reads "-1%". A bonus carries its sign and is empty at zero; 1e-12 counts as zero, so a
    // rounding remainder does not show.
    const struct {
        std::string shown, expected;
    } cases[] = {
        {Preview::FormatCapacityBonus(12), "+12"},       {Preview::FormatCapacityBonus(1), "+1"},
        {Preview::FormatCapacityBonus(0), ""},           {Preview::FormatPercentBonus(-0.25), "-0.25%"},
        {Preview::FormatPercentBonus(-0.125), "-0.13%"}, {Preview::FormatPercentBonus(-1.0), "-1%"},
        {Preview::FormatPercentBonus(0.5), "+0.5%"},     {Preview::FormatPercentBonus(1e-12), ""},
        {Preview::FormatPercent(1.5), "1.5%"},           {Preview::FormatPercent(2.0), "2%"},
        {Preview::FormatPercent(0.755), "0.76%"},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}

TEST_F(EvolutionPreview, TheButtonLightsOnlyForTheNextStarOnceItCanBePaid) {
    CPlayerDataVehicleDecorator& vehicle = Evolved(2);
    // Clears what Evolved supplied for the earlier stars, so the first state is surely unpaid.
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, 0, EPlayerDataType::All);
    city.stock.clear();
    EXPECT_EQ(Preview::ButtonState(vehicles, &vehicle, 3), EButtonState::NotReady) << "it still opens the dialog";
    Afford(vehicle, 3);
    EXPECT_EQ(Preview::ButtonState(vehicles, &vehicle, 3), EButtonState::ReadyToEvolve);
    EXPECT_EQ(Preview::ButtonState(vehicles, &vehicle, 4), EButtonState::Deactivated) << "a later star";
    city.stock.clear();
    EXPECT_EQ(Preview::ButtonState(vehicles, &vehicle, 3), EButtonState::NotReady) << "the part is missing";

    // The star is paid for before the vehicle breaks, so the wait for repair is shown to outrank
    // readiness. A later star stays deactivated even then.
    Afford(vehicle, 3);
    vehicle.Data.Reliability.UpdateValue(0, EPlayerDataType::All);
    ASSERT_TRUE(vehicle.IsBroken());
    EXPECT_EQ(Preview::ButtonState(vehicles, &vehicle, 3), EButtonState::PendingRepair);
    EXPECT_EQ(Preview::ButtonState(vehicles, &vehicle, 4), EButtonState::Deactivated);
}

TEST_F(EvolutionPreview, ArrowsGoFromTheNextStarToTheFifth) {
    const CPlayerDataVehicleDecorator& vehicle = Evolved(2);
    // With two stars earned the next is 3, so the left arrow needs a star above 3 and the right
    // one a star below 5. At 4 both are open.
    const struct {
        int star;
        bool left, right;
    } cases[] = {{3, false, true}, {4, true, true}, {5, true, false}};
    for (const auto& [star, left, right] : cases) {
        const SEvolutionArrows arrows = Preview::Arrows(&vehicle, false, star);
        EXPECT_EQ(arrows.left, left) << star;
        EXPECT_EQ(arrows.right, right) << star;
        const SEvolutionArrows locked = Preview::Arrows(&vehicle, true, star);
        EXPECT_FALSE(locked.left || locked.right) << "none while locked";
    }
}

TEST_F(EvolutionPreview, OnlyThePreviewedNextStarPulses) {
    const CPlayerDataVehicleDecorator& vehicle = Evolved(2);
    // Star 3 previewed: stars 0 to 2 filled, the third pulsing.
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(Preview::StarPulses(&vehicle, 2, index), index == 2) << index;
    // A filled count of 3 means that star 4 is previewed, one past the next star, so not even
    // index 3 pulses.
    for (int index = 0; index < 5; ++index)
        EXPECT_FALSE(Preview::StarPulses(&vehicle, 3, index)) << "a later star is only looked at";
    // Count and index match here, so it is the lack of an owned vehicle that stops the pulse.
    EXPECT_FALSE(Preview::StarPulses(nullptr, 0, 0));
}

TEST_F(EvolutionPreview, TheBurstPlaysOnTheStarJustEarned) {
    // The next star has already moved on when the burst plays, so the index is two below it:
    // earning the first makes the next 2 and the index 0.
    for (int earned = 1; earned <= 4; ++earned)
        EXPECT_EQ(Preview::BurstStarIndex(earned + 1, false), earned - 1) << earned;
    // After the fifth star the next one stays at 5, where two below would point at the fourth
    // star; the flag for a full vehicle picks index 4 instead.
    EXPECT_EQ(Preview::BurstStarIndex(5, true), 4) << "the fifth, which leaves the next star at 5";
    const CPlayerDataVehicleDecorator& vehicle = Evolved(5);
    EXPECT_EQ(Preview::BurstStarIndex(Preview::NextStar(&vehicle), vehicle.HasMaxCapacityEvolved()), 4);
}

TEST_F(EvolutionPreview, TheLockSaysWhatTheVehicleWaitsFor) {
    const CPlayerDataVehicleDecorator* inspected = nullptr;
    // The texts are built once, with a function that returns the inspected vehicle. It reads the
    // variable by reference, so changing the variable below is enough to change the answer.
    const auto texts = CVehicleDetailEvolution::LockTexts(&progress, [&inspected] { return inspected; });
    const auto shown = [&texts]() -> std::string {
        // The first text whose requirements are met is the one shown, so the order of the list is
        // part of the rule. An empty result means no lock.
        for (const auto& text : texts)
            if (text.HasAllRequirements())
                return text.LocalizationKey;
        return "";
    };
    ASSERT_EQ(texts.front().LocalizationKey, "Generic.UnlockAt");
    // The level is written out as text, so this number has to follow the configured one. The last
    // seen levels 50 and 70 below are chosen to lie on either side of it.
    EXPECT_THAT(texts.front().OptionalLocalizationParams, testing::ElementsAre("68"));

    playerData.Progress().LastSeenLevel.UpdateValue(50, EPlayerDataType::All);
    EXPECT_EQ(shown(), "Generic.UnlockAt") << "below the level, whatever the vehicle";
    inspected = vehicles.GetVehicle(id);
    EXPECT_EQ(shown(), "Generic.UnlockAt");

    playerData.Progress().LastSeenLevel.UpdateValue(70, EPlayerDataType::All);
    EXPECT_EQ(shown(), "VehicleDetail.Evolution.Locked") << "owned, short of its full capacity";
    // Going from a vehicle back to none checks that the vehicle is asked for again at each
    // evaluation and not remembered.
    inspected = nullptr;
    EXPECT_EQ(shown(), "VehicleDetail.Evolution.NotOwned") << "not the text of the vehicle shown before";
    // Evolved raises Level but does not itself write LastSeenLevel, which the level text followed
    // above, so the 70 has to be set before this.
    inspected = &Evolved(1);
    EXPECT_EQ(shown(), "") << "open: no lock";
}

}  // namespace
}  // namespace Brinmoor::Testing
