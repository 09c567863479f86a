#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Scenes.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using ArrivalSound = GameRun;

/// The source that plays the sound of that name now, or null.
Platform::AudioSource* Playing(std::string_view name) {
    for (Platform::AudioSource* source :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<Platform::AudioSource>(
             Platform::Search::IncludeInactive))
        if (source->IsPlaying() && source->sound && source->sound->name == name)
            return source;
    return nullptr;
}

/// The city's greeting or the map's, whichever the game starts in.
TEST_F(ArrivalSound, TheFirstSceneIsGreetedOnArrivalAndTheGreetingFadesAwayWhenTheNextLoadStarts) {
    // Not through the map: the first scene is the one that the game starts in.
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    const char* const greeting =
        CBaseGame::Instance()->SceneManager().CurrentGameMode() == EGameMode::City ? "EnterCity" : "EnterWorld";
    ASSERT_NE(Playing(greeting), nullptr);
    // The greeting lasts 0.6 s; the next load's start ends it sooner, over 0.3 s.
    CBaseGame::Instance()->LoadingScreen().ShowLoadingScreen(nullptr);
    RunSeconds(0.15);
    ASSERT_NE(Playing(greeting), nullptr);
    EXPECT_LT(Playing(greeting)->volume, 0.8f);
    RunSeconds(0.2);
    EXPECT_EQ(Playing(greeting), nullptr);
}

}  // namespace
}  // namespace Brinmoor::Testing
