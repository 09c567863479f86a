#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using ResourceLinks = GameRun;

TEST_F(ResourceLinks, TheStartedGameLoadsLinkedPicturesThroughItsBundles) {
    ASSERT_TRUE(StartReadyGame());
    const CBaseGame& game = *CBaseGame::Instance();
    EXPECT_EQ(CResourceLinks::PlaceholderImage(), game.PlaceholderImage());
    // The level-up's factory unlock shows this picture; it lies in a bundle that every game mode loads.
    const std::shared_ptr<CConfigFactory> factory =
        game.Resources().Factories().GetConfig(EFactoryBuildingId::SmeltFactory);
    ASSERT_NE(factory, nullptr);
    EXPECT_NE(factory->FactoryIcon(), nullptr);
}

}  // namespace
}  // namespace Brinmoor::Testing
