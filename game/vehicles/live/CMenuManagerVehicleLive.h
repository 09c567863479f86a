/// The menus of the vehicle live view: none but its back button, which returns to the mode the view was opened from.
#pragma once

#include "game/core/ui/CMenuManagerQuenta.h"

namespace Platform {
class Button;
}

namespace Brinmoor {

class CMenuManagerVehicleLive final : public CMenuManagerQuenta {
public:
    EGameMode GetParentGameMode() const override { return EGameMode::VehicleLive; }
    void Init() override;
    void Dispose() override;
    void BackToPreviousScene();

    Platform::Ref<Platform::Button> goBackToCity;

protected:
    std::vector<CMenuManagerQuenta*> GetOtherMenuManagers() const override { return {}; }

private:
    COMPONENT(CMenuManagerVehicleLive, CMenuManagerQuenta, goBackToCity)
};

}  // namespace Brinmoor
