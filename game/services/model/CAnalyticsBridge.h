/// Stands between the analytics facade and its back ends: decides once per process whether this user's events may be
/// sent at all, drops events without a name, and fans events out to every provider or to one chosen by its class.
#pragma once

#include "platform/base/Value.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Brinmoor {

/// The parameters of one event, in the order in which they were added.
using CEventData = Platform::Value::Map;

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void SendData(std::string_view eventName, const CEventData* eventData) = 0;
    /// Returns whether the provider is ready; one that gives up stays silent.
    virtual bool Initialize() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SetActive(bool state) = 0;
};

class CAnalyticsBridge {
public:
    /// The installer of the store build.
    static constexpr std::string_view storeInstaller = "com.android.vending";

    CAnalyticsBridge& Init(std::vector<std::shared_ptr<IAnalyticsProvider>> providers);
    /// Whether the application came from the store; anything else (side-loaded, another store, none) is not counted.
    static bool IsValidAndroid();
    bool IsValid(std::string_view eventName) const;
    void SetUserIsValid(bool valid) { isUserValid = valid; }

    void InitializeProviders();
    void SendData(std::string_view eventName, const CEventData* eventData, bool checkUserValidity);
    template <class T>
    void SendData(std::string_view eventName, const CEventData* eventData, bool checkUserValidity) {
        if (checkUserValidity && !IsValid(eventName))
            return;
        if (T* provider = GetProvider<T>())
            provider->SendData(eventName, eventData);
    }
    template <class T>
    T* GetProvider() const {
        for (const std::shared_ptr<IAnalyticsProvider>& provider : providers)
            if (auto* typed = dynamic_cast<T*>(provider.get()))
                return typed;
        return nullptr;
    }
    void SetUserId(std::string_view userId);
    void SetActive(bool state);
    void SetUserProperty(std::string_view key, std::string_view value);

private:
    std::vector<std::shared_ptr<IAnalyticsProvider>> providers;
    bool isUserValid = false;
};

/// The app-analytics service: typed parameters, where only a 32-bit integer stays a number.
class CAnalyticsProviderFirebase final : public IAnalyticsProvider {
public:
    void SendData(std::string_view eventName, const CEventData* eventData) override;
    bool Initialize() override { return true; }
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetActive(bool state) override;
};

/// The engine's analytics service: every parameter as text under "ua_", and every user property, set before or after
/// its start, under "ua_up_".
class CAnalyticsProviderVauna final : public IAnalyticsProvider {
public:
    struct SUserParameter {
        std::string Key;
        std::string Value;
    };

    void SendData(std::string_view eventName, const CEventData* eventData) override;
    bool Initialize() override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetActive(bool state) override;

private:
    std::vector<SUserParameter> userParams;
    CEventData tempData;
    std::string externalUserId;
    bool initializationPassed = false;
};

/// A parameter's text form: "True" and "False" for flags, the decimal form of numbers.
std::string ParameterText(const Platform::Value& value);

}  // namespace Brinmoor
