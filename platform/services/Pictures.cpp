#include "platform/services/Pictures.h"

#include <png.h>

namespace Platform::Pictures {

std::optional<Pixels> DecodePng(std::string_view bytes, std::string& error) {
    if (bytes.size() > maxBytes) {
        error = "the picture is too large";
        return std::nullopt;
    }
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        return std::nullopt;
    }
    if (image.width == 0 || image.height == 0 || image.width > maxSide || image.height > maxSide) {
        png_image_free(&image);
        error = "the picture has too many pixels";
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels({static_cast<int>(image.width), static_cast<int>(image.height)});
    const int bottomUpStride = -static_cast<int>(pixels.BytesPerRow());
    if (!png_image_finish_read(&image, nullptr, pixels.bytes.data(), bottomUpStride, nullptr)) {
        error = image.message;
        return std::nullopt;
    }
    return pixels;
}

}  // namespace Platform::Pictures
