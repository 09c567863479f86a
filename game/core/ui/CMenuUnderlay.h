/// The dark veil behind the topmost menu that asks for one: it dims the game behind dialogs and menus and catches the
/// touches that would reach the world. The game's menu managers tell it when one of their menus is about to open and
/// when one starts closing; it keeps the menus that want it, places itself directly behind the last of them, and
/// cross-fades when it passes from one menu to another.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Container.h"

#include <vector>

namespace Platform {
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
class Image;
}  // namespace Platform

namespace OrvelEngine {
class CMenuBase;
}

namespace Brinmoor {

class CMenuUnderlay : public Platform::Component, public Platform::IDisposable {
public:
    /// A menu that wants the veil.
    class IUnderlayMenu {
    public:
        virtual ~IUnderlayMenu() = default;
    };
    /// A menu that wants the darker veil.
    class IUnderlayMenuDark : public IUnderlayMenu {};

    static constexpr float fadeDuration = 0.1f;
    static constexpr Platform::Color bgAlphaNormal{0, 0, 0, 0.6941f};
    static constexpr Platform::Color bgAlphaDark{0, 0, 0, 0.85f};

    void Construct(CMenuManagerGlobal& globalManager) { menuManagerGlobal = globalManager; }
    void Dispose() override;

    /// A menu of a game manager is about to open; the veil follows a frame later.
    void OnMenuOpen(OrvelEngine::CMenuBase& menu);
    /// A menu of a game manager starts closing.
    void OnMenuClose(OrvelEngine::CMenuBase& menu);
    /// For a menu that stays open while a mode of its own runs over it, such as the crate opening: as that mode's
    /// loading starts (`hide`) a menu that is `shown` leaves the screen, and its veil with it, so that the veil takes
    /// no touches meant for the mode; as the next loading starts a menu so hidden comes back with its veil. `hidden`
    /// remembers it in between.
    static void HideWhileModeRuns(OrvelEngine::CMenuBase& menu, CMenuUnderlay* veil, bool hide, bool shown,
                                  bool& hidden);

    bool IsActive() const { return isActive; }
    OrvelEngine::CEvent<> OnStateChanged;

private:
    Platform::Routine DOMenuOpen(Platform::Ref<OrvelEngine::CMenuBase> menu);
    Platform::Routine AwaitComingMenu();
    bool IsAnyMenuWithUnderlayOpening() const;
    void MoveToActiveMenu(OrvelEngine::CMenuBase& menu, bool switchFade);
    void PlaceBehind(OrvelEngine::CMenuBase& menu, bool fixSizeAlways);
    void Fade(OrvelEngine::CMenuBase& menu);
    void Enable();
    void Disable();
    void SetActive(bool state);
    void TakeComponents();
    void ShowGroup(Platform::CanvasGroup& group, float alpha, bool shown);
    /// Back under the global menus' node, where the veil was made.
    void ComeHome();
    void HideHelper();
    static void FixSize(Platform::RectTransform& rect);

    Platform::OptionalRef<Platform::CanvasGroup> helperOverlay;
    Platform::OptionalRef<Platform::CanvasGroup> canvasGroup;
    Platform::OptionalRef<Platform::Image> image;
    Platform::OptionalRef<Platform::GraphicRaycaster> graphicRaycaster;
    COMPONENT(CMenuUnderlay, Platform::Component, helperOverlay, canvasGroup, image, graphicRaycaster)

    /// Oldest first.
    std::vector<Platform::Ref<OrvelEngine::CMenuBase>> activeMenus;
    Platform::Ref<CMenuManagerGlobal> menuManagerGlobal;
    bool transitionOfClosingAndOpeningMenu = false;
    /// Veiled menus told to open whose veil waits for the next frame.
    int menusArriving = 0;
    Platform::RoutineHandle awaitingComingMenu;
    bool isActive = false;
    Platform::Tween fadeSequence;
};

}  // namespace Brinmoor
