/*
 * Keeps a picture's pixels in one run of bytes, row after row from the bottom up without padding.
 * `At`, `Set` and `Paste` find their place through one checked offset, so a place outside throws
 * before a pixel is read or written.
 */
#include "platform/render/Pixels.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

size_t OffsetOf(const Pixels& pixels, Int2 place, Int2 extent = Int2(1)) {
    if (place.x < 0 || place.y < 0 || place.x + extent.x > pixels.size.x || place.y + extent.y > pixels.size.y)
        throw std::out_of_range(
            fmt::format("({}, {}) does not fit a picture of {} x {}", place.x, place.y, pixels.size.x, pixels.size.y));
    return place.y * pixels.BytesPerRow() + place.x * pixels.BytesPerPixel();
}

}  // namespace

// `this->size` is the clamped member, set before `bytes` because it is declared first; the bare
// name would be the parameter, which may be negative.
Pixels::Pixels(Int2 size, PixelFormat format)
    : size(glm::max(size, 0)), format(format), bytes(BytesPerRow() * this->size.y) {}

Color Pixels::At(Int2 place) const {
    const uint8_t* const pixel = &bytes.at(OffsetOf(*this, place));
    if (format == PixelFormat::Alpha)
        return Color::white.WithAlpha(pixel[0] / 255.f);
    return Color::FromVector(Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f);
}

void Pixels::Set(Int2 place, Color color) {
    // The shift brings alpha from the top byte down to the low one, which the one-byte copy takes
    // on a little-endian machine.
    const uint32_t packed = format == PixelFormat::Alpha ? color.Packed() >> 24 : color.Packed();
    std::memcpy(&bytes.at(OffsetOf(*this, place)), &packed, BytesPerPixel());
}

void Pixels::Paste(const Pixels& picture, Int2 place) {
    if (picture.format != format)
        throw std::invalid_argument("The pictures have different formats");
    // The whole area is checked before the first row is copied, so a picture that does not fit
    // changes nothing.
    const size_t start = OffsetOf(*this, place, picture.size);
    for (int y = 0; y < picture.size.y; ++y)
        std::ranges::copy(picture.Row(y), bytes.data() + start + y * BytesPerRow());
}

void Pixels::FlipRows() {
    // Of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::ranges::swap_ranges(Row(y), Row(size.y - 1 - y));
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    png_image image{
        .version = PNG_IMAGE_VERSION,
        .width = static_cast<uint32_t>(size.x),
        .height = static_cast<uint32_t>(size.y),
        .format = format == PixelFormat::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY,
    };
    // A negative stride tells libpng that the first row in memory is the bottom one.
    const int bottomUpStride = -static_cast<int>(BytesPerRow());
    if (!png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), bottomUpStride, nullptr))
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), image.message));
}

}  // namespace Platform
