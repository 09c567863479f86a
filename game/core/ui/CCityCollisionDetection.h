/// Taps and holds on the city's objects (the factories and their construction sites, and what issue by issue comes
/// to stand in the city), held back while the city's menus move.
#pragma once

#include "game/core/ui/CCollisionDetectionBase.h"
#include "game/core/ui/ICollisionHandler.h"

namespace Brinmoor {

class CMenuManagerCity;
class CPlayerDataProgressManager;

class CCityCollisionDetection final : public CCollisionDetectionBase {
public:
    /// The base's collaborators come through its own `Construct`. Without the city's menus, as when the city scene is
    /// shown alone, nothing holds taps back.
    void Construct(CMenuManagerCity* menus, CPlayerDataProgressManager* progress);

    /// The last level at which the city's structures take no taps.
    static constexpr int LastLockedLevel = 11;
    /// Whether the handler takes a tap at that level.
    static bool TakesTapsAtLevel(const ICollisionHandler& handler, int level) {
        return level > LastLockedLevel || !handler.IsCityStructure();
    }

protected:
    bool CanProcessInput(EInputState state, ICollisionHandler& handler) override;

private:
    COMPONENT(CCityCollisionDetection, CCollisionDetectionBase)

    CPlayerDataProgressManager* progressManager = nullptr;
};

}  // namespace Brinmoor
