/*
 * Shows weekend event bonuses as text, and colours other texts while a matching event is active.
 * The event manager is the shared source: the value classes ask it for a bonus and format it,
 * while the colour classes ask whether a boost is active. Each colour class needs its Init before
 * a refresh has any effect.
 */
#include "game/events/ui/weekend/CUiWeekendMiniBoost.h"

#include "engine/base/CMath.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

#include <string>

namespace Brinmoor {

using namespace Platform;
using ServerData::EWeekendEventBonus;

DEFINE_COMPONENT(CUiWeekendMiniBoostValue)
DEFINE_COMPONENT(CUiWeekendMiniBoostPercentage)
DEFINE_COMPONENT(CUiWeekendMiniBoostTextColor)
DEFINE_COMPONENT(CUiFactoryWeekendMiniBoostTextColor)

template <class T>
void CUiWeekendMiniBoostBase<T>::Refresh() {
    // A missing manager counts as no bonus, and either case hides the whole node.
    const std::optional<T> value =
        weekendMiniEventManager ? weekendMiniEventManager->GetEventBonus<T>(bonusId) : std::nullopt;
    if (!value) {
        Owner().SetActive(false);
        return;
    }
    text.SetValue(prefix + GetFormattedValue(*value) + postfix);
}

// The body of Refresh lives in this source file, so each value type used elsewhere must be
// instantiated here to link.
template class CUiWeekendMiniBoostBase<int>;
template class CUiWeekendMiniBoostBase<float>;

std::string CUiWeekendMiniBoostValue::GetFormattedValue(int value) const {
    return std::to_string(value);
}

// Turns a fraction into whole percent: 0.25 gives 25. With invertValue a remaining share becomes a
// reduction, so 0.75 also gives 25.
std::string CUiWeekendMiniBoostPercentage::GetFormattedValue(float value) const {
    return std::to_string(OrvelEngine::CMath::RoundToInt(100 * (invertValue ? 1 - value : value)));
}

void CUiWeekendMiniBoostTextColor::Init(CPlayerDataWeekendMiniEventManager* manager, Text& target) {
    weekendMiniEventManager = manager;
    // The target is assigned before text.Init(), which then has a text to work with.
    text.text = &target;
    text.Init();
}

// Does nothing without a target. Without a manager the text goes back to its own colour.
void CUiWeekendMiniBoostTextColor::Refresh() {
    if (!text.text)
        return;
    if (weekendMiniEventManager && weekendMiniEventManager->IsEventWithBoostActive(eventBonus))
        text.SetColor(WeekendBoostColor);
    else
        text.ResetColor();
}

void CUiFactoryWeekendMiniBoostTextColor::Init(CPlayerDataWeekendMiniEventManager* manager, Text& target,
                                               CPlayerDataFactoriesManager& factories) {
    weekendMiniEventManager = manager;
    playerDataFactoriesManager = &factories;
    text.text = &target;
    text.Init();
}

// The checks run left to right, so a missing manager counts as no boost and is never called. Both
// the event and this particular factory must qualify.
void CUiFactoryWeekendMiniBoostTextColor::Refresh(int32_t factoryBuildingId) {
    ForceActive(weekendMiniEventManager &&
                weekendMiniEventManager->IsEventWithBoostActive(EWeekendEventBonus::ManufacturingMania) &&
                playerDataFactoriesManager &&
                playerDataFactoriesManager->IsFactoryAllowedForManufacturerMania(factoryBuildingId));
}

// Applies the colour without asking about the event, so a caller can decide the state itself; the
// next Refresh overrides it.
void CUiFactoryWeekendMiniBoostTextColor::ForceActive(bool state) {
    if (!text.text)
        return;
    if (state)
        text.SetColor(WeekendBoostColor);
    else
        text.ResetColor();
}

}  // namespace Brinmoor
