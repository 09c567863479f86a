/*
 * Leaves a breadcrumb for every low-memory warning, but logs it to analytics and unloads only when
 * the interval has passed.
 */
#include "game/core/scene/CLowMemoryHandler.h"

#include "game/services/model/CAnalytics.h"
#include "platform/assets/Assets.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"

namespace Brinmoor {

using namespace Platform;

void CLowMemoryHandler::OnLowMemory() {
    if (const auto& reporter = Services::Current().crashReporter)
        reporter->Breadcrumb("OnLowMemory");
    const float now = Time::RealNow();
    // With the start value 0, a warning at 90 s is skipped, one at 130 s unloads, and the next can
    // do so from 250 s.
    if (now - lastResourcesUnloadTime < minSecondsBetweenUnloads)
        return;
    CAnalytics::LogLowMemory();
    lastResourcesUnloadTime = now;
    Start(UnloadUnusedAssets());
}

Routine CLowMemoryHandler::UnloadUnusedAssets() {
    Assets::Current().UnloadUnused();
    co_await NextFrame();
}

DEFINE_COMPONENT(CLowMemoryHandler)

}  // namespace Brinmoor
