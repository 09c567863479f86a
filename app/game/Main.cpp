// brinmoor [--data-dir DIR] [--size WxH] [--preset NAME] [--server HOST:PORT] [--notification ID]: the game, in a
// resizable window. Without --server it runs this machine's game server itself, on a free loopback port.

#include "app/local/LocalServer.h"
#include "app/options/CommandLine.h"
#include "engine/ui/CTranslation.h"
#include "game/core/scene/CGameLaunch.h"
#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/base/DataFolder.h"
#include "platform/input/Screen.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/DeviceLanguage.h"
#include "platform/window/ErrorWindow.h"
#include "platform/window/Window.h"

#include <limits>
#include <optional>

namespace {

struct SOptions {
    std::string dataDir;
    std::string size = "1280x720";
    std::string preset;
    std::string server;
    /// None when below 0.
    int64_t notification = -1;
};

int Play(const SOptions& options) {
    const std::optional<Platform::Int2> pixels = Platform::Screen::ParseSize(options.size);
    if (!pixels)
        throw std::invalid_argument(fmt::format("'{}' is no window size; give it as 1280x720", options.size));
    if (options.notification > std::numeric_limits<int>::max())
        throw std::invalid_argument(fmt::format("{} is no notification id", options.notification));
    // Everything that can be refused is refused before the folder or a server is touched: an unknown preset would
    // only be refused by the server, and a restart would ask for it again.
    if (!options.preset.empty())
        LocalServer::CheckPreset(options.preset);
    const std::filesystem::path folder =
        options.dataDir.empty() ? Platform::DataFolder::DefaultPath() : std::filesystem::path(options.dataDir);
    std::optional<LocalServer::SServerAddress> remote;
    if (!options.server.empty()) {
        remote = LocalServer::ReachServer(options.server);
        LocalServer::CheckCipher(*remote, folder);
    }
    const LocalServer::CDataFolderLock lock(folder);

    // Our own server shares the data folder, and with it the cipher strings. A preset asks for its switches.
    std::optional<LocalServer::CServerThread> local;
    if (!remote)
        local.emplace(folder, !options.preset.empty());
    Platform::DataFolder dataFolder(folder);
    if (options.notification >= 0)
        Platform::Services::Current().openedByNotification = static_cast<int>(options.notification);
    // The first start speaks the device's language when the game ships it.
    OrvelEngine::CTranslation::SetDeviceLanguage({Platform::DeviceLanguage()});
    Platform::Stage stage;
    Platform::Window window("Brinmoor", *pixels);
    // The player hears the game through the system's output; without one it plays on in silence.
    Platform::Audio::Current().OpenDevice();
    Platform::Assets::Install();
    Platform::EventSystem::Current();
    Brinmoor::LaunchGame({.serverIp = remote ? remote->ip : "127.0.0.1",
                          .serverPort = remote ? remote->port : local->Port(),
                          .preset = options.preset});
    window.Run();
    stage.Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::CommandLine line("brinmoor", "The game, in a resizable window.");
    SOptions options;
    line.Add("--data-dir", options.dataDir, "The folder of the player's data; $XDG_DATA_HOME/brinmoor unless given");
    line.Add("--size", options.size, "The window's size, in pixels");
    line.Add("--preset", options.preset,
             "A prepared player for a new device: new, level5, level12, level30, level50, level100, level350, or "
             "one just before a step of the story: region2-ready (the level that opens the second region waits to be "
             "claimed; region3-ready to region6-ready the same for the later regions), crude-oil-ready (the oil field's story contract waits to be collected), shopping-center-ready "
             "(so does the shopping centre's, after which the game asks to save the progress), new-horizons-ready "
             "(a goal of the first region's story waits to be claimed), chemical-ready (the level that opens the "
             "chemical plant waits to be claimed), factory-at-work (at level 12, the forge's two finished tickets wait "
             "beside one in production), factories-stocked (every factory's first recipe can start twice); for the "
             "warehouse: warehouse-full, warehouse-upgrade-ready (one more level that the city allows), warehouse-53 "
             "and warehouse-54; for the fleet: vehicle-broken, vehicle-screws, vehicle-screw-short, "
             "vehicle-coin-short, evolution-ready, evolution-short and workshop-ready; for the crates: crate-keys, "
             "crate-few-keys, holiday-box-0, holiday-box-2, holiday-box-3 and zizud-ready");
    line.Add("--server", options.server, "Plays against this game server instead of running our own");
    line.Add("--notification", options.notification,
             "Starts as a phone does when the player taps the local notification with this id");
    // Where the game was started from a desktop menu, nobody reads stderr.
    line.OnFailure([](const std::string& text) { Platform::ShowErrorWindow("Brinmoor cannot start", text); });
    return line.Run(argc, argv, [&] { return Play(options); });
}
