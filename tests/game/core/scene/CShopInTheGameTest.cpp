#include "engine/render/CUiSheetParticleModule.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CSceneManager.h"
#include "game/ui/effects/CParticlesManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

/// The shop's dispatchers tab of a level 12 player, opened from the HUD (the shop opens on its vehicles): an advert
/// over the running game, and dispatchers hired by taps, with the game's own advert peers, mixer and HUD flights.
class ShopInTheGame : public GameRun {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenFromTheHud("level12", "Currencies/Shop", "Vehicles"));
        ASSERT_TRUE(Tap("Tabs/Dispatchers"));
        ASSERT_TRUE(RunUntil([] { return IsTextVisible("Jacob"); }, 10));
        RunSeconds(1);
    }
};

/// An advert stops the game and silences it while it shows; closed before its end, it gives both back.
TEST_F(ShopInTheGame, AnAdvertClosedEarlyGivesTimeAndSoundBack) {
    const CAudioController& audio = CBaseGame::Instance()->AudioController();
    const float effects = audio.sfxGroup->Gain(), music = audio.musicGroup->Gain();
    ASSERT_GT(effects, 0.5f);
    ASSERT_TRUE(Tap("Advert/Buy"));
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("Test advert"); }, 10));
    RunSeconds(0.5);
    EXPECT_EQ(Platform::Time::Scale(), 0);
    EXPECT_LT(audio.sfxGroup->Gain(), 0.001f);
    EXPECT_LT(audio.musicGroup->Gain(), 0.001f);

    ASSERT_TRUE(Tap("Card/Close"));
    ASSERT_TRUE(RunUntil([] { return !IsTextVisible("Test advert"); }, 10));
    RunSeconds(0.5);
    EXPECT_EQ(Platform::Time::Scale(), 1);
    EXPECT_FLOAT_EQ(audio.sfxGroup->Gain(), effects);
    EXPECT_FLOAT_EQ(audio.musicGroup->Gain(), music);
}

/// A restart while the advert shows, as the reload after a pause once made: the advert, which stands apart from the
/// run, ends over the start-up and gives back the time that the start-up runs in, and the game comes back.
TEST_F(ShopInTheGame, ARestartWhileAnAdvertShowsComesBackToAGameThatPlays) {
    ASSERT_TRUE(Tap("Advert/Buy"));
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("Test advert"); }, 10));
    CBaseGame::Instance()->SceneManager().LoadConnectionScreen(true);
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("Welcome back") && !IsTextVisible("Test advert"); }, 20));
    RunSeconds(0.5);
    EXPECT_EQ(Platform::Time::Scale(), 1);
    ASSERT_TRUE(TapText("OK"));
    ASSERT_TRUE(RunUntil(&IsGameReady, 120));
    RunSeconds(3);  // the HUD's groups slide in
    ASSERT_TRUE(Tap("Currencies/Shop"));
    EXPECT_TRUE(RunUntil([] { return IsTextVisible("Vehicles"); }, 10) && Tap("Tabs/Dispatchers") &&
                RunUntil([] { return IsTextVisible("Jacob"); }, 10))
        << "the new run's HUD and shop take taps";
}

/// The flight of a hired dispatcher shows that dispatcher, not the picture that the HUD's module starts with.
TEST_F(ShopInTheGame, AHiredDispatcherFliesItsOwnPortrait) {
    const std::shared_ptr<CConfigDispatcher> caroline =
        CResources::Instance()->Dispatchers().GetConfig(ServerData::EDispatcher::Caroline);
    ASSERT_TRUE(caroline && caroline->Sprite());
    CParticlesManager* const particles = FindFirst<CParticlesManager>();
    ASSERT_NE(particles, nullptr);
    OrvelEngine::CUiSheetParticleModule* const module = (*particles)[EParticleModule::Dispatchers];
    ASSERT_NE(module, nullptr);
    const auto flying = [&] { return module->particleTemplate->Owner().Require<Platform::Image>().GetSprite(); };
    ASSERT_NE(flying(), caroline->Sprite());

    ASSERT_TRUE(Tap("Caroline/Short"));
    ASSERT_TRUE(RunUntil(
        [] { return Tools::Sight::Now().Find(Tools::Target::Parse("Caroline/Confirm/Confirm", false)).has_value(); },
        5));
    ASSERT_TRUE(Tap("Caroline/Confirm/Confirm"));
    EXPECT_TRUE(RunUntil([&] { return module->RunningCount() > 0; }, 10));
    EXPECT_EQ(flying(), caroline->Sprite());
}

}  // namespace
}  // namespace Brinmoor::Testing
