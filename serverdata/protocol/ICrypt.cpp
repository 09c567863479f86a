/*
 * Each direction has its own cipher and suffix, so what one side's `GetCrypted` makes, the other
 * side's `GetDecrypted` undoes, and a side cannot read its own output. The suffix is appended
 * after the Base64, so a reader cuts it off before decoding. The strings are set at construction,
 * and calls keep no state between them.
 */
#include "serverdata/protocol/ICrypt.h"

#include "platform/net/Cipher.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CMessageCipher.h"

namespace ServerData {

CClientCrypt::CClientCrypt(std::string r1, std::string r2, std::string r3, std::string r4)
    : r1(std::move(r1)), r2(std::move(r2)), r3(std::move(r3)), r4(std::move(r4)) {}

CClientCrypt::CClientCrypt(const CCipherSettings& settings)
    : CClientCrypt(settings.r1, settings.r2, settings.r3, settings.r4) {}

std::string CClientCrypt::GetCrypted(std::string_view text) const {
    return CMessageCipher::EncryptAesToBase64(text, r1, r2) + r3;
}

std::string CClientCrypt::GetDecrypted(std::string_view text) const {
    // The suffix is not compared with anything.
    if (text.size() < r1.size())
        throw CipherError("The text is shorter than its suffix");
    return CMessageCipher::DecryptTripleDesFromBase64(text.substr(0, text.size() - r1.size()), r4);
}

CServerCrypt::CServerCrypt(const CCipherSettings& settings)
    : r1(settings.r1), r2(settings.r2), r3(settings.r3), r4(settings.r4) {}

std::string CServerCrypt::GetCrypted(std::string_view text) const {
    // The client cuts off as many characters as r1 has, whatever they are; r1 itself must not travel.
    std::string suffix;
    // Whole copies of `r3` may overshoot, and the resize cuts the excess: with 16 characters in
    // `r1` and 5 in `r3`, four copies make 20, cut to 16.
    while (suffix.size() < r1.size())
        suffix += r3;
    suffix.resize(r1.size());
    return CMessageCipher::EncryptTripleDesToBase64(text, r4) + suffix;
}

std::string CServerCrypt::GetDecrypted(std::string_view text) const {
    // Also guards the subtraction below: a text that ends with `r3` is at least as long.
    if (!text.ends_with(r3))
        throw CipherError("The text lacks the suffix");
    return CMessageCipher::DecryptAesFromBase64(text.substr(0, text.size() - r3.size()), r1, r2);
}

}  // namespace ServerData
