/*
 * Compares the ciphers with stored vectors in both directions, and checks that wrong sizes, broken
 * padding and malformed Base64 end in CipherError. Encrypted bytes are compared as Base64 text,
 * which ties the codec to the cipher tests. The last part rebuilds SHA-256's padding and inner
 * state by hand to show that an account token does not behave like a plain hash of its input.
 */
#include "platform/net/Cipher.h"

#include "tests/platform/net/Vectors.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

// The raw hash state, to play an attacker who lengthens a hashed message without knowing its start.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

namespace Platform {
namespace {

TEST(Cipher, AesMatchesTheOpensslCommandBothWays) {
    for (const auto& [plain, encrypted] :
         {std::pair(Vectors::text, Vectors::aesOfText), std::pair(Vectors::blockText, Vectors::aesOfBlockText)}) {
        EXPECT_EQ(Base64Encode(Cipher::AesCbcEncrypt(plain, Vectors::aesKey, Vectors::aesIv)), encrypted);
        EXPECT_EQ(Cipher::AesCbcDecrypt(Base64Decode(encrypted), Vectors::aesKey, Vectors::aesIv), plain);
    }
}

TEST(Cipher, TripleDesMatchesTheOpensslCommandBothWays) {
    // Covers a key of two parts as well as three, and an empty text, which still encrypts to a
    // block of padding.
    for (const auto& [key, plain, encrypted] :
         {std::tuple(Vectors::tripleDesKey, Vectors::text, Vectors::tripleDesOfText),
          std::tuple(Vectors::twoKeyTripleDesKey, Vectors::text, Vectors::twoKeyTripleDesOfText),
          std::tuple(Vectors::tripleDesKey, std::string_view(), Vectors::tripleDesOfNothing)}) {
        EXPECT_EQ(Base64Encode(Cipher::TripleDesEcbEncrypt(plain, key)), encrypted);
        EXPECT_EQ(Cipher::TripleDesEcbDecrypt(Base64Decode(encrypted), key), plain);
    }
}

TEST(Cipher, SingleDesMatchesTheOpensslCommandBothWays) {
    EXPECT_EQ(Base64Encode(Cipher::DesCbcEncrypt(Vectors::text, Vectors::desKey, Vectors::desIv)), Vectors::desOfText);
    EXPECT_EQ(Cipher::DesCbcDecrypt(Base64Decode(Vectors::desOfText), Vectors::desKey, Vectors::desIv), Vectors::text);
    // A triple DES key is refused here rather than cut down to the size of a single one.
    EXPECT_THROW(Cipher::DesCbcEncrypt("x", Vectors::tripleDesKey, Vectors::desIv), CipherError);
}

TEST(Cipher, KeysOfTheWrongSizeAndDamagedDataAreRefused) {
    EXPECT_THROW(Cipher::AesCbcEncrypt("x", "short", Vectors::aesIv), CipherError);
    EXPECT_THROW(Cipher::AesCbcEncrypt("x", Vectors::aesKey, "short"), CipherError);
    EXPECT_THROW(Cipher::TripleDesEcbEncrypt("x", Vectors::aesKey), CipherError);
    // AES works in blocks of 16 bytes, so 15 can never be a whole message. The 7 bytes further
    // down miss the 8-byte block of DES in the same way.
    EXPECT_THROW(Cipher::AesCbcDecrypt("fifteen bytes!!", Vectors::aesKey, Vectors::aesIv), CipherError);
    std::string damaged = Base64Decode(Vectors::tripleDesOfText);
    // Changing one encrypted byte scrambles its whole block on decryption. Here that is the last
    // block, which holds the padding.
    damaged.back() ^= 0x5A;
    EXPECT_THROW(Cipher::TripleDesEcbDecrypt(damaged, Vectors::tripleDesKey), CipherError) << "the padding is wrong";
    EXPECT_THROW(Cipher::TripleDesEcbDecrypt("1234567", Vectors::tripleDesKey), CipherError);
}

TEST(Base64, TakesOnlyWholePaddedGroups) {
    // Covers groups with two, one and no padding signs, and bytes that need the signs / and = of
    // the standard alphabet.
    for (const auto& [bytes, text] : {std::pair("", ""), std::pair("f", "Zg=="), std::pair("fo", "Zm8="),
                                      std::pair("foo", "Zm9v"), std::pair("\xff\xfe", "//4=")}) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // Missing or excess padding, text after the padding, foreign characters and spaces are all
    // refused, not skipped.
    for (const std::string_view bad : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*", "Zm 9"})
        EXPECT_THROW(Base64Decode(bad), CipherError) << bad;
}

TEST(SecureRandom, GivesFreshBytesOfTheSizeAsked) {
    EXPECT_EQ(SecureRandomBytes(32).size(), 32u);
    EXPECT_NE(SecureRandomBytes(16), SecureRandomBytes(16));
    // Sha256 gives the 32 raw bytes, unlike Sha256Hex, which gives 64 hex digits.
    EXPECT_EQ(Base64Encode(Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

/// What SHA-256 appends to a message of `length` bytes before its last block.
std::string Sha256Padding(size_t length) {
    // A byte 0x80, then zeros until 8 bytes are left in the block, then the length in bits,
    // highest byte first. For 3 bytes that is 1 + 52 + 8 = 61, which fills the block of 64, and
    // the length reads 24.
    std::string padding(1, '\x80');
    while ((length + padding.size()) % 64 != 56)
        padding += '\0';
    for (int shift = 56; shift >= 0; shift -= 8)
        padding += static_cast<char>((static_cast<uint64_t>(length) * 8 >> shift) & 0xff);
    return padding;
}

/// The hash of `message`, its padding and `extension`, made from the hash of `message` and its length alone.
std::string ExtendSha256(std::string_view hex, size_t length, std::string_view extension) {
    SHA256_CTX state;
    SHA256_Init(&state);
    // The digest is the eight 32-bit words of the inner state written as hex, so 8 digits restore
    // each word.
    for (size_t word = 0; word < 8; ++word)
        state.h[word] = static_cast<SHA_LONG>(std::stoul(std::string(hex.substr(word * 8, 8)), nullptr, 16));
    // The context must believe it has already hashed the message and its padding, or the final
    // length would be wrong. For 3 bytes this is 64 * 8 = 512 bits. Being whole blocks, they leave
    // nothing waiting in the buffer.
    const uint64_t bits = (length + Sha256Padding(length).size()) * 8;
    state.Nl = static_cast<SHA_LONG>(bits & 0xffffffffu);
    state.Nh = static_cast<SHA_LONG>(bits >> 32);
    SHA256_Update(&state, extension.data(), extension.size());
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256_Final(reinterpret_cast<unsigned char*>(digest.data()), &state);
    std::string extended;
    for (const char byte : digest)
        extended += fmt::format("{:02x}", static_cast<uint8_t>(byte));
    return extended;
}

TEST(TestAccounts, ATokenCannotBeExtendedIntoTheTokenOfAnotherUser) {
    // The social network's user is the client's to name, so one known token must not give the token of a longer name.
    const std::string secret = "installation secret";
    const std::string user = "test-fb-0123abcd";
    const std::string token = TestAccountToken(secret, "fb", user);
    // The length of the text a plain hash would cover: the secret, the network and the user,
    // joined by colons.
    const size_t length = fmt::format("{}:fb:{}", secret, user).size();
    const std::string forgedUser = user + Sha256Padding(length) + "-other";
    // Proves the helper on a known hash first. Otherwise a faulty ExtendSha256 would let the
    // inequality below pass for the wrong reason.
    EXPECT_EQ(ExtendSha256(Sha256Hex("abc"), 3, "def"), Sha256Hex("abc" + Sha256Padding(3) + "def"))
        << "the attacker's tool works";
    EXPECT_NE(TestAccountToken(secret, "fb", forgedUser), ExtendSha256(token, length, "-other"));
    EXPECT_EQ(token.size(), 64u);
    EXPECT_NE(token, TestAccountToken("another secret", "fb", user));
}

}  // namespace
}  // namespace Platform
