#include "tools/drive/Driver.h"

#include "app/local/LocalServer.h"
#include "engine/base/CSharedRandom.h"
#include "engine/ui/CTranslation.h"
#include "game/core/camera/CInputController.h"
#include "game/core/model/CAuthToken.h"
#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "platform/assets/Assets.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Guid.h"
#include "platform/base/Json.h"
#include "platform/base/VisualRandom.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/net/Cipher.h"
#include "platform/render/GlContext.h"
#include "platform/render/Rendering.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/window/Window.h"
#include "server/CDatabase.h"
#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "tools/metrics/Allocations.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

namespace Tools {

using namespace Platform;
using std::chrono::steady_clock;

namespace {

constexpr int framesPerSecond = 60;
constexpr Duration frameLength{16'667};
/// How long a step waits for what it needs.
constexpr double patienceSeconds = 10;
/// How long the monkey lets the screen offer nothing to tap.
constexpr double lockedSeconds = 30;
/// How long `start` waits for the game to finish loading.
constexpr double startPatienceSeconds = 120;
/// How many frames a drag takes to travel.
constexpr int dragFrames = 12;
/// Fed input that has still not taken effect after this many frames means the input is stuck.
constexpr int settleFrames = 120;

/// The device's notifications while its system withholds the permission for them, as a player can choose in a phone's
/// settings: asking is answered with a no, and everything else is the device's own.
class WithheldNotifications final : public NotificationService {
public:
    explicit WithheldNotifications(std::shared_ptr<NotificationService> device) : device(std::move(device)) {}

    const std::shared_ptr<NotificationService>& Device() const { return device; }

    bool Permitted() const override { return false; }
    bool RequestPermission() override { return true; }
    void RegisterChannel(Channel channel) override { device->RegisterChannel(std::move(channel)); }
    std::vector<Channel> Channels() const override { return device->Channels(); }
    void Schedule(Notification notification) override { device->Schedule(std::move(notification)); }
    void Cancel(int id) override { device->Cancel(id); }
    void CancelAll() override { device->CancelAll(); }
    std::vector<Notification> Scheduled() const override { return device->Scheduled(); }
    void Update() override { device->Update(); }

private:
    std::shared_ptr<NotificationService> device;
};

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brinmoor-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary data folder");
    return pattern;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(rank, values.size() - 1)];
}

/// The value at a JSON Pointer: "/Progress/Level", "/Vehicles/0". "/" is the whole state, as the empty pointer is, for
/// the state has no member of an empty name.
Value ResolvePointer(const Value& root, std::string_view pointer, int line) {
    if (!pointer.empty() && pointer.front() != '/')
        throw JourneyError(line, fmt::format("'{}' is no JSON Pointer; it begins with /", pointer));
    const std::string_view whole = pointer;
    if (pointer == "/")
        pointer = {};
    const Value* at = &root;
    while (!pointer.empty()) {
        pointer.remove_prefix(1);
        const size_t slash = pointer.find('/');
        std::string token(pointer.substr(0, slash));
        pointer = slash == std::string_view::npos ? std::string_view() : pointer.substr(slash);
        for (size_t escape = token.find('~'); escape != std::string::npos; escape = token.find('~', escape + 1))
            if (escape + 1 < token.size())
                token.replace(escape, 2, token[escape + 1] == '1' ? "/" : "~");
        const Value* next = nullptr;
        if (at->IsMap()) {
            next = at->Find(token);
        } else if (at->IsList()) {
            size_t index = 0;
            const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), index);
            if (error == std::errc() && end == token.data() + token.size() && index < at->AsList().size())
                next = &at->AsList()[index];
        }
        if (!next)
            throw JourneyError(
                line, fmt::format("the state has nothing at '{}'", whole.substr(0, whole.size() - pointer.size())));
        at = next;
    }
    return *at;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double MillisecondsSince(steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

/// The processor time that this thread has had, which a busy machine does not stretch as it does the clock's.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A card that closes on a tap anywhere, or a list that closes on a tap beside it, listens to the left button through
/// the game's input rather than through anything on the screen that a press would reach.
bool GameTakesTapsAnywhere() {
    for (Brinmoor::CInputController* input : Stage::Current().Get<Scenes>().FindAll<Brinmoor::CInputController>())
        if (input->IsListenedTo(Brinmoor::EInputKey::LeftMouseButton))
            return true;
    return false;
}

}  // namespace

Driver::Driver(DriveOptions given)
    : options(std::move(given)),
      listener([this](Log::Severity severity, std::string_view text) {
          if (severity != Log::Severity::Error)
              return;
          const std::lock_guard lock(logLock);
          loggedErrors.emplace_back(text);
      }),
      chance(static_cast<uint64_t>(options.seed)) {
    const UtcTime start(std::chrono::seconds(options.startUnixSeconds));
    if (options.window)
        realClock = std::make_unique<ShiftedClock>(start);
    else
        clock = std::make_unique<ManualClock>(start);
    if (options.dataFolder.empty())
        options.dataFolder = temporaryFolder = MakeTemporaryFolder();
    // Made now, so that a folder that cannot be made is told before the journey rather than at its first save.
    if (std::error_code error; !std::filesystem::create_directories(options.dataFolder, error) && error)
        throw std::runtime_error(
            fmt::format("cannot make the data folder '{}': {}", options.dataFolder.string(), error.message()));
    serverFolder = options.dataFolder;
    // Its server and its game are the folder's only users while it plays, as the game's are.
    folderLock = std::make_unique<LocalServer::CDataFolderLock>(options.dataFolder);
    try {
        Open();
    } catch (...) {
        Close();
        throw;
    }
}

void Driver::Open() {
    // The game's shared generators, such as the one that spaces the waste's arrivals, follow the seed too; the ids are
    // seeded below as the folder allows.
    OrvelEngine::CSharedRandom::ReseedAll(options.seed);
    // A new player's id comes from here, and the server draws that player's contracts from it. Seeded only for a
    // folder with no player yet, so that a later run on the same folder draws no request or order id again.
    if (!std::filesystem::exists(options.dataFolder / LocalServer::CServer::databaseName))
        Guid::Seed(static_cast<uint64_t>(options.seed));
    else
        Guid::Seed(std::nullopt);
    dataFolder = std::make_unique<DataFolder>(options.dataFolder);
    OpenStage();
}

void Driver::OpenStage() {
    stage = std::make_unique<Stage>();
    VisualRandom::Seed(options.seed);
    if (options.window) {
        window = std::make_unique<Window>("Brinmoor", options.size);
    } else {
        // So that what is done on other threads comes back in the same frame on every machine.
        stage->Get<BackgroundWork>().awaited = true;
        if (!gl)
            gl = std::make_unique<GlContext>();
        Screen::Current().SetSize(options.size);
        Screen::Current().SetHiddenEdges({static_cast<float>(options.notch), 0}, {});
    }
    Assets::Install();
    EventSystem::Current();
    gameStarted = false;
}

/// The stage goes while its GL context is still there, and the data folder, which saves on closing, before its
/// temporary folder is removed. The server goes after the game, which tells it what the player did last.
void Driver::Close() {
    if (stage && gameStarted)
        stage->Quit();
    stage.reset();
    server.reset();
    window.reset();
    gl.reset();
    dataFolder.reset();
    deviceLock.reset();
    folderLock.reset();
    if (!temporaryFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporaryFolder, ignored);
        for (const std::filesystem::path& folder : deviceFolders)
            std::filesystem::remove_all(folder, ignored);
    }
}

Driver::~Driver() {
    Close();
}

bool Driver::Play(std::span<const JourneyStep> steps) {
    for (const JourneyStep& step : steps) {
        try {
            CheckLog();
            (this->*MethodOf(step.verb))(step);
            CheckLog();
        } catch (...) {
            Fail(step, Log::CurrentExceptionText());
            return false;
        }
    }
    return true;
}

Driver::StepMethod Driver::MethodOf(std::string_view verb) {
    static const std::vector<std::pair<std::string_view, StepMethod>> methods{
        {"start", &Driver::Start},
        {"quit", &Driver::Quit},
        {"state", &Driver::State},
        {"expect", &Driver::Expect},
        {"scene", &Driver::LoadScene},
        {"tap", &Driver::Tap},
        {"hold", &Driver::Hold},
        {"drag", &Driver::Drag},
        {"move", &Driver::Move},
        {"wheel", &Driver::Wheel},
        {"type", &Driver::Type},
        {"back", &Driver::Back},
        {"wait", &Driver::Wait},
        {"away", &Driver::Away},
        {"clock", &Driver::SetClock},
        {"see", &Driver::See},
        {"gone", &Driver::Gone},
        {"tree", &Driver::Tree},
        {"shot", &Driver::Shot},
        {"stats", &Driver::Stats},
        {"monkey", &Driver::Monkey},
        {"allow", &Driver::Allow},
        {"device", &Driver::Device},
        {"platform", &Driver::SetPlatform},
        {"notifications", &Driver::SetNotifications},
    };
    const auto found = std::ranges::find(methods, verb, &std::pair<std::string_view, StepMethod>::first);
    if (found == methods.end())
        throw std::logic_error(fmt::format("the driver cannot do '{}'", verb));
    return found->second;
}

void Driver::Fail(const JourneyStep& step, std::string_view reason) {
    fmt::print(stderr, "{}:{}: {}: {}\n", options.journeyName, step.line, step.verb, reason);
    fmt::print(stderr, "What is visible:\n{}", Sight::Now().Describe());
    const std::string shot = fmt::format("{}.failure.png", std::filesystem::path(options.journeyName).stem().string());
    try {
        Rendering::Current().Screenshot().SavePng(shot);
        fmt::print(stderr, "The screen is in {}\n", std::filesystem::absolute(shot).string());
    } catch (...) {
        fmt::print(stderr, "No screenshot: {}\n", Log::CurrentExceptionText());
    }
}

// The steps.

void Driver::LoadScene(const JourneyStep& step) {
    const std::string& name = step.Text(0);
    Assets::Current().OpenForScene(name);
    const std::shared_ptr<SceneOperation> operation = stage->Get<Scenes>().Load(name);
    while (!operation->IsDone())
        RunFrame();
    if (!operation->GetScene())
        throw JourneyError(step.line, operation->Error());
    // Without the game nothing else starts the translations, which fill in the keys of the scene's texts.
    OrvelEngine::CTranslation::Instance();
    RunFrame();  // so that what started with the scene has had its first update
}

void Driver::Tap(const JourneyStep& step) {
    TapAt(Reach(step.TargetAt(0), Contact::Press));
}

void Driver::TapAt(const Sighting& sighting) {
    Press(sighting.Middle());
    Release();
}

void Driver::StartGame(const std::string& preset) {
    // The driver's server lets a device choose its prepared player, as `--preset` does for the game.
    if (!server)
        server = std::make_unique<LocalServer::CServerThread>(serverFolder, true);
    lastPreset = preset;
    quitByPlayer = false;
    Brinmoor::LaunchGame({.serverIp = "127.0.0.1", .serverPort = server->Port(), .preset = preset});
    gameStarted = true;
    if (!RunUntil(startPatienceSeconds, &Brinmoor::IsGameReady))
        throw std::runtime_error(fmt::format("the game has not finished loading after {} s", startPatienceSeconds));
    RunFrame();
}

void Driver::QuitGame() {
    stage->Quit();
    window.reset();
    stage.reset();
    OpenStage();
}

void Driver::SettleRequests() {
    if (Brinmoor::CBaseGame::IsNull())
        return;
    Brinmoor::CServerHits& hits = Brinmoor::CBaseGame::Instance()->ServerHits();
    if (Brinmoor::CServerClient* client = hits.ServerClient())
        client->ExecuteMultiHit();
    if (!RunUntil(patienceSeconds, [&] { return hits.HitsInQueue() == 0 && hits.ProcessingHits() == 0; }))
        throw std::runtime_error(fmt::format("requests are still waiting after {} s", patienceSeconds));
    RunFrame();
}

Value Driver::StateAt(const JourneyStep& step) {
    SettleRequests();
    LocalServer::CDatabase database(serverFolder / LocalServer::CServer::databaseName);
    // The player that the device signs in as: the one of its login token once it has one, else its own.
    std::optional<int64_t> player;
    if (const std::string token = Brinmoor::CAuthToken::SavedToken(); !token.empty()) {
        LocalServer::CStatement select(database, "SELECT player_id FROM login_tokens WHERE hash = ?");
        select.BindBytes(1, Sha256(token));
        if (select.Step())
            player = select.Int(0);
    }
    if (!player) {
        LocalServer::CStatement select(database, "SELECT id FROM players WHERE device_id = ?");
        select.Bind(1, Services::Current().device.deviceId);
        if (select.Step())
            player = select.Int(0);
    }
    if (!player)
        throw JourneyError(step.line, "the server has no player of this device yet");
    const std::shared_ptr<ServerData::CTransportUserInfoDto> state = LocalServer::CPlayerStates(database).Find(*player);
    if (!state)
        throw JourneyError(step.line, "the server keeps no state of this device's player");
    return ResolvePointer(ToValue(*state), step.Text(0), step.line);
}

void Driver::Hold(const JourneyStep& step) {
    Press(Reach(step.TargetAt(0), Contact::Press).Middle());
    RunSeconds(step.Number(1, 0));
    Release();
}

void Driver::Drag(const JourneyStep& step) {
    const Sighting from = Reach(step.TargetAt(0), Contact::Touch);
    const Sighting to = Reach(step.TargetAt(1), Contact::Sight);
    Press(from.Middle());
    MoveTo(from.Middle(), to.Middle());
    Release();
}

void Driver::Move(const JourneyStep& step) {
    Input::Current().FeedPointer(Reach(step.TargetAt(0), Contact::Sight).Middle());
    Settle();
}

void Driver::Wheel(const JourneyStep& step) {
    Input::Current().FeedWheel(static_cast<float>(step.Number(0, -1000)));
    Settle();
}

void Driver::Type(const JourneyStep& step) {
    Input::Current().FeedText(step.Text(0));
    Settle();
}

void Driver::Back([[maybe_unused]] const JourneyStep& step) {
    Input::Current().FeedKey(Key::Back, true);
    Settle();
    Input::Current().FeedKey(Key::Back, false);
    Settle();
}

void Driver::Wait(const JourneyStep& step) {
    RunSeconds(step.Number(0, 0));
}

void Driver::Away(const JourneyStep& step) {
    const double seconds = step.Number(0, 0);
    stage->SetFocused(false);
    stage->SetPaused(true);
    if (clock)
        clock->Advance(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds)));
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // A game resumes before it gets the focus back, as on a phone.
    stage->SetPaused(false);
    stage->SetFocused(true);
    RunFrame();
}

void Driver::SetClock(const JourneyStep& step) {
    if (!clock)
        throw JourneyError(step.line, "a game in a real window keeps the real clock");
    if (gameStarted)
        throw JourneyError(step.line, "the game is running; quit it first");
    const auto seconds = std::chrono::duration<double>(step.Number(0, -JourneyStep::farthestClock));
    clock->SetUtc(Clock::UtcNow() + std::chrono::duration_cast<Duration>(seconds));
}

void Driver::See(const JourneyStep& step) {
    const Target target = step.TargetAt(0);
    Reach(target, Contact::Sight);
    if (step.words.size() < 2)
        return;
    // A number that counts up, or a text that a later frame fills in, is waited for as the target itself is.
    const std::string& wanted = step.Text(1);
    std::optional<Sighting> found;
    if (!RunUntil(patienceSeconds, [&] {
            found = Sight::Now().Find(target);
            return found && found->text == wanted;
        }))
        throw JourneyError(step.line,
                           found ? fmt::format("{} shows \"{}\", not \"{}\", after {} s", target.Describe(),
                                               found->text, wanted, patienceSeconds)
                                 : fmt::format("{} is not visible after {} s", target.Describe(), patienceSeconds));
}

void Driver::Gone(const JourneyStep& step) {
    const Target target = step.TargetAt(0);
    if (!RunUntil(patienceSeconds, [&] { return !Sight::Now().Find(target); }))
        throw JourneyError(step.line,
                           fmt::format("{} is still visible after {} s", target.Describe(), patienceSeconds));
}

void Driver::Tree([[maybe_unused]] const JourneyStep& step) {
    fmt::print("{}", Sight::Now().Describe());
    std::fflush(stdout);
}

void Driver::Shot(const JourneyStep& step) {
    const std::filesystem::path file = step.Text(0);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Rendering::Current().Screenshot().SavePng(file);
}

void Driver::Stats([[maybe_unused]] const JourneyStep& step) {
    Rendering& rendering = Rendering::Current();
    const steady_clock::time_point start = steady_clock::now();
    const DrawStats drawn = rendering.DrawFrame();
    rendering.Finish();
    const double drawMilliseconds = MillisecondsSince(start);
    std::vector<double> allocations(frameAllocations.begin(), frameAllocations.end());
    fmt::print(
        "{{\"draw_calls\": {}, \"triangles\": {}, \"draw_ms\": {:.3f}, \"logic_ms_median\": {:.3f}, "
        "\"logic_ms_p99\": {:.3f}, \"logic_cpu_ms_p99\": {:.3f}, \"allocations_median\": {}, \"rss_mb\": {:.1f}}}\n",
        drawn.drawCalls, drawn.triangles, drawMilliseconds, Median(logicMilliseconds),
        Percentile(logicMilliseconds, 0.99), Percentile(logicProcessorMilliseconds, 0.99), Median(allocations),
        ResidentMegabytes());
    std::fflush(stdout);
    logicMilliseconds.clear();
    logicProcessorMilliseconds.clear();
    frameAllocations.clear();
}

void Driver::Monkey(const JourneyStep& step) {
    const auto steps = static_cast<int>(step.Number(0, 1));
    static const bool traceMonkey = std::getenv("BRINMOOR_MONKEY_TRACE") != nullptr;
    const auto pick = [&](size_t count) { return static_cast<size_t>(chance() % count); };
    double lockedFor = 0;
    // Waiting for the input to come free is no step of the monkey's, or a short monkey would never see it locked.
    for (int done = 0; done < steps;) {
        // A monkey that quit the game, through its exit dialog, finds it started again. The game may take some frames
        // to close after the tap, while it sends what the player did last.
        if (quitByPlayer)
            StartGame(lastPreset);
        const Sight sight = Sight::Now();
        std::vector<const Sighting*> tappable;
        for (const Sighting& sighting : sight.Visible())
            if (sighting.takesTaps)
                tappable.push_back(&sighting);
        if (tappable.empty()) {
            if (lockedFor >= lockedSeconds)
                throw JourneyError(step.line, fmt::format("the input stayed locked for {} s", lockedSeconds));
            // A card that closes on a tap anywhere shows nothing to press. Such a tap is tried while the monkey
            // waits, and is no step of its own: a screen that it does not free still counts as locked.
            if (GameTakesTapsAnywhere()) {
                const Int2 size = Screen::Current().Size();
                const Vec2 place(static_cast<float>(pick(static_cast<size_t>(size.x))) + 0.5f,
                                 static_cast<float>(pick(static_cast<size_t>(size.y))) + 0.5f);
                TapAt({.path = "anywhere", .area = {place - Vec2(0.5f), Vec2(1)}});
            }
            lockedFor += 0.5;
            RunSeconds(0.5);
            continue;
        }
        lockedFor = 0;
        ++done;
        const Sighting& chosen = *tappable[pick(tappable.size())];
        const size_t kind = pick(10);
        // The way to a failing seed's fault: each step, as the seed draws it, on stderr.
        if (traceMonkey)
            fmt::print(stderr, "monkey step {}: {} {}\n", done,
                       kind < 6   ? "tap"
                       : kind < 8 ? "drag from"
                       : kind < 9 ? "back over"
                                  : "wait over",
                       chosen.path);
        switch (kind) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: TapAt(chosen); break;
        case 6:
        case 7: {
            const Vec2 size(Screen::Current().Size());
            const Vec2 end(static_cast<float>(pick(static_cast<size_t>(size.x))) + 0.5f,
                           static_cast<float>(pick(static_cast<size_t>(size.y))) + 0.5f);
            Press(chosen.Middle());
            MoveTo(chosen.Middle(), end);
            Release();
            break;
        }
        case 8: Back(step); break;
        default: RunSeconds(static_cast<double>(1 + pick(10)) / 10); break;
        }
    }
    if (quitByPlayer)
        StartGame(lastPreset);
}

void Driver::Allow(const JourneyStep& step) {
    allowed.push_back(step.Text(0));
}

void Driver::Start(const JourneyStep& step) {
    // A game that the player has just closed may still be on its way out.
    if (!RunUntil(patienceSeconds, [&] { return !gameStarted; }))
        throw JourneyError(step.line, "the game is running already; quit it first");
    StartGame(step.words.empty() ? "" : step.Text(0));
}

void Driver::Quit(const JourneyStep& step) {
    if (!gameStarted)
        throw JourneyError(step.line, "no game is running");
    QuitGame();
}

void Driver::Device(const JourneyStep& step) {
    if (gameStarted)
        throw JourneyError(step.line, "the game is running; quit it first");
    const std::string& name = step.Text(0);
    if (name.empty() || !std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        throw JourneyError(step.line, fmt::format("'{}' is no device name: letters and digits only", name));
    std::filesystem::path folder = serverFolder;
    if (name != "A") {
        folder = serverFolder.parent_path() / fmt::format("{}-device-{}", serverFolder.filename().string(), name);
        if (std::ranges::find(deviceFolders, folder) == deviceFolders.end()) {
            std::filesystem::create_directories(folder);
            deviceFolders.push_back(folder);
        }
        // The keys of the server, which both sides of the connection read from their own folder.
        for (const char* key : {"cipher.json", "store.json"})
            if (std::filesystem::exists(serverFolder / key) && !std::filesystem::exists(folder / key))
                std::filesystem::copy_file(serverFolder / key, folder / key);
    }
    stage.reset();
    dataFolder.reset();
    deviceLock.reset();
    if (folder != serverFolder)
        deviceLock = std::make_unique<LocalServer::CDataFolderLock>(folder);
    dataFolder = std::make_unique<DataFolder>(folder);
    Brinmoor::CAuthToken::Reload();
    OpenStage();
}

void Driver::SetPlatform(const JourneyStep& step) {
    if (gameStarted)
        throw JourneyError(step.line, "the game is running; quit it first");
    const std::string& name = step.Text(0);
    if (name != "android" && name != "ios")
        throw JourneyError(step.line, fmt::format("'{}' is no platform: android or ios", name));
    Services::Current().device.platform = name == "ios" ? DevicePlatform::Ios : DevicePlatform::Android;
}

void Driver::SetNotifications(const JourneyStep& step) {
    if (gameStarted)
        throw JourneyError(step.line, "the game is running; quit it first");
    const std::string& choice = step.Text(0);
    if (choice != "withheld" && choice != "allowed")
        throw JourneyError(step.line, fmt::format("'{}' is no choice of notifications: withheld or allowed", choice));
    std::shared_ptr<NotificationService>& notifications = Services::Current().notifications;
    const auto* const withheld = dynamic_cast<const WithheldNotifications*>(notifications.get());
    if (choice == "withheld" && !withheld && notifications)
        notifications = std::make_shared<WithheldNotifications>(notifications);
    else if (choice == "allowed" && withheld) {
        std::shared_ptr<NotificationService> device = withheld->Device();
        notifications = std::move(device);
    }
}

void Driver::State(const JourneyStep& step) {
    fmt::print("{}\n", WriteJson(StateAt(step)));
    std::fflush(stdout);
}

void Driver::Expect(const JourneyStep& step) {
    const Value found = StateAt(step);
    Value wanted;
    try {
        wanted = ParseJson(step.rest);
    } catch (const std::exception& error) {
        throw JourneyError(step.line, fmt::format("'{}' is no JSON: {}", step.rest, error.what()));
    }
    if (!(found == wanted))
        throw JourneyError(step.line,
                           fmt::format("{} is {}, not {}", step.Text(0), WriteJson(found), WriteJson(wanted)));
}

// What the steps are made of.

void Driver::RunFrame() {
    // Virtual time stands still while the server answers. The game itself never waits for it, so neither does the
    // frame's measured logic.
    if (!window)
        Brinmoor::AwaitServerExchange();
    const uint64_t allocationsBefore = AllocationCount();
    const steady_clock::time_point start = steady_clock::now();
    const double processorStart = ThreadMilliseconds();
    if (window) {
        window->Step();
    } else {
        clock->Advance(frameLength);
        stage->RunFrame();
    }
    logicMilliseconds.push_back(MillisecondsSince(start));
    logicProcessorMilliseconds.push_back(ThreadMilliseconds() - processorStart);
    frameAllocations.push_back(AllocationCount() - allocationsBefore);
    CheckLog();
    // The player closed the game: the process would end here.
    if (gameStarted && stage->IsQuitRequested()) {
        QuitGame();
        quitByPlayer = true;
    }
}

void Driver::RunSeconds(double seconds) {
    const auto frames = std::lround(seconds * framesPerSecond);
    for (long frame = 0; frame < frames; ++frame)
        RunFrame();
}

bool Driver::RunUntil(double seconds, const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
        if (frame >= seconds * framesPerSecond)
            return false;
        RunFrame();
    }
    return true;
}

void Driver::Settle() {
    for (int frame = 0; frame == 0 || !Input::Current().IsSettled(); ++frame) {
        if (frame >= settleFrames)
            throw std::runtime_error(fmt::format("the input has not taken effect after {} frames", settleFrames));
        RunFrame();
    }
}

Sighting Driver::Reach(const Target& target, Contact contact) {
    std::optional<Sighting> found;
    std::string problem;
    const auto reached = [&] {
        problem = "it is not visible";
        found = Sight::Now().Find(target);
        if (!found)
            return false;
        const Node* const top = contact != Contact::Sight ? NodeAt(found->Middle()) : nullptr;
        const Node* const wanted = found->node.Get();
        // A place of the world is pressed wherever it shows, unless a part of the UI lies over it.
        if (target.kind == Target::Kind::World && top && top->Get<RectTransform>()) {
            problem = fmt::format("a touch there would go to {}", top->Path());
            return false;
        }
        if (!top || !wanted)
            return true;
        if (!top->IsAtOrBelow(*wanted) && !wanted->IsAtOrBelow(*top)) {
            problem = fmt::format("a touch at its middle would go to {}", top->Path());
            return false;
        }
        // A touch that passes through a target which takes presses, to what holds it, as through a card whose canvas
        // group lets rays pass while it falls in, does not press the target.
        if (contact == Contact::Press && !top->IsAtOrBelow(*wanted))
            if (const Component* const own = PressTarget(wanted); own && PressTarget(top) != own) {
                problem = fmt::format("a touch at its middle passes through it to {}", top->Path());
                return false;
            }
        if (const Selectable* ignoring = contact == Contact::Press ? IgnoringPresses(*top) : nullptr) {
            problem =
                fmt::format("a touch at its middle would go to {}, which takes no taps", ignoring->Owner().Path());
            return false;
        }
        return true;
    };
    if (!RunUntil(patienceSeconds, reached))
        throw JourneyError(0, fmt::format("{}: {} after {} s", target.Describe(), problem, patienceSeconds));
    return *found;
}

void Driver::Press(Vec2 place) {
    Input::Current().FeedPointer(place);
    Input::Current().FeedKey(Key::LeftMouse, true);
    Settle();
}

void Driver::Release() {
    Input::Current().FeedKey(Key::LeftMouse, false);
    Settle();
}

void Driver::MoveTo(Vec2 from, Vec2 to) {
    for (int frame = 1; frame <= dragFrames; ++frame) {
        Input::Current().FeedPointer(glm::mix(from, to, static_cast<float>(frame) / dragFrames));
        Settle();
    }
}

void Driver::CheckLog() {
    std::vector<std::string> errors;
    {
        const std::lock_guard lock(logLock);
        errors.swap(loggedErrors);
    }
    for (const std::string& error : errors)
        if (std::ranges::none_of(allowed, [&](const std::string& text) { return error.find(text) != error.npos; }))
            throw std::runtime_error(fmt::format("an error was logged: {}", error));
}

}  // namespace Tools
