/// The coming-soon notice in the started game, against its own server, over a player of the last level.
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

/// At the last level the tray offers the notice; a tap there opens it, drawn at each size, and its close takes it down.
TEST(ComingSoonInTheGame, TheLastLevelsTrayOpensTheNoticeAndItsCloseTakesItDown) {
    for (const Platform::Int2 size :
         {Platform::Int2{1280, 720}, Platform::Int2{2400, 1080}, Platform::Int2{1024, 768}}) {
        const ::Testing::TemporaryFolder folder;
        {
            Tools::Driver first({.dataFolder = folder.Path(), .size = size});
            ASSERT_TRUE(Testing::PlayIn(first, "start tutorial-skipped\nquit\n", size));
        }
        Testing::ReachLevel(folder.Path(), 399, 399);
        Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Testing::PlayIn(driver, R"(start
wait 3
see Tray/Row/ComingSoon
tap Tray/Row/ComingSoon
see "Coming soon"
see "New regions, vehicles and events are on their way. Follow us to hear first!"
wait 1
shot comingsoon
tap Window/Close
gone "Coming soon"
)",
                                    size));
    }
}

}  // namespace
}  // namespace Brinmoor
