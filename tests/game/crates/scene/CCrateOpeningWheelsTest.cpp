/// The vehicle, screw and special-item turntables with real pedestals, on the crate scene made by hand: the lists
/// that the crate rules give, stopped on the server's reward, the near miss with fixed draws, the pedestals' glass
/// and glow, and a reward that the wheel lacks.
#include "game/core/ui/CGameModeSignals.h"
#include "game/crates/scene/CCrateOpeningItemHolder.h"
#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/scene/CCrateOpeningWheelScrew.h"
#include "game/crates/scene/CCrateOpeningWheelSpecialItem.h"
#include "game/crates/scene/CCrateOpeningWheelVehicle.h"
#include "game/crates/scene/ICrateOpeningRewardModels.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/rules/CCrateRules.h"
#include "serverdata/rules/CCrateWheel.h"
#include "tests/game/crates/scene/CrateOpeningScene.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace Brinmoor::Testing {

using namespace Platform;
using namespace ServerData;

/// A pedestal as the scene's template makes it: its base, halo, item place and glass case in four states.
inline Node& MakePedestal(Node& parent) {
    Node& pedestal = Node::Create("Pedestal", &parent);
    auto& holder = pedestal.Add<CCrateOpeningItemHolder>();
    // Each part gets its own copy of the plain material, so a change of one part's brightness
    // touches neither the shared material nor the template's other parts.
    const auto renderer = [](Node& at, std::string name) -> MeshRenderer& {
        MeshRenderer& made = Node::Create(std::move(name), &at).Add<MeshRenderer>();
        made.material = Material::Plain()->Copy();
        return made;
    };
    holder.elementPedestal = &renderer(pedestal, "Base");
    holder.elementGlow = &renderer(pedestal, "Glow");
    holder.elementHolder = &Node::Create("Element", &pedestal);
    Node& glassNode = Node::Create("Glass", &pedestal);
    auto& glass = glassNode.Add<CCrateOpeningItemHolderGlass>();
    glass.baseRenderers.push_back(&renderer(glassNode, "Frame"));
    // One pane for each state in which glass is left. `None` has no pane, since nothing of the
    // case is drawn then. Each pane's node bears the name of its state, which the glass test reads
    // back to tell what is visible.
    for (const ECrateOpeningGlassState state : {ECrateOpeningGlassState::Full, ECrateOpeningGlassState::ThreeQuarters,
                                                ECrateOpeningGlassState::Half, ECrateOpeningGlassState::OneQuarter}) {
        Node& variant = renderer(glassNode, std::string(EnumName(state))).Owner();
        auto& pane = variant.Add<CCrateOpeningGlass>();
        pane.type = state;
        pane.particleTransform = &Node::Create("Burst", &variant);
        glass.data.push_back(&pane);
    }
    holder.glass = &glass;
    return pedestal;
}

// The real vehicle wheel with its scene references filled in by code. `Build` has to run before
// `InitScene`, so the fixture calls it in its constructor and leaves `InitScene` to each test,
// which may add further wheels or templates in between.
class CTestVehicleWheel final : public CCrateOpeningWheelVehicle {
public:
    void Build() {
        wheelRoot = &Node::Create("Turntable", &Owner());
        itemHolderTemplate = &MakePedestal(*wheelRoot);
        poolHolder = &Node::Create("Pool", &Owner());
        vehicleWrapper = &Node::Create("Wrapper", &Owner());
        vehicleWrapper->Add<CCrateOpeningVehicleWrapper>();
    }
    // The cast is to a reference, so a holder of another kind throws at once and does not go on as
    // a null pointer.
    CCrateOpeningItemHolder& Holder(int k) const { return dynamic_cast<CCrateOpeningItemHolder&>(*ItemHolder(k)); }
    COMPONENT(CTestVehicleWheel, CCrateOpeningWheelVehicle)
};

// The real screw wheel, whose supply of screw models the test chooses. A kind left out of `Build`
// has no template, which is how the tests get a crate that can pay something the wheel cannot
// show.
class CTestScrewWheel final : public CCrateOpeningWheelScrew {
public:
    /// Templates of the screws of these ids alone.
    void Build(const std::vector<std::pair<ERarity, EScrewSize>>& kinds) {
        wheelRoot = &Node::Create("Turntable", &Owner());
        itemHolderTemplate = &MakePedestal(*wheelRoot);
        poolHolder = &Node::Create("Pool", &Owner());
        Node& templates = Node::Create("Templates", &Owner());
        for (const auto& [rarity, size] : kinds) {
            auto& screw = Node::Create("Screw", &templates).Add<CCrateOpeningScrew>();
            screw.rarity = rarity;
            screw.screwSize = size;
            // The id comes from the same rarity and size that were just set, so a lookup by id and
            // one by rarity and size agree. Rare in size L, for instance, is 43.
            screw.screwId = CCrateOpeningScrew::GetScrewId(rarity, size);
        }
    }
    COMPONENT(CTestScrewWheel, CCrateOpeningWheelScrew)
};

class CTestSpecialItemWheel final : public CCrateOpeningWheelSpecialItem {
public:
    void Build() {
        wheelRoot = &Node::Create("Turntable", &Owner());
        itemHolderTemplate = &MakePedestal(*wheelRoot);
        poolHolder = &Node::Create("Pool", &Owner());
        Node& templates = Node::Create("Templates", &Owner());
        // One template for each entry of the configured crate table, so this wheel lacks no kind
        // and its list can be compared with the table entry by entry.
        for (const CSpecialItem& entry : CConfigStatic::SpecialItem().GetSpecialItemCrateItems()) {
            auto& item = Node::Create("Item", &templates).Add<CCrateOpeningSpecialItem>();
            item.size = entry.Size;
            item.materials = entry.GetMaterialIds();
            item.specialItemId = CCrateOpeningSpecialItem::GetSpecialItemId(item.size, item.materials);
        }
    }
    COMPONENT(CTestSpecialItemWheel, CCrateOpeningWheelSpecialItem)
};

DEFINE_COMPONENT(CTestVehicleWheel)
DEFINE_COMPONENT(CTestScrewWheel)
DEFINE_COMPONENT(CTestSpecialItemWheel)

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The scene's stand-in wheel steps aside, and a real one of each kind takes its place.
class CrateOpeningWheels : public CrateOpeningScene {
protected:
    explicit CrateOpeningWheels(std::string preset = "crate-keys") : CrateOpeningScene(std::move(preset)) {
        wheel->type = ECrateOpeningType::None;
        vehicles = &Node::Create("Vehicles", root).Add<CTestVehicleWheel>();
        vehicles->Build();
    }

    // Runs frames, sixty to a second, until the turntable leaves `state`. The limit, 1800 frames
    // by default, ends the loop if the state never changes, so that the test fails on its next
    // expectation and does not hang.
    void Run(CCrateOpeningWheelBase& turntable, ECrateOpeningState state, float seconds = 30) {
        for (int frame = 0; frame < int(seconds * 60) && turntable.StateType() == state; ++frame)
            RunFrames(1);
    }

    /// Buys, answers with `reward` and turns until the spin is over.
    void SpinTo(CCrateOpeningWheelBase& turntable, std::shared_ptr<CPlayerQueuedReward> reward) {
        // `spinStart` is read between the two runs because a reward that the wheel lacks stops on
        // the item in front when the spin begins, which need not be the one in front at the
        // purchase.
        BuyWith(std::move(reward));
        Run(turntable, ECrateOpeningState::WaitingForServer);
        spinStart = turntable.MiddleItem();
        Run(turntable, ECrateOpeningState::Spinning);
    }

    // The currency tells the rarity and `size` the kind within it, and the two together choose the
    // item on the wheel. `count` is what the server pays and plays no part in finding the item.
    static std::shared_ptr<CPlayerQueuedReward> Screws(ECurrency screws, int count, EScrewSize size) {
        return std::make_shared<CPlayerQueuedReward>(CPlayerQueuedRewardDto{.CurrencyRewards = {{screws, count}},
                                                                            .Region = ERegion::Region1,
                                                                            .RewardVisual = ERewardVisualId::Crate,
                                                                            .SourceReward = ERewardId::ScrewBox,
                                                                            .Guid = "screws",
                                                                            .ScrewSize = size});
    }

    CTestVehicleWheel* vehicles = nullptr;
    /// The item in front as the final spin began.
    const CCrateOpeningItemBase* spinStart = nullptr;
};

TEST(CrateOpeningNearMiss, TheRuleWeighsOwnershipLegendariesAndWhatIsLeftWithFixedDraws) {
    using Wheel = CCrateOpeningWheelVehicle;
    using enum Wheel::ENearMiss;
    struct SCase {
        const char* name;
        Wheel::SNearMissFacts facts;
        float draw;
        Wheel::ENearMiss expected;
    };
    // Twenty remaining keeps a case clear of the rule for the last few, which begins at six,
    // unless the case sets its own number.
    const auto facts = [](bool r, bool p, bool n) {
        return Wheel::SNearMissFacts{.ownedR = r, .ownedP = p, .ownedN = n, .remaining = 20};
    };
    // The won item is owned and the one before it is a legendary still lacked, so the spin may
    // tease that legendary, on a draw below 0.4.
    Wheel::SNearMissFacts nextToLegendary = facts(true, false, true);
    nextToLegendary.legendaryP = true;
    Wheel::SNearMissFacts legendaryWin = facts(false, true, true);
    legendaryWin.legendaryR = true;
    // The won item and the one before it are owned and the one after is not. With six left in a
    // box of a single rarity, the answer is the neighbour after it whatever is drawn, hence the
    // draw of 0.99.
    Wheel::SNearMissFacts epicFew = facts(true, true, false);
    epicFew.singleRarityBox = true;
    epicFew.remaining = 6;
    Wheel::SNearMissFacts fewLeft = facts(false, false, true);
    fewLeft.remaining = 6;
    // A copy of a case that gives `Previous` at a low draw, with this flag alone changed, so the
    // `None` expected of it can come only from the flag. The shard case is made from
    // `legendaryWin` in the same way.
    Wheel::SNearMissFacts pity = nextToLegendary;
    pity.pityLastSpin = true;
    Wheel::SNearMissFacts shard = legendaryWin;
    shard.shardNotCompleting = true;
    // Differs from `epicFew` by one vehicle, which puts the edge of the rule between six and
    // seven.
    Wheel::SNearMissFacts epicMany = epicFew;
    epicMany.remaining = 7;
    // Draws stand just beside each limit, 0.39 and 0.41 around 0.4, and 0.79 and 0.81 around 0.8.
    // Where `None` is expected at a draw of 0, the lowest possible, no chance could have failed:
    // the rule itself forbids the near miss.
    const SCase cases[] = {
        {"all three owned", facts(true, true, true), 0, None},
        {"none owned", facts(false, false, false), 0, None},
        {"owned next to a legendary lacked, drawn below 0.4", nextToLegendary, 0.39f, Previous},
        {"owned next to a legendary lacked, drawn above", nextToLegendary, 0.41f, None},
        {"a legendary lacked, before an owned one, below 0.8", legendaryWin, 0.79f, Previous},
        {"a legendary lacked, drawn above", legendaryWin, 0.81f, None},
        {"an epic box with six left: at once, beside the other ownership", epicFew, 0.99f, Next},
        {"an epic box with seven left", epicMany, 0, None},
        {"six left, not owned, below 0.8", fewLeft, 0.79f, Next},
        {"six left, not owned, above", fewLeft, 0.81f, None},
        {"the pity's last spin", pity, 0, None},
        {"a shard that does not complete the vehicle", shard, 0, None},
    };
    // The draw is handed over as a function that gives the same number however often the rule asks
    // for it.
    for (const SCase& c : cases)
        EXPECT_EQ(Wheel::ChooseNearMiss(c.facts, [&] { return c.draw; }), c.expected) << c.name;
}

TEST_F(CrateOpeningWheels, AVehicleBoxSpinsOntoTheServersVehicleAndANearMissStopsWithinItsMargin) {
    InitScene();
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    const std::span<CCrateOpeningItemBase* const> items = vehicles->AllItems();
    ASSERT_EQ(items.size(),
              CCrateWheel::Build(ERewardId::VehicleBox, manager->CrateOpeningData()->Region).Items.size());
    ASSERT_GE(items.size(), 12u);
    // The sixth item is in front on entry. Holder 11 - i carries item i, so it stands on holder 6,
    // the one whose glow is checked below.
    EXPECT_EQ(vehicles->MiddleItem(), items[5]);
    EXPECT_THAT(menus.log, Contains(fmt::format("wheel shows vehicle {}", items[5]->Id)));
    EXPECT_TRUE(vehicles->Holder(6).GlowState()) << "the front pedestal glows";

    // All but two of the list owned: a lacked vehicle beside an owned one is teased, every chance drawn, as close as
    // the near miss goes.
    std::set<int32_t> lacked;
    // The first two different ids are left as they are and each other vehicle is added to the
    // fleet if it is not there yet. The list can repeat an id, so the set is asked as well: for A,
    // B, A, C the second A is left alone and only C is added.
    for (const CCrateOpeningItemBase* const item : items)
        if (lacked.size() < 2 || lacked.contains(item->Id))
            lacked.insert(item->Id);
        else if (!manager->OwnsVehicle(EVehicleId(item->Id)))
            client.managers.vehicles.AddVehicle(EVehicleId(item->Id), manager->CrateOpeningData()->Region);
    const auto always = [] { return 0.0f; };
    const CCrateOpeningItemBase* won = nullptr;
    // Takes the first item for which the rule allows a near miss when every draw succeeds. It has
    // to be found by the wheel's own facts, since the preset and the order of the list decide
    // which items have the right neighbours.
    for (const CCrateOpeningItemBase* const item : items)
        if (!won && CCrateOpeningWheelVehicle::ChooseNearMiss(vehicles->NearMissFacts(*item), always) !=
                        CCrateOpeningWheelVehicle::ENearMiss::None)
            won = item;
    ASSERT_TRUE(won) << "the preset lacks a legendary beside a vehicle that it owns";
    // The wheel must draw 0 as the search above did, or the real spin could decide against the
    // near miss that was found.
    vehicles->draw = [] { return 0.0f; };
    SpinTo(*vehicles, Revealed(EVehicleId(won->Id), ERewardId::VehicleBox));
    EXPECT_EQ(vehicles->StateType(), ECrateOpeningState::Transition);
    EXPECT_EQ(vehicles->MiddleItem()->Id, won->Id);
    EXPECT_FLOAT_EQ(vehicles->CurrentRotation(), vehicles->RequiredRotation());
    const float segment = vehicles->SegmentRotation();
    // A pedestal takes up 30 degrees and the closest near miss stops 0.45 degrees inside it. Which
    // edge it is depends on the neighbour that is teased: 0.45 at one side, 30 - 0.45 = 29.55 at
    // the other.
    EXPECT_TRUE(std::abs(segment - 0.45f) < 0.01f || std::abs(segment - 29.55f) < 0.01f) << segment;
}

TEST_F(CrateOpeningWheels, AVehicleOffTheWheelStopsOnTheMiddleItemAndIsStillPresented) {
    InitScene();
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    const ::Testing::LogCapture log;
    SpinTo(*vehicles, Revealed(EVehicleId(Item(99)), ERewardId::VehicleBox));
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("cannot be drawn on this wheel")));
    // Compares the item itself and not its id, because ids can repeat in the list: the spin must
    // come round to the very item that it started from.
    EXPECT_EQ(vehicles->MiddleItem(), spinStart);
    // Two seconds, enough for the transition to end its pause and ask for the showcase.
    RunFrames(120);
    EXPECT_EQ(showcase.vehicle, EVehicleId(Item(99))) << "the server's vehicle, not the one in front";
}

TEST_F(CrateOpeningWheels, ACrateQueuedFromAnotherRegionTurnsThatRegionsWheelAndStopsOnTheServersVehicle) {
    // A visit of a region-1 premium box, then the next crate of a bundle bought for region 2: the same crate, drawn
    // by the server from region 2's wheel. The turntable must be that wheel, not the one that the visit began with.
    const auto drawn = EVehicleId::AlcoFa;
    // The test means something only while this vehicle is on region 2's wheel and not on region
    // 1's. If the crate rules change, these two lines fail first and another vehicle has to be
    // picked.
    ASSERT_FALSE(CCrateWheel::Build(ERewardId::PremiumVehicleBox, ERegion::Region1).Holds(int32_t(drawn)));
    ASSERT_TRUE(CCrateWheel::Build(ERewardId::PremiumVehicleBox, ERegion::Region2).Holds(int32_t(drawn)));
    InitScene();
    const std::shared_ptr<CGameModeDataCrateOpening> visit = ShopCrate(ERewardId::PremiumVehicleBox);
    // The crate's region is fixed for the visit, so only the queued reward can be the cause of the
    // change to region 2.
    visit->VariableRegion = false;
    visit->Region = ERegion::Region1;
    manager->OnGameModeEnabled(visit);
    ASSERT_EQ(manager->ActiveWheel(), vehicles);
    ASSERT_TRUE(std::ranges::none_of(vehicles->AllItems(), [&](const CCrateOpeningItemBase* item) {
        return item->Id == int32_t(drawn);
    })) << "the visit's own wheel is region 1's";
    const ::Testing::LogCapture log;
    // The reward arrives by signal before anything is bought. The wheel must be rebuilt for the
    // reward's region at this moment, while the player can still move, and not once the spin has
    // begun.
    manager->OnSignalReceived(CGameModeSignalQueuedReward(
        std::make_shared<CPlayerQueuedReward>(CPlayerQueuedRewardDto{.Vehicle = drawn,
                                                                     .Region = ERegion::Region2,
                                                                     .RewardVisual = ERewardVisualId::Crate,
                                                                     .SourceReward = ERewardId::PremiumVehicleBox,
                                                                     .SourceProduct = EProductId::RegionPack2,
                                                                     .Guid = "the bundle's next crate"})));
    ASSERT_EQ(vehicles->StateType(), ECrateOpeningState::PlayerMovement);
    EXPECT_EQ(manager->CrateOpeningData()->Region, ERegion::Region2);
    const std::span<CCrateOpeningItemBase* const> items = vehicles->AllItems();
    EXPECT_EQ(items.size(), CCrateWheel::Build(ERewardId::PremiumVehicleBox, ERegion::Region2).Items.size());
    // The two regions' lists could be equally long, so the size alone would not show that the old
    // items are gone.
    for (const CCrateOpeningItemBase* const item : items)
        EXPECT_EQ(dynamic_cast<const CCrateOpeningItemVehicle&>(*item).Region, ERegion::Region2) << item->Id;

    // The reward is already queued, so pressing the button is enough; `BuyWith` would bring in a
    // second one.
    manager->OnBuyButtonClick();
    Run(*vehicles, ECrateOpeningState::WaitingForServer);
    Run(*vehicles, ECrateOpeningState::Spinning);
    EXPECT_THAT(log.Errors(), Not(Contains(HasSubstr("cannot be drawn on this wheel"))));
    ASSERT_TRUE(vehicles->MiddleItem());
    EXPECT_EQ(vehicles->MiddleItem()->Id, int32_t(drawn));
}

TEST_F(CrateOpeningWheels, ThePedestalsGlassShowsTheQuartersMissingAndBreaksAQuarterAtATime) {
    InitScene();
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    for (int k = 0; k < 12; ++k) {
        const CCrateOpeningItemHolder& holder = vehicles->Holder(k);
        const bool owned = manager->OwnsVehicle(EVehicleId(holder.RewardId()));
        // Outside a shard crate a vehicle lacked stands under the whole case.
        EXPECT_EQ(holder.GlassState(), owned ? ECrateOpeningGlassState::None : ECrateOpeningGlassState::Full) << k;
    }
    CCrateOpeningItemHolder& holder = vehicles->Holder(3);
    // Gathers the names of the enabled renderers under the case. Inactive nodes are searched too,
    // and the result is in the order of the children, so the frame comes before the pane.
    const auto glassShown = [&] {
        std::vector<std::string> shown;
        for (MeshRenderer* const renderer :
             holder.Glass()->Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
            if (renderer->IsEnabled())
                shown.push_back(renderer->Owner().name);
        return shown;
    };
    // Sets the glass directly, past the holder, to check what is drawn for a state apart from the
    // rules that choose the state.
    holder.Glass()->SetState(ECrateOpeningGlassState::Half);
    EXPECT_THAT(glassShown(), ElementsAre("Frame", "Half"));
    holder.Glass()->SetState(ECrateOpeningGlassState::None);
    // Without any glass the frame must vanish as well, or an owned vehicle would stand in an empty
    // case.
    EXPECT_THAT(glassShown(), ElementsAre());

    // Breaking takes a quarter off, and only on the pedestal of the won vehicle.
    for (int k = 0; k < 12; ++k) {
        CCrateOpeningItemHolder& lacked = vehicles->Holder(k);
        if (manager->OwnsVehicle(EVehicleId(lacked.RewardId())))
            continue;
        // One more than the pedestal's own id stands for another vehicle having been won, so the
        // case stays whole. The call after it, with the pedestal's own id, takes the state from
        // `Full` to `ThreeQuarters`.
        lacked.UpdateGlass(lacked.RewardId() + 1);
        EXPECT_EQ(lacked.GlassState(), ECrateOpeningGlassState::Full);
        lacked.UpdateGlass(lacked.RewardId());
        EXPECT_EQ(lacked.GlassState(), ECrateOpeningGlassState::ThreeQuarters);
        break;
    }
    holder.DisableGlass();
    EXPECT_EQ(holder.GlassState(), ECrateOpeningGlassState::None);
    holder.Release();
    // An id of -1 marks a pedestal without an item, so a released one can no longer match a won
    // reward.
    EXPECT_EQ(holder.RewardId(), -1);
}

/// A holiday box, which pays its vehicles in quarters, with 0, 2 or 3 shards held of each of them.
struct SGlassCase {
    // The preset's name ends in the number of shards held, and the test's name is made from that
    // last digit.
    std::string preset;
    // The state on entry, with one quarter gone for each shard held: two shards leave `Half`.
    ECrateOpeningGlassState shown;
    // The state after one more shard is won, always a quarter less than `shown`; from `OneQuarter`
    // nothing is left.
    ECrateOpeningGlassState broken;
};

class CrateOpeningGlass : public CrateOpeningWheels, public testing::WithParamInterface<SGlassCase> {
protected:
    // The scene needs its preset while it is being constructed. The test parameter can be read
    // this early because the framework sets it before it creates the fixture.
    CrateOpeningGlass() : CrateOpeningWheels(GetParam().preset) {}
};

TEST_P(CrateOpeningGlass, EachQuarterHeldTakesAQuarterOfTheCaseAndTheLastBreaksItAway) {
    InitScene();
    manager->OnGameModeEnabled(ShopCrate(ERewardId::HalloweenBox));
    ASSERT_TRUE(manager->IsShardCrate());
    CCrateOpeningItemHolder& holder = vehicles->Holder(6);
    ASSERT_FALSE(manager->OwnsVehicle(EVehicleId(holder.RewardId())));
    // The preset holds the same number of shards of each vehicle, so all twelve cases must look
    // alike, whichever vehicles stand there.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(vehicles->Holder(k).GlassState(), GetParam().shown) << k;
    holder.UpdateGlass(holder.RewardId());
    EXPECT_EQ(holder.GlassState(), GetParam().broken);
}

// The names given to the cases are single digits because the framework allows no hyphens in them:
// "holiday-box-2" becomes "2".
INSTANTIATE_TEST_SUITE_P(
    Shards, CrateOpeningGlass,
    testing::Values(SGlassCase{"holiday-box-0", ECrateOpeningGlassState::Full, ECrateOpeningGlassState::ThreeQuarters},
                    SGlassCase{"holiday-box-2", ECrateOpeningGlassState::Half, ECrateOpeningGlassState::OneQuarter},
                    SGlassCase{"holiday-box-3", ECrateOpeningGlassState::OneQuarter, ECrateOpeningGlassState::None}),
    [](const auto& info) { return info.param.preset.substr(info.param.preset.size() - 1); });

TEST_F(CrateOpeningWheels, TheGlowFadesFasterAsTheTurntableTurnsFasterAndARepeatedRequestRestartsNothing) {
    InitScene();
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    CCrateOpeningItemHolder& holder = vehicles->Holder(2);
    // The durations follow 3 / |speed|, kept between 0.075 and 0.3 seconds. A speed of 20 gives
    // 0.15 and 40 gives 0.075, where it stays even at 400. At 10 and below it is 0.3, which also
    // covers a speed of zero, and -20 counts as 20.
    for (const auto& [speed, duration] : {std::pair{0.f, 0.3f},
                                          {5.f, 0.3f},
                                          {10.f, 0.3f},
                                          {20.f, 0.15f},
                                          {40.f, 0.075f},
                                          {400.f, 0.075f},
                                          {-20.f, 0.15f}}) {
        holder.UpdateRotationSpeed(speed);
        EXPECT_FLOAT_EQ(holder.FadeDuration(), duration) << speed;
    }
    // Back to standing still, so that the fades below last the full 0.3 seconds.
    holder.UpdateRotationSpeed(0);
    holder.SetRewardState(true);
    RunFrames(9);  // 0.15 s of the 0.3 s fade
    const float halfway = holder.GlowIntensity();
    // One frame is about 0.056 of this fade, so the tolerance allows for a single frame more or
    // less.
    EXPECT_NEAR(halfway, 0.5f, 0.06f);
    holder.SetRewardState(true);
    RunFrames(1);
    EXPECT_GT(holder.GlowIntensity(), halfway) << "the same request does not start the fade again";
    // Twenty-two frames have now passed since the first request, about 0.37 seconds, and the fade
    // is over. Had the second request begun it anew, only 13 frames or 0.22 seconds would count
    // and the holder would still be fading.
    RunFrames(12);
    EXPECT_FALSE(holder.IsFading());
    EXPECT_FLOAT_EQ(holder.GlowIntensity(), 1);
    EXPECT_FLOAT_EQ(holder.PedestalIntensity(), 0.9f);
    holder.SetRewardState(false);
    RunFrames(20);
    EXPECT_FLOAT_EQ(holder.GlowIntensity(), 0);
    // The base never goes dark: it moves between 0.6 and 0.9 while the glow moves between 0 and 1.
    EXPECT_FLOAT_EQ(holder.PedestalIntensity(), 0.6f);
}

TEST_F(CrateOpeningWheels, APedestalHopsOutAlongItsFacingAndAHopBackFirstSnapsToTheEndOfTheHopOut) {
    InitScene();
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    CCrateOpeningItemHolder& holder = vehicles->Holder(3);  // yaw 270: it faces -x
    // Where the hop out ends. A pedestal's place is measured from its resting position, which is
    // zero, so the hop back has to finish at zero again.
    const Vec3 out(-CCrateOpeningItemHolder::AnimationMoveDistance, 0, 0);
    holder.Animate();
    RunFrames(30);
    const Vec3 halfway = holder.Owner().LocalPosition();
    EXPECT_GT(halfway.y, 0.5f) << "in the air";
    EXPECT_LT(halfway.x, -1);
    // Called half a second into the hop out, with the pedestal still in the air. It must stand at
    // the far end at once, since the way back starts there and not from wherever the pedestal
    // happens to be.
    holder.ResetAnimation();
    EXPECT_NEAR(glm::distance(holder.Owner().LocalPosition(), out), 0, 1e-3f);
    RunFrames(95);
    EXPECT_NEAR(glm::length(holder.Owner().LocalPosition()), 0, 1e-3f);
}

TEST_F(CrateOpeningWheels, AScrewBoxMissingKindsLeavesThemOutRepeatsTheRestAndStillPaysTheServersScrews) {
    // Only four kinds of the box have models: the short list is repeated to fill the pedestals.
    auto& screws = Node::Create("Screws", root).Add<CTestScrewWheel>();
    // The models are made before `InitScene`, in which the wheel collects them. Four kinds cannot
    // fill twelve pedestals, so the list has to repeat them.
    screws.Build({{ERarity::Common, EScrewSize::S},
                  {ERarity::Common, EScrewSize::M},
                  {ERarity::Uncommon, EScrewSize::S},
                  {ERarity::Rare, EScrewSize::S}});
    InitScene();
    manager->OnGameModeEnabled(ShopCrate(ERewardId::ScrewBox));
    ASSERT_EQ(manager->ActiveWheel(), &screws);
    ASSERT_GE(screws.AllItems().size(), 12u);
    // A kind without a model must not get onto the wheel at all, or a pedestal would stand empty.
    for (const CCrateOpeningItemBase* const item : screws.AllItems())
        EXPECT_TRUE(screws.GetScrew(item->Id)) << item->Id;
    const auto* const front = dynamic_cast<const CCrateOpeningItemScrew*>(screws.MiddleItem());
    ASSERT_TRUE(front);
    EXPECT_THAT(menus.log, Contains(fmt::format("wheel shows {} {} screws", *screws.GetScrewReward(*front),
                                                EnumName(front->Rarity))));

    // The count of 17 is the server's own. The spin looks only for the uncommon screw in size S,
    // so it finds its item whatever the amount.
    SpinTo(screws, Screws(ECurrency::UncommonScrew, 17, EScrewSize::S));
    EXPECT_EQ(screws.MiddleItem()->Id, CCrateRules::ScrewId(ERarity::Uncommon, EScrewSize::S));
    RunFrames(120);
    EXPECT_THAT(menus.log, Contains("showcase screw"));

    // A kind that the scene lacks stops on the middle item and is shown by the server's figures.
    manager->OnGameModeDisabled();
    manager->OnGameModeEnabled(ShopCrate(ERewardId::ScrewBox));
    const ::Testing::LogCapture log;
    // Epic in size XL is not among the four kinds built above, so no item on the wheel can match
    // and the spin returns to where it began.
    SpinTo(screws, Screws(ECurrency::EpicScrew, 40, EScrewSize::XL));
    EXPECT_EQ(screws.MiddleItem(), spinStart);
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("cannot be drawn on this wheel")));
}

TEST_F(CrateOpeningWheels, AScrewItemPaysItsBoxsCountAndAnotherCrateHasNone) {
    auto& screws = Node::Create("Screws", root).Add<CTestScrewWheel>();
    screws.Build({{ERarity::Rare, EScrewSize::L}, {ERarity::Rare, EScrewSize::S}});
    InitScene();
    manager->OnGameModeEnabled(ShopCrate(ERewardId::AdvancedScrewBox));
    // 43 is the id of the rare screw in size L, the first of the two built above.
    const CCrateOpeningItemScrew& rareL = *screws.GetScrew(43);
    EXPECT_EQ(screws.GetScrewReward(rareL),
              CCrateRules::ScrewReward(ERewardId::AdvancedScrewBox, ERarity::Rare, EScrewSize::L, ERegion::Region1));
    EXPECT_FALSE(screws.IsItemNew(rareL));
    manager->OnGameModeDisabled();
    const ::Testing::LogCapture log;
    // Gives the wheel a crate that pays no screws, without going through the manager, which would
    // choose another wheel for it. The lookup must then answer with no reward and report one
    // error.
    screws.InitData(ShopCrate(ERewardId::VehicleBox));
    EXPECT_FALSE(screws.GetScrewReward(rareL));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Unknown screw multiplier")));
}

TEST_F(CrateOpeningWheels, TheSpecialItemBoxStandsItsTableInOrderAndShowsTheWonItemsMaterials) {
    auto& special = Node::Create("SpecialItems", root).Add<CTestSpecialItemWheel>();
    special.Build();
    InitScene();
    manager->OnGameModeEnabled(ShopCrate(ERewardId::SpecialItemBox));
    const std::span<const CSpecialItem> table = CConfigStatic::SpecialItem().GetSpecialItemCrateItems();
    ASSERT_EQ(special.AllItems().size(), table.size());
    // The order matters as well as the contents: item i of the wheel is entry i of the table.
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& item = dynamic_cast<const CCrateOpeningItemSpecialItem&>(*special.AllItems()[i]);
        EXPECT_EQ(item.Id, CCrateRules::SpecialItemId(table[i].Size, table[i].GetMaterialIds())) << i;
        EXPECT_EQ(item.Materials, table[i].GetMaterialIds());
        EXPECT_EQ(item.Rarity, CConfigStaticSpecialItem::GetSpecialItemRarity(table[i].Size));
        EXPECT_EQ(item.Reward->LocalScale(), Vec3(0.5f));
    }
    // Any entry would do, but the table must have at least eight for this index.
    const CSpecialItem& won = table[7];
    CPlayerSpecialItemRewardDto wonDto{.Size = won.Size};
    // The server's form of the reward carries counts along with the materials. The id is made from
    // the size and the material ids alone, so the counts do not affect where the spin stops.
    for (const CSpecialItemMaterial& material : won.Materials)
        wonDto.Materials.push_back({.MaterialId = material.MaterialId, .Count = material.Count});
    SpinTo(special,
           std::make_shared<CPlayerQueuedReward>(CPlayerQueuedRewardDto{.SpecialItems = {wonDto},
                                                                        .Region = ERegion::Region1,
                                                                        .RewardVisual = ERewardVisualId::Crate,
                                                                        .SourceReward = ERewardId::SpecialItemBox,
                                                                        .Guid = "special"}));
    EXPECT_EQ(special.MiddleItem()->Id, CCrateRules::SpecialItemId(won.Size, won.GetMaterialIds()));
    RunFrames(120);
    EXPECT_THAT(menus.log, Contains("showcase special item"));
}

/// What the podiums ask of their wheel: each wheel's own template, by id; the vehicle wheel's screws for a duplicate.
TEST_F(CrateOpeningWheels, EachWheelGivesThePodiumItsTemplateModelsById) {
    auto& screws = Node::Create("Screws", root).Add<CTestScrewWheel>();
    screws.Build({{ERarity::Rare, EScrewSize::L}, {ERarity::Epic, EScrewSize::M}});
    auto& special = Node::Create("SpecialItems", root).Add<CTestSpecialItemWheel>();
    special.Build();
    // The vehicle wheel finds its screws under its own node. They are added after its `Build`,
    // which ran in the fixture's constructor, but still before `InitScene`.
    Node& vehicleScrews = Node::Create("Screws", &vehicles->Owner());
    auto& rareM = Node::Create("RareM", &vehicleScrews).Add<CCrateOpeningScrew>();
    rareM.rarity = ERarity::Rare;
    rareM.screwSize = EScrewSize::M;
    rareM.screwId = CCrateOpeningScrew::GetScrewId(ERarity::Rare, EScrewSize::M);
    InitScene();

    const ICrateOpeningRewardModels& screwModels = screws;
    ASSERT_TRUE(screwModels.GetScrew(43));
    // `Build` adds the templates in the order given, so the first child is the rare screw in size
    // L.
    EXPECT_EQ(screwModels.GetScrew(43)->Reward.Get(), screws.Owner().Find("Templates")->Children().front().get())
        << "the template itself, not a pedestal's clone";
    EXPECT_FALSE(screwModels.GetScrew(42)) << "a kind the scene lacks";
    // A wheel answers only for its own kind of reward: 43 is a screw here, and asking for a
    // special item with that number gives null.
    EXPECT_FALSE(screwModels.GetSpecialItem(43));

    const CSpecialItem& entry = CConfigStatic::SpecialItem().GetSpecialItemCrateItems().front();
    const ICrateOpeningRewardModels& specialModels = special;
    const int32_t itemId = CCrateRules::SpecialItemId(entry.Size, entry.GetMaterialIds());
    ASSERT_TRUE(specialModels.GetSpecialItem(itemId));
    EXPECT_EQ(specialModels.GetSpecialItem(itemId)->Id, itemId);
    EXPECT_FALSE(specialModels.GetScrew(43));

    const ICrateOpeningRewardModels& vehicleModels = *vehicles;
    EXPECT_EQ(vehicleModels.GetScrew(CCrateRules::ScrewId(ERarity::Rare, EScrewSize::M)),
              vehicles->GetScrew(ERarity::Rare, EScrewSize::M));
    // Two null pointers would also pass as equal above, so the model's presence is checked
    // separately.
    ASSERT_TRUE(vehicleModels.GetScrew(CCrateRules::ScrewId(ERarity::Rare, EScrewSize::M)));
    // The screw wheel of this scene does have this kind. The vehicle wheel must not borrow it,
    // since each wheel knows only its own templates.
    EXPECT_FALSE(vehicleModels.GetScrew(CCrateRules::ScrewId(ERarity::Epic, EScrewSize::M)));
}

TEST_F(CrateOpeningWheels, DuplicateTemplatesKeepTheFirst) {
    auto& screws = Node::Create("Screws", root).Add<CTestScrewWheel>();
    screws.Build({{ERarity::Rare, EScrewSize::L}, {ERarity::Rare, EScrewSize::L}});
    // The capture has to start before `InitScene`, because the duplicate is reported while the
    // wheel collects its templates.
    const ::Testing::LogCapture log;
    InitScene();
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("Screw 43 is already present")));
}

}  // namespace
}  // namespace Brinmoor::Testing
