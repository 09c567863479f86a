/*
 * Keeps the undo steps of a road edit by moving pointers to a fixed array of records between three
 * places: `current` is being written, `stack` holds the closed steps and `queue` the free ones.
 * Record writes into `current`, UpdateInput closes it on a release, and Apply plays closed steps
 * back through the road builder. Init must run before a step is closed, since it fills `queue`.
 */
#include "game/city/scene/roads/CRoadBuilderUndo.h"

#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/city/scene/roads/CRoadBuilderStrategy.h"
#include "game/core/camera/CInputController.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CRoadBuilderUndo)

void CRoadBuilderUndo::Init(CRoadBuilder& builder) {
    roadBuilder = &builder;
    stack.clear();
    stack.reserve(StackSize);
    queue.clear();
    queue.reserve(StackSize);
    for (SStep& record : records) {
        // Filled once and emptied, a record keeps its room, so that recording allocates nothing.
        for (int i = 0; i < StepSize; ++i)
            record[{i, 0, 0}] = false;
        record.Clear();
        queue.push_back(&record);
    }
    current = queue.back();
    queue.pop_back();
}

void CRoadBuilderUndo::Record(Int3 cell, bool state) {
    (*current)[cell] = state;
}

void CRoadBuilderUndo::ClearCurrent() {
    current->Clear();
}

void CRoadBuilderUndo::UpdateInput() {
    if (inputController)
        UpdateInput(inputController->IsInputKeyUp(EInputKey::LeftMouseButton));
}

void CRoadBuilderUndo::UpdateInput(bool released) {
    if (current->empty() || !released)
        return;
    stack.push_back(current);
    // With 99 steps already closed, the push above makes 100 and the queue is empty. The oldest
    // step then gives up its record, so that `queue.back()` below has one to hand out.
    if (queue.empty()) {
        SStep* const oldest = stack.front();
        stack.erase(stack.begin());
        Free(*oldest);
    }
    current = queue.back();
    queue.pop_back();
}

void CRoadBuilderUndo::Free(SStep& step) {
    step.Clear();
    queue.push_back(&step);
}

void CRoadBuilderUndo::Apply() {
    if (stack.empty() || !roadBuilder)
        return;
    CRoadBuilderStrategy* const strategy = roadBuilder->Strategy();
    if (stack.size() == 1) {
        // The only step is the whole edit: cancelling it leaves nothing to send.
        roadBuilder->OnCancelButtonClick();
        roadBuilder->ClearNetChange();
        Free(*stack.back());
        stack.clear();
        ClearCurrent();
        if (strategy)
            strategy->Release();
        return;
    }
    if (strategy)
        strategy->Release();
    const CCityGrid& grid = roadBuilder->Grid();
    while (!stack.empty()) {
        SStep& step = *stack.back();
        stack.pop_back();
        int changed = 0;
        // The net change follows, but no new step is recorded: an undo is not undone.
        for (const auto& [cell, laid] : step) {
            // The grid decides, not the record alone: a cell is only taken away where something
            // stands and only laid where it is free, so cells already back in their earlier state
            // are skipped.
            const bool free = grid.TryBuild(cell);
            if (laid && !free) {
                roadBuilder->SetDirtyRoad(cell, false, true, false);
                ++changed;
            } else if (!laid && free) {
                roadBuilder->SetDirtyRoad(cell, true, true, false);
                ++changed;
            }
        }
        Free(step);
        // A step that changed nothing is used up and the loop goes on to the one before it.
        if (changed > 0)
            break;
    }
    roadBuilder->UpdateDirtyRoads();
}

void CRoadBuilderUndo::Release() {
    // Free touches only `queue`, so the loop over `stack` stays valid.
    for (SStep* step : stack)
        Free(*step);
    stack.clear();
    ClearCurrent();
}

}  // namespace Brinmoor
