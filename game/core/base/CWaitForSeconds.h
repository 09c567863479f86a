/// The short waits that the go-to handlers share. A wait counts from when it is made, so each use makes its own.
///
///     co_await CWaitForSeconds::Wait02();
#pragma once

#include "platform/scene/Routine.h"

namespace Brinmoor {

struct CWaitForSeconds {
    static Platform::WaitSeconds Wait02() { return Platform::WaitSeconds(0.2f); }
    static Platform::WaitSeconds Wait05() { return Platform::WaitSeconds(0.5f); }
};

}  // namespace Brinmoor
