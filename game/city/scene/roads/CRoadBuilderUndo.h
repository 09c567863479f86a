/// The undo history of a road edit. Everything that changed between two releases of the pointer is one step (a drawn
/// run, the cells of an erase stroke); a fixed set of step records is reused, one of them always the step being
/// recorded, so the history keeps the newest `StackSize` - 1 steps.
#pragma once

#include "game/city/scene/CCityTypes.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace Brinmoor {

class CInputController;
class CRoadBuilder;

class CRoadBuilderUndo final : public Platform::Component {
public:
    static constexpr int StackSize = 100;
    static constexpr int StepSize = 100;

    /// A step: for each cell, whether it laid a road there (true) or took one away.
    using SStep = Platform::OrderedMap<Platform::Int3, bool, SCellHash>;

    void Construct(CInputController* pInputController) { inputController = pInputController; }
    void Init(CRoadBuilder& builder);
    void Record(Platform::Int3 cell, bool state);
    void ClearCurrent();
    /// Every frame of the edit: a release closes the step, if it changed anything.
    void UpdateInput();
    void UpdateInput(bool released);
    /// Undoes the newest step that still changes something; with one step left, the whole edit is cancelled.
    void Apply();
    void Release();

    int StepCount() const { return static_cast<int>(stack.size()); }
    const SStep& Current() const { return *current; }

private:
    void Free(SStep& step);

    COMPONENT(CRoadBuilderUndo, Platform::Component)

    std::array<SStep, StackSize> records;
    /// Newest last.
    std::vector<SStep*> stack;
    std::vector<SStep*> queue;
    SStep* current = &records[0];
    CRoadBuilder* roadBuilder = nullptr;
    CInputController* inputController = nullptr;
};

}  // namespace Brinmoor
