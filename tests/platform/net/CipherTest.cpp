#include "platform/net/Cipher.h"

#include "tests/platform/net/Vectors.h"

#include <gtest/gtest.h>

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
    EXPECT_THROW(Cipher::DesCbcEncrypt("x", Vectors::tripleDesKey, Vectors::desIv), CipherError);
}

TEST(Cipher, KeysOfTheWrongSizeAndDamagedDataAreRefused) {
    EXPECT_THROW(Cipher::AesCbcEncrypt("x", "short", Vectors::aesIv), CipherError);
    EXPECT_THROW(Cipher::AesCbcEncrypt("x", Vectors::aesKey, "short"), CipherError);
    EXPECT_THROW(Cipher::TripleDesEcbEncrypt("x", Vectors::aesKey), CipherError);
    EXPECT_THROW(Cipher::AesCbcDecrypt("fifteen bytes!!", Vectors::aesKey, Vectors::aesIv), CipherError);
    std::string damaged = Base64Decode(Vectors::tripleDesOfText);
    damaged.back() ^= 0x5A;
    EXPECT_THROW(Cipher::TripleDesEcbDecrypt(damaged, Vectors::tripleDesKey), CipherError) << "the padding is wrong";
    EXPECT_THROW(Cipher::TripleDesEcbDecrypt("1234567", Vectors::tripleDesKey), CipherError);
}

TEST(Base64, TakesOnlyWholePaddedGroups) {
    for (const auto& [bytes, text] : {std::pair("", ""), std::pair("f", "Zg=="), std::pair("fo", "Zm8="),
                                      std::pair("foo", "Zm9v"), std::pair("\xff\xfe", "//4=")}) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    for (const std::string_view bad : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*", "Zm 9"})
        EXPECT_THROW(Base64Decode(bad), CipherError) << bad;
}

TEST(SecureRandom, GivesFreshBytesOfTheSizeAsked) {
    EXPECT_EQ(SecureRandomBytes(32).size(), 32u);
    EXPECT_NE(SecureRandomBytes(16), SecureRandomBytes(16));
    EXPECT_EQ(Base64Encode(Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

}  // namespace
}  // namespace Platform
