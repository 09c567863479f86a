/*
 * Spawns a factory toast through the city's toast manager and checks that its card shows the texts
 * and a picture.
 */
#include "game/core/scene/CGameLaunch.h"
#include "game/ui/widgets/toasts/CUiToastFactory.h"
#include "game/ui/widgets/toasts/CUiToastManager.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using BaseSceneToasts = GameRun;

template <class T>
std::vector<T*> InTheScenes() {
    return Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
}

TEST_F(BaseSceneToasts, AFinishedMaterialShowsItsCardInTheCity) {
    ASSERT_TRUE(StartReadyGame());
    const std::vector<CUiToastManager*> managers = InTheScenes<CUiToastManager>();
    // The search takes in inactive objects too, so this also proves that no second manager lies
    // hidden, and front() has something to return.
    ASSERT_EQ(managers.size(), 1u);
    auto data = std::make_shared<CToastDataFactory>();
    data->SetFactoryBuilding(ServerData::EFactoryBuildingId::SmeltFactory)
        .SetMaterial(ServerData::EMaterialId::IronOre, 3);
    managers.front()->SpawnToast(EToastType::Factory, data);
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("Ready at the factory") && IsTextVisible("3x"); }, 5));
    // The card shows the factory's picture, from the presentation assets.
    bool pictured = false;
    // The card is known by the data object it shares with the test, so another factory toast
    // cannot pass for it. If no card holds that data, pictured stays false and the test fails as
    // it does for an empty picture.
    for (const CUiToastFactory* toast : InTheScenes<CUiToastFactory>())
        if (toast->Data() == data)
            pictured = toast->Owner().Find("Icon")->Get<Platform::Image>()->GetSprite() != nullptr;
    EXPECT_TRUE(pictured);
}

}  // namespace
}  // namespace Brinmoor::Testing
