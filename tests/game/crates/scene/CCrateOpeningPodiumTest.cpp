/// The podium and the animated parts on a crate scene made by hand, through one opening's states and a second one:
/// the parts' animation states and sounds, the crate that the clip's event brings in once and shows again, the burst,
/// and the podium's turning.
#include "engine/core/audio/IAudioSourceHandler.h"
#include "game/crates/scene/CCrateOpeningAnimator.h"
#include "game/crates/scene/CCrateOpeningAnimatorManager.h"
#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/scene/CCrateOpeningPodiumBase.h"
#include "game/crates/scene/CCrateOpeningPodiumScrew.h"
#include "game/crates/scene/CCrateOpeningStates.h"
#include "game/crates/scene/ICrateOpeningRewardModels.h"
#include "platform/motion/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"
#include "tests/game/crates/scene/CrateOpeningScene.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor::Testing {
namespace {

using namespace Platform;
using namespace ServerData;
using testing::ElementsAre;
using testing::HasSubstr;

/// Every state that the parts and the crate can be asked for, each a second long and driving nothing.
std::shared_ptr<StateMachine> PartStates() {
    auto machine = std::make_shared<StateMachine>();
    machine->layers.emplace_back();
    // Each name maps to a default State in the one layer, so an animator can enter it and report
    // its name without real clips behind it.
    for (const char* name : {"Idle", "PlayerMovement", "Spinning", "CrateExplosionStart", "Transition", "Showcase",
                             "Reset", "Switch", "Shard", "ShardFinal"})
        machine->layers[0].states[name] = StateMachine::State{};
    return machine;
}

/// A podium whose crates come from templates that the test makes.
class CTestCratePodium final : public CCrateOpeningPodiumBase {
public:
    // The call is counted before the lookup, so failed requests count too. A reward without a
    // template goes on to the base's loader; the epic box below relies on that to reach the base's
    // error.
    Node* LoadCrateModel(ERewardId reward) override {
        ++loads;
        const auto found = models.find(reward);
        return found == models.end() ? CCrateOpeningPodiumBase::LoadCrateModel(reward) : found->second;
    }
    // Sets the two node references of the base by hand, as the podium here is built in code. The
    // fixture calls this before InitScene.
    void Wire(Node& root, Node& holder) {
        podiumRoot = &root;
        rewardHolder = &holder;
    }
    std::map<ERewardId, Node*> models;
    int loads = 0;
    COMPONENT(CTestCratePodium, CCrateOpeningPodiumBase)
};

/// Writes down the sounds, and plays a fanfare that the test can stop.
class CTestAnimatorManager final : public CCrateOpeningAnimatorManager {
public:
    // Records the enum's name and gives back null, so the caller has no handler to hold for these
    // sounds.
    OrvelEngine::IAudioSourceHandler* PlaySound(EAudioSound sound) override {
        sounds.push_back(std::string(EnumName(sound)));
        return nullptr;
    }
    // Unlike PlaySound this hands out a real handler, so that IsFanfarePlaying and the stop at the
    // showcase can be observed. The handler is a member, so the pointer stays good as long as this
    // component lives.
    OrvelEngine::IAudioSourceHandler* PlayFanfare() override {
        sounds.emplace_back("fanfare");
        return &fanfare;
    }
    std::vector<std::string> sounds;
    OrvelEngine::CEmptyAudioSourceHandler fanfare;
    COMPONENT(CTestAnimatorManager, CCrateOpeningAnimatorManager)
};

/// A screw turntable whose template models the test makes, one an id.
class CTestPodiumScrewWheel final : public CCrateOpeningWheelBase, public ICrateOpeningRewardModels {
public:
    ECrateOpeningType Type() const override { return ECrateOpeningType::Screw; }
    bool IsItemNew(const CCrateOpeningItemBase&) const override { return false; }
    // The pointers do not own: the items belong to the vector below and must outlive their use by
    // the wheel.
    std::vector<CCrateOpeningItemBase*> GetInitWheelItems() override {
        std::vector<CCrateOpeningItemBase*> list;
        for (const auto& item : items)
            list.push_back(item.get());
        return list;
    }
    // Makes the model on the first request for an id and returns the same one afterwards. The
    // tests compare node pointers, which works only because the podium and the test get the same
    // object for the same id.
    CCrateOpeningItemScrew* GetScrew(int32_t id) const override {
        // Indexing inserts an empty entry for a new id, and the reference lets the lines below
        // fill it in place.
        std::unique_ptr<CCrateOpeningItemScrew>& made = models[id];
        if (!made)
            made = std::make_unique<CCrateOpeningItemScrew>(id, ERarity::Common, EScrewSize::M,
                                                            &Node::Create(fmt::format("Screw{}", id), poolHolder.Get()),
                                                            poolHolder.Get());
        return made.get();
    }
    CCrateOpeningItemSpecialItem* GetSpecialItem(int32_t) const override { return nullptr; }

    // Has to run before InitScene, since GetInitWheelItems has nothing to return until the items
    // are made here.
    void Build() {
        wheelRoot = &Node::Create("Turntable", &Owner());
        itemHolderTemplate = &Node::Create("Pedestal", wheelRoot.Get());
        itemHolderTemplate->Add<CTestHolder>();
        poolHolder = &Node::Create("Pool", &Owner());
        // Ids start at 1 but the vector at 0, so items[3] carries Item(4) and items[7] carries
        // Item(8).
        for (int n = 1; n <= 12; ++n)
            items.push_back(std::make_unique<CTestItem>(Item(n), ERarity::Common,
                                                        &Node::Create(fmt::format("Pedestal{}", n), poolHolder.Get()),
                                                        poolHolder.Get()));
    }
    Node* Model(int32_t id) const { return GetScrew(id)->Reward.Get(); }

    std::vector<std::unique_ptr<CTestItem>> items;
    // Mutable because GetScrew is const and still fills it on demand.
    mutable std::map<int32_t, std::unique_ptr<CCrateOpeningItemScrew>> models;
    COMPONENT(CTestPodiumScrewWheel, CCrateOpeningWheelBase)
};

DEFINE_COMPONENT(CTestCratePodium)
DEFINE_COMPONENT(CTestAnimatorManager)
DEFINE_COMPONENT(CTestPodiumScrewWheel)

class CrateOpeningPodium : public CrateOpeningScene {
protected:
    // Builds the podium, its crate holders and the animated parts below the wheel's node, and
    // calls InitScene last, when they are all in place.
    CrateOpeningPodium() : CrateOpeningScene({}, false) {
        Node& podiumNode = Node::Create("Podium", &wheel->Owner());
        cratePodium = &podiumNode.Add<CTestCratePodium>();
        Node& root = Node::Create("Root", &podiumNode);
        Node& holder = Node::Create("Holder", &root);
        cratePodium->Wire(root, holder);
        podiumRoot = &root;
        // The two holders and the one template below give three cases: the vehicle box has both,
        // the epic box only a holder, and the legendary box neither.
        Node::Create("VehicleBox", &holder).Add<CCrateOpeningCrateHolder>().reward = ERewardId::VehicleBox;
        Node::Create("EpicVehicleBox", &holder).Add<CCrateOpeningCrateHolder>().reward = ERewardId::EpicVehicleBox;

        // The manager's own node carries an animator besides the ring's, which makes the two parts
        // that the first test counts before a crate joins them.
        Node& partsNode = Node::Create("Parts", &wheel->Owner());
        parts = &partsNode.Add<CTestAnimatorManager>();
        partsNode.Add<Animator>().machine = PartStates();
        partsNode.Add<CCrateOpeningAnimator>();
        Node& ring = Node::Create("Ring", &partsNode);
        ring.Add<Animator>().machine = PartStates();
        ringPart = &ring.Add<CCrateOpeningAnimator>();

        chest = &Node::Create("VehicleBox.crate");
        chest->Add<Animator>().machine = PartStates();
        chest->Add<CCrateOpeningCrate>();
        // The renderer sits on a child, as the tests look for it with GetInChildren to see whether
        // the crate is drawn.
        Node::Create("Model", chest).Add<MeshRenderer>();
        chest->SetActive(false);
        cratePodium->models[ERewardId::VehicleBox] = chest;
        InitScene();
    }

    /// The crate as the podium made it; null before.
    CCrateOpeningCrate* Crate() const {
        // The podium's accessor gives a pointer to const; the cast only lets the tests use the
        // crate through a plain pointer.
        return const_cast<CCrateOpeningCrate*>(cratePodium->Crate(ERewardId::VehicleBox));
    }
    std::string RingState() const { return ringPart->State().value_or("none"); }
    // The state that the animator is really in. A part's State() is the one it was last asked for,
    // and the two differ while the crate is hidden.
    std::string Playing(const Node& node) const { return node.Get<Animator>()->CurrentState(); }

    CTestCratePodium* cratePodium = nullptr;
    CTestAnimatorManager* parts = nullptr;
    CCrateOpeningAnimator* ringPart = nullptr;
    // The inactive template given to the podium; the crate on show is reached through Crate().
    Node* chest = nullptr;
    Node* podiumRoot = nullptr;
};

// Purchase, spin and burst run by frames, while the later states are entered by hand. The list of
// sounds is never cleared, so it grows from one entry after the purchase to two after the burst
// and three after the reset.
TEST_F(CrateOpeningPodium, OneOpeningWalksThePartsThroughTheirStatesAndTheClipBringsTheCrateInOnce) {
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    EXPECT_EQ(RingState(), "PlayerMovement");
    EXPECT_EQ(parts->Animators().size(), 2u) << "the manager's own node and the ring";
    EXPECT_TRUE(parts->sounds.empty());

    BuyWith(Revealed(EVehicleId(Item(3)), ERewardId::VehicleBox));
    EXPECT_EQ(RingState(), "Spinning");
    EXPECT_THAT(parts->sounds, ElementsAre("ChestBigSpin"));

    // The clip's event: the crate is made below its holder, shown, and joins the spinning parts at once.
    parts->SpawnCrate();
    // An assertion that stops the test, because the checks after it dereference the crate.
    ASSERT_NE(Crate(), nullptr);
    EXPECT_EQ(Crate()->Owner().Parent()->name, "VehicleBox");
    EXPECT_TRUE(Crate()->IsEnabled());
    EXPECT_TRUE(Crate()->Owner().GetInChildren<MeshRenderer>()->IsEnabled());
    EXPECT_EQ(Crate()->State(), "Spinning");
    EXPECT_EQ(Playing(Crate()->Owner()), "Spinning");
    EXPECT_EQ(parts->Animators().size(), 3u);

    RunWhile(ECrateOpeningState::WaitingForServer);
    ASSERT_EQ(wheel->StateType(), ECrateOpeningState::Spinning);
    // One frame inside the spin gives its update a chance to touch the parts before they are
    // checked.
    RunFrames(1);
    EXPECT_EQ(RingState(), "Spinning") << "the spin changes no animation state";
    RunWhile(ECrateOpeningState::Spinning);
    // Past 99.8 % of the spin everything bursts, the crate with it; then the transition begins.
    EXPECT_EQ(Crate()->State(), "Transition");
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Transition);
    EXPECT_THAT(parts->sounds, ElementsAre("ChestBigSpin", "fanfare"));
    EXPECT_TRUE(parts->IsFanfarePlaying());

    wheel->ChangeState(ECrateOpeningState::Showcase);
    EXPECT_EQ(RingState(), "Showcase");
    EXPECT_FALSE(Crate()->IsEnabled()) << "the crate hides for the showcase";
    EXPECT_FALSE(Crate()->Owner().GetInChildren<MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(parts->IsFanfarePlaying()) << "faded out and stopped";

    // Back from the showcase to its transition nothing changes, neither the animation nor the sound.
    wheel->ChangeState(ECrateOpeningState::Transition);
    EXPECT_EQ(RingState(), "Showcase");
    EXPECT_EQ(parts->sounds.size(), 2u);

    // The reset is the first state after the burst to add a sound, so looking at the last entry is
    // enough.
    wheel->ChangeState(ECrateOpeningState::Reset);
    EXPECT_EQ(RingState(), "Reset");
    EXPECT_EQ(parts->sounds.back(), "ModelDecompose1");
    wheel->ChangeState(ECrateOpeningState::PlayerMovement);
    EXPECT_EQ(RingState(), "PlayerMovement");
    EXPECT_EQ(Crate()->State(), "PlayerMovement") << "hidden, it only remembers";
    // The animator still stands in the last state it played before it was hidden; neither the
    // showcase nor the states after it reached it.
    EXPECT_EQ(Playing(Crate()->Owner()), "Transition");

    // The second opening of the same crate makes nothing: the crate shows again with the state it remembers.
    wheel->ChangeState(ECrateOpeningState::WaitingForServer);
    parts->SpawnCrate();
    // Still one load from the first opening, and the count of three below shows that the crate did
    // not join the parts twice.
    EXPECT_EQ(cratePodium->loads, 1);
    EXPECT_EQ(parts->Animators().size(), 3u);
    EXPECT_TRUE(Crate()->IsEnabled());
    EXPECT_EQ(Playing(Crate()->Owner()), "Spinning");
}

TEST_F(CrateOpeningPodium, AfterAShardNothingChangesAndReleaseRestsEveryPartAtTheEndOfReset) {
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    wheel->ChangeState(ECrateOpeningState::Shard);
    EXPECT_EQ(RingState(), "Shard");
    for (const ECrateOpeningState state : {ECrateOpeningState::Reset, ECrateOpeningState::Transition}) {
        // Going back to the shard on each turn makes both states follow it directly; otherwise the
        // transition would be entered from the reset.
        wheel->ChangeState(ECrateOpeningState::Shard);
        wheel->ChangeState(state);
        EXPECT_EQ(RingState(), "Shard") << EnumName(state);
    }
    EXPECT_TRUE(parts->sounds.empty());

    // Released with the wheel: the parts rest at the end of "Reset", and every crate is hidden.
    parts->SpawnCrate();
    // The crate has to be visible first, or finding it hidden after the release would prove
    // nothing.
    ASSERT_TRUE(Crate()->IsEnabled());
    parts->Release();
    cratePodium->Release();
    EXPECT_EQ(Playing(ringPart->Owner()), "Reset");
    // No frame runs between the release and this check, so the part was put at the end of the clip
    // rather than played to it.
    EXPECT_GE(ringPart->Owner().Get<Animator>()->NormalizedTime(), 1.0f);
    EXPECT_FALSE(Crate()->IsEnabled());
}

TEST_F(CrateOpeningPodium, TurningWrapsPast360AndGoesBelowZeroBackwardsAboutTheRootsOwnZ) {
    // A frame has to run first, so that Time::Delta() is a real frame's length. UpdateRotation
    // takes degrees per second, and dividing by that length makes a call turn by exactly the
    // degrees named: 359 and 2 make 361, which wraps to 1, and 5 back from there gives -4.
    RunFrames(1);
    const float frame = Time::Delta();
    cratePodium->UpdateRotation(359 / frame);
    cratePodium->UpdateRotation(2 / frame);
    EXPECT_NEAR(cratePodium->EulerRotation(), 1, 1e-3);
    EXPECT_NEAR(podiumRoot->LocalEuler().z, 1, 1e-3);
    cratePodium->UpdateRotation(-5 / frame);
    EXPECT_NEAR(cratePodium->EulerRotation(), -4, 1e-3) << "negative angles are not wrapped";

    // A crate coming in sets the podium straight.
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    parts->SpawnCrate();
    // Compared exactly, since the angle is set to zero and not turned back to it from -4.
    EXPECT_EQ(cratePodium->EulerRotation(), 0);
    EXPECT_EQ(podiumRoot->LocalRotation(), noRotation);
}

TEST_F(CrateOpeningPodium, ACrateWithoutHolderOrModelIsNoneAndASecondHolderIsLogged) {
    // The epic box has a holder but no model in the presentation; the legendary box has no holder.
    for (const ERewardId crate : {ERewardId::EpicVehicleBox, ERewardId::LegendaryVehicleBox}) {
        // A new capture on each turn keeps one crate's errors out of the other's check.
        const ::Testing::LogCapture log;
        manager->OnGameModeEnabled(ShopCrate(crate));
        // Asks the podium directly, not through the parts' manager, to see the null itself. Only
        // the epic box gets as far as the loader and its error; a missing holder gives null
        // without a log.
        EXPECT_EQ(cratePodium->SpawnCrate(), nullptr);
        if (crate == ERewardId::EpicVehicleBox)
            EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("CrateOpening - Unknown crate EpicVehicleBox")));
        else
            EXPECT_TRUE(log.Errors().empty());
        // Leaves the mode so that the next crate is entered from the start.
        manager->OnGameModeDisabled();
    }

    // The first child of the root is the node with the holders, so this adds a second holder for
    // the vehicle box beside the first.
    Node::Create("Again", podiumRoot->Children().front().get()).Add<CCrateOpeningCrateHolder>().reward =
        ERewardId::VehicleBox;
    const ::Testing::LogCapture log;
    // Collects the holders anew. Exactly one error is expected, so the holders known from the
    // scene's start must not count as duplicates of themselves.
    cratePodium->Init(*wheel);
    EXPECT_THAT(log.Errors(), ElementsAre("CrateOpening Error - Crate VehicleBox is already present"));
}

class CrateOpeningScrewPodium : public CrateOpeningScene {
protected:
    CrateOpeningScrewPodium() : CrateOpeningScene({}, false) {
        // A second wheel under the scene's root, of the screw type, with a podium of its own below
        // it.
        screwWheel = &Node::Create("Screws", root).Add<CTestPodiumScrewWheel>();
        screwWheel->Build();
        Node& podiumNode = Node::Create("Podium", &screwWheel->Owner());
        screwPodium = &podiumNode.Add<CCrateOpeningPodiumScrew>();
        holder = &Node::Create("Holder", &podiumNode);
        // Reaches the base's protected member without a test subclass of the podium. The using
        // declaration makes the name public in CWire, while the member pointer taken through it
        // still belongs to the base, so it applies to any podium. No CWire is ever made.
        struct CWire : CCrateOpeningPodiumBase {
            using CCrateOpeningPodiumBase::rewardHolder;
        };
        screwPodium->*(&CWire::rewardHolder) = holder;
        InitScene();
    }
    CTestPodiumScrewWheel* screwWheel = nullptr;
    CCrateOpeningPodiumScrew* screwPodium = nullptr;
    Node* holder = nullptr;
};

TEST_F(CrateOpeningScrewPodium, ShowsTheModelInFrontWhileBrowsingOnlyAndTheWonScrewAfterTheBurst) {
    manager->OnGameModeEnabled(ShopCrate(ERewardId::ScrewBox));
    // The checks below hold only while browsing, so any other state ends the test here.
    ASSERT_EQ(screwWheel->StateType(), ECrateOpeningState::PlayerMovement);
    Node* const front = screwWheel->Model(screwWheel->MiddleItem()->Id);
    EXPECT_EQ(screwPodium->Shown(), front);
    EXPECT_EQ(front->Parent(), holder);
    EXPECT_TRUE(front->IsActiveSelf());

    // Browsing shows the next; outside browsing a change of the item in front is ignored.
    screwPodium->OnMiddleItemChange(screwWheel->items[3].get());
    EXPECT_EQ(screwPodium->Shown(), screwWheel->Model(Item(4)));
    EXPECT_FALSE(front->IsActiveSelf()) << "the one before is hidden";
    screwWheel->ChangeState(ECrateOpeningState::WaitingForServer);
    screwPodium->OnMiddleItemChange(screwWheel->items[7].get());
    // Still the model of Item(4), although items[7] would have brought Item(8).
    EXPECT_EQ(screwPodium->Shown(), screwWheel->Model(Item(4)));

    // After the burst the won screw, whose id the manager gives.
    manager->QueuedReward =
        std::make_shared<CPlayerQueuedReward>(CPlayerQueuedRewardDto{.CurrencyRewards = {{ECurrency::RareScrew, 12}},
                                                                     .RewardVisual = ERewardVisualId::Crate,
                                                                     .SourceReward = ERewardId::ScrewBox,
                                                                     .Guid = "screws",
                                                                     .ScrewSize = EScrewSize::L});
    // The reward is put on the manager before this change, because the podium picks the won screw
    // as the transition begins. No purchase or spin runs here.
    screwWheel->ChangeState(ECrateOpeningState::Transition);
    EXPECT_EQ(screwPodium->Shown(), screwWheel->Model(manager->GetRewardId()));
    // After the release the podium points at no model, though the wheel's cache still owns the
    // screw.
    screwPodium->ReleaseReward();
    EXPECT_EQ(screwPodium->Shown(), nullptr);
}

}  // namespace
}  // namespace Brinmoor::Testing
