/*
 * Checks how scenes load and unload, and how the container of a scene supplies its objects. An
 * installer binds a Bank and perhaps a Shop; the container passes them to the Construct methods,
 * calls Initialize, ticks them and disposes of them. Containers form a chain in load order, so a
 * later scene also finds what an earlier one bound. The classes write to the diary shared with
 * Probe, and several tests compare its order, emptying it with TakeDiary between steps.
 */
#include "platform/scene/Scenes.h"

#include "tests/platform/scene/Probe.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class IPrices {
public:
    virtual ~IPrices() = default;
};

class Shop;

class Bank : public IPrices, public IInitializable, public ITickable, public IDisposable {
public:
    explicit Bank(std::string name) : name(std::move(name)) {}
    ~Bank() override { diary.push_back(name + " gone"); }

    void Construct(Shop& theShop) { shop = &theShop; }
    void Initialize() override { diary.push_back(name + " initialize"); }
    void Tick() override { diary.push_back(name + " tick"); }
    void Dispose() override { diary.push_back(name + " dispose"); }

    std::string name;
    Shop* shop = nullptr;
};

class Building : public Component {
public:
    // A reference takes the nearest binding and has to be found, the vector gathers those of the
    // whole chain, and a pointer is null where nothing is bound, as for Probe here.
    void Construct(IPrices& nearest, std::vector<IPrices*> all, Probe* unbound) {
        diary.push_back(fmt::format("building gets {} of {}{}", dynamic_cast<Bank&>(nearest).name, all.size(),
                                    unbound ? " and more" : ""));
    }
    COMPONENT(Building, Component)
};
DEFINE_COMPONENT(Building)

class Shop : public Building, public IInitializable, public ILateTickable {
public:
    void Construct(Bank& theBank) { bank = &theBank; }
    // Bank and Shop ask for each other through Construct, which is called on finished objects, so
    // the circle can close. By the time of Initialize both links have to be set.
    void Initialize() override { diary.push_back(bank->shop == this ? "shop initialize" : "shop is too early"); }
    void LateTick() override { diary.push_back("shop late tick"); }

private:
    void OnCreate() override { diary.push_back("shop create"); }
    // Uses the bank, so the services of a scene have to outlive its nodes.
    void OnDestroy() override { diary.push_back("shop leaves " + bank->name); }

    Bank* bank = nullptr;
    COMPONENT(Shop, Building)
};
DEFINE_COMPONENT(Shop)

class TownInstaller : public Installer {
    void InstallBindings(Container& container) override {
        // The order of binding shows in the order of Initialize: the shop first, then the bank.
        if (shop)
            container.Add(*shop);
        container.Add<IPrices>(container.Create<Bank>(bank));
    }

    std::string bank;
    OptionalRef<Shop> shop;
    COMPONENT(TownInstaller, Installer, bank, shop)
};
DEFINE_COMPONENT(TownInstaller)

class ScenesTest : public Testing::StageTest {
protected:
    ScenesTest() {
        TakeDiary();
        assets.Add<SceneAsset>("Base",
                               R"({"children": {"Installer": {"TownInstaller": {"bank": "central", "shop": "/Shop"}},
                                                 "Shop": {"Shop": {}}}})");
        assets.Add<SceneAsset>("Village", R"({"children": {"Installer": {"TownInstaller": {"bank": "local"}},
                                                    "Barn": {"active": false, "Building": {}}}})");
        assets.Add<SceneAsset>("Empty", "{}");
    }

    void Finish(const std::shared_ptr<SceneOperation>& operation) {
        for (int frame = 0; frame < 10 && !operation->IsDone(); ++frame)
            RunFrames();
        // A failed assertion returns from this helper alone; the test that called it goes on.
        ASSERT_TRUE(operation->IsDone());
    }

    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    Scenes& scenes = stage.Get<Scenes>();
};

TEST_F(ScenesTest, AContainerWiresAndDrivesItsScene) {
    Finish(scenes.Load("Base"));
    // Shop gets the Construct of its base Building as well as its own, and injection is over
    // before OnCreate runs.
    EXPECT_THAT(TakeDiary(), ElementsAre("building gets central of 1", "shop create", "shop initialize",
                                         "central initialize", "central tick", "shop late tick"));

    scenes.Find("Base")->Top().Find("Shop")->Destroy();
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("shop leaves central", "central tick"));
}

TEST_F(ScenesTest, LaterScenesSeeEarlierOnesAndDieFirst) {
    scenes.Load("Base");
    Finish(scenes.Load("Village", LoadMode::Additive));
    EXPECT_THAT(TakeDiary(), testing::Contains("building gets local of 2"));
    Container& village = scenes.Find("Village")->Services();
    // Village binds no Shop; its bank got the one from Base through the parent container.
    EXPECT_EQ(village.Resolve<Bank>().shop, scenes.FindAll<Shop>().at(0));

    Node original("Stall");
    original.Add<Building>();
    // The container passed here injects the clone. The original is not injected, so just one line
    // is written.
    Instantiate(original, nullptr, &village);
    EXPECT_THAT(TakeDiary(), ElementsAre("building gets local of 2"));

    const auto load = scenes.Load("Empty");
    RunFrames();
    EXPECT_THAT(load->Progress(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    TakeDiary();
    Finish(load);
    EXPECT_THAT(TakeDiary(),
                ElementsAre("local dispose", "local gone", "central dispose", "shop leaves central", "central gone"));
}

TEST_F(ScenesTest, UnloadingASceneInTheMiddleClosesTheChain) {
    scenes.Load("Base");
    scenes.Load("Village", LoadMode::Additive);
    scenes.Load("Empty", LoadMode::Additive);
    Finish(scenes.Unload("Village"));
    EXPECT_EQ(scenes.Find("Village"), nullptr);
    // Empty was loaded on top of Village. With that gone, its container has to reach past it to
    // Base, hence central and not local.
    EXPECT_EQ(scenes.Find("Empty")->Services().Resolve<Bank>().name, "central");
}

TEST_F(ScenesTest, ANodeCanSurviveALoad) {
    const Ref<Node> kept = Node::Create("Kept"), dropped = Node::Create("Dropped");
    kept->KeepAcrossLoads();
    RunSeconds(1);
    Finish(scenes.Load("Empty"));
    EXPECT_TRUE(kept && kept->IsActive());
    EXPECT_EQ(dropped, nullptr);
    // The 1 s run before the load would show here if loading did not set this time back to 0.
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
}

TEST_F(ScenesTest, AFailedLoadSaysWhyAndLeavesNothingBehind) {
    const Testing::LogCapture log;
    assets.Add<SceneAsset>("Broken", R"({"children": {"A": {"Boat": {}}}})");
    assets.Add<SceneAsset>("Needy", R"({"children": {"A": {"Shop": {}}}})");
    // Needy holds a Shop but no installer, and no loaded scene binds IPrices, so its injection
    // fails.
    const std::pair<const char*, const char*> cases[] = {
        {"Missing", "there is no such scene"},
        {"Broken", "there is no component 'Boat'"},
        {"Needy", "Shop on A: Nothing is bound as IPrices"},
    };
    for (const auto& [name, problem] : cases) {
        const auto load = scenes.Load(name, LoadMode::Additive);
        Finish(load);
        EXPECT_EQ(load->Error(), problem);
        EXPECT_EQ(scenes.Find(name), nullptr);
    }
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_THAT(TakeDiary(), testing::IsEmpty());
}

/// What asks for the container that injects it gets that container, by reference or by pointer.
struct SAsksForItsContainer {
    void Construct(Container& byReference, Container* byPointer) {
        reference = &byReference;
        pointer = byPointer;
    }
    Container* reference = nullptr;
    Container* pointer = nullptr;
};

TEST(ContainerInjection, AnObjectMayAskForItsContainerByReferenceOrByPointer) {
    Container parent;
    // The parent is there to show that the injecting container is given and not the one above it.
    Container container(&parent);
    SAsksForItsContainer asker;
    container.CallConstruct(asker);
    EXPECT_EQ(asker.reference, &container);
    EXPECT_EQ(asker.pointer, &container);
}

}  // namespace
}  // namespace Platform
