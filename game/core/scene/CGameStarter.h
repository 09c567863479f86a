/// Takes the game from the connection screen to the loading of the base scene: makes the root object at the first
/// start of the process, brings up the cloud services and the remote configuration, connects to the game server,
/// starts adverts, in-app update and purchasing, loads the fonts of the UI language and hands over to the scene
/// manager. Each soft restart reloads the connection screen, and so this, again; what only the first start needs is
/// then skipped. Each stage of the way is reported to the start-up funnel once per installation.
#pragma once

#include "game/core/model/CSettingsData.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Bundles.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CLoadingProgressData;

class CGameStarter final : public Platform::Component {
public:
    /// The font bundles of the UI language, awaited by the start-up.
    class CProcessBundlesRequest {
    public:
        static std::shared_ptr<CProcessBundlesRequest> Begin(CGameStarter& host, Platform::Action onLowDiskSpace);

        bool IsDone() const { return isDone; }
        bool WasSuccess() const { return wasSuccess; }

    private:
        static Platform::Routine Process(std::shared_ptr<CProcessBundlesRequest> self, Platform::Action onLowDiskSpace);
        void Finish();

        std::shared_ptr<CLoadingProgressData> progress;
        bool isDone = false;
        bool wasSuccess = false;
    };

    /// Starts the whole sequence anew; also the retry of the low-disk-space dialog.
    void StartLoading();
    /// The font bundles of the chosen language and, at the very first start, of the system's.
    static std::vector<ServerData::EBundleId> GetBundlesToLoad();

    /// Between two attempts at the core bundle.
    static constexpr float coreBundleRetrySeconds = 3;

private:
    /// Kept by the stage, so that each run of the game begins afresh.
    struct SProcessState {
        bool baseDataInited = false;
        bool playerPrefsDeleted = false;
        int loadsCounter = 0;
    };
    static SProcessState& ProcessState();
    static ELanguage SystemLanguage();

    void OnCreate() override;
    void OnStart() override;
    Platform::Routine PreprocessStart();
    Platform::Routine CreateBaseGameIfNeeded();
    Platform::Routine FirstStartGame();
    Platform::Routine ProcessLoad();
    Platform::Routine WaitForAttRequest();

    /// What the scene says while the core bundle cannot be read, before the root object's screens exist.
    Platform::OptionalRef<Platform::Node> coreBundleFailure;
    COMPONENT(CGameStarter, Platform::Component, coreBundleFailure)

    int loadingCounter = 0;
};

}  // namespace Brinmoor
