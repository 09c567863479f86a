/// The narrator's voice in the real game, on its content: with the dubbing switched on by the remote values, a text's
/// line is heard through the voice sound, and Continue stops it.
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CUiMenuTutorialCommentator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sound.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/services/Services.h"
#include "tests/game/core/scene/GameRun.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Brinmoor::Testing {
namespace {

using CommentatorVoiceInTheGame = GameRun;

/// The name of each sound that plays now.
std::vector<std::string> Playing() {
    std::vector<std::string> names;
    const CAudioController& audio = CBaseGame::Instance()->AudioController();
    for (const Platform::AudioSource* source :
         audio.poolHolder->GetAllInChildren<Platform::AudioSource>(Platform::Search::IncludeInactive))
        if (source->IsPlaying() && source->sound)
            names.push_back(source->sound->name);
    return names;
}

TEST_F(CommentatorVoiceInTheGame, ALineOfTheNarratorIsHeardWhileTheDubbingIsOn) {
    const std::filesystem::path remoteValues = Platform::DataFolder::Current().Path() / "services.json";
    Platform::Files::Write(remoteValues, R"({"remoteConfig": {"abtest_vuzir_dubbing": "1"}})");
    const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)> removed(
        &remoteValues, [](const std::filesystem::path* file) { std::filesystem::remove(*file); });
    Platform::Services::ResetToDesktop();  // which read the remote values as they are made
    ASSERT_TRUE(StartReadyGame());
    ASSERT_NE(GlobalMenus(), nullptr);
    CMenuManagerGlobal& global = *GlobalMenus();
    const int id = int(EGlobalMenuId::TutorialCommentatorRight);
    int continued = 0;
    global.OpenMenu<CUiMenuTutorialCommentator>(
        id, Platform::Unowned([&](CUiMenuTutorialCommentator* menu) {
            menu->SetText("Tutorial.Commentator.Welcome", ETutorialBubblePosition::Top,
                          Platform::Unowned([&] { ++continued; }), ETutorialVoice::Tutorial_GoForCoal1);
        }));
    const auto speaking = [] { return std::ranges::count(Playing(), "Vuzir_Tutorial_GoForCoal1") > 0; };
    ASSERT_TRUE(RunUntil(speaking, 2));
    auto* const menu = global.GetExistingMenu<CUiMenuTutorialCommentator>(id);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !menu->TooltipBubble().IsTextAnimationRunning(); }, 10));
    menu->button_Continue();
    EXPECT_EQ(continued, 1);
    RunSeconds(0.1);
    EXPECT_FALSE(speaking());
}

}  // namespace
}  // namespace Brinmoor::Testing
