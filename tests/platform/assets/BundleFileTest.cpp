/*
 * Writes a bundle with one text entry to a temporary folder and opens it with the CRC-32 of the
 * whole file. The same path is then overwritten with damaged contents, and each opening has to end
 * in a DataError that names the cause. A second test holds the checksum function to known values,
 * since the first relies on it.
 */
#include "platform/assets/BundleFile.h"

#include "platform/assets/Checksums.h"
#include "platform/assets/ValueBytes.h"
#include "platform/base/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Platform {
namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void Replace(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(BundleFile, OpensWithItsCrcAndRefusesOneThatIsDamagedMissingOrNoBundle) {
    Testing::TemporaryFolder folder;
    const std::filesystem::path path = folder / "kit.bundle";
    const std::string bytes = EncodeValue(Value("Iron ore"));
    const BundleFile::Entry entries[] = {{.kind = "text", .name = "ore", .bytes = bytes}};
    BundleFile::Write(path, entries);
    const std::string whole = Contents(path);
    const uint32_t crc = Crc32(whole);
    EXPECT_EQ(BundleFile(path, crc).Read("text", "ore"), Value("Iron ore"));
    EXPECT_EQ(BundleFile(path, crc).Read("text", "none"), std::nullopt);

    // Opens with the sum of the undamaged file, whatever the path holds by now. An exception of
    // another type is not caught here and fails the test.
    const auto refused = [&](const std::string& why) {
        try {
            BundleFile(path, crc);
            ADD_FAILURE() << why << " was opened";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("kit.bundle")) << why;
        }
    };
    std::string damaged = whole;
    // Turns the I (0x49) into i (0x69) and keeps the size, so the sum has to tell the difference.
    damaged[whole.find("Iron")] ^= 0x20;
    Replace(path, damaged);
    refused("a flipped byte");
    Replace(path, whole.substr(0, whole.size() / 2));
    refused("half a file");
    std::filesystem::remove(path);
    refused("no file");
    Replace(path, "not a zip");
    try {
        // The sum fits these bytes, so the refusal must come from their format.
        BundleFile(path, Crc32("not a zip"));
        ADD_FAILURE() << "what is no zip was opened";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("no bundle"));
    }
}

/// The sum is the one that zips keep and the catalog holds: the standard CRC-32, the same taken whole or in pieces.
TEST(BundleFile, SumsAsZipsDo) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("", 0x1234u), 0x1234u);
    const std::string text(100'000, 'x');
    // The second argument carries the sum of the first 40,000 bytes into the remaining 60,000.
    EXPECT_EQ(Crc32(std::string_view(text).substr(40'000), Crc32(std::string_view(text).substr(0, 40'000))),
              Crc32(text));
}

}  // namespace
}  // namespace Platform
