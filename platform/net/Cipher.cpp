/*
 * Enciphers, encodes, hashes and signs byte strings, mostly through OpenSSL, and reports failure
 * as `CipherError`. Each cipher call picks an algorithm by the key and passes it to `Transform`,
 * which does the whole text in one pass. Base64 is done here with a table in each direction. The
 * token functions at the end put their parts into one text, sign it with `HmacSha256` and write
 * the result as hexadecimal. The DES cipher, loaded at first use and then kept, is the state that
 * calls share.
 */
#include "platform/net/Cipher.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

namespace Platform {
namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* AesOfKey(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CipherError(fmt::format("An AES key has 16, 24 or 32 bytes, not {}", key.size()));
    }
}

const EVP_CIPHER* TripleDesOfKey(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_des_ede_ecb();
    case 24: return EVP_des_ede3_ecb();
    default: throw CipherError(fmt::format("A Triple DES key has 16 or 24 bytes, not {}", key.size()));
    }
}

/// The legacy provider replaces none of the default one's ciphers, so both are loaded, once for the process.
const EVP_CIPHER* Des(std::string_view key, std::string_view iv) {
    // Loading a provider by name turns off OpenSSL's automatic loading of the default one, so
    // without the second load the other ciphers could no longer be found. A static's initialiser
    // runs once even when several threads arrive together.
    static const bool loaded = OSSL_PROVIDER_load(nullptr, "legacy") && OSSL_PROVIDER_load(nullptr, "default");
    // Kept for the life of the process. A failure is kept too, so every later call throws as well.
    static EVP_CIPHER* const cipher = loaded ? EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr) : nullptr;
    if (!cipher)
        throw CipherError("This OpenSSL has no DES");
    // `Transform` passes OpenSSL bare pointers without lengths, so the sizes have to be checked
    // before it; a short key would be read past its end.
    if (key.size() != 8 || iv.size() != 8)
        throw CipherError(fmt::format("DES takes a key and a vector of 8 bytes, not {} and {}", key.size(), iv.size()));
    return cipher;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// One pass of the cipher over all of `input`. Padding is OpenSSL's PKCS #7 when `padded`.
std::string Transform(const EVP_CIPHER* cipher, std::string_view key, std::string_view iv, std::string_view input,
                      bool encrypt, bool padded) {
    // The smart pointer frees the context on every way out, the exceptions included.
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // An empty `iv` becomes a null pointer, which suits ECB, as that mode has no vector.
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), iv.empty() ? nullptr : Bytes(iv),
                                      encrypt ? 1 : 0) != 1)
        throw CipherError("The cipher cannot start");
    // Set after the start, since OpenSSL wants the context set up first. Without padding the final
    // step fails on a part block, so such callers must bring whole blocks.
    EVP_CIPHER_CTX_set_padding(context.get(), padded ? 1 : 0);
    // Padding can add up to a whole block: 8 bytes under Triple DES come out as 16.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    // When padding is on, deciphering holds back the last block until the final call, which checks
    // and strips the padding. For a text of 3 bytes in one block of 8, the update writes 0 bytes
    // and the final call 3. Hence the two counts are added for the true length.
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        throw CipherError(encrypt ? "The text cannot be enciphered" : "The data does not decipher");
    output.resize(static_cast<size_t>(written + last));
    return output;
}

constexpr std::string_view base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The reverse of the alphabet, worked out at compile time: 'A' gives 0 and '/' gives 63. All other
// bytes, '=' among them, give -1.
constexpr std::array<int8_t, 256> base64Values = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < base64Alphabet.size(); ++i)
        values[static_cast<uint8_t>(base64Alphabet[i])] = static_cast<int8_t>(i);
    return values;
}();

}  // namespace

namespace Cipher {

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    const EVP_CIPHER* cipher = AesOfKey(key);
    if (iv.size() != 16)
        throw CipherError(fmt::format("An AES vector has 16 bytes, not {}", iv.size()));
    std::string padded(plain);
    // Rounds up to whole blocks: 20 bytes become 32, 16 stay 16, and an empty text stays empty.
    // The text is then whole, so OpenSSL's own padding is off.
    padded.resize((plain.size() + 15) / 16 * 16, '\0');
    return Transform(cipher, key, iv, padded, true, false);
}

std::string AesCbcDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
    const EVP_CIPHER* cipher = AesOfKey(key);
    if (iv.size() != 16)
        throw CipherError(fmt::format("An AES vector has 16 bytes, not {}", iv.size()));
    if (encrypted.size() % 16 != 0)
        throw CipherError("The data is not in whole blocks");
    std::string plain = Transform(cipher, key, iv, encrypted, false, false);
    // For nothing but zero bytes the search gives `npos`, and adding 1 wraps it to 0, which clears
    // the string. Zero bytes that belonged to the text go as well, so a text must not end in them
    // if it is to come back whole.
    plain.erase(plain.find_last_not_of('\0') + 1);
    return plain;
}

std::string TripleDesEcbEncrypt(std::string_view plain, std::string_view key) {
    return Transform(TripleDesOfKey(key), key, {}, plain, true, true);
}

std::string TripleDesEcbDecrypt(std::string_view encrypted, std::string_view key) {
    return Transform(TripleDesOfKey(key), key, {}, encrypted, false, true);
}

std::string DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Transform(Des(key, iv), key, iv, plain, true, true);
}

std::string DesCbcDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
    return Transform(Des(key, iv), key, iv, encrypted, false, true);
}

}  // namespace Cipher

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The last group may hold 1 or 2 bytes. The missing ones count as zero, and `count` bytes
        // give `count` + 1 characters before the '=' signs: the single byte 77 gives the values 19
        // and 16, so "TQ==".
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < count ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k)
            text += k <= count ? base64Alphabet[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

std::string Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        throw CipherError("Base64 text comes in groups of four characters");
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only at the end of the last group, and a '=' in third place only when the
        // fourth is one too. Anywhere else '=' is looked up in the table, gives -1 and is refused.
        const size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int8_t value = k < 4 - padding ? base64Values[static_cast<uint8_t>(text[i + k])] : 0;
            if (value < 0)
                throw CipherError("Base64 text holds a character outside its alphabet");
            group = group << 6 | static_cast<uint32_t>(value);
        }
        // Each '=' takes away one byte: "TQ==" has a padding of 2 and gives the single byte 77.
        // The bits left over below it are dropped unread.
        for (size_t k = 0; k < 3 - padding; ++k)
            bytes += static_cast<char>(group >> (16 - 8 * k) & 255);
    }
    return bytes;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // The string starts as zeros, so a failure has to throw; otherwise the caller would take those
    // zeros for a random key.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw CipherError("The system has no entropy to give");
    return bytes;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(32, '\0');
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &size, EVP_sha256(),
                   nullptr) != 1)
        throw CipherError("The hash cannot be computed");
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(32, '\0');
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
              reinterpret_cast<unsigned char*>(digest.data()), &size) ||
        size != digest.size())
        throw CipherError("The signature cannot be computed");
    return digest;
}

bool EqualSecrets(std::string_view a, std::string_view b) {
    // `CRYPTO_memcmp` reads the same number of bytes from both, so the sizes must agree first. A
    // difference in length therefore returns at once.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

namespace {

std::string Hex(std::string_view bytes) {
    std::string hex;
    // The cast matters where `char` is signed: the byte 0xE9 would otherwise be written as -17 and
    // not e9.
    for (const char byte : bytes)
        hex += fmt::format("{:02x}", static_cast<uint8_t>(byte));
    return hex;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    return Hex(Sha256(bytes));
}

std::string TestAccountUserId(std::string_view service, std::string_view accountName) {
    return fmt::format("test-{}-{}", service, accountName);
}

std::string TestAccountToken(std::string_view secret, std::string_view service, std::string_view userId) {
    // Keyed, not the hash of the secret and the text: the user's name is the client's, and a plain hash would let a
    // known token be lengthened into the token of a longer name.
    return Hex(HmacSha256(secret, fmt::format("{}:{}", service, userId)));
}

std::string TestGamesToken(std::string_view secret, std::string_view userId) {
    // The service is fixed as "gp", so whoever checks the proof must compute it with the same
    // name.
    return fmt::format("{}:{}", userId, TestAccountToken(secret, "gp", userId));
}

std::string ServiceLinkToken(std::string_view secret, std::string_view service, std::string_view userId) {
    // The "link:" in front keeps this token apart from the test account's token for the same
    // service and user, though both are signed with the same secret.
    return Hex(HmacSha256(secret, fmt::format("link:{}:{}", service, userId)));
}

std::optional<std::pair<std::string, std::string>> SplitTestGamesToken(std::string_view token) {
    // Splits at the last colon, because a user's name may contain colons while the hexadecimal
    // proof has none: "a:b:12ef" gives "a:b" and "12ef". Both parts must be non-empty. The proof
    // is not checked here.
    const size_t colon = token.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == token.size())
        return std::nullopt;
    return std::pair{std::string(token.substr(0, colon)), std::string(token.substr(colon + 1))};
}

}  // namespace Platform
