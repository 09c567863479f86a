/// The server in a process of its own, killed with SIGKILL at random moments while a client plays, and started again
/// on the same data folder: every answered request is kept, and none is kept in part.
#include "server/CDatabase.h"
#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/server/CWireClient.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <random>
#include <thread>

extern char** environ;

namespace LocalServer {
namespace {

constexpr int timeoutInSecs = 10;
constexpr int softPerExchange = 100;

/// `brinmoor-server`, started beside this test program and killed or stopped with it.
class CServerProcess {
public:
    explicit CServerProcess(const std::filesystem::path& dataDir) {
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brinmoor-server";
        int output[2];
        if (!std::filesystem::exists(program) || pipe(output) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const std::string dir = dataDir.string();
        std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
                                     const_cast<char*>(dir.c_str()), const_cast<char*>("--develop"), nullptr};
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        if (spawned != 0) {
            pid = 0;
            close(output[0]);
            return;
        }
        // Ready once it says where it listens.
        std::string line;
        char c = 0;
        while (read(output[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(output[0]);
        if (const size_t colon = line.rfind(':'); line.starts_with("listening on ") && colon != std::string::npos)
            port = std::stoi(line.substr(colon + 1));
    }
    ~CServerProcess() { Kill(); }

    /// 0 when it did not start.
    int Port() const { return port; }
    void Kill() {
        if (pid <= 0)
            return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

private:
    pid_t pid = 0;
    int port = 0;
};

struct SWallet {
    int soft = 0;
    int hard = 0;
};

SWallet WalletOf(const CTransportUserInfoDto& state) {
    SWallet wallet;
    for (const SCurrency& currency : *state.Currencies) {
        if (currency.Id == ECurrency::SoftCurrency)
            wallet.soft = currency.Value;
        if (currency.Id == ECurrency::HardCurrency)
            wallet.hard = currency.Value;
    }
    return wallet;
}

TEST(ServerKill, AKilledServerKeepsEveryAnsweredRequestAndNoneInPart) {
    ::Testing::TemporaryFolder folder;
    const std::filesystem::path data = folder / "data";
    const CHitConnectRequest connect{
        .ConnectionData = {.DeviceId = "phone", .ManualPlayerPreset = std::string("level350")}};
    {
        // The player is made, and given hard currency enough for every exchange below.
        CServerProcess server(data);
        ASSERT_NE(server.Port(), 0) << "brinmoor-server did not start";
        ASSERT_TRUE(CWireClient(server.Port(), data, timeoutInSecs).Send(connect));
    }
    {
        CDatabase database(data / CServer::databaseName);
        CPlayerStates states(database);
        const std::shared_ptr<CTransportUserInfoDto> state = states.Find(1);
        ASSERT_NE(state, nullptr);
        for (SCurrency& currency : *state->Currencies)
            if (currency.Id == ECurrency::HardCurrency)
                currency.Value = 100000;
        states.Save(1, *state);
    }
    std::mt19937 random(20261228);
    std::optional<SWallet> start;
    int price = 0;
    int answered = 0;
    constexpr int kills = 6;
    for (int round = 0; round <= kills; ++round) {
        SCOPED_TRACE(round);
        CServerProcess server(data);
        ASSERT_NE(server.Port(), 0) << "brinmoor-server did not start";
        CWireClient client(server.Port(), data, timeoutInSecs);
        const std::optional<CHitConnectResponse> connected = client.Send(connect);
        ASSERT_TRUE(connected && connected->UserInfo);
        const SWallet wallet = WalletOf(*connected->UserInfo);
        if (!start) {
            start = wallet;
            price = CConfigStatic::Rewards().GetExchangeHardCurrencyPrice(
                softPerExchange, connected->UserInfo->Progress->HighestUnlockedRegion);
            ASSERT_GT(price, 0);
        }
        // Every exchange answered before is there, and the one in flight at the kill either whole or not at all.
        const int kept = (wallet.soft - start->soft) / softPerExchange;
        EXPECT_EQ(wallet.soft - start->soft, kept * softPerExchange);
        EXPECT_EQ(start->hard - wallet.hard, kept * price) << "the hard currency went with the soft";
        EXPECT_GE(kept, answered);
        EXPECT_LE(kept, answered + 1);
        answered = kept;
        if (round == kills)
            break;  // the last start only looks

        // Exchanges go out one after the other until the server dies under them, at a random moment after a random
        // number of answers.
        std::mutex mutex;
        std::condition_variable progressed;
        int answeredNow = answered;
        bool ended = false;
        EErrorState lastError{};
        std::jthread player([&] {
            for (;;) {
                CHitCurrencyExchangeRequest request{.Amount = softPerExchange};
                request.CommunicationToken = connected->CommunicationToken;
                EErrorState error{};
                const bool ok = client.Send(request, &error).has_value();
                const std::lock_guard lock(mutex);
                if (!ok) {
                    ended = true;
                    lastError = error;
                    progressed.notify_all();
                    return;
                }
                ++answeredNow;
                progressed.notify_all();
            }
        });
        const int target = answered + std::uniform_int_distribution(1, 6)(random);
        bool failedEarly = false;
        {
            std::unique_lock lock(mutex);
            progressed.wait(lock, [&] { return answeredNow >= target || ended; });
            failedEarly = ended;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20000)(random)));
        server.Kill();
        player.join();
        ASSERT_FALSE(failedEarly) << "the server refused or failed before it was killed: "
                                  << Platform::EnumName(lastError);
        answered = answeredNow;
    }
}

}  // namespace
}  // namespace LocalServer
