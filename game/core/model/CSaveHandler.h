/// Small enciphered files in the data folder, each stamped with the version of what it holds; the settings live in
/// them. A file of another version, or one that is truncated or garbled, reads as absent, so its owner starts from
/// defaults. A save writes a new file and renames it into place, so a crash never leaves half a file.
///
/// Layout: int32 total length, int32 version, int32 N, N bytes of the IV in Base64, then the ciphertext in Base64
/// (AES-256-CBC with PKCS #7 padding and a fresh IV for every save); integers are little-endian.
#pragma once

#include "platform/base/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Brinmoor {

class CSaveHandler {
public:
    static constexpr size_t VERSION_BIT_INDEX = 4;
    static constexpr size_t IV_LENGTH_INDEX = 8;
    static constexpr size_t IV_INDEX = 12;

    template <class T>
    static void Save(const T& object, std::string_view fileName, int version) {
        SaveText(Platform::ToJson(object), fileName, version);
    }

    /// Empty for a missing, outdated or damaged file; only damage is logged.
    template <class T>
    static std::optional<T> TryLoad(std::string_view fileName, int expectedVersion) {
        const std::optional<std::string> text = LoadText(fileName, expectedVersion);
        if (!text)
            return std::nullopt;
        try {
            return Platform::FromJson<T>(*text);
        } catch (const std::exception& failure) {
            LogFailure(fileName, failure.what());
            return std::nullopt;
        }
    }

    static void SaveText(std::string_view plainText, std::string_view fileName, int version);
    static std::optional<std::string> LoadText(std::string_view fileName, int expectedVersion);
    static bool IsFileValid(const std::filesystem::path& filePath, int expectedVersion);
    static void Delete(std::string_view fileName);
    static std::filesystem::path FullFilePath(std::string_view fileName);
    /// The password's UTF-8 bytes, cut or filled with zeros to 32.
    static std::string ConvertToKeyBytes(std::string_view password);

private:
    static void LogFailure(std::string_view fileName, std::string_view failure);
};

}  // namespace Brinmoor
