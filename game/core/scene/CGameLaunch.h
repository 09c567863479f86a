/// How a program starts the game on a stage that it has made: it names the game server, and the game opens its
/// connection screen, from which the start-up runs by itself.
///
///     LaunchGame({.serverIp = "127.0.0.1", .serverPort = server.Port(), .preset = "level30"});
///     while (!IsGameReady()) stage.RunFrame();
#pragma once

#include <string>

namespace Brinmoor {

struct SGameLaunch {
    /// An address literal; the game finds it through server discovery, as a phone would.
    std::string serverIp = "127.0.0.1";
    int serverPort = 0;
    /// A development preset for a device that the server does not know yet; empty for a new player.
    std::string preset;
};

/// The scene that every start and every soft restart begins with.
inline constexpr std::string_view connectionSceneName = "_ConnectionScreen";

void LaunchGame(const SGameLaunch& launch);
/// The start-up is over and a scene can be played: the loading screen has gone.
bool IsGameReady();

}  // namespace Brinmoor
