/// The screen that covers every scene load: the first one after connecting and every switch of game mode. It fades
/// in, shows one progress bar fed by the load's `CLoadingProgressData`, runs the actions that waited for the load, and
/// fades out with a zoom once the scenes are in.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Platform {
class CanvasGroup;
class GraphicRaycaster;
class Slider;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CLoadingProgressData;

class CUiLoadingScreen final : public Platform::Component {
public:
    static constexpr float fadeInSeconds = 0.2f;
    static constexpr float fadeOutSeconds = 0.2f;
    static constexpr float zoomSeconds = 0.4f;
    static constexpr float zoomScale = 3;
    /// How fast the bar may move, in bar lengths a second.
    static constexpr float barSpeed = 4;

    /// Once, by the root object.
    void Initialize();
    /// Ignored, and `onComplete` never called, while the screen is fading or showing a load.
    void ShowLoadingScreen(Platform::Action onComplete);
    void SetData(std::shared_ptr<CLoadingProgressData> data);
    /// Runs when the load is done, before the fade-out, newest first; at once when no load is showing.
    void AddActionToOneTimeExecuteOnLoadingDone(Platform::Action action);
    /// Fading in, showing a load or fading out.
    bool IsActive() const { return display.IsRunning() || fade.IsActive(); }
    /// The soft restart's clean-up: it hides the screen and drops every listener of its events. It also ends a fade, so
    /// that the next load can show the screen again.
    void ResetObject();

    OrvelEngine::CEvent<> OnLoadingStart;
    OrvelEngine::CEvent<> OnLoadingDoneBeforeAnimation;
    OrvelEngine::CEvent<> OnLoadingDone;

private:
    void OnDestroy() override;
    void SetState(bool state);
    void ResetLoading();
    Platform::Routine Display(std::shared_ptr<CLoadingProgressData> data);
    void StopLoadingScreen();
    void ShowLabel(std::string_view key);

    Platform::Ref<Platform::Slider> slider;
    Platform::Ref<Platform::Text> progressText;
    Platform::Ref<Platform::Text> label;
    Platform::Ref<Platform::GraphicRaycaster> raycaster;
    COMPONENT(CUiLoadingScreen, Platform::Component, slider, progressText, label, raycaster)

    Platform::Ref<Platform::CanvasGroup> group;
    Platform::RoutineHandle display;
    Platform::Tween fade;
    std::vector<Platform::Action> actionsOnLoadingDone;
};

}  // namespace Brinmoor
