/// A stage of its own, on a clock that only the test moves, over the player data of a new player.
#pragma once

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Stage.h"
#include "tests/support/game/CPlayerDataFixture.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor::Testing {

class HudTest : public PlayerDataTest {
protected:
    HudTest() : assets(::Testing::InlineAssets::Install()) {}

    /// Each a sixtieth of a second long, unless said otherwise.
    void RunFrames(int count, Platform::Duration each = Platform::Duration(16'667)) {
        for (int frame = 0; frame < count; ++frame) {
            clock.Advance(each);
            stage.RunFrame();
        }
    }

    /// A copy of the template `json`.
    template <class T>
    T& Make(std::string_view json) {
        return Platform::Instantiate(assets.AddPrefab(std::string(Platform::TypeName<T>()), json).Require<T>());
    }

    Platform::ManualClock clock;
    Platform::Stage stage;
    ::Testing::InlineAssets& assets;
};

}  // namespace Brinmoor::Testing
