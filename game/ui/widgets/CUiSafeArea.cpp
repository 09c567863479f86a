/*
 * Polls the safe area on each update and adjusts the object when the area differs from the last
 * one recorded. Refresh leads to the form's ApplySafeArea, whose base version records the area it
 * is handed. The offset and padding forms compute from a saved base value rather than from the
 * current one, so repeated passes do not add up. Forms that save a base of their own do it before
 * calling the base OnCreate, because that call may already apply an area.
 */
#include "game/ui/widgets/CUiSafeArea.h"

#include "engine/render/CScreen.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Brinmoor {

DEFINE_COMPONENT(CUiSafeArea)
DEFINE_COMPONENT(CUiSafeAreaOffset)
DEFINE_COMPONENT(CUiSafeAreaAnchoredOffset)
DEFINE_COMPONENT(CUiSafeAreaLayoutOffset)
DEFINE_COMPONENT(CUiSafeAreaPooledLayoutOffset)
DEFINE_COMPONENT(CUiSafeAreaCrateOpening)

namespace {

Platform::Vec2 ScreenSize() {
    return Platform::Vec2(OrvelEngine::CScreen::Size());
}

int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

bool CUiSafeAreaBase::IsValid() {
    // A screen taller than wide stands upright, either way up.
    const Platform::Int2 size = Platform::Screen::Current().Size();
    // A square screen counts as lying on its side.
    return size.x >= size.y;
}

Platform::Rect CUiSafeAreaBase::CurrentSafeArea() {
    return OrvelEngine::CScreen::SafeArea();
}

void CUiSafeAreaBase::OnCreate() {
    // Needed before Refresh, since applying by anchors goes through this pointer.
    panel = &Platform::RectTransform::Of(Owner());
    defaultLocalPosition = Owner().LocalPosition();
    Refresh();
}

void CUiSafeAreaBase::Refresh() {
    const Platform::Rect area = CurrentSafeArea();
    // An area met while the screen is upright is not recorded here, so it still counts as new once
    // the screen lies down.
    if (area != lastSafeArea && IsValid())
        ApplySafeArea(area);
}

// Works on a copy of the base padding. On a screen 2000 wide with a safe area from x 80 and 1850
// wide, left grows by 80 and right by 70.
Platform::Padding CUiSafeAreaBase::Padded(Platform::Padding padding, const Platform::Rect& area) const {
    const Platform::Vec2 screen = ScreenSize();
    if (left)
        padding.left += FloorToInt(area.position.x);
    if (right)
        padding.right += FloorToInt(screen.x - area.position.x - area.size.x);
    // The screen's height less the safe height: the bottom inset counts here as well.
    if (top)
        padding.top += FloorToInt(screen.y - area.size.y);
    if (bottom)
        padding.bottom += FloorToInt(area.position.y);
    return padding;
}

// Insets push away from their edges, with y growing upward. Opposite sides work against each
// other: left 80 and right 70 together move x by 10.
Platform::Vec3 CUiSafeAreaBase::Offset(Platform::Vec3 position, const Platform::Rect& area) const {
    const Platform::Vec2 screen = ScreenSize();
    if (left)
        position.x += area.position.x;
    if (right)
        position.x -= screen.x - area.size.x - area.position.x;
    if (top)
        position.y -= screen.y - area.size.y - area.position.y;
    if (bottom)
        position.y += area.position.y;
    return position;
}

void CUiSafeArea::ApplySafeArea(const Platform::Rect& area) {
    CUiSafeAreaBase::ApplySafeArea(area);
    const Platform::Vec2 screen = ScreenSize();
    Platform::Vec2 min = panel->AnchorMin();
    Platform::Vec2 max = panel->AnchorMax();
    // Anchors are shares of the screen: 80 of 2000 gives 0.04. A side that is switched off keeps
    // its present anchor.
    if (left)
        min.x = area.position.x / screen.x;
    if (right)
        max.x = (area.position.x + area.size.x) / screen.x;
    if (bottom)
        min.y = area.position.y / screen.y;
    if (top)
        max.y = (area.position.y + area.size.y) / screen.y;
    panel->SetAnchors(min, max);
    OnChange.Invoke();
}

void CUiSafeAreaOffset::ApplySafeArea(const Platform::Rect& area) {
    CUiSafeAreaBase::ApplySafeArea(area);
    Owner().SetLocalPosition(Offset(defaultLocalPosition, area));
}

void CUiSafeAreaAnchoredOffset::OnCreate() {
    panel = &Platform::RectTransform::Of(Owner());
    defaultAnchoredPosition = Platform::Vec3(panel->AnchoredPosition(), 0);
    // May apply an area at once, so the default position must already be saved; a zero base would
    // move the object away from its place.
    CUiSafeAreaBase::OnCreate();
}

void CUiSafeAreaAnchoredOffset::ApplySafeArea(const Platform::Rect& area) {
    CUiSafeAreaBase::ApplySafeArea(area);
    panel->SetAnchoredPosition(Platform::Vec2(Offset(defaultAnchoredPosition, area)));
}

void CUiSafeAreaLayoutOffset::OnCreate() {
    gridLayout = &Owner().Require<Platform::LayoutGroup>();
    defaultPadding = gridLayout->padding;
    CUiSafeAreaBase::OnCreate();
}

void CUiSafeAreaLayoutOffset::ApplySafeArea(const Platform::Rect& area) {
    CUiSafeAreaBase::ApplySafeArea(area);
    gridLayout->SetPadding(Padded(defaultPadding, area));
}

void CUiSafeAreaPooledLayoutOffset::OnCreate() {
    layout = Owner().Get<IUiPooledLayout>();
    gridGroup = Owner().GetInChildren<Platform::GridLayout>(Platform::Search::IncludeInactive);
    // An active list has padded its grid for the cells outside its window; its own padding is the base.
    if (gridGroup)
        ResetDefaultPadding(layout && layout->IsActive() ? layout->Padding() : gridGroup->padding);
    CUiSafeAreaBase::OnCreate();
}

void CUiSafeAreaPooledLayoutOffset::ResetDefaultPadding(Platform::Padding padding) {
    DefaultPadding = padding;
    // Applies without asking about the orientation, and records the area, so the next refresh
    // skips it unless it has changed.
    ApplySafeArea(CurrentSafeArea());
}

void CUiSafeAreaPooledLayoutOffset::ApplySafeArea(const Platform::Rect& area) {
    CUiSafeAreaBase::ApplySafeArea(area);
    // The area is recorded by now, so a missing grid is not tried again on each update.
    if (!gridGroup)
        return;
    const Platform::Padding padded = Padded(DefaultPadding, area);
    if (layout && layout->IsActive()) {
        layout->SetActive(false);
        gridGroup->SetPadding(padded);
        layout->SetActive(true);
    } else {
        gridGroup->SetPadding(padded);
    }
    OnChange.Invoke();
}

void CUiSafeAreaCrateOpening::ApplySafeArea(const Platform::Rect& area) {
    const auto screenWidth = static_cast<float>(Platform::Screen::Current().Width());
    // The width left over is both side insets together: 2000 less 1850 gives 150, so the area
    // passed on starts at 150 and is 1700 wide. Its vertical part is unchanged.
    const float side = std::max(area.position.x, screenWidth - area.size.x);
    CUiSafeArea::ApplySafeArea(Platform::Rect{{side, area.position.y}, {screenWidth - 2 * side, area.size.y}});
}

}  // namespace Brinmoor
