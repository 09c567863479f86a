/// How strong each bonus of a weekend mini event is.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/WeekendEvents.h"

#include <variant>

namespace ServerData {

/// A bonus's configured value, whatever its kind, answers which bonus it is.
template <class T>
class IMiniEventBonus {
public:
    virtual ~IMiniEventBonus() = default;
    virtual EWeekendEventBonus Id() const = 0;
};

/// `T` is `int`, `float` or `EDispatcher`.
template <class T>
struct CWeekendMiniEventBonusValue final : IMiniEventBonus<T> {
    CWeekendMiniEventBonusValue(EWeekendEventBonus bonusId, T value) : Value(value), id(bonusId) {}
    EWeekendEventBonus Id() const override { return id; }

    T Value{};

private:
    EWeekendEventBonus id{};
};

class CConfigStaticBoostersBase {
public:
    /// Null when the bonus has no value, or one of another type.
    template <class T>
    const CWeekendMiniEventBonusValue<T>* GetBonus(EWeekendEventBonus bonusId) const {
        return std::get_if<CWeekendMiniEventBonusValue<T>>(weekendBonuses.Find(bonusId));
    }

protected:
    template <class T>
    void AddWeekendMiniEventBonus(EWeekendEventBonus bonusId, T value) {
        weekendBonuses.Add(bonusId, CWeekendMiniEventBonusValue<T>(bonusId, value));
    }

private:
    using AnyBonus = std::variant<CWeekendMiniEventBonusValue<int>, CWeekendMiniEventBonusValue<float>,
                                  CWeekendMiniEventBonusValue<EDispatcher>>;

    OrderedMap<EWeekendEventBonus, AnyBonus> weekendBonuses;
};

class CConfigStaticBoosters : public CConfigStaticBoostersBase {
public:
    CConfigStaticBoosters();
};

}  // namespace ServerData
