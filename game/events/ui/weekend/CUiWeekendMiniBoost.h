/// The small pieces that show a weekend bonus wherever a screen mentions what it changes: a value text ("-80%", "+1")
/// that hides itself while its bonus does not hold, and a text that turns orange while a bonus shortens the time it
/// shows. They only read the weekend's manager.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/WeekendEvents.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Brinmoor {

class CPlayerDataFactoriesManager;
class CPlayerDataWeekendMiniEventManager;

/// The orange of every text that a running bonus changes.
inline constexpr Platform::Color WeekendBoostColor{0.9607844f, 0.6235294f, 0.1372549f, 1};

/// `T` is `int` or `float`. The value is read once, when the object starts: an event that starts later shows only once
/// the object is made again.
template <class T>
class CUiWeekendMiniBoostBase : public Platform::Component {
public:
    void Construct(CPlayerDataWeekendMiniEventManager& manager) { weekendMiniEventManager = &manager; }
    /// Shows prefix, value and postfix while the bonus holds; hides the object otherwise.
    void Refresh();
    virtual std::string GetFormattedValue(T value) const = 0;

protected:
    void OnStart() override {
        text.Init();
        Refresh();
    }

    ServerData::EWeekendEventBonus bonusId = ServerData::EWeekendEventBonus::None;
    OrvelEngine::CUiText text;
    std::string prefix;
    std::string postfix;
    DERIVED_FIELDS(CUiWeekendMiniBoostBase, Platform::Component, bonusId, text, prefix, postfix)

    CPlayerDataWeekendMiniEventManager* weekendMiniEventManager = nullptr;
};

/// A whole number: one more builder shows as "+1".
class CUiWeekendMiniBoostValue final : public CUiWeekendMiniBoostBase<int> {
public:
    std::string GetFormattedValue(int value) const override;

private:
    COMPONENT(CUiWeekendMiniBoostValue, CUiWeekendMiniBoostBase<int>)
};

/// A factor as a percentage: 0.2 shows as 20, or, inverted, as what it takes away, 80.
class CUiWeekendMiniBoostPercentage final : public CUiWeekendMiniBoostBase<float> {
public:
    std::string GetFormattedValue(float value) const override;

private:
    bool invertValue = false;
    COMPONENT(CUiWeekendMiniBoostPercentage, CUiWeekendMiniBoostBase<float>, invertValue)
};

/// Orange while the chosen bonus holds, its own colour otherwise; its owner refreshes it.
class CUiWeekendMiniBoostTextColor final : public Platform::Component {
public:
    void Init(CPlayerDataWeekendMiniEventManager* manager, Platform::Text& target);
    void Refresh();

private:
    ServerData::EWeekendEventBonus eventBonus = ServerData::EWeekendEventBonus::TheUltimateBuildingRush;
    COMPONENT(CUiWeekendMiniBoostTextColor, Platform::Component, eventBonus)

    CPlayerDataWeekendMiniEventManager* weekendMiniEventManager = nullptr;
    OrvelEngine::CUiText text;
};

/// A factory's production time: orange while the manufacturing weekend holds and speeds this factory up (never the
/// two mail factories).
class CUiFactoryWeekendMiniBoostTextColor final : public Platform::Component {
public:
    void Init(CPlayerDataWeekendMiniEventManager* manager, Platform::Text& target,
              CPlayerDataFactoriesManager& factories);
    void Refresh(int32_t factoryBuildingId);
    void ForceActive(bool state);

private:
    COMPONENT(CUiFactoryWeekendMiniBoostTextColor, Platform::Component)

    CPlayerDataWeekendMiniEventManager* weekendMiniEventManager = nullptr;
    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    OrvelEngine::CUiText text;
};

}  // namespace Brinmoor
