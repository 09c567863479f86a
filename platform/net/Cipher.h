/// The symmetric ciphers that the game's messages are wrapped in, Base64, a hash and a secure random source. Keys and
/// data are byte strings. Any thread may call these.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Platform {

/// A key or an initialisation vector of the wrong size, or data that does not decipher.
class CipherError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace Cipher {

/// AES in CBC mode, with a key of 16, 24 or 32 bytes and a vector of 16. The text is padded with zero bytes to whole
/// blocks; one that fills its last block has no padding.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Drops the zero bytes at the end, which the padding added.
std::string AesCbcDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

/// Triple DES in ECB mode with PKCS #7 padding; a key of 16 bytes is the two-key form, one of 24 the three-key form.
std::string TripleDesEcbEncrypt(std::string_view plain, std::string_view key);
std::string TripleDesEcbDecrypt(std::string_view encrypted, std::string_view key);

/// Single DES in CBC mode with PKCS #7 padding, a key and a vector of 8 bytes each. It is weak, and kept only for data
/// that was written with it; OpenSSL keeps it in its legacy provider, which the first call loads.
std::string DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesCbcDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

}  // namespace Cipher

/// The standard alphabet, with padding.
std::string Base64Encode(std::string_view bytes);
/// Throws `CipherError` for anything but whole, padded groups of the standard alphabet.
std::string Base64Decode(std::string_view text);

/// From the system's entropy: for keys and tokens.
std::string SecureRandomBytes(size_t count);
/// The 32 bytes of SHA-256.
std::string Sha256(std::string_view bytes);
/// The 32 bytes of HMAC with SHA-256.
std::string HmacSha256(std::string_view key, std::string_view bytes);
/// Compares in a time that does not depend on where the two differ, for signatures and tokens.
bool EqualSecrets(std::string_view a, std::string_view b);
/// The same as lower-case hexadecimal text.
std::string Sha256Hex(std::string_view bytes);

/// The user of a desktop test account of a sign-in service ("gp", "fb"): one per service and account name, so that
/// every data folder that shares the server's keys signs the same name into the same account.
std::string TestAccountUserId(std::string_view service, std::string_view accountName);
/// The token of a desktop test account, which the local server computes too: the hexadecimal HMAC-SHA-256 of
/// "SERVICE:USER" keyed with the secret, the fourth cipher string of the data folder.
std::string TestAccountToken(std::string_view secret, std::string_view service, std::string_view userId);
/// The games service's id token carries no user beside it, so a desktop one names its user and proves it:
/// "USER:TOKEN", with the test account's token.
std::string TestGamesToken(std::string_view secret, std::string_view userId);
/// The login token of a link to a service's account, which the server hands to the client and recomputes rather
/// than keeps: the hexadecimal HMAC-SHA-256 of "link:SERVICE:USER" keyed with the secret. It is no credential of the
/// service's.
std::string ServiceLinkToken(std::string_view secret, std::string_view service, std::string_view userId);
/// The user that a games token names, and its proof; none for a token of another form.
std::optional<std::pair<std::string, std::string>> SplitTestGamesToken(std::string_view token);

}  // namespace Platform
