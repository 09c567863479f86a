/*
 * Shows one page at a time with a dot for each visible one, and slides to a neighbour by hand or
 * on a timer. Both ways end in Cycle, which moves two pages at once and refuses a new slide until
 * the outgoing page has arrived. OnReset lays out the dots and returns to the first visible page,
 * also when a page is hidden or shown again. Clicks and the timer share nextCycleTime, so a click
 * puts off the next automatic switch. Init has to come first.
 */
#include "game/ui/widgets/CUiCarousel.h"

#include "engine/core/CExtension.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiCarouselContent)
DEFINE_COMPONENT(CUiCarouselPoint)
DEFINE_COMPONENT(CUiCarousel)

void CUiCarouselContent::Init(CUiCarousel& carousel) {
    parentCarousel = &carousel;
    canvasGroup = &Owner().GetOrAdd<Platform::CanvasGroup>();
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, false);
    Refresh();
}

void CUiCarouselContent::SetActive(bool state) {
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
    isActive = state;
    if (state)
        Refresh();
}

void CUiCarouselContent::OnReset() {
    // Moved out of the member first, so that cycleSequence is already empty while the running
    // slide is completed. The position is set afterwards, since a completed outgoing slide would
    // leave the page a full width aside.
    Platform::Sequence running = std::exchange(cycleSequence, {});
    running.Complete();
    SetPosition(0);
}

void CUiCarouselContent::SetPosition(float x) {
    Owner().SetLocalPosition({x, 0, 0});
}

bool CUiCarouselContent::SetHidden(bool state) {
    // Stores the new state and tells whether it differs from the old one, which is how HideContent
    // knows that the dots need a new layout.
    return std::exchange(isHidden, state) != state;
}

void CUiCarouselContent::Slide(float x, Platform::Action afterMove) {
    // The action runs as soon as the page arrives, while the page's own isAnimating and
    // cycleSequence last for PauseSeconds more.
    isAnimating = true;
    cycleSequence = Platform::Sequence(*this)
                        .Append(Platform::Tweens::MoveLocal(Owner(), {x, 0, 0}, CUiCarousel::SlideSeconds))
                        .AppendCallback(std::move(afterMove))
                        .AppendInterval(CUiCarousel::PauseSeconds)
                        .AppendCallback({this, [this] {
                                             cycleSequence = {};
                                             isAnimating = false;
                                         }});
}

void CUiCarouselPoint::Init() {
    image = &Owner().Require<Platform::Image>();
}

void CUiCarouselPoint::SetActive(bool state) {
    image->SetColor(state ? activeColor : inactiveColor);
}

void CUiCarouselPoint::Hide() {
    // Only the colour goes; the dot stays in the list, so that dots and pages keep the same
    // indices.
    image->SetColor(Platform::Color::clear);
}

void CUiCarouselPoint::SetPosition(float x) {
    const Platform::Vec3 at = Owner().LocalPosition();
    Owner().SetLocalPosition({x, at.y, at.z});
}

float CUiCarouselPoint::Width() const {
    return Platform::RectTransform::Of(Owner()).Size().x;
}

void CUiCarousel::Init() {
    btnLeft->Clicked.Add(this, &CUiCarousel::CycleLeft);
    btnRight->Clicked.Add(this, &CUiCarousel::CycleRight);
    mask = Owner().GetInChildren<Platform::RectMask>(Platform::Search::IncludeInactive);
    width = Platform::RectTransform::Of(Owner()).Size().x;
    for (const Platform::Ref<CUiCarouselContent>& page : contents)
        page->Init(*this);
    // Remembered before any layout, because the template is also the first dot and is itself moved
    // by InitPoints.
    pointTemplateStartPosition = pointTemplate->Owner().LocalPosition().x;
    // The reset switches the first page on; the call after it hides that page again until the
    // carousel is shown.
    OnReset();
    SetActive(false);
}

void CUiCarousel::SetActive(bool state) {
    active = state;
    if (!contents.empty())
        contents[static_cast<size_t>(activeIndex)]->SetActive(state);
    UpdateAutoSwitch();
}

void CUiCarousel::HideContent(int index, bool hidden) {
    const bool wasActive = active;
    // Switched off during the change and put back at the end, which also decides anew whether
    // automatic switching is wanted for the new number of visible pages. If the flag does not
    // change, the current page stays.
    SetActive(false);
    if (contents.at(static_cast<size_t>(index))->SetHidden(hidden))
        OnReset();
    SetActive(wasActive);
}

void CUiCarousel::OnReset() {
    InitPoints();
    activeIndex = 0;
    for (size_t i = 0; i < contents.size(); ++i)
        if (!contents[i]->IsHidden()) {
            activeIndex = static_cast<int>(i);
            break;
        }
    if (!contents.empty()) {
        points[static_cast<size_t>(activeIndex)]->SetActive(!contents[static_cast<size_t>(activeIndex)]->IsHidden());
        for (const Platform::Ref<CUiCarouselContent>& page : contents)
            if (page->IsActive())
                page->SetActive(false);
        contents[static_cast<size_t>(activeIndex)]->OnReset();
        contents[static_cast<size_t>(activeIndex)]->SetActive(true);
    }
    if (controls)
        OrvelEngine::CExtension::SetEnableCanvas(*controls, visibleContents > 1);
}

void CUiCarousel::InitPoints() {
    // The template serves as the first dot and only missing ones are copied, so later resets add
    // none.
    if (points.empty())
        points.push_back(pointTemplate);
    while (points.size() < contents.size())
        points.push_back(&Platform::Instantiate(*pointTemplate, pointTemplate->Owner().Parent()));
    // Every dot takes its picture first, so that a page hidden from the start has one to make clear.
    for (const Platform::Ref<CUiCarouselPoint>& point : points)
        point->Init();
    const int shown = static_cast<int>(std::ranges::count_if(
        contents, [](const Platform::Ref<CUiCarouselContent>& page) { return !page->IsHidden(); }));
    const float dotWidth = pointTemplate->Width();
    visibleContents = 0;
    int placed = 0;
    for (size_t i = 0; i < contents.size(); ++i) {
        CUiCarouselPoint& point = *points[i];
        if (contents[i]->IsHidden()) {
            point.Hide();
            continue;
        }
        // Centres the visible dots on the template's first position. Three dots 20 wide with a
        // start of 100 begin at 100 + 10 - 30 = 80 and stand at 80, 100 and 120. Hidden pages do
        // not raise `placed`, so they leave no gap.
        point.SetPosition(pointTemplateStartPosition + dotWidth * 0.5f - dotWidth * static_cast<float>(shown) * 0.5f +
                          dotWidth * static_cast<float>(placed));
        point.SetActive(false);
        ++visibleContents;
        ++placed;
    }
}

int CUiCarousel::GetNextIndex(bool right) const {
    const int count = static_cast<int>(contents.size());
    int index = activeIndex;
    do {
        // A step to the left adds count - 1 to stay clear of negative numbers: with four pages, 0
        // becomes (0 + 3) % 4 = 3. The loop comes back to the active index when no other page is
        // visible. The list must not be empty, which Cycle checks.
        index = (index + (right ? 1 : count - 1)) % count;
    } while (index != activeIndex && contents[static_cast<size_t>(index)]->IsHidden());
    return index;
}

void CUiCarousel::CycleByHand(bool right) {
    if (isAnimating || inputLocked)
        return;
    nextCycleTime = Platform::Time::Now() + autoSwitchInterval;
    Cycle(right);
}

void CUiCarousel::Cycle(bool right) {
    if (isAnimating || contents.empty())
        return;
    const int next = GetNextIndex(right);
    const int current = activeIndex;
    if (next == current)
        return;
    isAnimating = true;
    CUiCarouselContent& incoming = *contents[static_cast<size_t>(next)];
    CUiCarouselContent& outgoing = *contents[static_cast<size_t>(current)];
    // The new page waits one width outside the view, on the side it comes from, and is placed
    // there before it is switched on.
    incoming.SetPosition(right ? width : -width);
    incoming.SetActive(true);
    // The mask is on only while pages slide, to cut off what lies outside the frame.
    if (mask)
        mask->SetEnabled(true);
    incoming.Slide(0, nullptr);
    // Both slides take the same time, so the outgoing page's action ends the move for the two of
    // them, and the incoming page needs none.
    outgoing.Slide(right ? -width : width, {this, [this, &outgoing] {
                                                outgoing.SetActive(false);
                                                outgoing.SetPosition(0);
                                                isAnimating = false;
                                                if (mask)
                                                    mask->SetEnabled(false);
                                            }});
    // Changes as the slide starts, so a SetActive or OnReset during it already works on the
    // incoming page.
    activeIndex = next;
    points[static_cast<size_t>(current)]->SetActive(false);
    points[static_cast<size_t>(next)]->SetActive(true);
}

void CUiCarousel::UpdateAutoSwitch() {
    // Stopping and starting are both decided here, and a routine already running is left alone so
    // that there is never a second one.
    const bool wanted = autoSwitch && active && visibleContents > 1 && Owner().IsActive();
    if (!wanted)
        autoSwitchRoutine.Stop();
    else if (!autoSwitchRoutine.IsRunning())
        autoSwitchRoutine = Start(AutoSwitch());
}

Platform::Routine CUiCarousel::AutoSwitch() {
    while (true) {
        // The time is read again at each check, so a click that moves it forward prolongs this
        // wait.
        co_await Platform::Until([this] { return Platform::Time::Now() >= nextCycleTime; });
        nextCycleTime = Platform::Time::Now() + autoSwitchInterval;
        // A switch that fell due during a pause follows as soon as the pause ends.
        while (autoswitchPaused) {
            co_await Platform::While([this] { return autoswitchPaused; });
            nextCycleTime = Platform::Time::Now() + autoSwitchInterval;
        }
        // Only CycleByHand looks at this flag, so clicks are turned away while the switch below
        // still goes through.
        inputLocked = true;
        Cycle(true);
        co_await Platform::WaitSeconds(LockSeconds);
        inputLocked = false;
        // Counted again from the end of the lock, so the new page gets a whole interval after it.
        nextCycleTime = Platform::Time::Now() + autoSwitchInterval;
    }
}

}  // namespace Brinmoor
