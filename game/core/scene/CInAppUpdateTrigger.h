/// Offers to install a flexible update once it has downloaded: a pop-up of the start-up queue, for a player who has
/// finished the tutorial. An update that was ready before this trigger existed is not offered again.
#pragma once

#include "platform/base/Lifetime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

namespace Brinmoor {

class CInAppUpdate;
class CMenuStartupQueue;
class CPlayerDataProgressManager;

class CInAppUpdateTrigger final : public Platform::Tracked,
                                  public Platform::IInitializable,
                                  public Platform::IDisposable {
public:
    static constexpr float offerDelaySeconds = 2;

    /// `update` is the root object's.
    void Construct(CMenuStartupQueue& queue, CPlayerDataProgressManager& progressManager, CInAppUpdate& update);
    void Initialize() override;
    void Dispose() override;
    void OnInAppUpdateReady();

private:
    Platform::Ref<CInAppUpdate> inAppUpdate;
    CMenuStartupQueue* startupQueue = nullptr;
    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
};

}  // namespace Brinmoor
