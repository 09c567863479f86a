/// The game's way to the preferences of the current data folder: flags, counters, time stamps and short texts that
/// survive a restart.
#pragma once

#include "engine/Namespace.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace OrvelEngine::CPlayerPrefsX {

// These return false when the store refuses the value.
bool SetString(std::string_view key, std::string_view text);
bool SetInt(std::string_view key, int value);
bool SetBool(std::string_view key, bool value);

std::string GetString(std::string_view key, std::string_view defaultText = {});
int GetInt(std::string_view key, int defaultValue = 0);
/// True only for a stored 1.
bool GetBool(std::string_view key, bool defaultValue = false);

struct SHalves {
    int32_t lowBits;
    int32_t highBits;
};

SHalves SplitLong(int64_t value);
/// Stores the halves under the key with "_lowBits" and "_highBits" appended. `HasKey` and `DeleteKey` know only those
/// two. Throws when the store refuses.
void SetLong(std::string_view key, int64_t value);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace OrvelEngine::CPlayerPrefsX
