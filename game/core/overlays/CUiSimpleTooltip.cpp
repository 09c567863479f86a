/*
 * Runs the tooltip as one chain of tweens on a holder: fade in, hold, fade out, with a rise
 * alongside. Every way of showing text ends in `Show`, which first calls `Kill` to clear the
 * earlier run. A placed tooltip then moves the holder's parent, the home, while the rise moves the
 * holder itself, so the two do not disturb each other. The layout is rebuilt two frames later, and
 * only then is the width known that `KeepOnScreen` needs.
 */
#include "game/core/overlays/CUiSimpleTooltip.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Stage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CUiSimpleTooltip)

namespace {

/// Kept by the stage, so that each start of the game begins afresh.
struct SMainTooltip {
    Platform::Ref<CUiSimpleTooltip> tooltip;
};

}  // namespace

CUiSimpleTooltip* CUiSimpleTooltip::Main() {
    return Platform::Stage::Current().Get<SMainTooltip>().tooltip.Get();
}

void CUiSimpleTooltip::MakeMain() {
    Platform::Stage::Current().Get<SMainTooltip>().tooltip = this;
}

void CUiSimpleTooltip::ShowMain(std::string_view key, std::span<const Platform::FormatArgument> arguments) {
    if (CUiSimpleTooltip* main = Main())
        main->ShowLocalized(key, arguments);
}

void CUiSimpleTooltip::ShowMainAt(Platform::Vec3 worldPosition, std::string_view key,
                                  std::span<const Platform::FormatArgument> arguments) {
    if (CUiSimpleTooltip* main = Main())
        main->ShowLocalizedAt(worldPosition, key, arguments);
}

void CUiSimpleTooltip::Init() {
    // The canvas must be found before `SetCanvasEnabled` below, which passes over a null one.
    canvas = Owner().Get<Platform::Canvas>();
    // Only a holder with a home of its own below the tooltip can be placed elsewhere.
    home = holder->Parent();
    // A holder directly under the tooltip has no separate home, so `ShowAt` then behaves as a
    // plain `Show`.
    if (home == &Owner())
        home = nullptr;
    if (home)
        homePosition = home->LocalPosition();
    SetCanvasEnabled(false);
    tooltipText.Init();
}

void CUiSimpleTooltip::ShowLocalized(std::string_view key, std::span<const Platform::FormatArgument> arguments) {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    std::optional<std::string> text = translation ? translation->GetTextWithArguments(key, arguments) : std::nullopt;
    // Without a translation the key itself is shown, so a refusal is never silent.
    Show(text ? *text : std::string(key));
}

void CUiSimpleTooltip::ShowLocalizedAt(Platform::Vec3 worldPosition, std::string_view key,
                                       std::span<const Platform::FormatArgument> arguments) {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    std::optional<std::string> text = translation ? translation->GetTextWithArguments(key, arguments) : std::nullopt;
    ShowAt(worldPosition, text ? *text : std::string(key));
}

void CUiSimpleTooltip::ShowAt(Platform::Vec3 worldPosition, std::string_view text) {
    // `Show` comes first because it puts the home back and clears `placed`; called later, it would
    // undo the placement.
    Show(text);
    if (!home)
        return;
    // A hidden canvas is not laid out: it takes its place on the screen first, or the point would land in a stale
    // frame of reference.
    if (canvas)
        canvas->Refresh();
    home->SetPosition(worldPosition);
    // Set after `Show` has started `RebuildLayout`, yet in time, since that routine reads it only
    // after two frames.
    placed = true;
}

void CUiSimpleTooltip::Show(std::string_view text) {
    OnShow.Invoke();
    // Leaves alpha at 0 and the holder at its origin, which the fade and the relative rise below
    // start from.
    Kill();
    if (home)
        home->SetLocalPosition(homePosition);
    placed = false;
    SetCanvasEnabled(true);
    Platform::CanvasGroup& group = *holderCanvasGroup;
    Platform::Tweens::FadeTo(group, 1, FadeDuration)
        .Unscaled()
        .OnComplete({this, [this] {
                         Platform::Tweens::FadeTo(*holderCanvasGroup, 0, FadeDuration)
                             .SetDelay(HoldDuration)
                             .Unscaled()
                             .OnComplete({this, [this] { SetCanvasEnabled(false); }});
                     }});
    // The rise spans the whole life of the text: 0.4 in, 2 held and 0.4 out make 2.8 seconds.
    Platform::Tweens::MoveLocalAxis(*holder, 1, Rise, FadeDuration * 2 + HoldDuration).Relative().Unscaled();
    tooltipText.SetValue(text);
    Start(RebuildLayout());
}

void CUiSimpleTooltip::Kill() {
    Platform::Tweens::Kill(*holderCanvasGroup);
    Platform::Tweens::Kill(*holder);
    // Without this, each relative rise would add another 50 to where the last one stopped.
    holder->SetLocalPosition(Platform::Vec3(0));
    holderCanvasGroup->SetAlpha(0);
    SetCanvasEnabled(false);
}

bool CUiSimpleTooltip::IsShowing() const {
    return canvas && canvas->IsEnabled();
}

void CUiSimpleTooltip::OnApplicationFocus(bool focused) {
    if (!focused)
        return;
    // A tooltip started before a pause must not hang half-shown.
    // Completing the fade-in starts the fade-out, which the second call completes.
    Platform::Tweens::Complete(*holderCanvasGroup);
    Platform::Tweens::Complete(*holderCanvasGroup);
    Platform::Tweens::Complete(*holder);
}

void CUiSimpleTooltip::SetCanvasEnabled(bool state) {
    if (canvas)
        canvas->SetEnabled(state);
    if (holderLayoutGroup)
        holderLayoutGroup->SetEnabled(state);
    if (holderSizeFitter)
        holderSizeFitter->SetEnabled(state);
}

// The two frames give the new text time to reach the layout before the fitter is forced to measure
// it.
Platform::Routine CUiSimpleTooltip::RebuildLayout() {
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
    if (holderSizeFitter)
        Platform::Layout::ForceRebuild(Platform::RectTransform::Of(holderSizeFitter->Owner()));
    if (placed)
        KeepOnScreen();
}

// Needs a home; `placed` is set only when there is one.
void CUiSimpleTooltip::KeepOnScreen() {
    constexpr float margin = 16;
    const float room = Platform::RectTransform::Of(Owner()).Size().x / 2 - margin;
    const float half = Platform::RectTransform::Of(*holder).Size().x / 2;
    Platform::Vec3 at = home->LocalPosition();
    // A screen 1080 wide gives a room of 524; a holder 300 wide may then stand from -374 to 374,
    // so 500 becomes 374. A holder too wide for the room is centred, which also keeps the lower
    // bound of `clamp` below the upper.
    at.x = half >= room ? 0 : std::clamp(at.x, half - room, room - half);
    home->SetLocalPosition(at);
}

}  // namespace Brinmoor
