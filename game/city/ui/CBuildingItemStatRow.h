/// One figure of a building's card: a number with perhaps its unit, stacked under the card's other figures by slot.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace Platform {
class Text;
}

namespace Brinmoor {

ENUM(EBuildingItemStatRow, None = 0, CurrentLevel = 1, Population = 2, BuildingsInConstruction = 3, Mail = 4,
     PopulationBoost = 5, MailBoost = 6, Area = 7, PollutionDecrease = 8, EvolutionProductionSpeed = 9,
     UpgradeLevels = 10);

class CBuildingItemStatRow final : public Platform::Component {
public:
    /// Its slots start at `defaultPosition`, else where the row stands now.
    void Init(std::optional<Platform::Vec3> defaultPosition = std::nullopt);
    /// Shown in slot `index`, with its line under it unless it is the last.
    void Set(int index, bool isLast, const std::string& primaryValue, const std::string& secondaryValue);
    void Unset();

    EBuildingItemStatRow Id() const { return id; }

private:
    EBuildingItemStatRow id = EBuildingItemStatRow::None;
    Platform::Ref<Platform::Text> primary;
    Platform::OptionalRef<Platform::Text> secondary;
    Platform::OptionalRef<Platform::Node> divider;
    float spacing = 47;
    COMPONENT(CBuildingItemStatRow, Platform::Component, id, primary, secondary, divider, spacing)

    Platform::Vec3 originalPos{};
};

}  // namespace Brinmoor
