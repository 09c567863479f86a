/*
 * Keeps small values in the preferences of whichever data folder is current at the time of the
 * call. The store is given only strings and 32-bit integers: a flag becomes 0 or 1, and a 64-bit
 * number two integers under keys of their own. The setters that return `bool` turn an exception
 * into false; the other functions let it through.
 */
#include "engine/base/CPlayerPrefsX.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Preferences.h"

namespace OrvelEngine::CPlayerPrefsX {
namespace {

Preferences& Store() {
    return DataFolder::Current().GetPreferences();
}

template <class Write>
bool Succeeds(Write write) {
    // Only what derives from `std::exception` counts as a refusal; anything else passes through.
    try {
        write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string LowKey(std::string_view key) {
    return std::string(key) + "_lowBits";
}

std::string HighKey(std::string_view key) {
    return std::string(key) + "_highBits";
}

}  // namespace

bool SetString(std::string_view key, std::string_view text) {
    return Succeeds([&] { Store().SetString(key, text); });
}

bool SetInt(std::string_view key, int value) {
    return Succeeds([&] { Store().SetInt(key, value); });
}

bool SetBool(std::string_view key, bool value) {
    return SetInt(key, value ? 1 : 0);
}

std::string GetString(std::string_view key, std::string_view defaultText) {
    return Store().GetString(key, defaultText);
}

int GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

SHalves SplitLong(int64_t value) {
    // 4294967301 gives 5 in the low half and 1 in the high one.
    return {.lowBits = static_cast<int32_t>(value), .highBits = static_cast<int32_t>(value >> 32)};
}

void SetLong(std::string_view key, int64_t value) {
    const SHalves halves = SplitLong(value);
    Store().SetInt(LowKey(key), halves.lowBits);
    Store().SetInt(HighKey(key), halves.highBits);
}

int64_t GetLong(std::string_view key, int64_t defaultValue) {
    const SHalves defaults = SplitLong(defaultValue);
    const int64_t high = GetInt(HighKey(key), defaults.highBits);
    // The cast keeps a negative low half from filling the upper bits with ones: low -1 and high 0
    // give 4294967295. Each half that is absent is taken from the default.
    return high << 32 | static_cast<uint32_t>(GetInt(LowKey(key), defaults.lowBits));
}

bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void DeleteAll() {
    Store().DeleteAll();
}

}  // namespace OrvelEngine::CPlayerPrefsX
