// brinmoor-test-server DATA_DIR CALENDAR_MS SECONDS: the game's server on DATA_DIR, in development mode, its calendar
// starting at CALENDAR_MS (Unix milliseconds: the test's own calendar) and running at the real pace, and the server's
// clock SECONDS ahead of that. It says "listening on 127.0.0.1:PORT" once it listens; each line that it reads then is a
// number of seconds to move its clock on by, answered "moved" once the clock has moved. It stops when its input ends; a
// test kills it with SIGKILL at the moment it chooses.

#include "platform/base/ShiftedClock.h"
#include "server/CServer.h"
#include "serverdata/protocol/CServerData.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "brinmoor-test-server: give DATA_DIR CALENDAR_MS SECONDS\n");
        return 2;
    }
    const Platform::ShiftedClock calendar(Platform::UtcTime(std::chrono::milliseconds(std::stoll(argv[2]))));
    ServerData::CServerData::SetTimeOffsetInSecs(std::stoll(argv[3]));
    LocalServer::CServer server({.dataDir = argv[1], .develop = true});
    fmt::print("listening on 127.0.0.1:{}\n", server.Port());
    std::fflush(stdout);
    std::thread clock([&server] {
        std::string line;
        while (std::getline(std::cin, line)) {
            ServerData::CServerData::SetTimeOffsetInSecs(std::stoll(line));
            fmt::print("moved\n");
            std::fflush(stdout);
        }
        server.Stop();
    });
    clock.detach();
    const bool sound = server.Run();
    // The reader of the input may still wait for a line: the process ends without it.
    std::fflush(stdout);
    std::_Exit(sound ? 0 : 1);
}
