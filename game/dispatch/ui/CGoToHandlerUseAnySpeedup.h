/// Leads the player to the first thing that can be sped up now: a dispatcher's trip (in any mode), a building's
/// upgrade or a factory's material (both in the city), in that order of preference.
#pragma once

#include "game/core/model/CAccessibilityManagers.h"
#include "game/ui/tutorial/CGoToHandlerBase.h"

#include <array>
#include <string_view>

namespace Brinmoor {

class CGoToHandlerUseAnySpeedup final : public CGoToHandlerBase {
public:
    static constexpr std::string_view nothingKey = "GoTo.AnySpeedup";
    static constexpr std::array orderedTargets = {ESpeedupType::FactoryMaterial, ESpeedupType::CityBuilding,
                                                  ESpeedupType::VehicleDispatch};

    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

    /// The first target that can be sped up now; `None` when there is none.
    static ESpeedupType ChooseTarget(const CSpeedUpAccessibilityManager& speedUps);

private:
    void PointAtDispatchSpeedups();
    /// False when no factory has a material to speed up any more.
    bool PointAtFactorySpeedups();
};

}  // namespace Brinmoor
