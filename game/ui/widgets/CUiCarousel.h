/// Shows one of several pages at a time in a masked frame, slides to the next or previous one on its buttons, can
/// move on by itself at an interval, and shows a dot for each page that is not hidden, the current one highlighted.
/// The scene that holds a carousel calls `Init` once and `SetActive` as it is shown and hidden.
#pragma once

#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectMask;
}  // namespace Platform

namespace Brinmoor {

class CUiCarousel;

/// One page. Pages that show something of their own fill it in `Refresh`.
class CUiCarouselContent : public Platform::Component {
public:
    virtual void Init(CUiCarousel& carousel);
    virtual void SetActive(bool state);
    virtual void Refresh() {}
    /// Ends a running slide at once and puts the page back in the frame.
    virtual void OnReset();
    void SetPosition(float x);
    /// Whether the flag changed.
    bool SetHidden(bool state);
    void Slide(float x, Platform::Action afterMove);

    bool IsActive() const { return isActive; }
    bool IsHidden() const { return isHidden; }
    bool IsAnimating() const { return isAnimating; }

private:
    COMPONENT(CUiCarouselContent, Platform::Component)

    Platform::CanvasGroup* canvasGroup = nullptr;
    bool isActive = false;
    bool isHidden = false;
    bool isAnimating = false;
    Platform::Sequence cycleSequence;
    CUiCarousel* parentCarousel = nullptr;
};

class CUiCarouselPoint : public Platform::Component {
public:
    void Init();
    void SetActive(bool state);
    /// Fully transparent, for a hidden page.
    void Hide();
    void SetPosition(float x);
    float Width() const;

    Platform::Color activeColor = Platform::Color::white;
    Platform::Color inactiveColor{1, 1, 1, 0.4f};

private:
    COMPONENT(CUiCarouselPoint, Platform::Component, activeColor, inactiveColor)

    Platform::Image* image = nullptr;
};

class CUiCarousel : public Platform::Component {
public:
    static constexpr float SlideSeconds = 0.4f;
    static constexpr float PauseSeconds = 0.2f;
    /// How long the buttons rest after an automatic switch.
    static constexpr float LockSeconds = 0.6f;

    void Init();
    void SetActive(bool state);
    void HideContent(int index, bool hidden);
    void PauseAutoswitch(bool state) { autoswitchPaused = state; }
    void CycleLeft() { CycleByHand(false); }
    void CycleRight() { CycleByHand(true); }

    int ActiveIndex() const { return activeIndex; }
    int VisibleContents() const { return visibleContents; }
    bool IsAnimating() const { return isAnimating; }
    const std::vector<Platform::Ref<CUiCarouselPoint>>& Points() const { return points; }

    std::vector<Platform::Ref<CUiCarouselContent>> contents;
    Platform::Ref<Platform::Button> btnLeft;
    Platform::Ref<Platform::Button> btnRight;
    Platform::Ref<CUiCarouselPoint> pointTemplate;
    bool autoSwitch = false;
    float autoSwitchInterval = 5;
    Platform::OptionalRef<Platform::CanvasGroup> controls;

private:
    void OnReset();
    void InitPoints();
    int GetNextIndex(bool right) const;
    void CycleByHand(bool right);
    void Cycle(bool right);
    void UpdateAutoSwitch();
    Platform::Routine AutoSwitch();

    COMPONENT(CUiCarousel, Platform::Component, contents, btnLeft, btnRight, pointTemplate, autoSwitch,
              autoSwitchInterval, controls)

    Platform::RectMask* mask = nullptr;
    std::vector<Platform::Ref<CUiCarouselPoint>> points;
    int visibleContents = 0;
    int activeIndex = 0;
    float width = 0;
    bool isAnimating = false;
    bool inputLocked = false;
    bool active = false;
    float pointTemplateStartPosition = 0;
    double nextCycleTime = 0;
    Platform::RoutineHandle autoSwitchRoutine;
    bool autoswitchPaused = false;
};

}  // namespace Brinmoor
