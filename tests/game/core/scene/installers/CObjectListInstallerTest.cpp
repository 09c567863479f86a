#include "game/core/scene/installers/CObjectListInstaller.h"

#include "game/core/ui/CGameModeManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using testing::ElementsAre;

std::vector<std::string> steps;

/// Made before the list, as the player data's managers are: it has no roles in the container.
struct CMadeBefore {
    void Tick() { steps.emplace_back("made before ticks"); }
};

class IHidable {
public:
    virtual ~IHidable() = default;
};

class CListed final : public Component, public IInitializable, public ITickable, public IHidable {
public:
    void Initialize() override { steps.push_back(Owner().name + " initialises"); }
    void Tick() override { steps.push_back(Owner().name + " ticks"); }
    COMPONENT(CListed, Component)
};

DEFINE_COMPONENT(CListed)

/// A list as an installer hands it over: an object made before it, two scene objects, one unset, one by its interface.
class CTestInstaller final : public CObjectListInstaller {
public:
    OptionalRef<CListed> first, unset, second, hidable;
    CMadeBefore madeBefore;

protected:
    void GetObjectsToBind(CObjectList& list) override {
        list.Add(first, "CTestInstaller");
        list.PlaceTicked(madeBefore, &CMadeBefore::Tick);
        list.Add(unset, "CTestInstaller");
        list.Add(second, "CTestInstaller");
        EXPECT_EQ(list.Count(), 3);
    }
    void GetObjectsToBindInterfacesTo(CObjectList& list) override { list.BindInterfaces<IHidable>(*hidable); }

    COMPONENT(CTestInstaller, CObjectListInstaller)
};

DEFINE_COMPONENT(CTestInstaller)

class CObjectListInstallerTest : public ::Testing::StageTest {};

TEST_F(CObjectListInstallerTest, TheListsOrderIsTheOrderOfInitialisingAndTicking) {
    steps.clear();
    ::Testing::LogCapture logs;
    CTestInstaller& installer = Make<CTestInstaller>();
    installer.first = Make<CListed>();
    installer.first->Owner().name = "first";
    installer.second = Make<CListed>();
    installer.second->Owner().name = "second";
    installer.hidable = Make<CListed>();
    Container services;
    installer.InstallBindings(services);
    services.InjectMembers();
    services.Initialize();
    services.Tick();

    EXPECT_THAT(steps, ElementsAre("first initialises", "second initialises", "first ticks", "made before ticks",
                                   "second ticks"));
    EXPECT_THAT(logs.Warnings(), ElementsAre(testing::HasSubstr("leaves CListed unset")));
    EXPECT_EQ(services.Find<CMadeBefore>(), &installer.madeBefore);
    // Bound under its interfaces only.
    EXPECT_EQ(services.Find<IHidable>(), installer.hidable.Get());
    EXPECT_EQ(services.ResolveAll<CListed>().size(), 2u);
    // The places, which the unset object does not take.
    EXPECT_EQ(installer.ExecutionOrderOf<CListed>(), 0);
    EXPECT_EQ(installer.ExecutionOrderOf<CMadeBefore>(), 1);
    EXPECT_EQ(installer.ExecutionOrderOf<CTestInstaller>(), -1);
}

/// A map scene's mode, which runs only in the game: its installer drops it when the scene is shown alone.
class CModeInstaller final : public CObjectListInstaller {
public:
    OptionalRef<CListed> controller;

protected:
    void GetObjectsToBind(CObjectList& list) override { list.Add(controller, "CModeInstaller"); }

    COMPONENT(CModeInstaller, CObjectListInstaller, controller)
};

DEFINE_COMPONENT(CModeInstaller)

TEST_F(CObjectListInstallerTest, AScenesGameOnlyPartRunsUnderTheBaseSceneAndGoesWhenTheSceneIsAlone) {
    const Node& map = ::Testing::InlineAssets::Install().AddPrefab("Map", R"({
        "CModeInstaller": {"gameOnly": "Mode", "controller": "Mode"},
        "children": {"Mode": {"CListed": {}}, "Ground": {}}})");
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "alone" : "in the game");
        steps.clear();
        Node& scene = Instantiate(map);
        Container base;
        base.Add(Make<CGameModeManager>());
        Container services(alone ? nullptr : &base);
        scene.Get<CModeInstaller>()->InstallBindings(services);
        services.InjectMembers();
        services.InjectTree(scene);
        services.Initialize();

        EXPECT_EQ(scene.Find("Mode") == nullptr, alone);
        EXPECT_NE(scene.Find("Ground"), nullptr);
        EXPECT_EQ(services.Find<CListed>() == nullptr, alone);
        EXPECT_EQ(steps.size(), alone ? 0u : 1u);
    }
}

}  // namespace
}  // namespace Brinmoor
