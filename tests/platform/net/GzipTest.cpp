#include "platform/net/Gzip.h"

#include "platform/net/Cipher.h"
#include "tests/platform/net/Vectors.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(Gzip, UnpacksWhatTheGzipCommandPacked) {
    EXPECT_EQ(Gunzip(Base64Decode(Vectors::gzipOfText), 1 << 20), Vectors::gzipText);
}

TEST(Gzip, PacksWhatItUnpacksAgain) {
    const std::string text(100000, 'a');
    const std::string packed = Gzip(text);
    EXPECT_LT(packed.size(), 1000u);
    EXPECT_EQ(packed.substr(0, 2), "\x1f\x8b") << "a gzip header";
    EXPECT_EQ(Gunzip(packed, text.size()), text);
    EXPECT_EQ(Gunzip(Gzip(""), 0), "");
}

TEST(Gzip, StopsAtTheLimitAndAtDamage) {
    const std::string packed = Base64Decode(Vectors::gzipOfText);
    try {
        Gunzip(packed, Vectors::gzipText.size() - 1);
        FAIL() << "passed the limit";
    } catch (const GzipError& error) {
        EXPECT_TRUE(error.tooLong);
    }
    const std::string bomb = Gzip(std::string(50 << 20, '\0'));
    EXPECT_THROW(Gunzip(bomb, 1 << 20), GzipError) << "a small input that unpacks to much";

    for (const std::string& damaged :
         {packed.substr(0, packed.size() / 2), std::string("plain text"), std::string(), packed.substr(0, 10)}) {
        try {
            Gunzip(damaged, 1 << 20);
            FAIL() << "took damaged data";
        } catch (const GzipError& error) {
            EXPECT_FALSE(error.tooLong);
        }
    }
}

}  // namespace
}  // namespace Platform
