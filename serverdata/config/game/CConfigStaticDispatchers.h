/// The dispatchers: who stays and who is hired for a time, when each can be had, and the price of hurrying a trip.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/values/Amounts.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ServerData {

struct CConfigStaticDispatcher {
    EDispatcher id{};
    EDispatcherType type{};
    SCurrency basePrice;
    int unlockLevel = 0;
    /// Those whom the player must have first.
    std::vector<EDispatcher> requiredDispatchers;

    /// The same however many dispatchers are hired already.
    SCurrency GetDispatcherPrice() const { return basePrice; }
};

class CConfigStaticDispatchersBase {
public:
    const CConfigStaticDispatcher* operator[](EDispatcher id) const { return db.Find(id); }
    /// In the order in which they come up for sale.
    std::vector<const CConfigStaticDispatcher*> GetAllDispatchers() const { return db.Pointers(); }
    std::span<const EDispatcher> GetRequiredDispatchers(EDispatcher id) const;

protected:
    void Add(const CConfigStaticDispatcher& dispatcher) { db.Add(dispatcher.id, dispatcher); }

private:
    OrderedMap<EDispatcher, CConfigStaticDispatcher> db;
};

class CConfigStaticDispatchers : public CConfigStaticDispatchersBase {
public:
    static constexpr int KiaraUnlockLevel = 4;
    static constexpr int TJUnlockLevel = 17;
    static constexpr int EmilyUnlockLevel = 55;
    static constexpr int SebastianUnlockLevel = 110;
    static constexpr int LunaUnlockLevel = 210;
    static constexpr int SanjeevUnlockLevel = 410;

    /// The price of an hour's speed-up while the remote configuration names none.
    static constexpr int DefaultSpeedUpHourPrice = 15;
    /// The price of an hour's speed-up by the remote configuration's value, which the device reports to the server:
    /// never below the game's own, so that a device that reports a cheaper one pays what any other does.
    static int SpeedUpHourPrice(std::optional<int32_t> remote) {
        return std::max(remote.value_or(DefaultSpeedUpHourPrice), DefaultSpeedUpHourPrice);
    }

    CConfigStaticDispatchers();

    /// The hard currency that ends a trip with so many seconds left: 1 for a minute, `powExponent` for an hour.
    static int DispatcherSpeedupPrice(int64_t seconds, int powExponent);
};

}  // namespace ServerData
