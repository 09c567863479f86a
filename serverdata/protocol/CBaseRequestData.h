/// What every request of this process says about its sender. The token is for any thread, the rest for the main one.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace ServerData {

class IPlatformProvider {
public:
    virtual ~IPlatformProvider() = default;
    virtual EPlatform GetPlatform() const = 0;
};

class IErrorMessageProvider {
public:
    virtual ~IErrorMessageProvider() = default;
    /// Hands over what was logged since the last call.
    virtual std::optional<CErrorMessages> GetErrors() = 0;
};

/// A provider must be taken away, by setting null, before it dies.
class CBaseRequestData {
public:
    static void SetVersion(std::string version) { Version = std::move(version); }
    static void SetTimeProvider(const ITimeProvider* provider) { TimeProvider = provider; }
    static void SetPlatformProvider(const IPlatformProvider* provider) { PlatformProvider = provider; }
    static void SetErrorsProvider(IErrorMessageProvider* provider) { ErrorProvider = provider; }

    /// The communication token; empty while nobody is signed in.
    static std::string Token();
    static void SetToken(std::string token);

    /// Gives a request the values of this moment. Call it once, as soon as the request is built: it drains the error
    /// log. Throws `std::logic_error` when there is no time provider.
    static void Stamp(CHitRequestBase& request);

private:
    static inline std::string Version;
    static inline const ITimeProvider* TimeProvider = nullptr;
    static inline const IPlatformProvider* PlatformProvider = nullptr;
    static inline IErrorMessageProvider* ErrorProvider = nullptr;
};

}  // namespace ServerData
