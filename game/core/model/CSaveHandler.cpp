/*
 * Writes a text as an enciphered, version-stamped file and reads it back. SaveText builds header
 * and body in memory before it hands them to Files::Write. LoadText lets IsFileValid compare the
 * stored length and version first, then reads the record again and deciphers it. Both directions
 * depend on the same Key(), padding and header offsets, so changing one of these makes existing
 * files unreadable.
 */
#include "game/core/model/CSaveHandler.h"

#include "engine/base/CDebug.h"
#include "engine/base/KLC.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/RecordFiles.h"
#include "platform/net/Cipher.h"

#include <cstring>

namespace Brinmoor {
namespace {

constexpr size_t ivBytes = 16;
constexpr size_t blockBytes = 16;

// Low byte first on every machine: 300 (0x12C) becomes 2C 01 00 00. The unsigned copy keeps the
// shifts well defined for negative values.
void PutInt(std::string& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((bits >> shift) & 0xff));
}

// Reverses PutInt, starting at the highest byte. There is no bounds check here: the caller must
// know that four bytes follow the offset, which IsFileValid's minimum of 12 bytes ensures for
// offsets 0, 4 and 8.
int32_t IntAt(std::string_view bytes, size_t offset) {
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<uint8_t>(bytes[offset + static_cast<size_t>(i)]);
    return static_cast<int32_t>(bits);
}

std::string Key() {
    return CSaveHandler::ConvertToKeyBytes(OrvelEngine::KLC::Instance().R1());
}

// Adds 1 to 16 bytes, each holding the number added: 20 bytes gain twelve bytes of value 12. A
// text that already fills its blocks gains a whole block of 16, so Unpad can count on finding
// padding.
std::string Pad(std::string_view plain) {
    const size_t padding = blockBytes - plain.size() % blockBytes;
    std::string padded(plain);
    padded.append(padding, static_cast<char>(padding));
    return padded;
}

std::string Unpad(std::string_view padded) {
    if (padded.empty())
        throw std::runtime_error("no padding");
    const auto padding = static_cast<uint8_t>(padded.back());
    // A count above the size would make the subtractions below wrap around. Text deciphered with
    // another key usually fails here or in the loop.
    if (padding == 0 || padding > blockBytes || padding > padded.size())
        throw std::runtime_error("bad padding");
    for (size_t i = padded.size() - padding; i < padded.size(); ++i)
        if (static_cast<uint8_t>(padded[i]) != padding)
            throw std::runtime_error("bad padding");
    return std::string(padded.substr(0, padded.size() - padding));
}

}  // namespace

std::filesystem::path CSaveHandler::FullFilePath(std::string_view fileName) {
    return Platform::DataFolder::Current().Path() / std::filesystem::path(fileName);
}

std::string CSaveHandler::ConvertToKeyBytes(std::string_view password) {
    std::string key(32, '\0');
    std::memcpy(key.data(), password.data(), std::min(password.size(), key.size()));
    return key;
}

void CSaveHandler::LogFailure(std::string_view fileName, std::string_view failure) {
    OrvelEngine::CDebug::LogWarning(fmt::format("Failed to load {0} from file: {1}", fileName, failure));
}

void CSaveHandler::SaveText(std::string_view plainText, std::string_view fileName, int version) {
    try {
        const std::string iv = Platform::SecureRandomBytes(ivBytes);
        // Padded here so that the cipher adds none of its own and the end of the text is unambiguous.
        const std::string ivText = Platform::Base64Encode(iv);
        const std::string cipherText =
            Platform::Base64Encode(Platform::Cipher::AesCbcEncrypt(Pad(plainText), Key(), iv));
        std::string bytes;
        // The order of these three integers must match VERSION_BIT_INDEX, IV_LENGTH_INDEX and
        // IV_INDEX. With padded Base64, a 20-byte text becomes 32 bytes and then 44 characters,
        // the vector 24, so the stored total is 12 + 24 + 44 = 80.
        PutInt(bytes, static_cast<int32_t>(IV_INDEX + ivText.size() + cipherText.size()));
        PutInt(bytes, version);
        PutInt(bytes, static_cast<int32_t>(ivText.size()));
        bytes += ivText;
        bytes += cipherText;
        Platform::Files::Write(FullFilePath(fileName), bytes);
    } catch (const std::exception& failure) {
        // The log is the only sign of a failed save, as nothing is returned or thrown to the
        // caller.
        OrvelEngine::CDebug::LogError(fmt::format("{0} could not be saved: {1}", fileName, failure.what()));
    }
}

bool CSaveHandler::IsFileValid(const std::filesystem::path& filePath, int expectedVersion) {
    try {
        const std::optional<std::string> bytes = Platform::Files::ReadRecord(filePath);
        if (!bytes)
            return false;
        if (bytes->size() < IV_INDEX) {
            OrvelEngine::CDebug::LogWarning(fmt::format("{0} is too short to be read", filePath.filename().string()));
            return false;
        }
        // Widened to 64 bits, so the size is compared whole and a negative stored length can never
        // match. A mismatch in either field returns false without a log entry.
        return IntAt(*bytes, 0) == static_cast<int64_t>(bytes->size()) &&
               IntAt(*bytes, VERSION_BIT_INDEX) == expectedVersion;
    } catch (const std::exception& failure) {
        OrvelEngine::CDebug::LogWarning(failure.what());
        return false;
    }
}

std::optional<std::string> CSaveHandler::LoadText(std::string_view fileName, int expectedVersion) {
    const std::filesystem::path path = FullFilePath(fileName);
    if (!IsFileValid(path, expectedVersion))
        return std::nullopt;
    try {
        const std::string bytes = Platform::Files::ReadRecord(path).value();
        const int32_t ivLength = IntAt(bytes, IV_LENGTH_INDEX);
        // The sign is tested before the cast, which would turn -1 into a huge size. The
        // subtraction cannot wrap, because a valid file has at least IV_INDEX bytes.
        if (ivLength <= 0 || static_cast<size_t>(ivLength) > bytes.size() - IV_INDEX)
            throw std::runtime_error("the vector's length does not fit the file");
        const std::string iv = Platform::Base64Decode(std::string_view(bytes).substr(IV_INDEX, ivLength));
        if (iv.size() != ivBytes)
            throw std::runtime_error("the vector has the wrong length");
        const std::string cipherText =
            Platform::Base64Decode(std::string_view(bytes).substr(IV_INDEX + static_cast<size_t>(ivLength)));
        return Unpad(Platform::Cipher::AesCbcDecrypt(cipherText, Key(), iv));
    } catch (const std::exception& failure) {
        LogFailure(fileName, failure.what());
        return std::nullopt;
    }
}

void CSaveHandler::Delete(std::string_view fileName) {
    std::error_code error;
    // The error_code overload does not throw for a file system error, and the outcome is ignored.
    std::filesystem::remove(FullFilePath(fileName), error);
}

}  // namespace Brinmoor
