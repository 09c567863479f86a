/*
 * Checks in which order the escape controller asks its handlers as the bridge adds and removes
 * them. The controller's list is read from its back, so the handler asked first sits last in it.
 * The global menu manager is asked first even when others are set after it.
 */
#include "game/core/scene/installers/CSceneBridges.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

struct CTestHandler final : IEscapeHandler {
    bool ProcessEscape() override { return true; }
};

class CEscapeHandlersBridgeTest : public ::Testing::StageTest {
protected:
    /// The handlers that the controller asks, first to last.
    std::vector<bool> AskedAsGlobal() const {
        std::vector<bool> asked;
        for (auto handler = controller.Handlers().rbegin(); handler != controller.Handlers().rend(); ++handler)
            asked.push_back((*handler)->IsGlobalMenuManager());
        return asked;
    }

    // Declared before the bridge, which is built on it.
    CEscapeController& controller = Make<CEscapeController>();
    CEscapeHandlersBridge bridge{controller};
};

TEST_F(CEscapeHandlersBridgeTest, TheGlobalManagerIsAskedFirstAndARemovedHandlerNoMore) {
    CMenuManagerGlobal& global = Make<CMenuManagerGlobal>();
    CTestHandler city, world;
    bridge.SetActiveEscapeHandler(global);
    bridge.SetActiveEscapeHandler(city);
    bridge.SetActiveEscapeHandler(world);
    bridge.SetActiveEscapeHandler(city);  // again: it moves up, and is not asked twice
    EXPECT_EQ(AskedAsGlobal(), (std::vector{true, false, false}));

    bridge.RemoveHandler(city);
    // Removing a handler that is already gone changes nothing: global and world are left, two in
    // all.
    bridge.RemoveHandler(city);
    EXPECT_EQ(controller.Handlers().size(), 2u);
    bridge.RemoveHandler(global);
    ASSERT_EQ(controller.Handlers().size(), 1u);
    EXPECT_TRUE(controller.Handlers().front()->ProcessEscape());
}

TEST_F(CEscapeHandlersBridgeTest, OnceTheControllerIsGoneHandlersComeAndGoQuietly) {
    CTestHandler city;
    bridge.SetActiveEscapeHandler(city);
    // The component goes with its node, while the bridge lives on; both calls below must then pass
    // without a controller.
    controller.Owner().Destroy();
    bridge.SetActiveEscapeHandler(city);
    bridge.RemoveHandler(city);
}

}  // namespace
}  // namespace Brinmoor
