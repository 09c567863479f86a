/// The server in a process of its own, killed with SIGKILL at random moments while a client plays, and started again
/// on the same data folder: every answered request is kept, and none is kept in part.
#include "server/CDatabase.h"
#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Production.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/server/CWireClient.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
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

/// What the play below changes: the wallet and the coal that it buys.
struct SHoldings {
    int soft = 0;
    int hard = 0;
    int coal = 0;
};

SHoldings HoldingsOf(const CTransportUserInfoDto& state) {
    SHoldings holdings;
    for (const SCurrency& currency : *state.Currencies) {
        if (currency.Id == ECurrency::SoftCurrency)
            holdings.soft = currency.Value;
        if (currency.Id == ECurrency::HardCurrency)
            holdings.hard = currency.Value;
    }
    for (const CMaterialItemDto& material : *state.Materials)
        if (material.Id == EMaterialId::Coal)
            holdings.coal = material.Amount;
    return holdings;
}

/// The kinds of request that the player mixes, each with an effect of its own that shows whether it was kept.
enum class EPlay { Exchange, Buy };
constexpr size_t playKinds = 2;

TEST(ServerKill, AKilledServerKeepsEveryAnsweredRequestAndNoneInPart) {
    ::Testing::TemporaryFolder folder;
    const std::filesystem::path data = folder / "data";
    const CHitConnectRequest connect{
        .ConnectionData = {.DeviceId = "phone", .ManualPlayerPreset = std::string("level350")}};
    {
        // The player is made, and given hard currency enough for every request below, and no coal.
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
        std::erase_if(*state->Materials,
                      [](const CMaterialItemDto& material) { return material.Id == EMaterialId::Coal; });
        states.Save(1, *state);
    }
    std::mt19937 random(20261228);
    std::optional<SHoldings> start;
    int exchangePrice = 0;
    const int coalPrice = CConfigStatic::Materials().MissingMaterialPrice(EMaterialId::Coal, 1);
    ASSERT_GT(coalPrice, 0);
    std::array<int, playKinds> answered{};
    constexpr int kills = 8;
    for (int round = 0; round <= kills; ++round) {
        SCOPED_TRACE(round);
        CServerProcess server(data);
        ASSERT_NE(server.Port(), 0) << "brinmoor-server did not start";
        CWireClient client(server.Port(), data, timeoutInSecs);
        const std::optional<CHitConnectResponse> connected = client.Send(connect);
        ASSERT_TRUE(connected && connected->UserInfo);
        const SHoldings now = HoldingsOf(*connected->UserInfo);
        if (!start) {
            start = now;
            exchangePrice = CConfigStatic::Rewards().GetExchangeHardCurrencyPrice(
                softPerExchange, connected->UserInfo->Progress->HighestUnlockedRegion);
            ASSERT_GT(exchangePrice, 0);
        }
        // Every request answered before is there, and the one in flight at the kill either whole or not at all:
        // the hard currency spent is exactly what the kept exchanges and purchases cost.
        const std::array<int, playKinds> kept = {(now.soft - start->soft) / softPerExchange, now.coal - start->coal};
        EXPECT_EQ(now.soft - start->soft, kept[0] * softPerExchange);
        EXPECT_EQ(start->hard - now.hard, kept[0] * exchangePrice + kept[1] * coalPrice)
            << "the hard currency went without its exchange or its coal";
        int inFlight = 0;
        for (size_t kind = 0; kind < playKinds; ++kind) {
            EXPECT_GE(kept[kind], answered[kind]) << "an answered request of kind " << kind << " was lost";
            inFlight += kept[kind] - answered[kind];
        }
        EXPECT_LE(inFlight, 1);
        answered = kept;
        if (round == kills)
            break;  // the last start only looks

        // A mix of requests goes out one after the other until the server dies under them, at a random moment after
        // a random number of answers.
        std::mutex mutex;
        std::condition_variable progressed;
        std::array<int, playKinds> answeredNow = answered;
        int answers = 0;
        bool ended = false;
        EErrorState lastError{};
        const uint32_t playSeed = random();
        std::jthread player([&] {
            std::mt19937 play(playSeed);
            for (;;) {
                const auto kind = static_cast<EPlay>(std::uniform_int_distribution<size_t>(0, playKinds - 1)(play));
                EErrorState error{};
                bool ok = false;
                if (kind == EPlay::Exchange) {
                    CHitCurrencyExchangeRequest request{.Amount = softPerExchange};
                    request.CommunicationToken = connected->CommunicationToken;
                    ok = client.Send(request, &error).has_value();
                } else {
                    CHitBuyMaterialRequest request;
                    request.Records = {{.Material = EMaterialId::Coal, .BuyAmount = 1, .AdType = EAdType::None}};
                    request.CommunicationToken = connected->CommunicationToken;
                    ok = client.Send(request, &error).has_value();
                }
                const std::lock_guard lock(mutex);
                if (!ok) {
                    ended = true;
                    lastError = error;
                    progressed.notify_all();
                    return;
                }
                ++answeredNow[static_cast<size_t>(kind)];
                ++answers;
                progressed.notify_all();
            }
        });
        const int target = std::uniform_int_distribution(1, 8)(random);
        bool failedEarly = false;
        {
            std::unique_lock lock(mutex);
            progressed.wait(lock, [&] { return answers >= target || ended; });
            failedEarly = ended;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20000)(random)));
        server.Kill();
        player.join();
        ASSERT_FALSE(failedEarly) << "the server refused or failed before it was killed: "
                                  << Platform::EnumName(lastError);
        answered = answeredNow;
    }
    // The play was mixed: every kind was answered.
    for (size_t kind = 0; kind < playKinds; ++kind)
        EXPECT_GT(answered[kind], 0) << kind;
}

}  // namespace
}  // namespace LocalServer
