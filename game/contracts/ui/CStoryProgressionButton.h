/// The HUD's button of the story progression: shown from level 4, marked while a finished goal waits to be claimed,
/// and unfolding a speech bubble when the player has not looked for a while and the current goal is within reach.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Platform {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Platform

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CGameModeManager;
class CMenuManagerGlobal;
class CMiscLocalSave;
class CPlayerDataProgressManager;
class CPlayerDataStoryProgressionManager;
class CTextWave;
class CVariableUIElement;

/// The speech bubble beside the button, whose letters wave while it is up. It unfolds sideways first and then
/// upwards, and folds away the other way round, and its background follows the text's width.
class CStoryProgressionNotification final : public Platform::Component {
public:
    /// What the text's width leaves to the bubble's rounded ends.
    static constexpr float backgroundMargin = 196;
    /// How long the bubble takes to reach its full width, and its full height.
    static constexpr float widthSeconds = 0.4f;
    static constexpr float heightSeconds = 0.2f;

    void Init(std::function<bool()> shouldNotifyFunction);
    void Refresh(bool visible);
    bool IsActive() const { return notificationActive; }
    bool IsWaving() const;

protected:
    void OnDestroy() override;

private:
    void Animate(bool state);
    void SetText();

    /// Switches the bubble and its wave on or off at once.
    void Show(bool state);

    Platform::Ref<Platform::CanvasGroup> notificationHolder;
    Platform::Ref<CTextWave> notificationText;
    COMPONENT(CStoryProgressionNotification, Platform::Component, notificationHolder, notificationText)

    std::function<bool()> shouldNotify;
    Platform::RectTransform* notificationBg = nullptr;
    Platform::Tween showTween;
    bool notificationActive = false;
    bool inited = false;
};

/// Its group sliding out hides it with the rest, and then it calls nobody back.
class CStoryProgressionButton final : public Platform::Component,
                                      public IMainMenuButton,
                                      public CMainMenuButtonsLayout::IHidableMenuButton {
public:
    void Construct(CMenuManagerGlobal& menuManager, CGameModeManager& gameModeManager,
                   CPlayerDataProgressManager& progressManager,
                   CPlayerDataStoryProgressionManager& storyProgressionManager,
                   const ServerData::ITimeProvider& serverTime);
    void Init() override;
    void Refresh();
    void OnHidden() override;
    void OnUnhidden() override;
    bool ShouldNotify() const;
    void OnClick();

    bool IsShown() const;
    bool IsMarked() const;
    /// Where the last opening's time is kept; the root object's save unless a test gives its own.
    void SetLocalSave(CMiscLocalSave& save) { localSave = &save; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool VisibleInMode() const;
    int64_t LastOpened() const;
    void OnModeChanged(EGameMode mode);
    /// A tutorial's commentator speaking: the call back to the goals waits until it is done.
    bool IsTutorialSpeaking() const;

    Platform::OptionalRef<Platform::Node> markerHolder;
    Platform::OptionalRef<CStoryProgressionNotification> notification;
    Platform::Vec3 worldOffset{0, 132, 0};
    COMPONENT(CStoryProgressionButton, Platform::Component, markerHolder, notification, worldOffset)

    CMenuManagerGlobal* menus = nullptr;
    CGameModeManager* modes = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataStoryProgressionManager* storyProgression = nullptr;
    const ServerData::ITimeProvider* clock = nullptr;
    CMiscLocalSave* localSave = nullptr;
    CVariableUIElement* uiElement = nullptr;
    Platform::Vec3 originalPosition{};
    bool isHidden = false;
    bool inited = false;
};

}  // namespace Brinmoor
