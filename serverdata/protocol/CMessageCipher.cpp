/*
 * Chains a cipher from `Cipher` with Base64 text: encryption encodes the cipher's raw bytes last,
 * and decryption decodes before it deciphers. No state is kept, so both sides must pass the same
 * key and, for AES, the same vector.
 */
#include "serverdata/protocol/CMessageCipher.h"

#include "platform/net/Cipher.h"

namespace ServerData {

std::string CMessageCipher::EncryptAesToBase64(std::string_view text, std::string_view key, std::string_view iv) {
    return Base64Encode(Cipher::AesCbcEncrypt(text, key, iv));
}

std::string CMessageCipher::DecryptAesFromBase64(std::string_view base64, std::string_view key, std::string_view iv) {
    return Cipher::AesCbcDecrypt(Base64Decode(base64), key, iv);
}

std::string CMessageCipher::EncryptTripleDesToBase64(std::string_view text, std::string_view key) {
    return Base64Encode(Cipher::TripleDesEcbEncrypt(text, key));
}

std::string CMessageCipher::DecryptTripleDesFromBase64(std::string_view base64, std::string_view key) {
    return Cipher::TripleDesEcbDecrypt(Base64Decode(base64), key);
}

}  // namespace ServerData
