/*
 * Keeps a random 32-byte key in a JSON file and makes HMAC-SHA256 signatures with it.
 * LoadOrCreateSecret supplies the key that callers then pass to Sign and Verify; nothing is cached
 * between calls.
 */
#include "platform/net/StoreReceipts.h"

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/RecordFiles.h"
#include "platform/net/Cipher.h"

#include <fmt/format.h>

namespace Platform::StoreReceipts {
namespace {

constexpr size_t secretBytes = 32;

// Errors thrown inside the try are caught below and thrown again with the path in front, so a
// parse error, a missing key and a wrong length all name the file.
std::string Read(const std::filesystem::path& path, const std::string& text) {
    try {
        const Value settings = ParseJson(text);
        const Value* key = settings.IsMap() ? settings.Find("receiptKey") : nullptr;
        if (!key || !key->IsText())
            throw std::runtime_error("it has no receiptKey");
        std::string secret = Base64Decode(key->AsText());
        // The length is checked after decoding, since Base64 text is longer than its bytes: 32
        // bytes take 44 characters.
        if (secret.size() != secretBytes)
            throw std::runtime_error(fmt::format("the receiptKey must hold {} bytes", secretBytes));
        return secret;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} is damaged: {}", path.string(), error.what()));
    }
}

}  // namespace

std::string LoadOrCreateSecret(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / secretFileName;
    if (const std::optional<std::string> text = Files::ReadRecord(path))
        return Read(path, *text);
    std::string secret = SecureRandomBytes(secretBytes);
    Value settings{Value::Map()};
    settings["receiptKey"] = Base64Encode(secret);
    // A program that made the file at the same moment wins, and both use its key.
    if (Files::WriteNew(path, WriteJson(settings, JsonLayout::Indented), Files::ownerOnly))
        return secret;
    return Read(path, Files::ReadRecord(path).value_or(""));
}

std::string Sign(std::string_view secret, std::string_view purchase) {
    return Base64Encode(HmacSha256(secret, purchase));
}

// Signs the purchase again and compares the Base64 texts, so the purchase must match byte for byte
// what was signed.
bool Verify(std::string_view secret, std::string_view purchase, std::string_view signature) {
    return EqualSecrets(Sign(secret, purchase), signature);
}

}  // namespace Platform::StoreReceipts
