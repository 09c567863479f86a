#include "serverdata/protocol/CCipherSettings.h"

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/RecordFiles.h"
#include "platform/net/Cipher.h"

namespace ServerData {
namespace {

/// Letters and digits only, so that a character is a byte and the text needs no escaping.
std::string RandomText(size_t length) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    while (text.size() < length)
        for (const char byte : SecureRandomBytes(length)) {
            // 248 is the largest multiple of 62 that a byte holds; above it the draw would favour some characters.
            const auto value = static_cast<uint8_t>(byte);
            if (value < 248 && text.size() < length)
                text += alphabet[value % alphabet.size()];
        }
    return text;
}

CCipherSettings Read(const std::filesystem::path& path, const std::string& text) {
    try {
        auto settings = FromJson<CCipherSettings>(text);
        settings.Check();
        return settings;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} is damaged: {}", path.string(), error.what()));
    }
}

}  // namespace

CCipherSettings CCipherSettings::Random() {
    return {.r1 = RandomText(32), .r2 = RandomText(16), .r3 = RandomText(8), .r4 = RandomText(24)};
}

void CCipherSettings::Check() const {
    if (r1.size() != 16 && r1.size() != 24 && r1.size() != 32)
        throw std::runtime_error("r1 must have 16, 24 or 32 characters");
    if (r2.size() != 16)
        throw std::runtime_error("r2 must have 16 characters");
    if (r3.empty())
        throw std::runtime_error("r3 must not be empty");
    if (r4.size() != 16 && r4.size() != 24)
        throw std::runtime_error("r4 must have 16 or 24 characters");
}

CCipherSettings CCipherSettings::LoadOrCreate(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / fileName;
    if (const std::optional<std::string> text = Files::ReadRecord(path))
        return Read(path, *text);
    // When a client or a server that started at the same moment was quicker, both use its strings.
    const CCipherSettings settings = Random();
    if (Files::WriteNew(path, ToJson(settings, JsonLayout::Indented), Files::ownerOnly))
        return settings;
    return Read(path, Files::ReadRecord(path).value_or(""));
}

}  // namespace ServerData
