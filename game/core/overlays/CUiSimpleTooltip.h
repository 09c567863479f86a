/// The one-line explanation of a refused action: a short text that fades in over the HUD, rises, stays two seconds
/// and fades out, in real time whatever the game's pause or time scale. A new text replaces the one on screen and
/// starts again from the home position.
///
///     CUiSimpleTooltip::ShowMain("Warehouse.Full");
#pragma once

#include "engine/base/CEvent.h"
#include "engine/ui/CTranslation.h"
#include "engine/ui/CUiWrappers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"

#include <span>

namespace Brinmoor {

class CUiSimpleTooltip : public Platform::Component {
public:
    static constexpr float FadeDuration = 0.4f;
    static constexpr float HoldDuration = 2.0f;
    static constexpr float Rise = 50;

    /// Once, by the game root at start-up.
    virtual void Init();
    /// The game root's tooltip, through which every feature explains a refusal; null before the root has made one,
    /// and once it has gone.
    static CUiSimpleTooltip* Main();
    /// Makes this the tooltip that `Main` gives.
    void MakeMain();
    /// The main tooltip's `ShowLocalized`, when there is one.
    static void ShowMain(std::string_view key, std::span<const Platform::FormatArgument> arguments = {});
    /// The main tooltip's `ShowLocalizedAt`, when there is one.
    static void ShowMainAt(Platform::Vec3 worldPosition, std::string_view key,
                           std::span<const Platform::FormatArgument> arguments = {});

    /// The translation of `key`, with `arguments` in its placeholders.
    void ShowLocalized(std::string_view key, std::span<const Platform::FormatArgument> arguments = {});
    void Show(std::string_view text);
    /// As `ShowLocalized`, but rising from `worldPosition` (what was tapped) in place of the home, and kept across
    /// the screen's width. The next `Show` starts from the home again.
    void ShowLocalizedAt(Platform::Vec3 worldPosition, std::string_view key,
                         std::span<const Platform::FormatArgument> arguments = {});
    void ShowAt(Platform::Vec3 worldPosition, std::string_view text);
    /// Takes the tooltip off at once.
    void Kill();

    bool IsShowing() const;
    const std::string& ShownText() const { return tooltipText.Text(); }

    /// At the start of every `Show`.
    OrvelEngine::CEvent<> OnShow;

protected:
    void OnDestroy() override { OnShow.RemoveAllListeners(); }
    void OnApplicationFocus(bool focused) override;

    OrvelEngine::CUiText tooltipText;
    Platform::Ref<Platform::Node> holder;
    Platform::Ref<Platform::CanvasGroup> holderCanvasGroup;
    Platform::Ref<Platform::VerticalLayout> holderLayoutGroup;
    Platform::Ref<Platform::ContentSizeFitter> holderSizeFitter;
    COMPONENT(CUiSimpleTooltip, Platform::Component, tooltipText, holder, holderCanvasGroup, holderLayoutGroup,
              holderSizeFitter)

private:
    /// The canvas and the holder's layout together, so that a hidden tooltip costs no layout work.
    void SetCanvasEnabled(bool state);
    Platform::Routine RebuildLayout();

    /// Moves the home sideways, as little as needed, so that the fitted holder stays inside the screen.
    void KeepOnScreen();

    Platform::Canvas* canvas = nullptr;
    /// The holder's parent, and its place as the scene set it.
    Platform::Node* home = nullptr;
    Platform::Vec3 homePosition{0};
    bool placed = false;
};

}  // namespace Brinmoor
