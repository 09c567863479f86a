/*
 * Runs the game for the tests without real waiting: RunUntil moves a manual clock by a sixtieth of
 * a second and runs one stage frame, over and over, until a condition holds or the frames run out.
 * The other waits are built on it, so a limit in seconds is a count of frames. Taps look up their
 * node in what is visible at that moment, feed the pointer and the button, and run frames so that
 * the game sees them. StartServer comes before Launch, which passes on the port kept from it.
 */
#include "tests/game/core/scene/GameRun.h"

#include "engine/core/CConfigVersion.h"
#include "engine/core/COrvelServer.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/assets/Assets.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Json.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/ui/EventSystem.h"
#include "tools/drive/Sight.h"

#include <fstream>

namespace Brinmoor::Testing {

using namespace Platform;

// The clock starts at a fixed moment, so a run does not depend on the day it is made. The GL
// context is there before the body opens the first stage.
GameRun::GameRun() : clock(UtcTime(std::chrono::seconds(1'748'822'400))), gl(std::make_unique<GlContext>()) {
    // The desktop's services keep their files in the data folder of their making: this test's.
    Services::ResetToDesktop();
    OpenStage(Assets::PackagedFolder());
}

GameRun::~GameRun() {
    if (stage)
        stage->Quit();
    // Let go by hand: members are destroyed in reverse order of declaration, which would take the
    // GL context before the stage.
    stage.reset();
    server.reset();
    Services::ResetToDesktop();
}

// Callers reset the old stage first. The assignment alone would build the new stage while the old
// one still lived.
void GameRun::OpenStage(const std::filesystem::path& bundles) {
    stage = std::make_unique<Stage>();
    stage->Get<BackgroundWork>().awaited = true;
    Screen::Current().SetSize({1280, 720});
    Assets::Install(bundles);
    EventSystem::Current();
}

void GameRun::StartServer() {
    // A server still held is destroyed before the new one is made, so a second call restarts it on
    // the same data folder.
    server.emplace(DataFolder::Current().Path(), true);
    serverPort = server->Port();
}

void GameRun::StopServer() {
    server.reset();
}

void GameRun::Launch(const std::string& preset) {
    LaunchGame({.serverIp = "127.0.0.1", .serverPort = serverPort, .preset = preset});
}

bool GameRun::StartReadyGame(const std::string& preset) {
    StartServer();
    Launch(preset);
    return RunUntil(IsGameReady) && GoToTheMap();
}

// The condition is asked before each frame and once more after the last, so one that already holds
// costs no frame. The limit is seconds * 60 frames: 0.1 gives 6, the default 300 gives 18,000.
bool GameRun::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
        if (condition())
            return true;
        AwaitServerExchange();
        clock.Advance(Duration(16'667));
        stage->RunFrame();
    }
    return condition();
}

void GameRun::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

// The server is left alone, so the next Launch can meet the same one.
void GameRun::Quit() {
    stage->Quit();
    stage.reset();
    OpenStage(Assets::PackagedFolder());
}

void GameRun::UseBundlesFrom(const std::filesystem::path& folder) {
    stage->Quit();
    stage.reset();
    OpenStage(folder);
}

std::vector<int> GameRun::ReportedStages() const {
    std::vector<int> stages;
    std::ifstream lines(DataFolder::Current().Path() / "analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
        // A cheap search of the text spares the parsing of other records. When the file is not
        // there, no line is read and the result is empty.
        if (line.find("FirstTechnicalFlow") == std::string::npos)
            continue;
        const Value record = ParseJson(line);
        const Value* step = nullptr;
        // The record holds the step as "Name - 7" among its parameters.
        const std::function<void(const Value&)> find = [&](const Value& value) {
            if (value.IsMap())
                for (const Value::Member& member : value.AsMap()) {
                    if (member.key == "StepString")
                        step = &member.value;
                    find(member.value);
                }
        };
        find(record);
        // In "Name - 7" the last space is at 6, so the text from 7 on, "7", is read as the number.
        // Without a space, rfind gives npos, which plus one wraps to 0, and the whole text is
        // read.
        if (step && step->IsText())
            stages.push_back(std::stoi(step->AsText().substr(step->AsText().rfind(' ') + 1)));
    }
    return stages;
}

bool GameRun::Tap(const std::string& target) {
    return TapAt(Tools::Target::Parse(target, false));
}

bool GameRun::TapText(const std::string& text) {
    return TapAt(Tools::Target::Parse(text, true));
}

bool GameRun::GoToTheMap() {
    const auto onTheMap = [] {
        const std::vector<CGameModeManager*> modes =
            Stage::Current().Get<Scenes>().FindAll<CGameModeManager>(Search::IncludeInactive);
        return IsGameReady() && !modes.empty() && modes.front()->ActiveGameMode() == EGameMode::World;
    };
    if (onTheMap())
        return true;
    RunSeconds(3);  // the HUD's groups slide in, and take taps once they are in
    if (!Tap("Hud/Bottom/World"))
        return false;
    // A player of several continents chooses among them: the first region, where the map opened before.
    constexpr const char* firstRegion = "Green Valley";
    if (!RunUntil([&] { return onTheMap() || IsTextVisible(firstRegion); }, 120))
        return false;
    // The wait above ends on either outcome; only when the choice of regions showed, and not the
    // map, is there something to tap.
    if (!onTheMap() && !TapText(firstRegion))
        return false;
    if (!RunUntil(onTheMap, 120))
        return false;
    RunSeconds(3);
    return true;
}

bool GameRun::OpenFromTheHud(const std::string& preset, const std::string& button, const std::string& text) {
    StartServer();
    Launch(preset);
    if (!RunUntil(IsGameReady))
        return false;
    if (!GoToTheMap())
        return false;
    RunSeconds(3);  // the HUD's groups slide in, and take taps once they are in
    if (!Tap(button) || !RunUntil([&text] { return IsTextVisible(text); }, 10))
        return false;
    RunSeconds(1);  // the menu fades in
    return true;
}

CMenuManagerGlobal* GameRun::GlobalMenus() {
    const std::vector<CMenuManagerGlobal*> managers =
        Stage::Current().Get<Scenes>().FindAll<CMenuManagerGlobal>(Search::IncludeInactive);
    return managers.empty() ? nullptr : managers.front();
}

// Looks at the screen afresh on each call, so RunUntil can poll it.
bool GameRun::IsTextVisible(const std::string& text) {
    return Tools::Sight::Now().Find(Tools::Target::Parse(text, true)).has_value();
}

bool GameRun::TapAt(const Tools::Target& target) {
    const std::optional<Tools::Sighting> found = Tools::Sight::Now().Find(target);
    if (!found)
        return false;
    // The pointer is placed before the press. Six frames pass with the button down and six after
    // its release, so that the two do not fall into one frame.
    Input::Current().FeedPointer(found->Middle());
    Input::Current().FeedKey(Key::LeftMouse, true);
    RunSeconds(0.1);
    Input::Current().FeedKey(Key::LeftMouse, false);
    RunSeconds(0.1);
    return true;
}

}  // namespace Brinmoor::Testing
