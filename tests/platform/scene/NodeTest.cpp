/*
 * Checks the life of nodes and their components: hook order, destruction from within a hook,
 * exceptions, searches, parenting and change counters. The tests build on a small tree, the
 * inactive node a with its child b, and hang Probes on it that write their hooks into one shared
 * diary. Activating a sets the hooks going, RunFrames drives the per-frame ones, and TakeDiary
 * returns what was written and empties the diary, so a check covers only what came since the last
 * one.
 */
#include "platform/scene/Scenes.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/LogCapture.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NodeTest : public Testing::StageTest {
protected:
    NodeTest() {
        TakeDiary();
        a.SetActive(false);
    }

    Node& a = Node::Create("a");
    Node& b = Node::Create("b", &a);
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

TEST_F(NodeTest, HooksComeInOrder) {
    a.Add<Probe>();
    Probe& second = b.Add<Probe>();
    RunFrames();
    EXPECT_THAT(TakeDiary(), IsEmpty());

    a.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start",
                                         "a update", "b update", "a late", "b late"));

    // The pause still reaches the disabled b. Destroying it brings no second disable, since it was
    // disabled already, and the second Destroy of a adds nothing.
    second.SetEnabled(false);
    RunFrames();
    stage.SetPaused(true);
    a.Destroy();
    a.Destroy();
    EXPECT_THAT(TakeDiary(), ElementsAre("b disable", "a update", "a late", "a pause", "b pause", "a disable",
                                         "a destroy", "b destroy"));
}

TEST_F(NodeTest, ANodeCanBeDestroyedFromInsideAnyHook) {
    for (const char* hook : {"create", "enable", "start", "update", "late", "pause", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        Node& parent = Node::Create("parent");
        parent.SetActive(false);
        const Ref<Probe> probe = Node::Create("x", &parent).Add<Probe>();
        const Ref<Probe> sibling = Node::Create("y", &parent).Add<Probe>();
        probe->actions[hook] = [&] { parent.Destroy(); };

        parent.SetActive(true);
        RunFrames();
        stage.SetPaused(true);
        stage.SetPaused(false);
        // In the rounds for disable and destroy nothing above has set those hooks off, so this
        // Destroy does. In the other rounds the parent went earlier and probe is already null.
        if (probe)
            probe->Destroy();

        EXPECT_EQ(probe, nullptr);
        EXPECT_EQ(sibling, nullptr);
        EXPECT_EQ(std::ranges::count(TakeDiary(), "x destroy"), 1);
        RunFrames(2);
        EXPECT_THAT(TakeDiary(), IsEmpty());
    }
}

TEST_F(NodeTest, AComponentMayHideItselfWhenCreated) {
    // Hiding a in its create hook stops the activation before b is created and before either is
    // enabled. The second activation goes on from there without repeating a's create.
    a.Add<Probe>().actions["create"] = [&] { a.SetActive(false); };
    b.Add<Probe>();
    a.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("a create"));

    a.SetActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("b create", "a enable", "b enable"));
}

TEST_F(NodeTest, AnExceptionEndsOnlyItsHook) {
    const Testing::LogCapture log;
    a.Add<Probe>().actions["update"] = [] { Ref<Node>()->SetActive(true); };
    b.Add<Probe>();
    a.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeDiary(), testing::IsSupersetOf({"b update", "a late"}));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("A reference to Node is null")));
}

TEST_F(NodeTest, OnlyOverriddenHooksAreScheduled) {
    struct Plain : Component {};
    struct Inheriting : Probe {};
    struct Open : Component {
        void OnEndOfFrame() override {}
    };
    EXPECT_THAT(Component::FrameHooksOf<Plain>(), ElementsAre(false, false, false));
    EXPECT_THAT(Component::FrameHooksOf<Inheriting>(), ElementsAre(true, true, false));
    EXPECT_THAT(Component::FrameHooksOf<Open>(), ElementsAre(false, false, true));
}

TEST_F(NodeTest, SearchesFollowTreeOrderAndActivity) {
    Node& c = Node::Create("c", &a);
    Probe* const inB = &b.Add<Probe>();
    Probe* const inC = &c.Add<Probe>();
    b.tag = c.tag = "Target";
    c.SetAsFirstSibling();
    c.SetActive(false);
    a.SetActive(true);

    EXPECT_THAT(a.GetAllInChildren<Probe>(), ElementsAre(inB));
    EXPECT_THAT(a.GetAllInChildren<Component>(Search::IncludeInactive), ElementsAre(inC, inB));
    EXPECT_EQ(Node::Create("d", &b).GetInParents<Probe>(), inB);
    // c comes first among the siblings and has the tag too, but it is inactive, so the search
    // passes on to b.
    EXPECT_EQ(stage.Get<Scenes>().FindByTag("Target"), &b);
    EXPECT_EQ(c.Find("../b/d")->Path(), "a/b/d");
    EXPECT_THROW(a.Require<Probe>(), std::logic_error);
}

TEST_F(NodeTest, ReparentingKeepsThePoseAskedFor) {
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalEuler({0, 90, 0});
    a.SetLocalScale(Vec3(2));
    b.SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // moved by 10 to (12, 0, 0).
    EXPECT_THAT(b.Position(), IsNear(Vec3(12, 0, 0)));

    b.SetParent(nullptr, Keep::WorldPose);
    EXPECT_THAT(b.LocalPosition(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THAT(b.Forward(), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(b.LocalScale(), IsNear(Vec3(2)));
    EXPECT_TRUE(b.IsActive());

    b.SetParent(&a, Keep::LocalPose);
    // b keeps its local (12, 0, 0), now under a again: scaled to (24, 0, 0), turned to (0, 0,
    // -24), moved to (10, 0, -24).
    EXPECT_THAT(b.Position(), IsNear(Vec3(10, 0, -24)));
    EXPECT_THROW(a.SetParent(&b), std::logic_error);
}

TEST_F(NodeTest, RevisionsChangeOnlyWithTheirNodes) {
    const uint32_t pose = b.PoseRevision(), tree = a.TreeRevision();
    a.SetLocalPosition(a.LocalPosition());
    RunFrames();
    EXPECT_EQ(b.PoseRevision(), pose);
    EXPECT_EQ(a.TreeRevision(), tree);

    b.SetActive(false);
    EXPECT_NE(a.TreeRevision(), tree);
    a.SetLocalPosition({1, 0, 0});
    EXPECT_NE(b.PoseRevision(), pose);
}

}  // namespace
}  // namespace Platform
