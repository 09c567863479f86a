// brinmoor-server --data-dir DIR [--port N] [--develop]: the game server alone, on 127.0.0.1.
// brinmoor-server --presets: the names of the prepared players that --develop lets a new device ask for.

#include "app/local/LocalServer.h"
#include "app/options/CommandLine.h"
#include "server/CServer.h"
#include "server/player/CPlayerPresets.h"

#include <csignal>

namespace {

std::atomic<LocalServer::CServer*> running = nullptr;

void StopRunning(int) {
    if (LocalServer::CServer* server = running.load())
        server->Stop();
}

int Serve(const std::string& dataDir, int64_t port, bool develop) {
    if (dataDir.empty())
        throw std::invalid_argument("--data-dir is required (see --help)");
    if (port < 0 || port > 65535)
        throw std::invalid_argument(fmt::format("--port takes a number from 0 to 65535, not {}", port));
    // One server to a database, and none beside the game's own.
    const LocalServer::CDataFolderLock lock(dataDir);
    LocalServer::CServer server({.dataDir = dataDir, .port = static_cast<int>(port), .develop = develop});
    running = &server;
    std::signal(SIGINT, StopRunning);
    std::signal(SIGTERM, StopRunning);
    fmt::print("listening on 127.0.0.1:{}\n", server.Port());
    std::fflush(stdout);
    const bool sound = server.Run();
    running = nullptr;
    if (!sound) {
        fmt::print(stderr, "brinmoor-server: the database is damaged; it was left as it is\n");
        return 1;
    }
    return 0;
}

// For the tools that go over every prepared player, such as the monkey's runner.
int PrintPresets() {
    for (const LocalServer::SPlayerPreset& preset : LocalServer::CPlayerPresets::Presets)
        fmt::print("{}\n", preset.name);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::CommandLine line("brinmoor-server", "The game server alone, on 127.0.0.1.");
    std::string dataDir;
    int64_t port = 0;
    bool develop = false;
    bool presets = false;
    line.Add("--data-dir", dataDir, "The folder of the server's database and of cipher.json (required)");
    line.Add("--port", port, "The port to listen on; 0 picks a free one");
    line.Add("--develop", develop, "Honour the requests and switches that are only for development");
    line.Add("--presets", presets, "Print the names of the prepared players, one a line, and exit");
    return line.Run(argc, argv, [&] { return presets ? PrintPresets() : Serve(dataDir, port, develop); });
}
