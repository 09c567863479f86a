/*
 * Places a figure's row by moving it down from a remembered start, so Init must run before Set or
 * Unset.
 */
#include "game/city/ui/CBuildingItemStatRow.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildingItemStatRow)

void CBuildingItemStatRow::Init(std::optional<Vec3> defaultPosition) {
    originalPos = defaultPosition.value_or(Owner().LocalPosition());
}

void CBuildingItemStatRow::Set(int index, bool isLast, const std::string& primaryValue,
                               const std::string& secondaryValue) {
    Owner().SetActive(true);
    primary->SetText(primaryValue);
    if (secondary)
        secondary->SetText(secondaryValue);
    if (divider)
        divider->SetActive(!isLast);
    // Counted from the start, not from the current place, so repeated calls do not drift: with the
    // default spacing of 47, slot 2 lies 94 below slot 0.
    Owner().SetLocalPosition(originalPos - Vec3(0, spacing * static_cast<float>(index), 0));
}

void CBuildingItemStatRow::Unset() {
    Owner().SetActive(false);
    Owner().SetLocalPosition(originalPos);
}

}  // namespace Brinmoor
