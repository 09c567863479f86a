/*
 * Turns a scroll position into the rectangle of grid cells in view, and that rectangle into grid
 * padding. `ForceRefresh` sizes the content first, because the column and row counts are read back
 * from that size. The derived list's `OnRectMove` then asks `GenerateNewWindow` for a window,
 * swaps its items and passes the window to `UpdateLayout`. The arithmetic relies on the saved
 * `padding`, since the grid's own is overwritten for each window; so `SaveOriginalSettings` has to
 * run before the first `UpdateLayout`, and `RestoreOriginalSettings` before the next save.
 */
#include "game/ui/widgets/CUiPooledLayout.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "engine/core/IMenuPart.h"
#include "engine/ui/CMenuBase.h"

#include <fmt/format.h>

#include <cmath>

namespace Brinmoor {

using Platform::GridAxis;
using Platform::GridConstraint;
using Platform::GridCorner;
using Platform::Int2;
using Platform::Vec2;

namespace {

int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

bool IsRightCorner(GridCorner corner) {
    return corner == GridCorner::UpperRight || corner == GridCorner::LowerRight;
}

bool IsLowerCorner(GridCorner corner) {
    return corner == GridCorner::LowerLeft || corner == GridCorner::LowerRight;
}

}  // namespace

// The index range runs from the window's first cell to its last, so a window narrower than the
// grid also spans indexes outside it. With 4 columns and a window at x 1, y 2, 2 wide and 3 high,
// the range is 9 up to but excluding 19, yet index 11 is in column 3; callers still have to ask
// `Contains`.
SPoolWindow::SPoolWindow(Int2 total, SCellRect cells, GridAxis axis, GridCorner corner)
    : totalSize(total), window(cells), startAxis(axis), startCorner(corner) {
    if (axis == GridAxis::Horizontal) {
        MinIndex = cells.x + total.x * cells.y;
        MaxIndex = cells.x + total.x * (cells.y + cells.height - 1) + cells.width;
    } else {
        MinIndex = cells.y + total.y * cells.x;
        MaxIndex = cells.y + total.y * (cells.x + cells.width - 1) + cells.height;
    }
}

// In a grid of 4 columns and 3 rows, index 5 is column 1, row 1 when filled along rows, and column
// 1, row 2 when filled along columns. Both totals must be non-zero.
Int2 SPoolWindow::DataIndexToCoords(int index) const {
    if (startAxis == GridAxis::Horizontal)
        return {index % totalSize.x, index / totalSize.x};
    return {index / totalSize.y, index % totalSize.y};
}

bool SPoolWindow::Contains(int index) const {
    // A default window has zero totals; leaving here avoids dividing by them and makes every index
    // count as new after a full recycle.
    if (totalSize.x == 0 || totalSize.y == 0 || index < 0)
        return false;
    const Int2 cell = DataIndexToCoords(index);
    return window.x <= cell.x && cell.x < window.x + window.width && window.y <= cell.y &&
           cell.y < window.y + window.height;
}

std::string SPoolWindow::ToString() const {
    return fmt::format(
        "Total size: {0}  Window: {1}", fmt::format("({0}, {1})", totalSize.x, totalSize.y),
        fmt::format("(x:{0}, y:{1}, width:{2}, height:{3})", window.x, window.y, window.width, window.height));
}

Vec2 CUiPooledLayoutBase::TotalPadding() const {
    return {static_cast<float>(padding.left + padding.right), static_cast<float>(padding.top + padding.bottom)};
}

// The order matters: the window is computed from the content size set here. While the list is
// inactive, `OnRectMove` returns at once and only the size changes.
void CUiPooledLayoutBase::ForceRefresh() {
    SetContentSize();
    OnRectMove(scrollRect->NormalizedPosition());
}

// A false result makes the first `Init` give up before it binds any entries, and the null
// `gridGroup` turns later `SetActive` calls into no-ops.
bool CUiPooledLayoutBase::CheckComponents() {
    scrollRect = &Owner().Require<Platform::ScrollView>();
    gridGroup = overrideParent ? overrideParent.Get() : scrollRect->content->Owner().Get<Platform::GridLayout>();
    if (!gridGroup)
        OrvelEngine::CDebug::LogError("CUiPooledLayout: the grid layout is missing on the scroll content or the "
                                      "override parent",
                                      {}, Owner().Path());
    return gridGroup;
}

void CUiPooledLayoutBase::SaveOriginalSettings() {
    padding = gridGroup->padding;
    cellSize = gridGroup->cellSize;
    horizontalScrolling = scrollRect->horizontal;
    verticalScrolling = scrollRect->vertical;
}

// Takes the window's share back out of the grid's padding, so that the next activation doesn't
// save it as the list's own.
void CUiPooledLayoutBase::RestoreOriginalSettings() {
    gridGroup->SetPadding(padding);
    gridGroup->SetCellSize(cellSize);
    scrollRect->horizontal = horizontalScrolling;
    scrollRect->vertical = verticalScrolling;
}

Platform::Node& CUiPooledLayoutBase::ItemParent() const {
    return overrideParent ? overrideParent->Owner() : scrollRect->content->Owner();
}

void CUiPooledLayoutBase::SetExpand(bool vertical) {
    Platform::GridLayout& grid = *gridGroup;
    // A list can't grow along the axis whose cell count is fixed; the content then keeps the size
    // it had.
    if ((vertical && grid.constraint == GridConstraint::FixedRowCount) ||
        (!vertical && grid.constraint == GridConstraint::FixedColumnCount)) {
        OrvelEngine::CDebug::LogError(fmt::format("CUiPooledLayout: constraint {0} is not compatible with {1} expand "
                                                  "direction",
                                                  EnumName(grid.constraint), vertical ? "vertical" : "horizontal"));
        return;
    }
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;
    Platform::RectTransform& content = *scrollRect->content;
    const Vec2 total = TotalPadding();
    int cellsAcross = grid.constraintCount;
    // A flexible grid takes its count from the content's present size across; a fixed one resizes
    // the content to fit its count.
    if (grid.constraint == GridConstraint::Flexible)
        cellsAcross = GetStaticDimensionFlexible(across);
    else
        SetStaticDimensionSize(across, cellsAcross);
    // Content narrower than one cell still holds a line of one cell, rather than dividing by nothing.
    cellsAcross = std::max(cellsAcross, 1);
    // A partly filled last line still needs full room: 10 entries at 3 across make 4 lines. With
    // cells of 100, spacing 10 and padding 20 in total, the content is 20 + 110 * 4 - 10 = 450
    // long.
    const int lines = CeilToInt(static_cast<float>(TotalItems()) / static_cast<float>(cellsAcross));
    content.SetSize(along, total[along] + (grid.cellSize[along] + grid.spacing[along]) * static_cast<float>(lines) -
                               grid.spacing[along]);
}

int CUiPooledLayoutBase::GetStaticDimensionFlexible(int across) const {
    const Platform::GridLayout& grid = *gridGroup;
    // One spacing is added because the last cell has no gap after it: 320 units with cells of 100
    // and spacing 10 give 330 / 110 = 3 cells, where 320 / 110 would round down to 2.
    return FloorToInt((scrollRect->content->Size()[across] - TotalPadding()[across] + grid.spacing[across]) /
                      (grid.spacing[across] + grid.cellSize[across]));
}

void CUiPooledLayoutBase::SetStaticDimensionSize(int across, int cells) {
    const Platform::GridLayout& grid = *gridGroup;
    scrollRect->content->SetSize(across, (grid.cellSize[across] + grid.spacing[across]) * static_cast<float>(cells) -
                                             grid.spacing[across] + TotalPadding()[across]);
}

// Counts the cells the content has room for, not the entries, so the last line may have cells
// without data; inserting stops at `TotalItems`.
Int2 CUiPooledLayoutBase::GetTotalSizeInCells() const {
    const Platform::GridLayout& grid = *gridGroup;
    const Vec2 size = scrollRect->content->Size();
    const int columns =
        std::max(1, FloorToInt((size.x - static_cast<float>(padding.left + padding.right) + grid.spacing.x) /
                               (grid.spacing.x + grid.cellSize.x)));
    const int rows =
        std::max(1, FloorToInt((size.y - static_cast<float>(padding.top + padding.bottom) + grid.spacing.y) /
                               (grid.spacing.y + grid.cellSize.y)));
    return {columns, rows};
}

SPoolWindow CUiPooledLayoutBase::GenerateNewWindow(Vec2 position) const {
    const Int2 total = GetTotalSizeInCells();
    const Vec2 content = scrollRect->content->Size();
    const Vec2 own = Platform::RectTransform::Of(Owner()).Size();
    // `position` is a fraction from the left and top, and only the part of the content beyond the
    // view can scroll. An axis that doesn't scroll stays at offset 0.
    const float ax = horizontalScrolling ? position.x * (content.x - own.x) : 0;
    const float ay = verticalScrolling ? position.y * (content.y - own.y) : 0;
    SCellRect window = GetWindowOffset(ax, ay);
    // Offsets are measured from the upper left, but data indexes count from the start corner, so
    // the window is mirrored. With 10 rows and 4 in view at the top, a lower corner gives y = 10 -
    // 4 - 0 = 6. The window may reach past the grid, hence the clamp to 0.
    const GridCorner corner = gridGroup->startCorner;
    if (IsRightCorner(corner))
        window.x = std::max(total.x - window.width - window.x, 0);
    if (IsLowerCorner(corner))
        window.y = std::max(total.y - window.height - window.y, 0);
    return SPoolWindow(total, window, gridGroup->startAxis, corner);
}

SCellRect CUiPooledLayoutBase::GetWindowOffset(float ax, float ay) const {
    const Platform::GridLayout& grid = *gridGroup;
    const Vec2 view = Platform::RectTransform::Of(Owner()).Size();
    const Vec2 cell = grid.cellSize;
    const Vec2 spacing = grid.spacing;
    const auto left = static_cast<float>(padding.left);
    const auto top = static_cast<float>(padding.top);
    // Adding the spacing drops a line as soon as its far edge leaves the view, without waiting for
    // the gap. With cells of 100, spacing 10, no padding, offset 220 and a view of 300, `yMin` is
    // 230 / 110 rounded down, 2, and `yEnd` is 530 / 110 rounded up, 5: rows 2 to 4.
    const int xMin = std::max(FloorToInt((ax - left + spacing.x) / (spacing.x + cell.x)), 0);
    const int yMin = std::max(FloorToInt((ay - top + spacing.y) / (cell.y + spacing.y)), 0);
    float ex = (ax + view.x - left + spacing.x) / (cell.x + spacing.x);
    float ey = (ay + view.y - top + spacing.y) / (spacing.y + cell.y);
    // A view whose edge falls exactly on a cell boundary keeps one more cell.
    if (std::abs(ex - static_cast<float>(OrvelEngine::CMath::RoundToInt(ex))) < 0.00001f)
        ex += 1;
    if (std::abs(ey - static_cast<float>(OrvelEngine::CMath::RoundToInt(ey))) < 0.00001f)
        ey += 1;
    int xEnd = std::max(CeilToInt(ex), 0);
    int yEnd = std::max(CeilToInt(ey), 0);
    // In a one-row grid without padding whose view is exactly one cell high, `ey` is 1 and the
    // boundary rule raises it to 2; this brings the window back to a single row.
    if (grid.constraintCount == 1 && grid.constraint == GridConstraint::FixedRowCount)
        yEnd -= 1;
    if (grid.constraintCount == 1 && grid.constraint == GridConstraint::FixedColumnCount)
        xEnd -= 1;
    return {xMin, yMin, xEnd - xMin, yEnd - yMin};
}

// Counts a spacing after the last cell too and ignores partly visible cells, so it is an estimate
// for preloading; items beyond it are made on demand.
Int2 CUiPooledLayoutBase::GetWindowSizeInCells() const {
    const Vec2 own = Platform::RectTransform::Of(Owner()).Size();
    const Platform::GridLayout& grid = *gridGroup;
    return {FloorToInt(own.x / (grid.cellSize.x + grid.spacing.x)),
            FloorToInt(own.y / (grid.cellSize.y + grid.spacing.y))};
}

void CUiPooledLayoutBase::UpdateLayout(const SPoolWindow& window) {
    Platform::GridLayout& grid = *gridGroup;
    const Vec2 step = grid.cellSize + grid.spacing;
    const int afterColumns = std::max(window.totalSize.x - window.window.x - window.window.width, 0);
    const int afterRows = std::max(window.totalSize.y - window.window.y - window.window.height, 0);
    const auto round = [](float value) { return OrvelEngine::CMath::RoundToInt(value); };
    const auto before = [](int cells) { return static_cast<float>(cells); };
    // Starting from the saved padding keeps the shares of earlier windows from adding up. With a
    // step of 110, 10 rows and rows 2 to 4 in the window, the top gains 220 and the bottom 550.
    // For a right or lower start corner the two sides swap, as the window's offset is then counted
    // from the opposite edge.
    Platform::Padding padded = padding;
    const bool right = IsRightCorner(window.startCorner);
    const bool lower = IsLowerCorner(window.startCorner);
    padded.left = round(step.x * before(right ? afterColumns : window.window.x) + static_cast<float>(padding.left));
    padded.right = round(step.x * before(right ? window.window.x : afterColumns) + static_cast<float>(padding.right));
    padded.top = round(step.y * before(lower ? afterRows : window.window.y) + static_cast<float>(padding.top));
    padded.bottom = round(step.y * before(lower ? window.window.y : afterRows) + static_cast<float>(padding.bottom));
    // An earlier update may have switched the grid off, so it has to be on again before the
    // rebuild.
    grid.SetEnabled(true);
    grid.SetPadding(padded);
    Platform::Layout::ForceRebuild(Platform::RectTransform::Of(ItemParent()));
    // A countdown left from an earlier update would switch the grid off too soon for this one, so
    // it starts over.
    if (gridSwitch.IsRunning())
        gridSwitch.Stop();
    gridSwitch = Start(SwitchGridOffLater());
}

Platform::Routine CUiPooledLayoutBase::SwitchGridOffLater() {
    co_await Platform::NextFrame();
    gridGroup->SetEnabled(false);
}

// Catches up on a layout that `OnRectMove` put off because the node was inactive. Clearing the
// flag in the same step keeps later enables from repeating it.
void CUiPooledLayoutBase::OnEnable() {
    if (std::exchange(layoutUpdatePending, false))
        UpdateLayout(currentWindow);
}

// May be null, in which case items are used without registering their menu parts.
OrvelEngine::CMenuBase* CUiPooledLayoutBase::Menu() const {
    return Owner().GetInParents<OrvelEngine::CMenuBase>();
}

void RegisterMenuParts(OrvelEngine::CMenuBase& menu, Platform::Node& item, bool add) {
    // Inactive nodes must be searched too: parts are added before `OnCollect` and removed after
    // `OnRecycle`, when the item may be hidden, and a part missed on removal would stay registered
    // with the menu.
    const std::vector<OrvelEngine::IMenuPart*> parts =
        item.GetAllInChildren<OrvelEngine::IMenuPart>(Platform::Search::IncludeInactive);
    if (add)
        menu.AddMenuParts(parts);
    else
        menu.RemoveMenuParts(parts);
}

}  // namespace Brinmoor
