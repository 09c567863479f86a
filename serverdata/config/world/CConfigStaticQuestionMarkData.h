/// A requirement of the hyperloop that hides behind a question mark until enough of its tasks are finished.
#pragma once

#include "serverdata/Namespace.h"

#include <cstdint>

namespace ServerData {

struct CConfigStaticQuestionMarkData {
    int RequirementIndex = 0;
    int64_t FinishedHyperloopTasks = 0;

    bool operator==(const CConfigStaticQuestionMarkData&) const = default;
};

}  // namespace ServerData
