/// Steps the routines of a stage, in the order in which they were started.
#pragma once

#include "platform/scene/Routine.h"

#include <memory>
#include <vector>

namespace Platform {

class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);

    void RunFrame();
    void RunEndOfFrame();

private:
    static void Step(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace Platform
