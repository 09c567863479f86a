/// Slides the HUD's button groups off screen and back. Menus that need the whole screen hide every group while they
/// are open and show them again when they close; each group counts its hide requests, so it comes back only after as
/// many show requests. While any lock is held, the requests are ignored.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

#include <map>
#include <set>
#include <vector>

namespace Platform {
class CanvasGroup;
}  // namespace Platform

namespace Brinmoor {

class CInputLock;
class CTrayIconBar;

FLAGS_ENUM(EMainMenuButtons, None = 0, TopButtons = 1, BottomButtons = 2, LeftButtons = 4, RightButtons = 8,
           TrayIcons = 16, All = 31);

class CMainMenuButtonsLayout : public Platform::Component {
public:
    /// A HUD element that must know when its group has slid out or back in.
    class IHidableMenuButton {
    public:
        virtual ~IHidableMenuButton() = default;
        virtual void OnHidden() = 0;
        virtual void OnUnhidden() = 0;
    };

    /// One group that moves as a whole: a canvas group, or the tray icon bar.
    class CButtonsLayoutItem {
    public:
        CButtonsLayoutItem(Platform::CanvasGroup& group, Platform::Vec3 hideDirection, Platform::Action onComplete);
        CButtonsLayoutItem(CTrayIconBar& bar, Platform::Vec3 hideDirection, Platform::Action onComplete);

        /// Counts the request; the group moves out at the first hide and back in once every hide is answered.
        void Hide(bool state);
        void HideAnim(bool hide);
        void SetVisible(bool state);
        void SetInteractable(bool state);
        bool IsRunning() const { return tween.IsActive(); }
        /// Tells the group's buttons that it stands shown, as it does before its first move.
        void AnnounceShown() const;

    private:
        void OnMoved(bool hidden);

        Platform::Tween tween;
        Platform::Ref<Platform::CanvasGroup> canvasGroup;
        Platform::Ref<Platform::Node> transform;
        Platform::Ref<CTrayIconBar> trayIconBar;
        Platform::Vec3 defaultPosition{};
        Platform::Vec3 hideDirection{};
        std::vector<IHidableMenuButton*> hidableButtons;
        int hiders = 0;
        Platform::Action onComplete;
    };

    void Init();
    /// True hides, false shows. `onComplete` runs once every moving group has arrived; it replaces an earlier one.
    void HideButtonsAnim(bool state, Platform::Action onComplete, EMainMenuButtons buttonsToHide);
    void AddButtonsLock(const CInputLock& lock) { animationLocks.insert(&lock); }
    void RemoveButtonsLock(const CInputLock& lock) { animationLocks.erase(&lock); }

    CTrayIconBar* TrayIconBar() const { return trayIconBar.Get(); }
    /// The items of a group, for the HUD's own checks.
    const std::vector<CButtonsLayoutItem>& Items(EMainMenuButtons group) const;

private:
    void OnPartialComplete();

    Platform::Ref<Platform::CanvasGroup> topButtons;
    Platform::Ref<Platform::CanvasGroup> leftButtons;
    Platform::Ref<Platform::CanvasGroup> rightButtons;
    Platform::Ref<Platform::CanvasGroup> bottomButtons;
    Platform::OptionalRef<CTrayIconBar> trayIconBar;
    Platform::OptionalRef<Platform::CanvasGroup> trayIconsLeft;
    COMPONENT(CMainMenuButtonsLayout, Component, topButtons, leftButtons, rightButtons, bottomButtons, trayIconBar,
              trayIconsLeft)

    Platform::Action OnComplete;
    std::map<EMainMenuButtons, std::vector<CButtonsLayoutItem>> items;
    std::set<const CInputLock*> animationLocks;
};

}  // namespace Brinmoor
