/// The ciphers of the payload, each to or from Base64 text.
#pragma once

#include "serverdata/Namespace.h"

#include <string>
#include <string_view>

namespace ServerData {

/// Keys and vectors are used as their UTF-8 bytes. Each throws `CipherError`.
class CMessageCipher {
public:
    /// AES in CBC mode, padded with zeros.
    static std::string EncryptAesToBase64(std::string_view text, std::string_view key, std::string_view iv);
    static std::string DecryptAesFromBase64(std::string_view base64, std::string_view key, std::string_view iv);
    /// Triple DES in ECB mode with PKCS #7 padding.
    static std::string EncryptTripleDesToBase64(std::string_view text, std::string_view key);
    static std::string DecryptTripleDesFromBase64(std::string_view base64, std::string_view key);
};

}  // namespace ServerData
