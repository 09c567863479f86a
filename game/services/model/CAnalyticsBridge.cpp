/*
 * Passes events, user ids, user properties and the on/off switch to each registered provider, and
 * lets each provider reshape the parameters for its service. Init comes first, since it supplies
 * the providers and settles whether the user counts; InitializeProviders must follow before the
 * engine provider sends anything. App analytics looks up its service on each call and does nothing
 * when there is none, while the engine provider remembers whether it started and keeps the user
 * properties itself to attach them to each event.
 */
#include "game/services/model/CAnalyticsBridge.h"

#include "engine/base/CDebug.h"
#include "platform/base/Json.h"
#include "platform/services/Services.h"

namespace Brinmoor {

using Platform::Services;
using Platform::Value;

// Null becomes empty text, and text passes through unchanged, without quotes.
std::string ParameterText(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Null: return {};
    case Value::Kind::Bool: return value.AsBool() ? "True" : "False";
    case Value::Kind::Integer: return std::to_string(value.AsInteger());
    case Value::Kind::Real: return fmt::format("{}", value.AsReal());
    case Value::Kind::Text: return std::string(value.AsText());
    // Whatever is not a simple value is written as JSON, so a nested value still fits into one
    // parameter.
    default: return Platform::WriteJson(value);
    }
}

CAnalyticsBridge& CAnalyticsBridge::Init(std::vector<std::shared_ptr<IAnalyticsProvider>> providers) {
    this->providers = std::move(providers);
    // Checked here once and remembered; later events use the stored answer unless SetUserIsValid
    // overrides it.
    isUserValid = IsValidAndroid();
    return *this;
}

bool CAnalyticsBridge::IsValidAndroid() {
    return Services::Current().device.installerName == storeInstaller;
}

bool CAnalyticsBridge::IsValid(std::string_view eventName) const {
    // Tested before the name, so a user who does not count causes no error log.
    if (!isUserValid)
        return false;
    if (eventName.empty()) {
        OrvelEngine::CDebug::LogError("Analytics | Invalid event name");
        return false;
    }
    return true;
}

void CAnalyticsBridge::InitializeProviders() {
    for (const std::shared_ptr<IAnalyticsProvider>& provider : providers)
        provider->Initialize();
}

void CAnalyticsBridge::SendData(std::string_view eventName, const CEventData* eventData, bool checkUserValidity) {
    // Passing false skips both tests, the one for the user and the one for an empty name.
    if (checkUserValidity && !IsValid(eventName))
        return;
    for (const std::shared_ptr<IAnalyticsProvider>& provider : providers)
        provider->SendData(eventName, eventData);
}

void CAnalyticsBridge::SetUserId(std::string_view userId) {
    // An empty id is ignored, so it cannot erase one set earlier.
    if (userId.empty())
        return;
    for (const std::shared_ptr<IAnalyticsProvider>& provider : providers)
        provider->SetUserId(userId);
}

void CAnalyticsBridge::SetActive(bool state) {
    for (const std::shared_ptr<IAnalyticsProvider>& provider : providers)
        provider->SetActive(state);
}

void CAnalyticsBridge::SetUserProperty(std::string_view key, std::string_view value) {
    for (const std::shared_ptr<IAnalyticsProvider>& provider : providers)
        provider->SetUserProperty(key, value);
}

// App analytics

void CAnalyticsProviderFirebase::SendData(std::string_view eventName, const CEventData* eventData) {
    Value::Map parameters;
    if (eventData)
        for (const Value::Member& member : *eventData) {
            // True only if the value survives the cast to 32 bits: 2147483647 stays a number,
            // while 2147483648 changes in the cast and is sent as "2147483648".
            const bool isInt32 = member.value.GetKind() == Value::Kind::Integer &&
                                 member.value.AsInteger() == static_cast<int32_t>(member.value.AsInteger());
            parameters.push_back({member.key, isInt32 ? member.value : Value(ParameterText(member.value))});
        }
    if (const auto& service = Services::Current().appAnalytics)
        service->LogEvent(eventName, parameters);
}

void CAnalyticsProviderFirebase::SetUserId(std::string_view userId) {
    if (const auto& service = Services::Current().appAnalytics)
        service->SetUserId(userId);
}

void CAnalyticsProviderFirebase::SetUserProperty(std::string_view key, std::string_view value) {
    if (const auto& service = Services::Current().appAnalytics)
        service->SetUserProperty(key, value);
}

void CAnalyticsProviderFirebase::SetActive(bool state) {
    if (const auto& service = Services::Current().appAnalytics)
        service->SetCollectionEnabled(state);
}

// Engine analytics

bool CAnalyticsProviderVauna::Initialize() {
    // The desktop's engine services need no consent check and come up at once.
    initializationPassed = Services::Current().engineAnalytics != nullptr;
    if (!initializationPassed)
        OrvelEngine::CDebug::LogError("The engine analytics service did not start");
    return initializationPassed;
}

void CAnalyticsProviderVauna::SendData(std::string_view eventName, const CEventData* eventData) {
    // Also protects the unchecked service pointer below, which Initialize found to be present.
    if (!initializationPassed)
        return;
    // The buffer is reused between events; without clearing, the last event's parameters would go
    // out again.
    tempData.clear();
    if (eventData)
        for (const Value::Member& member : *eventData)
            tempData.push_back({"ua_" + member.key, Value(ParameterText(member.value))});
    // Newest property first: after setting Level and then Region, "ua_up_Region" precedes
    // "ua_up_Level".
    for (auto parameter = userParams.rbegin(); parameter != userParams.rend(); ++parameter)
        tempData.push_back({"ua_up_" + parameter->Key, Value(parameter->Value)});
    Services::Current().engineAnalytics->LogEvent(eventName, tempData);
}

void CAnalyticsProviderVauna::SetUserId(std::string_view userId) {
    // A repeated id is not passed on a second time.
    if (externalUserId == userId)
        return;
    externalUserId = userId;
    if (const auto& service = Services::Current().engineAnalytics)
        service->SetUserId(userId);
}

void CAnalyticsProviderVauna::SetUserProperty(std::string_view key, std::string_view value) {
    // Replaces the value in place, so each key occurs once and keeps its position. Nothing is sent
    // here; the property travels with the next event.
    for (auto parameter = userParams.rbegin(); parameter != userParams.rend(); ++parameter)
        if (parameter->Key == key) {
            parameter->Value = value;
            return;
        }
    userParams.push_back({std::string(key), std::string(value)});
}

void CAnalyticsProviderVauna::SetActive(bool state) {
    if (const auto& service = Services::Current().engineAnalytics)
        service->SetCollectionEnabled(state);
}

}  // namespace Brinmoor
