/// Plays journeys against the client with no window, in virtual time: a frame is a sixtieth of a second that runs as
/// fast as it can, and a frame is drawn only when a step asks for it. The same journey, seed and start time give the
/// same run. With `window`, it plays in a real window in real time instead, as a player's machine would.
#pragma once

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/ShiftedClock.h"
#include "platform/base/Value.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Sight.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace LocalServer {
class CDataFolderLock;
class CServerThread;
}  // namespace LocalServer

namespace Platform {
class DataFolder;
class GlContext;
class Stage;
class Window;
}  // namespace Platform

namespace Tools {

struct DriveOptions {
    /// Empty for a fresh temporary folder, which goes again at the end.
    std::filesystem::path dataFolder;
    Platform::Int2 size{1280, 720};
    /// Pixels hidden along the left edge, which the safe area leaves out.
    int notch = 0;
    int64_t seed = 1;
    /// The tests' fixed start, so that a journey that names no time still meets the same calendar each run; in a
    /// real window too, whose clock runs at its real pace from there.
    int64_t startUnixSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(Platform::Clock::fixedStart.time_since_epoch()).count();
    /// What a failure's screenshot is named after.
    std::string journeyName = "journey";
    bool window = false;
};

class Driver {
public:
    explicit Driver(DriveOptions options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Plays the steps in order. At the first that cannot be done, or after an error that no `allow` lets pass, it
    /// prints the line, the reason, the tree and where the screenshot went on stderr, and returns false.
    bool Play(std::span<const JourneyStep> steps);

private:
    using StepMethod = void (Driver::*)(const JourneyStep&);
    static StepMethod MethodOf(std::string_view verb);

    void Open();
    /// A new stage for the next run of the game, as a new process would have.
    void OpenStage();
    void Close();
    void Fail(const JourneyStep& step, std::string_view reason);

    // The steps.
    void LoadScene(const JourneyStep& step);
    void Tap(const JourneyStep& step);
    void Hold(const JourneyStep& step);
    void Drag(const JourneyStep& step);
    /// The pointer goes there with no button down, as a mouse moved over the window.
    void Move(const JourneyStep& step);
    void Wheel(const JourneyStep& step);
    void Type(const JourneyStep& step);
    void Back(const JourneyStep& step);
    void Wait(const JourneyStep& step);
    void Away(const JourneyStep& step);
    /// Sets the device's calendar and wall clock on or back while the game is closed, as a player can in the
    /// device's settings; the local server shares them.
    void SetClock(const JourneyStep& step);
    void See(const JourneyStep& step);
    void Gone(const JourneyStep& step);
    void Tree(const JourneyStep& step);
    void Shot(const JourneyStep& step);
    void Stats(const JourneyStep& step);
    void Monkey(const JourneyStep& step);
    void Allow(const JourneyStep& step);
    void Start(const JourneyStep& step);
    void Quit(const JourneyStep& step);
    void State(const JourneyStep& step);
    void Expect(const JourneyStep& step);
    /// While the game is closed, goes on as another device of the same server: its own data folder beside the first,
    /// with the first's keys.
    void Device(const JourneyStep& step);
    /// While the game is closed, the device reports itself as the other phone platform, or as the first again.
    void SetPlatform(const JourneyStep& step);
    /// While the game is closed, the device's system withholds the permission for notifications, or allows them again.
    void SetNotifications(const JourneyStep& step);

    // What the steps are made of.
    void RunFrame();
    void RunSeconds(double seconds);
    /// Runs frames until `done` holds, for at most that long; returns whether it came.
    bool RunUntil(double seconds, const std::function<bool()>& done);
    /// Runs frames until the input fed so far has taken effect.
    void Settle();
    /// What a step needs of its target before it acts.
    enum class Contact {
        Sight,  ///< that it is visible
        Touch,  ///< and that a touch at its middle reaches it or what holds it, rather than something else
        Press,  ///< and that what a press there goes to takes it now: a switched-off button lets a tap pass
    };
    /// Waits up to the patience for the target to offer that contact. Throws `JourneyError` when it does not come.
    Sighting Reach(const Target& target, Contact contact);
    void Press(Platform::Vec2 place);
    void Release();
    void MoveTo(Platform::Vec2 from, Platform::Vec2 to);
    /// Throws at an error that was logged since the last look and that no `allow` covers.
    void CheckLog();
    void TapAt(const Sighting& sighting);
    /// Starts the game on the stage, with this machine's server, and waits until its loading is done.
    void StartGame(const std::string& preset);
    /// The game closes as a player would close it: the stage is told, and a new one waits for the next start.
    void QuitGame();
    /// Lets the requests that the game has made reach the server.
    void SettleRequests();
    /// The value at `pointer` in the state that the server keeps for this device's player.
    Platform::Value StateAt(const JourneyStep& step);

    DriveOptions options;
    /// The first device's folder, whose server every device plays on.
    std::filesystem::path serverFolder;
    /// The folders of the further devices, made by the driver, which go with a temporary first folder.
    std::vector<std::filesystem::path> deviceFolders;
    std::unique_ptr<LocalServer::CDataFolderLock> deviceLock;
    std::filesystem::path temporaryFolder;
    std::unique_ptr<LocalServer::CDataFolderLock> folderLock;
    std::unique_ptr<Platform::ManualClock> clock;
    /// In a real window instead.
    std::unique_ptr<Platform::ShiftedClock> realClock;
    std::unique_ptr<Platform::DataFolder> dataFolder;
    std::unique_ptr<Platform::Stage> stage;
    std::unique_ptr<Platform::GlContext> gl;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<LocalServer::CServerThread> server;
    /// A game has been started on the current stage.
    bool gameStarted = false;
    /// The player closed it, and the monkey starts it again.
    bool quitByPlayer = false;
    std::string lastPreset;

    std::mutex logLock;
    std::vector<std::string> loggedErrors;
    Platform::Log::Listener listener;
    std::vector<std::string> allowed;

    std::mt19937_64 chance;
    /// Since the last `stats`.
    std::vector<double> logicMilliseconds;
    /// The same frames' processor time, to tell a frame's own work from its waits for a processor.
    std::vector<double> logicProcessorMilliseconds;
    std::vector<uint64_t> frameAllocations;
};

}  // namespace Tools
