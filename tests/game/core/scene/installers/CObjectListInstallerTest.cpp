/*
 * Checks how an installer fills a container from a list of class names, from objects that the
 * SCENE_ macros register for that list, and from objects that the installer binds itself. The
 * list, not the order of registration or making, sets the order of initialising and ticking. The
 * helper classes write their calls to the shared steps, which a test clears before it reads them.
 * A class of the list that the scene lacks gives a warning; an object without a place, or out of
 * its place, gives an error.
 */
#include "game/core/scene/installers/CObjectListInstaller.h"

#include "game/core/ui/CGameModeManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <functional>

namespace Brinmoor {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all the helper classes, since the container calls them and not the test. It outlives a
// single test, hence the clearing at the start of those that compare it.
std::vector<std::string> steps;

/// Made before the list, as the player data's managers are: it has no roles in the container.
struct CMadeBefore {
    void Tick() { steps.emplace_back("made before ticks"); }
};

/// Made by a registration's binding, with the object that it goes with.
struct CMadeWithFirst final : IInitializable {
    void Initialize() override { steps.emplace_back("made with first initialises"); }
};

class IHidable {
public:
    virtual ~IHidable() = default;
};

class CListed : public Component, public IInitializable, public ITickable {
public:
    // Type() names the object's own class, so this one method writes "CFirst initialises" for a
    // CFirst and "CSecond initialises" for a CSecond.
    void Initialize() override { steps.push_back(fmt::format("{} initialises", Type().name)); }
    void Tick() override { steps.push_back(fmt::format("{} ticks", Type().name)); }
    COMPONENT(CListed, Component)
};

class CFirst : public CListed {
    COMPONENT(CFirst, CListed)
};

/// Of the first's kind, but not of its very class.
class CFirstKind final : public CFirst {
    COMPONENT(CFirstKind, CFirst)
};

class CSecond final : public CListed {
    COMPONENT(CSecond, CListed)
};

// Registered and listed, but never made, to bring out the warning about a missing object.
class CMissing final : public CListed {
    COMPONENT(CMissing, CListed)
};

class CHidden final : public Component, public IHidable {
    COMPONENT(CHidden, Component)
};

// In none of the orders below, so that binding or registering it is an error.
class CStray final : public Component {
    COMPONENT(CStray, Component)
};

DEFINE_COMPONENT(CListed)
DEFINE_COMPONENT(CFirst)
DEFINE_COMPONENT(CFirstKind)
DEFINE_COMPONENT(CSecond)
DEFINE_COMPONENT(CMissing)
DEFINE_COMPONENT(CHidden)
DEFINE_COMPONENT(CStray)

constexpr std::string_view order[] = {"CFirst", "CMadeWithFirst", "CMadeBefore", "CMissing", "CSecond"};
// Classes bound without a place in the order: CHidden has the execution order -1.
constexpr std::string_view interfacesOnly[] = {"CHidden"};
constexpr std::string_view strayOrder[] = {"CFirst"};
// The reverse of the order in which one of the error cases binds these two.
constexpr std::string_view plainOrder[] = {"CMadeBefore", "CMadeWithFirst"};
constexpr std::string_view modeOrder[] = {"CSecond"};

}  // namespace

namespace SceneLists {
const SSceneList ObjectListTest{"CTestInstaller", order, interfacesOnly};
const SSceneList ObjectListStray{"CStrayInstaller", strayOrder};
const SSceneList ObjectListPlain{"CPlainInstaller", plainOrder};
const SSceneList ObjectListMode{"CModeInstaller", modeOrder};
}  // namespace SceneLists

namespace {

// Runs when the list reaches CFirst, so what it adds comes right after it: CFirst has place 0 and
// CMadeWithFirst place 1. The CFirst itself is not needed here.
void AddMadeWithFirst(CObjectList& list, [[maybe_unused]] CFirst& first) {
    list.Add(list.Services().Create<CMadeWithFirst>());
}

// Registered in another order than the list's.
SCENE_OBJECT(ObjectListTest, CSecond);
// Bound as IHidable only; asking the container for CHidden gives null.
SCENE_INTERFACES(ObjectListTest, CHidden, IHidable);
SCENE_OBJECT(ObjectListTest, CMissing);
SCENE_OBJECT_WITH(ObjectListTest, AddMadeWithFirst, CFirst);

SCENE_OBJECT(ObjectListStray, CStray);
// Registered twice on purpose: the second registration is an error that a test expects.
SCENE_OBJECT(ObjectListStray, CFirst);
SCENE_OBJECT(ObjectListStray, CFirst);

SCENE_OBJECT(ObjectListMode, CSecond);

/// An installer whose own part of the list a test chooses.
class CTestInstaller final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return *list; }

    // Read at InstallBindings, so a test that wants another list sets it before that call.
    const SSceneList* list = &SceneLists::ObjectListTest;
    std::function<void(CObjectList&)> bind;

protected:
    void GetObjectsToBind(CObjectList& objects) override {
        // An empty std::function throws when called, and some tests leave it unset.
        if (bind)
            bind(objects);
    }

    COMPONENT(CTestInstaller, CObjectListInstaller)
};

DEFINE_COMPONENT(CTestInstaller)

class CObjectListInstallerTest : public ::Testing::StageTest {};

TEST_F(CObjectListInstallerTest, RegisteredObjectsJoinAtTheirPlacesAroundTheInstallersOwn) {
    steps.clear();
    ::Testing::LogCapture logs;
    CTestInstaller& installer = Make<CTestInstaller>();
    CMadeBefore madeBefore;
    // CMadeBefore has no interface by which the container could tick it, so its method is handed
    // over along with its place.
    installer.bind = [&madeBefore](CObjectList& list) { list.PlaceTicked(madeBefore, &CMadeBefore::Tick); };
    // Made before the CFirst, so a search that took the first object of the kind would find this
    // one and fail the test.
    Make<CFirstKind>();
    CFirst& first = Make<CFirst>();
    CSecond& second = Make<CSecond>();
    // An object that is not active must be bound and ticked all the same.
    second.Owner().SetActive(false);
    CHidden& hidden = Make<CHidden>();
    Container services;
    installer.InstallBindings(services);
    services.InjectMembers();
    services.Initialize();
    services.Tick();

    // Initialising goes through the whole list before the first tick. CMadeBefore has no
    // Initialize and CMadeWithFirst no Tick, so each of them shows in one half only.
    EXPECT_THAT(steps, ElementsAre("CFirst initialises", "made with first initialises", "CSecond initialises",
                                   "CFirst ticks", "made before ticks", "CSecond ticks"));
    EXPECT_THAT(logs.Warnings(), ElementsAre(HasSubstr("CTestInstaller: the scene has no CMissing")));
    EXPECT_TRUE(logs.Errors().empty());
    // The very class, not one of its kind; an inactive one as well.
    EXPECT_EQ(services.Find<CFirst>(), &first);
    EXPECT_EQ(services.Find<CSecond>(), &second);
    EXPECT_EQ(services.Find<CMadeBefore>(), &madeBefore);
    // Bound under its interfaces only.
    EXPECT_EQ(services.Find<IHidable>(), &hidden);
    EXPECT_EQ(services.Find<CHidden>(), nullptr);
    // The places, which the missing object does not take.
    EXPECT_EQ(installer.ExecutionOrderOf<CFirst>(), 0);
    EXPECT_EQ(installer.ExecutionOrderOf<CMadeWithFirst>(), 1);
    EXPECT_EQ(installer.ExecutionOrderOf<CMadeBefore>(), 2);
    // Fifth in the list's order, but fourth in fact, at 3: CMissing before it was not found and
    // leaves no gap.
    EXPECT_EQ(installer.ExecutionOrderOf<CSecond>(), 3);
    EXPECT_EQ(installer.ExecutionOrderOf<CMissing>(), -1);
    EXPECT_EQ(installer.ExecutionOrderOf<CHidden>(), -1);
}

/// An object that the list has no place for, or one out of the list's order, is an error; the game goes on with it.
TEST_F(CObjectListInstallerTest, WhatTheListHasNoPlaceForIsAnError) {
    // The errors are compared one by one, so they stand in the order in which they are logged.
    struct SCase {
        std::string_view what;
        const SSceneList* list;
        std::function<void(CObjectList&)> bind;
        std::vector<std::string_view> errors;
    };
    // Shared by the cases and declared outside the loop, so both outlive each container that they
    // are bound in.
    CMadeBefore madeBefore;
    CMadeWithFirst made;
    const std::vector<SCase> cases = {
        {"a registration for a list without its class, and one twice",
         &SceneLists::ObjectListStray,
         nullptr,
         {"CStrayInstaller: CStray is registered for the list, which has no place for it",
          "CStrayInstaller: CFirst is registered twice"}},
        {"the installer's own object after its place",
         &SceneLists::ObjectListPlain,
         [&](CObjectList& list) {
             // Takes the second place of plainOrder, so that CMadeBefore, which has the first,
             // comes too late.
             list.Add(made);
             list.Place(madeBefore);
         },
         {"CPlainInstaller: CMadeBefore comes after its place in the list"}},
        {"the installer's own object of a class that the list lacks",
         &SceneLists::ObjectListPlain,
         [&](CObjectList& list) {
             list.Place(madeBefore);
             list.Add(Make<CStray>());
         },
         {"CPlainInstaller: CStray has no place in the list"}},
    };
    for (const SCase& each : cases) {
        SCOPED_TRACE(each.what);
        ::Testing::LogCapture logs;
        CTestInstaller& installer = Make<CTestInstaller>();
        installer.list = each.list;
        installer.bind = each.bind;
        Container services;
        installer.InstallBindings(services);

        const std::vector<std::string> errors = logs.Errors();
        // Ends the test when the counts differ, as the loop below indexes the expected errors by
        // the logged ones.
        ASSERT_EQ(errors.size(), each.errors.size());
        for (size_t i = 0; i < errors.size(); ++i)
            EXPECT_THAT(errors[i], HasSubstr(each.errors[i]));
        // The first case binds nothing of its own; in the others CMadeBefore must be found in
        // spite of the error.
        if (each.bind)
            EXPECT_EQ(services.Find<CMadeBefore>(), &madeBefore) << "bound all the same";
        installer.Owner().Destroy();
    }
}

/// A map scene's mode, which runs only in the game: its installer drops it when the scene is shown alone.
class CModeInstaller final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::ObjectListMode; }

private:
    COMPONENT(CModeInstaller, CObjectListInstaller)
};

DEFINE_COMPONENT(CModeInstaller)

TEST_F(CObjectListInstallerTest, AScenesGameOnlyPartRunsUnderTheBaseSceneAndGoesWhenTheSceneIsAlone) {
    // gameOnly names the child node to drop when the scene is alone. Ground is there to show that
    // the rest of the scene stays.
    const Node& map = ::Testing::InlineAssets::Install().AddPrefab("Map", R"({
        "CModeInstaller": {"gameOnly": "Mode"},
        "children": {"Mode": {"CSecond": {}}, "Ground": {}}})");
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "alone" : "in the game");
        steps.clear();
        Node& scene = Instantiate(map);
        Container base;
        base.Add(Make<CGameModeManager>());
        // The passes differ in this alone: in the game the container has a parent that holds a
        // game mode manager, and alone it has none.
        Container services(alone ? nullptr : &base);
        scene.Get<CModeInstaller>()->InstallBindings(services);
        services.InjectMembers();
        services.InjectTree(scene);
        services.Initialize();

        // Both sides are truth values: the node must be gone exactly when the scene is alone.
        EXPECT_EQ(scene.Find("Mode") == nullptr, alone);
        EXPECT_NE(scene.Find("Ground"), nullptr);
        EXPECT_EQ(services.Find<CSecond>() == nullptr, alone);
        // In the game the one step is "CSecond initialises"; nothing ticks here.
        EXPECT_EQ(steps.size(), alone ? 0u : 1u);
        scene.Destroy();
    }
}

}  // namespace
}  // namespace Brinmoor
