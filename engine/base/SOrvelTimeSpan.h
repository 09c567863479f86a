/// A duration as the player sees it: `SOrvelTimeSpan(secondsLeft).GetTime()`.
#pragma once

#include "engine/base/COrvelTimeSpanProviders.h"

#include <cstdint>
#include <string>

namespace OrvelEngine {

struct SOrvelTimeSpan {
    static COrvelTimeSpawnProviderDefault DefaultFormat;
    static COrvelTimeSpawnProviderDefault DefaultFormatTwoParts;
    static COrvelTimeSpanProviderNoTrailingZeros FormatWithNoTrailingZeros;
    static COrvelTimeSpanProviderHMS HMSFormat;

    /// A negative duration counts as none.
    explicit SOrvelTimeSpan(int64_t seconds, const IOrvelTimeSpanProvider& formatProvider = DefaultFormat)
        : Seconds(seconds < 0 ? 0 : seconds), formatProvider(&formatProvider) {}

    /// Begins with the largest part that is not zero.
    std::string GetTime() const;

    int64_t Seconds;

private:
    const IOrvelTimeSpanProvider* formatProvider;
};

}  // namespace OrvelEngine
