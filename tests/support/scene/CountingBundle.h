/// A bundle written in the test itself that reads its assets again when they are wanted, and counts how often.
#pragma once

#include "platform/scene/RereadingSource.h"
#include "tests/support/scene/InlineAssets.h"

namespace Testing {

struct CountingBundle : InlineAssets, Platform::RereadingSource {
    Platform::Rereader RereaderOf(std::string_view, std::string_view name) override {
        return [this, name = std::string(name)]() -> std::optional<Platform::Value> {
            ++reads;
            const auto found = stored.find(name);
            return found != stored.end() ? std::optional(found->second) : std::nullopt;
        };
    }
    std::map<std::string, Platform::Value> stored;
    int reads = 0;
};

}  // namespace Testing
