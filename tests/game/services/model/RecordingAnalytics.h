/// An analytics back end for tests: it keeps each event as "name {key=value, ...}", texts quoted and numbers bare, an
/// acquisition source among them as "acquisition {field=value, ...}", and the user properties as "key=value".
#pragma once

#include "game/services/model/CAnalyticsBridge.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

namespace Brinmoor::Testing {

struct RecordingAnalytics final : Platform::AnalyticsService {
    void LogEvent(std::string_view name, const Platform::Value::Map& parameters) override {
        std::string text = fmt::format("{} {{", name);
        for (size_t i = 0; i < parameters.size(); ++i) {
            const Platform::Value& value = parameters[i].value;
            text += fmt::format("{}{}={}", i ? ", " : "", parameters[i].key,
                                value.IsText() ? fmt::format("\"{}\"", value.AsText()) : ParameterText(value));
        }
        events.push_back(text + "}");
    }
    void SetAcquisitionSource(const AcquisitionSource& source) override {
        events.push_back(fmt::format("acquisition {{channel={}, campaignId={}, creativeId={}, campaignName={}, "
                                     "provider={}, campaignType={}, cost={}, costCurrency={}, network={}}}",
                                     source.channel, source.campaignId, source.creativeId, source.campaignName,
                                     source.provider, source.campaignType, source.cost, source.costCurrency,
                                     source.network));
    }
    void SetUserId(std::string_view id) override { userId = id; }
    void SetUserProperty(std::string_view key, std::string_view value) override {
        properties.push_back(fmt::format("{}={}", key, value));
    }
    void SetCollectionEnabled(bool) override {}

    std::vector<std::string> events;
    std::vector<std::string> properties;
    std::string userId;
};

/// Keeps each attribution event as "name key=value ...", and the customer ids it was started with.
struct RecordingAttribution final : Platform::AttributionService {
    void Start(std::string_view customerId) override { starts.emplace_back(customerId); }
    void LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters) override {
        std::string text(name);
        for (const auto& [key, value] : parameters)
            text += fmt::format(" {}={}", key, value);
        events.push_back(text);
    }

    std::vector<std::string> starts;
    std::vector<std::string> events;
};

}  // namespace Brinmoor::Testing
