/// The first crate's arrows in the started game: at the state that waits for the first crate, the vehicle wheel's
/// claim button is pointed at once the wheel has opened, and the arrow goes as the spin is asked for; a player past
/// that state sees none.
#include "game/tutorial/crates/CTutorialControllerCrateOpening.h"

#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::ETutorialState;

bool Play(const std::filesystem::path& folder, std::string text) {
    const Platform::Int2 size{1280, 720};
    Tools::Driver driver({.dataFolder = folder, .size = size});
    return PlayIn(driver, std::move(text), size);
}

/// A player with the keys for one vehicle box, at `state`, in front of the box's wheel.
void AtTheWheel(const std::filesystem::path& folder, ETutorialState state) {
    ASSERT_TRUE(Play(folder, "start crate-keys\nquit\n"));
    EditStoredPlayer(folder, [state](ServerData::CTransportUserInfoDto& stored) {
        stored.Progress->TutorialStates.TutorialStateGlobal = state;
    });
}

constexpr std::string_view toTheWheel = R"(start
tap Hud/Top/StatusBar/Currencies/SoftKey
see VehicleBox
wait 1
tap VehicleBox
wait 5
see Claim/Button
wait 1
)";

/// At the state of the first crate the map's keys dialogue leads to the shop, which opens on its vehicle box with
/// the box's keys framed.
constexpr std::string_view toTheWheelByTheKeys = R"(start
see TutorialCommentatorRight/Bubble
wait 3
tap TutorialCommentatorRight/Bubble
wait 2
tap Currencies/Shop
see VehicleBox
wait 1
tap VehicleBox/Prices/Keys
wait 5
see Claim/Button
wait 1
)";

TEST(TutorialControllerCrateOpeningInTheGame, TheClaimIsPointedAtUntilTheSpinIsAskedFor) {
    const ::Testing::TemporaryFolder folder;
    AtTheWheel(folder.Path(), ETutorialState::LevelClaimed);
    ASSERT_TRUE(Play(folder.Path(), std::string(toTheWheelByTheKeys) + R"(see TutorialTooltips/Template/Arrow
shot first-crate-claim
tap Claim/Button
see "Tap again to open"
tap Claim/Confirm
wait 0.5
gone TutorialTooltips/Template/Arrow
)"));
}

TEST(TutorialControllerCrateOpeningInTheGame, PastTheFirstCrateTheWheelShowsNoArrow) {
    const ::Testing::TemporaryFolder folder;
    AtTheWheel(folder.Path(), ETutorialState::TrainClaimed);
    ASSERT_TRUE(Play(folder.Path(), std::string(toTheWheel) + "wait 1\ngone TutorialTooltips/Template/Arrow\n"));
}

}  // namespace
}  // namespace Brinmoor::Testing
