/*
 * Checks the materials stock and the forge on a fake clock, fake timers and fake adverts, so that
 * no test waits for real time. The fixture wires both managers to one player state. Steel goes
 * into the stock, a production request turns it into a ticket in the queue, and the ticket moves
 * to the finished row when its time is up or a speed-up ends it, from where a collection takes it
 * into the warehouse. Moving the server clock alone settles nothing: a fired timer or the next
 * request does that.
 */
#include "game/core/model/CPlayerDataProfile.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "tests/game/production/model/CProductionWorld.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

// The server time that the tests start from; expected times are written as offsets from it, such
// as now + 120.
constexpr int64_t now = 1'800'000'000;
constexpr EFactoryBuildingId forge = EFactoryBuildingId::ForgeFactory;

/// Counts the coins that the player hears.
struct CRecordingFeedback final : IProductionFeedback {
    void PlayBucks() override { ++bucks; }
    int bucks = 0;
};

// Shared world of the tests below. Both managers work on the player data of the base fixture, so
// material taken by the factories is gone from the stock that a test reads.
class Production : public Testing::PlayerDataTest {
protected:
    // The clock is set first, then all managers are constructed, and only then are materials and
    // factories initialised. The factories take their input from the materials manager, so that
    // one is constructed and initialised before them. Passing the address of the feedback is fine
    // although it is declared last, because the constructor's body runs after all members exist.
    Production() {
        hits.ServerTime().EpochTime = now;
        profile.Construct(hits, progress, currencies, nullptr, nullptr, nullptr);
        materials.Construct(hits, currencies, profile, modifiedData, &peers, nullptr, &ads, nullptr);
        factories.Construct(hits, currencies, materials, progress, modifiedData, timers, &ads, &peers, &peers, nullptr,
                            nullptr, nullptr, &feedback);
        materials.Initialize();
        factories.Initialize();
    }

    /// One finished unit of fasteners in the forge.
    std::string FinishOne() {
        materials.AddMaterial(EMaterialId::Steel, 40);
        CPlayerDataFactoryDecorator& factory = factories.GetFactory(forge);
        // An EXPECT rather than an ASSERT, since gtest's fatal assertions only compile in
        // functions that return void and this one returns the guid.
        EXPECT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        // Read while the unit is still in process: once it is finished it moves to the finished
        // row, and a collection asks for it by this guid.
        const std::string guid = factory.MaterialInProcess()->Guid.LocalValue.value_or("");
        // The clock has to reach the end before the timers fire, so that the unit counts as
        // finished when they do.
        hits.ServerTime().EpochTime = factory.CompletionTime();
        timers.FireAll();
        return guid;
    }

    CPlayerDataProfileManager profile{playerData.Profile()};
    // Timers and adverts are declared before the managers that hold references to them, so they
    // are destroyed after them.
    Testing::CFakeTimers timers;
    Testing::CFakeAds ads;
    CPlayerDataMaterialsManager materials{playerData.Materials()};
    CPlayerDataFactoriesManager factories{playerData.Factories()};
    CRecordingFeedback feedback;
};

TEST_F(Production, TheStockNeverGoesBelowZeroAndANewEntryHasNoServerAmount) {
    std::vector<int> changes;
    materials.OnMaterialChanged.AddListener(Platform::Unowned(
        [&](const CPlayerDataMaterialsManager::CMaterialChangeData& change) { changes.push_back(change.Amount); }));
    // Adding nothing raises no event, which is why the list of changes below starts with -5.
    materials.AddMaterial(EMaterialId::Coal, 0);
    materials.AddMaterial(EMaterialId::IronOre, -5);
    materials.AddMaterial(EMaterialId::Steel, 12);
    materials.AddMaterial(EMaterialId::Steel, -20);
    // The event carries the amount asked for, not the amount applied: taking 20 from a stock of 12
    // reports -20 although only 12 units were there, and the stock ends at 0.
    EXPECT_THAT(changes, ElementsAre(-5, 12, -20));
    EXPECT_EQ(materials.GetAmount(EMaterialId::IronOre), 0);
    EXPECT_EQ(materials.GetAmount(EMaterialId::Steel), 0);
    EXPECT_EQ(materials.GetMaterial(EMaterialId::Coal).Amount.ServerValue, 0);
    EXPECT_EQ(materials.GetTotalMaterialsAmount(), 3);
    EXPECT_EQ(materials.GetWarehouseSpaceLeft(), materials.WarehouseMaxCapacity() - 3);
    // A site that a story opens is locked until the story is finished; any other is not.
    EXPECT_TRUE(materials.IsWorldBuildingLocked(EWorldBuildingId::CoalMine));
    EXPECT_FALSE(materials.IsWorldBuildingLocked(EWorldBuildingId::None));
}

TEST_F(Production, ANewFactoryTakesTwoTicketsAndStartsTheFirstAtOnce) {
    CPlayerDataFactoryDecorator& factory = factories.GetFactory(forge);
    // With no steel in stock the request is refused and leaves the queue empty; the two requests
    // that follow still both fit.
    EXPECT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
              EFactoryErrorState::NotEnoughMaterials);
    // A ticket costs 40 steel, so this pays for exactly two.
    materials.AddMaterial(EMaterialId::Steel, 80);
    ASSERT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners), EFactoryErrorState::EverythingOk);
    ASSERT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners), EFactoryErrorState::EverythingOk);
    // The steel is used up as well by now, so this also pins the order of the checks: a full queue
    // is reported before missing materials.
    EXPECT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners), EFactoryErrorState::QueueFull);
    EXPECT_EQ(factory.StartTime(), now);
    // Below level 10 a unit takes half the recipe's time.
    EXPECT_EQ(factory.CompletionTime(), now + 120);
    // The tickets run one after the other, 120 seconds each, so the second ends at now + 240.
    EXPECT_EQ(factory.GetProductionStopTime(), now + 240);
    // Both tickets are paid for when they are ordered, not when their production starts.
    EXPECT_EQ(materials.GetAmount(EMaterialId::Steel), 0);
}

TEST_F(Production, ACollectionNeedsTheRoomAndAFinishedTicket) {
    const std::string guid = FinishOne();
    const int room = materials.GetWarehouseSpaceLeft();
    // An unknown guid gives None, neither success nor one of the specific refusals, even though
    // another ticket is ready.
    EXPECT_EQ(factories.RequestFactoryCollect(forge, "gone"), EFactoryErrorState::None);
    // Fasteners come by 40: one unit too little room is refused, exactly enough goes through.
    materials.AddMaterial(EMaterialId::Coal, room - 39);
    EXPECT_EQ(factories.RequestFactoryCollect(forge, guid), EFactoryErrorState::WarehouseFull);
    // The refusal leaves the finished ticket in place, so it can be collected later.
    EXPECT_EQ(factories.GetFactory(forge).MaterialsInFinalState().size(), 1u);
    // One coal less raises the room from 39 to 40, which the fasteners then fill down to 0.
    materials.AddMaterial(EMaterialId::Coal, -1);
    EXPECT_EQ(factories.RequestFactoryCollect(forge, guid), EFactoryErrorState::EverythingOk);
    EXPECT_EQ(materials.GetWarehouseSpaceLeft(), 0);
    EXPECT_TRUE(factories.GetFactory(forge).MaterialsInFinalState().empty());
}

// A unit's timer fires a second after it ends. An action in that second settles the unit in a change of its own
// before its own change, so the menu's rows, which read each change's difference, see both: the new ticket as a
// longer queue, the finished unit as a longer finished row.
TEST_F(Production, AnActionBeforeTheTimerHearsOfTheFinishedUnitInAChangeOfItsOwn) {
    // Sizes of the queue and of the finished row on either side of one change. They are copied
    // inside the listener because the factory it is shown keeps changing afterwards.
    struct SChange {
        size_t queueBefore, queueAfter, finishedBefore, finishedAfter;
        bool operator==(const SChange&) const = default;
    };
    std::vector<SChange> changes;
    CPlayerDataFactoryDecorator& factory = factories.GetFactory(forge);
    factory.OnFactoryChanged.AddListener(
        Platform::Unowned([&](CPlayerDataFactoryDecorator& shown, const CFactoryDataPrototype& before) {
            changes.push_back({before.MaterialsInQueue.size(), shown.MaterialsInQueue().size(),
                               before.MaterialsInFinalState.size(), shown.MaterialsInFinalState().size()});
        }));
    materials.AddMaterial(EMaterialId::Steel, 80);
    ASSERT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners), EFactoryErrorState::EverythingOk);
    const std::string first = factory.MaterialInProcess()->Guid.LocalValue.value_or("");
    // Drops the change made by the first order, so that only those of the next action are
    // compared.
    changes.clear();

    // The timers are deliberately not fired: the unit is due, but still in the queue when the next
    // request comes.
    hits.ServerTime().EpochTime = factory.CompletionTime();
    ASSERT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners), EFactoryErrorState::EverythingOk);
    // First the due unit moves from the queue to the finished row (1 to 0, 0 to 1), then the new
    // ticket joins the empty queue (0 to 1) while the finished row stays at 1.
    EXPECT_THAT(changes, ElementsAre(SChange{1, 0, 0, 1}, SChange{0, 1, 1, 1}));

    changes.clear();
    hits.ServerTime().EpochTime = factory.CompletionTime();
    ASSERT_EQ(factories.RequestFactoryCollect(forge, first), EFactoryErrorState::EverythingOk);
    // The second unit is settled first, which makes two finished, and then the collection takes
    // the first one away, leaving one.
    EXPECT_THAT(changes, ElementsAre(SChange{1, 0, 1, 2}, SChange{0, 0, 2, 1}));

    // Nothing due: the action's change alone.
    changes.clear();
    // The 80 steel went into two tickets. This refusal raises no change, or the list below would
    // hold more than one.
    ASSERT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
              EFactoryErrorState::NotEnoughMaterials);
    materials.AddMaterial(EMaterialId::Steel, 40);
    ASSERT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners), EFactoryErrorState::EverythingOk);
    EXPECT_THAT(changes, ElementsAre(SChange{0, 1, 1, 1}));
}

TEST_F(Production, ASpeedUpByAdvertNeedsItsRecordAndAPaidOneTwoSeconds) {
    materials.AddMaterial(EMaterialId::Steel, 40);
    CPlayerDataFactoryDecorator& factory = factories.GetFactory(forge);
    ASSERT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners), EFactoryErrorState::EverythingOk);
    hits.ServerTime().EpochTime = factory.CompletionTime() - 1;
    // Without an advert record the request is refused with None, and no advert is counted as used.
    EXPECT_EQ(factories.RequestFactorySpeedup(factory, true), EFactoryErrorState::None);
    EXPECT_TRUE(ads.used.empty());
    // Before the tutorial is done a paid speed-up is free, and never too late.
    EXPECT_EQ(factories.RequestFactorySpeedup(factory, false), EFactoryErrorState::EverythingOk);
    EXPECT_EQ(factory.MaterialsInFinalState().size(), 1u);

    materials.AddMaterial(EMaterialId::Steel, 40);
    ASSERT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners), EFactoryErrorState::EverythingOk);
    // Creating the entry is what makes the advert available; the refusal above came from having
    // none.
    ads.nextUse[EAdType::FactorySpeedup] = 0;
    hits.ServerTime().EpochTime = factory.CompletionTime() - 1;
    EXPECT_EQ(factories.RequestFactorySpeedup(factory, true), EFactoryErrorState::EverythingOk);
    EXPECT_THAT(ads.used, ElementsAre(EAdType::FactorySpeedup));
    // The queue is empty now and the unit from the first half was never collected; the answer
    // names the missing space for finished material.
    EXPECT_EQ(factories.RequestFactorySpeedup(factory, true), EFactoryErrorState::NotEnoughSpaceForFinishedMaterial);
}

TEST_F(Production, APaidSpeedUpCostsTheSinglePrecisionPriceAndIsHeard) {
    // Seconds left and the price; in double precision an hour would cost 19.
    const std::pair<int64_t, int> prices[] = {{0, 1},     {60, 1},    {246, 1},   {247, 2},    {600, 3},
                                              {1800, 10}, {3600, 20}, {7200, 39}, {86400, 464}};
    // Even zero seconds cost 1, and the neighbours 246 and 247 pin the exact second at which the
    // price rises to 2.
    for (const auto& [seconds, price] : prices)
        EXPECT_EQ(CConfigStaticFactories::SpeedupPrice(seconds), price) << seconds;

    CPlayerDataFactoryDecorator& factory = factories.GetFactory(forge);
    // A failing ASSERT in here leaves only the lambda, not the test, which then goes on without a
    // unit in process.
    const auto makeOne = [&] {
        materials.AddMaterial(EMaterialId::Steel, 40);
        ASSERT_EQ(factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
    };
    const auto hardCurrency = [&] {
        return currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local);
    };
    // In the tutorial it is free and silent.
    makeOne();
    ASSERT_EQ(factories.RequestFactorySpeedup(factory, false), EFactoryErrorState::EverythingOk);
    EXPECT_EQ(feedback.bucks, 0);
    ASSERT_TRUE(factories.RequestFactoryCollect(forge, factory.MaterialsInFinalState().back()->Guid.LocalValue.value_or(
                                                           "")) == EFactoryErrorState::EverythingOk);

    // From here on the speed-up has a price and is heard.
    progress.SetTutorialState(ETutorialState::Done);
    makeOne();
    // The clock stands still between here and the request, so the price worked out from the
    // remaining time is the one charged.
    const int64_t left = factory.RemainingTime();
    const int price = CConfigStaticFactories::SpeedupPrice(left);
    // One short of the price is refused without a sound; the single unit added next makes it
    // exact, so a balance of 0 shows that the whole price was taken.
    currencies.SetCurrencyAmount(ECurrency::HardCurrency, price - 1, EPlayerDataType::Local);
    EXPECT_EQ(factories.RequestFactorySpeedup(factory, false), EFactoryErrorState::NotEnoughHardCurrency);
    EXPECT_EQ(feedback.bucks, 0);
    currencies.AddCurrencyAmount(ECurrency::HardCurrency, 1);
    EXPECT_EQ(factories.RequestFactorySpeedup(factory, false), EFactoryErrorState::EverythingOk);
    EXPECT_EQ(hardCurrency(), 0);
    EXPECT_EQ(feedback.bucks, 1);

    // By advert it costs nothing and is not heard.
    ASSERT_TRUE(factories.RequestFactoryCollect(forge, factory.MaterialsInFinalState().back()->Guid.LocalValue.value_or(
                                                           "")) == EFactoryErrorState::EverythingOk);
    makeOne();
    ads.nextUse[EAdType::FactorySpeedup] = 0;
    EXPECT_EQ(factories.RequestFactorySpeedup(factory, true), EFactoryErrorState::EverythingOk);
    // Still 1 from the paid speed-up before.
    EXPECT_EQ(feedback.bucks, 1);
}

TEST_F(Production, AMaterialForAnAdvertWithoutItsRecordIsNotAvailable) {
    // Both ways of taking a material for an advert; the wrench is a special item with an advert of its own.
    using Buy = std::function<bool()>;
    // Material, the advert that has to be used up, and the way to buy. Coal and the wrench go
    // through the same call, so the advert there follows from the material; for the motor oil the
    // caller names it.
    const std::tuple<EMaterialId, EAdType, Buy> cases[] = {
        {EMaterialId::Coal, EAdType::BuyMaterial,
         [this] {
             return materials.RequestBuyMaterialForHc(EMaterialId::Coal, 5, {}, true, {}) ==
                    EMaterialsErrorState::EverythingOk;
         }},
        {EMaterialId::Wrench, EAdType::BuySpecialItemVehicleRepair,
         [this] {
             return materials.RequestBuyMaterialForHc(EMaterialId::Wrench, 1, {}, true, {}) ==
                    EMaterialsErrorState::EverythingOk;
         }},
        {EMaterialId::MotorOil, EAdType::BuySpecialItemVehicleRepair,
         [this] {
             return materials.TryBuySpecialItemForAd(EMaterialId::MotorOil, EAdType::BuySpecialItemVehicleRepair, {});
         }},
    };
    for (const auto& [material, ad, buy] : cases) {
        SCOPED_TRACE(fmt::format("{}", material));
        // The wrench and the motor oil share an advert, so a record left over from the wrench
        // would let the motor oil's first purchase through. The list of used adverts has to start
        // empty for the same reason.
        ads.nextUse.clear();
        ads.used.clear();
        const int before = materials.GetAmount(material);
        EXPECT_FALSE(buy());
        EXPECT_TRUE(ads.used.empty());
        // A refused purchase must leave the stock as it was, whatever it held at the start.
        EXPECT_EQ(materials.GetAmount(material), before);

        ads.nextUse[ad] = 0;
        EXPECT_TRUE(buy());
        EXPECT_THAT(ads.used, ElementsAre(ad));
        // Only growth is checked, not how much the advert gives.
        EXPECT_GT(materials.GetAmount(material), before);
    }
}

}  // namespace
}  // namespace Brinmoor
