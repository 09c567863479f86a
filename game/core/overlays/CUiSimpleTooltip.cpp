#include "game/core/overlays/CUiSimpleTooltip.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Stage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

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

void CUiSimpleTooltip::Init() {
    canvas = Owner().Get<Platform::Canvas>();
    SetCanvasEnabled(false);
    tooltipText.Init();
}

void CUiSimpleTooltip::ShowLocalized(std::string_view key, std::span<const Platform::FormatArgument> arguments) {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    std::optional<std::string> text = translation ? translation->GetTextWithArguments(key, arguments) : std::nullopt;
    Show(text ? *text : std::string(key));
}

void CUiSimpleTooltip::Show(std::string_view text) {
    OnShow.Invoke();
    Kill();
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
    Platform::Tweens::MoveLocalAxis(*holder, 1, Rise, FadeDuration * 2 + HoldDuration).Relative().Unscaled();
    tooltipText.SetValue(text);
    Start(RebuildLayout());
}

void CUiSimpleTooltip::Kill() {
    Platform::Tweens::Kill(*holderCanvasGroup);
    Platform::Tweens::Kill(*holder);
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

Platform::Routine CUiSimpleTooltip::RebuildLayout() {
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
    if (holderSizeFitter)
        Platform::Layout::ForceRebuild(Platform::RectTransform::Of(holderSizeFitter->Owner()));
}

}  // namespace Brinmoor
