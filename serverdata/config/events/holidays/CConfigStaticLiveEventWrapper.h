/// The definitions of the holiday events. Each builds its event from the tables in the file of its name.
#pragma once

#include "serverdata/config/events/CConfigStaticLiveEventBase.h"

#include <memory>

namespace ServerData {

// The event type is a parameter, so that a holiday can return its concrete type without a cast.
// The interface holds no data, and GetEvent is const, so one instance can be asked repeatedly.
template <class Event>
struct CConfigStaticLiveEventWrapper {
    // Virtual, so that a holiday can be destroyed through a pointer to this interface.
    virtual ~CConfigStaticLiveEventWrapper() = default;

    // The caller becomes the sole owner of the result. The winter and St. Patrick's Day versions
    // build a new event on each call, so changing one result does not affect the next.
    virtual std::unique_ptr<Event> GetEvent() const = 0;
};

struct CConfigStaticLiveEventHalloween final : CConfigStaticLiveEventWrapper<CConfigStaticLiveEventChallenge> {
    std::unique_ptr<CConfigStaticLiveEventChallenge> GetEvent() const override;
};

struct CConfigStaticLiveEventChristmas final : CConfigStaticLiveEventWrapper<CConfigStaticLiveEventChallenge> {
    std::unique_ptr<CConfigStaticLiveEventChallenge> GetEvent() const override;
};

struct CConfigStaticLiveEventWinter final : CConfigStaticLiveEventWrapper<CConfigStaticLiveEventChallenge> {
    std::unique_ptr<CConfigStaticLiveEventChallenge> GetEvent() const override;
};

struct CConfigStaticLiveEventStPatricksDay final : CConfigStaticLiveEventWrapper<CConfigStaticLiveEventChallenge> {
    std::unique_ptr<CConfigStaticLiveEventChallenge> GetEvent() const override;
};

struct CConfigStaticLiveEventEaster final : CConfigStaticLiveEventWrapper<CConfigStaticLiveEventChallenge> {
    std::unique_ptr<CConfigStaticLiveEventChallenge> GetEvent() const override;
};

}  // namespace ServerData
