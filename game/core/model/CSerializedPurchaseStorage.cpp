/*
 * Keeps one purchase record as an enciphered file and reads it back. The header's templates
 * convert between record and JSON; SaveText sends the JSON through Crypt, and ReadText undoes that
 * with Decrypt. Both take key and vector from Secret, which creates them at the first call. A
 * failure to write, read or decipher the record is logged and followed by an attempt to remove the
 * file, so a broken record is not met again.
 */
#include "game/core/model/CSerializedPurchaseStorage.h"

#include "engine/base/CDebug.h"
#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Preferences.h"
#include "platform/base/RecordFiles.h"
#include "platform/base/Unicode.h"
#include "platform/net/Cipher.h"

namespace Brinmoor {
namespace {

constexpr size_t blockBytes = 16;

/// Made on first use and kept with the other secrets of the installation.
std::string Secret(std::string_view key, size_t bytes) {
    // A name must be asked for with the same byte count each time, since the size check below
    // rejects any other length.
    Platform::CredentialStore& store = Platform::DataFolder::Current().GetCredentials();
    std::string text = store.GetString(key);
    if (text.empty()) {
        text = Platform::Base64Encode(Platform::SecureRandomBytes(bytes));
        // Stored at once, because the next call must return the same bytes or what was enciphered
        // with them is lost.
        store.SetString(key, text);
    }
    std::string secret = Platform::Base64Decode(text);
    // A damaged secret is reported and not replaced here. In ReadText the exception leads to the
    // record's removal, in SaveText to a logged failure.
    if (secret.size() != bytes)
        throw Platform::CipherError("The purchase cipher setting is damaged");
    return secret;
}

// Writes the low byte of each unit first, whatever the machine's own order: "A" becomes 41 00.
std::string Utf16(std::string_view utf8) {
    std::string bytes;
    for (const char16_t unit : Platform::Unicode::ToUtf16(utf8)) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Reads two bytes per unit and joins surrogate pairs into one character before encoding as UTF-8.
std::string Utf8(std::string_view utf16) {
    if (utf16.size() % 2 != 0)
        throw std::runtime_error("odd UTF-16 text");
    std::u32string characters;
    for (size_t i = 0; i < utf16.size(); i += 2) {
        char32_t code = static_cast<uint8_t>(utf16[i]) | (static_cast<uint8_t>(utf16[i + 1]) << 8);
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < utf16.size()) {
            const char32_t low = static_cast<uint8_t>(utf16[i + 2]) | (static_cast<uint8_t>(utf16[i + 3]) << 8);
            // For the bytes 3D D8 00 DE the units are D83D and DE00, which give 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600. The extra step of 2 then skips the second unit.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        characters.push_back(code);
    }
    return Platform::Unicode::Encode(characters);
}

}  // namespace

// AES with a key of the installation's own replaces a single-DES key that every copy of the program shared.
std::string CStringUtil::Crypt(std::string_view text) {
    std::string plain = Utf16(text);
    // "A" is 2 bytes in UTF-16 and gets 14 bytes of value 14; a text of 16 bytes gets 16 more, so
    // Decrypt always has a count to read.
    const size_t padding = blockBytes - plain.size() % blockBytes;
    plain.append(padding, static_cast<char>(padding));
    return Platform::Base64Encode(
        Platform::Cipher::AesCbcEncrypt(plain, Secret("purchase.key", 32), Secret("purchase.iv", 16)));
}

std::string CStringUtil::Decrypt(std::string_view text) {
    const std::string plain = Platform::Cipher::AesCbcDecrypt(Platform::Base64Decode(text), Secret("purchase.key", 32),
                                                              Secret("purchase.iv", 16));
    const auto padding = plain.empty() ? 0u : static_cast<uint8_t>(plain.back());
    if (padding == 0 || padding > blockBytes || padding > plain.size())
        throw Platform::CipherError("bad padding");
    return Utf8(std::string_view(plain).substr(0, plain.size() - padding));
}

std::filesystem::path CSerializedPurchaseStorage::FullFilePath() {
    return Platform::DataFolder::Current().Path() / SerializedPurchasesFilename;
}

bool CSerializedPurchaseStorage::FileExists() {
    return std::filesystem::exists(FullFilePath());
}

// Whole seconds, the unit that the record's timeoutSeconds is compared in.
int64_t CSerializedPurchaseStorage::Now() {
    return Platform::Clock::UnixMilliseconds() / 1000;
}

void CSerializedPurchaseStorage::LogFailure(std::string_view failure) {
    OrvelEngine::CDebug::LogError(fmt::format("Purchasing - {0}", failure));
}

std::optional<std::string> CSerializedPurchaseStorage::ReadText() const {
    try {
        const std::optional<std::string> text = Platform::Files::ReadRecord(FullFilePath());
        if (!text)
            return std::nullopt;
        return CStringUtil::Decrypt(*text);
    } catch (const std::exception& failure) {
        // What cannot be read now never will be (its key may be gone with a damaged credential store), and a record
        // left in place would be met again at every look. The store still holds the payment itself.
        DropDamaged(failure.what());
        return std::nullopt;
    }
}

void CSerializedPurchaseStorage::DropDamaged(std::string_view failure) const {
    OrvelEngine::CDebug::LogWarning(
        fmt::format("{0} is damaged, so it was removed: {1}", FullFilePath().string(), failure));
    DeletePurchase();
}

bool CSerializedPurchaseStorage::SaveText(std::string_view json) const {
    try {
        Platform::Files::Write(FullFilePath(), CStringUtil::Crypt(json), Platform::Files::ownerOnly);
        return true;
    } catch (const std::exception& failure) {
        LogFailure(failure.what());
        // Also takes away a record saved earlier, so that false means no purchase is on file
        // rather than an outdated one.
        DeletePurchase();
        return false;
    }
}

void CSerializedPurchaseStorage::DeletePurchase() const {
    // A file that is already absent sets no error, so deleting twice is harmless and only a real
    // failure is logged.
    std::error_code error;
    std::filesystem::remove(FullFilePath(), error);
    if (error)
        LogFailure(error.message());
}

}  // namespace Brinmoor
