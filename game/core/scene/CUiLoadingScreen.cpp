/*
 * Takes the screen through one load: `ShowLoadingScreen` fades it in and calls back, `SetData`
 * starts the `Display` routine that moves the bar, and `StopLoadingScreen` runs the waiting
 * actions and fades out. `IsActive` reads the `display` and `fade` handles, so each step empties
 * its handle when it ends. A failed load leaves this path early: the routine ends, the screen
 * stays up and the actions stay queued.
 */
#include "game/core/scene/CUiLoadingScreen.h"

#include "engine/ui/CTextChanges.h"
#include "engine/ui/CTranslation.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CLoadingProgressData.h"
#include "game/services/model/AnalyticsFunnels.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Unicode.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <fmt/format.h>

#include <cmath>

namespace Brinmoor {

using namespace Platform;

namespace {

/// "3.5/12.0mb" with a decimal point, whatever the locale would write.
std::string MegabytesText(float done, float total) {
    std::string text = fmt::format("{0:.1f}/{1:.1f}mb", done, total);
    std::ranges::replace(text, ',', '.');
    return text;
}

}  // namespace

void CUiLoadingScreen::Initialize() {
    group = Owner().Get<CanvasGroup>();
    slider->SetValueWithoutNotify(0);
    OrvelEngine::CTextChanges::Write(*progressText, "");
    OrvelEngine::CTextChanges::Write(*label, "");
    raycaster->SetEnabled(false);
    SetState(false);
}

// The raycaster is not part of this state; the callers switch it themselves.
void CUiLoadingScreen::SetState(bool state) {
    group->SetAlpha(state ? 1 : 0);
    group->SetInteractable(state);
    group->SetBlocksRaycasts(state);
    slider->SetEnabled(state);
    SetEnabled(state);
}

void CUiLoadingScreen::ShowLoadingScreen(Action onComplete) {
    if (IsActive())
        return;
    OnLoadingStart.Invoke();
    ResetLoading();
    raycaster->SetEnabled(true);
    fade = Tweens::FadeTo(*group, 1, fadeInSeconds).OnComplete({this, [this, onComplete = std::move(onComplete)] {
                                                                    // From here until `SetData` starts the routine the
                                                                    // screen counts as inactive, so an action added in
                                                                    // between runs at once.
                                                                    fade = {};
                                                                    SetState(true);
                                                                    if (onComplete)
                                                                        onComplete();
                                                                }});
}

void CUiLoadingScreen::ResetLoading() {
    // The zoom outlasts the fade-out, 0.4 against 0.2 seconds, so a new load can begin while it
    // still runs. It has to be killed before the scale returns to 1, or it would go on enlarging
    // the screen.
    Tweens::Kill(*group);
    Tweens::Kill(Owner());
    Owner().SetLocalScale(Vec3(1));
    group->SetAlpha(0);
    ShowLabel("LoadingScreen.LoadingScenes");
    slider->SetValueWithoutNotify(0);
    OrvelEngine::CTextChanges::Write(*progressText, "0%");
}

void CUiLoadingScreen::ShowLabel(std::string_view key) {
    const std::optional<std::string> text = OrvelEngine::CTranslation::Instance()->GetText(key);
    OrvelEngine::CTextChanges::Write(*label, Unicode::ToUpper(text.value_or(std::string(key))));
}

void CUiLoadingScreen::SetData(std::shared_ptr<CLoadingProgressData> data) {
    // Two routines at once would both write the bar, so new data ends the old display.
    display.Stop();
    display = Start(Display(std::move(data)));
}

// `shown` is the bar's own position, which chases the load's progress. A download writes the bar
// directly and leaves `shown` alone, so the bar goes back to that position when the download ends.
Routine CUiLoadingScreen::Display(std::shared_ptr<CLoadingProgressData> data) {
    float shown = 0;
    while (true) {
        co_await EndOfFrame();
        if (data->LoadProcessFailed) {
            // Emptied so that the failed load no longer counts as active and a later
            // `ShowLoadingScreen` is not ignored.
            display = {};
            // Only one dialog shows at a time: a failure that has one already keeps it, with its own reason.
            if (!data->FailureDialogShown)
                CBaseGame::Instance()->ErrorManager().ShowLoadGameError();
            co_return;
        }
        if (data->BundleDownloadProcessing()) {
            ShowLabel("LoadingScreen.DownloadingGameContent");
            const float progress = data->BundleDownloadProgress();
            slider->SetValueWithoutNotify(progress);
            // A quarter of a 12 MB download reads "3.0/12.0mb".
            OrvelEngine::CTextChanges::Write(
                *progressText, MegabytesText(progress * data->SizeToDownloadInMb(), data->SizeToDownloadInMb()));
            continue;
        }
        ShowLabel("LoadingScreen.LoadingScenes");
        // Unpacking fills the first half and the scenes the second: unpacking at 0.6 gives 0.3,
        // scenes at 0.6 give 0.8.
        const float target =
            data->BundleUnpackSuccess ? 0.5f + 0.5f * data->SceneLoadProgress() : 0.5f * data->BundleUnpackProgress();
        // A frame of 0.02 seconds moves the bar by at most 0.08, so filling it takes at least a
        // quarter of a second. The min and max stop it exactly on the target.
        const float step = barSpeed * Time::Delta();
        shown = target > shown ? std::min(target, shown + step) : std::max(target, shown - step);
        slider->SetValueWithoutNotify(shown);
        OrvelEngine::CTextChanges::Write(*progressText, fmt::format("{0}%", std::lround(100 * shown)));
        // The bar has to arrive as well, so the loop ends only if `SceneLoadProgress` reaches 1.
        if (data->BundleUnpackSuccess && data->AllScenesLoaded() && shown >= 1)
            break;
    }
    co_await NextFrame();
    StopLoadingScreen();
}

void CUiLoadingScreen::StopLoadingScreen() {
    // Emptied before the listeners and actions run, so that an action they add finds the screen
    // inactive and runs at once.
    display = {};
    OnLoadingDoneBeforeAnimation.Invoke();
    // Taken out first, because an action may add another and change the vector under the loop.
    // Added as A, B, C, they run as C, B, A.
    std::vector<Action> actions = std::exchange(actionsOnLoadingDone, {});
    for (auto action = actions.rbegin(); action != actions.rend(); ++action)
        if (*action)
            (*action)();
    Tweens::Scale(Owner(), Vec3(zoomScale), zoomSeconds);
    fade = Tweens::FadeTo(*group, 0, fadeOutSeconds).OnComplete({this, [this] {
                                                                     raycaster->SetEnabled(false);
                                                                     fade = {};
                                                                     SetState(false);
                                                                     OnLoadingDone.Invoke();
                                                                     CAnalytics::FirstTechnicalFlow(
                                                                         EFirstTechnicalFlow::LoadingScreenLoadingDone);
                                                                 }});
}

void CUiLoadingScreen::AddActionToOneTimeExecuteOnLoadingDone(Action action) {
    actionsOnLoadingDone.push_back(std::move(action));
    // The whole list runs, not just the new action, so what a failed load left queued runs here
    // too.
    if (!IsActive()) {
        std::vector<Action> actions = std::exchange(actionsOnLoadingDone, {});
        for (auto pending = actions.rbegin(); pending != actions.rend(); ++pending)
            if (*pending)
                (*pending)();
    }
}

void CUiLoadingScreen::ResetObject() {
    display.Stop();
    display = {};
    // The restart kills every tween without its completion, which would leave the screen counted as fading.
    fade.Kill();
    fade = {};
    // A failed load leaves the screen up behind its error dialog; the next start-up shows its own screens.
    if (group) {
        raycaster->SetEnabled(false);
        SetState(false);
    }
    OnLoadingStart.RemoveAllListeners();
    OnLoadingDoneBeforeAnimation.RemoveAllListeners();
    OnLoadingDone.RemoveAllListeners();
    // Dropped without being run, since the load they waited for is gone.
    actionsOnLoadingDone.clear();
}

void CUiLoadingScreen::OnDestroy() {
    OnLoadingStart.RemoveAllListeners();
    OnLoadingDoneBeforeAnimation.RemoveAllListeners();
    OnLoadingDone.RemoveAllListeners();
}

DEFINE_COMPONENT(CUiLoadingScreen)

}  // namespace Brinmoor
