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
/// Where the next connect finds the server: the record of discovery that a phone would read.
void SetGameServer(const std::string& ip, int port);
/// The start-up is over and a scene can be played: the loading screen has gone.
bool IsGameReady();
/// Waits, in real time, until the server has answered the exchange in flight, so that a clock that a program moves by
/// itself sees every answer come after the same frames on every run. False when none came within the client's time.
bool AwaitServerExchange();

}  // namespace Brinmoor
