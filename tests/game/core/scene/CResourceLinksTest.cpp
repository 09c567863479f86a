#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "platform/assets/Assets.h"
#include "platform/render/Rendering.h"
#include "platform/render/Sprite.h"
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

/// What the load read and no drawing has shown lets its pixels go some seconds after the load, once the view has been
/// drawn; a picture let go reads them again when it is wanted.
TEST_F(ResourceLinks, PicturesThatNothingDrewLetTheirPixelsGoAfterTheLoad) {
    ASSERT_TRUE(StartReadyGame());
    RunSeconds(8);
    Platform::Rendering::Current().DrawFrame();
    RunSeconds(1);
    EXPECT_EQ(Platform::Assets::Current().LetUnusedBytesGo(), 0u) << "what nothing drew has gone already";

    const std::shared_ptr<Platform::Sprite> icon =
        CBaseGame::Instance()->Resources().Factories().GetConfig(EFactoryBuildingId::SmeltFactory)->FactoryIcon();
    ASSERT_NE(icon, nullptr);
    const Platform::Pixels& pixels = icon->GetTexture()->GetPixels();
    EXPECT_EQ(pixels.bytes.size(), pixels.BytesPerRow() * pixels.size.y) << "read again from its bundle";
}

}  // namespace
}  // namespace Brinmoor::Testing
