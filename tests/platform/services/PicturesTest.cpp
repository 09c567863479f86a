/*
 * Checks the JPEG decoder on pictures compressed in memory. JpegOf turns a size and a colour into
 * the bytes of a JPEG, and Decode has to return them as pixels, or else return nothing and fill in
 * the error text. The second test spoils such bytes in several ways or makes them exceed the
 * limits.
 */
#include "platform/services/Pictures.h"

#include <gmock/gmock.h>
#include <jpeglib.h>

#include <cstdio>

namespace Platform::Pictures {
namespace {

/// A JPEG of one colour, made with the library the decoder reads it with.
std::string JpegOf(Int2 size, Color color) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // libjpeg allocates the buffer and replaces it as it grows. buffer and length are final only
    // after jpeg_finish_compress, and jpeg_destroy_compress leaves the memory to the caller, hence
    // the free below.
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = size.x;
    info.image_height = size.y;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < size.x; ++x)
        row.insert(row.end(), {static_cast<unsigned char>(color.r * 255), static_cast<unsigned char>(color.g * 255),
                               static_cast<unsigned char>(color.b * 255)});
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), length);
    std::free(buffer);
    return bytes;
}

TEST(Pictures, AJpegIsToldByItsBytesAndDecodedToItsSizeAndColour) {
    const Color orange{0.9f, 0.5f, 0.1f, 1};
    std::string error;
    const std::optional<Pixels> pixels = Decode(JpegOf({12, 5}, orange), error);
    ASSERT_TRUE(pixels) << error;
    EXPECT_EQ(pixels->size, (Int2{12, 5}));
    for (const Int2 place : {Int2{0, 0}, Int2{11, 4}, Int2{6, 2}}) {
        const Color found = pixels->At(place);
        // JPEG loses a little even at quality 95, and the colour was cut to whole bytes (0.9
        // becomes 229), so a difference of 0.05 is allowed.
        EXPECT_NEAR(found.r, orange.r, 0.05f);
        EXPECT_NEAR(found.g, orange.g, 0.05f);
        EXPECT_NEAR(found.b, orange.b, 0.05f);
        EXPECT_EQ(found.a, 1);
    }
}

TEST(Pictures, OversizedDamagedAndCutJpegsAreRefused) {
    const std::string good = JpegOf({16, 16}, {0.2f, 0.4f, 0.6f, 1});
    std::string damaged = good;
    // In JPEG data 0xFF opens a marker, so these bytes break the coded stream. The last two, which
    // end the picture, stay as they are.
    for (size_t i = 200; i < damaged.size() - 2; i += 7)
        damaged[i] = '\xFF';
    // The last case is a whole good picture followed by zeros, so it is the byte limit that has to
    // refuse it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wide", JpegOf({maxSide + 1, 1}, {1, 1, 1, 1})},
        {"tall", JpegOf({1, maxSide + 1}, {1, 1, 1, 1})},
        {"cut in the data", good.substr(0, good.size() / 2)},
        {"cut in the header", good.substr(0, 40)},
        {"only the signature", "\xFF\xD8\xFF"},
        {"damaged", damaged},
        {"too many bytes", good + std::string(maxBytes, '\0')},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(Decode(bytes, error)) << name;
        EXPECT_THAT(error, testing::Not(testing::IsEmpty())) << name;
    }
}

}  // namespace
}  // namespace Platform::Pictures
