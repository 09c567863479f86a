/*
 * Decodes PNG and JPEG bytes into RGBA pixels, bottom row first. The byte count is checked before
 * the library sees the data, and the dimensions before memory for the pixels is allocated. On
 * failure the decoders return nothing and leave the reason in `error`. JPEG work is split into
 * steps that each set their own jump target, since `JpegFault` jumps to the one set last.
 */
#include "platform/services/Pictures.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace Platform::Pictures {
namespace {

const std::string_view tooLarge = "the picture is too large";
const std::string_view tooManyPixels = "the picture has too many pixels";

bool Fits(size_t width, size_t height) {
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

/// The JPEG library reports a fault by calling back, never returning; the jump goes back into whichever of the steps
/// below is running. They hold nothing that needs destroying, so the jump skips no clean-up.
struct JpegErrors {
    // Must stay the first member: `info->err` points at it, and `JpegFault` casts that pointer to
    // the whole struct.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

void JpegFault(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Keeps the library from printing its messages to stderr; warnings are still counted in
// `num_warnings`.
void JpegQuiet(j_common_ptr /*info*/) {}

bool ReadJpegHeader(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view bytes) {
    if (setjmp(errors.jump))
        return false;
    // The library reads from `bytes` in place, so they must outlive the decompression.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Has to come after the header is read, which sets a default, and before decompression starts.
    info.out_color_space = JCS_EXT_RGBA;
    return true;
}

/// Rows arrive from the top; `Pixels` keeps the bottom one first.
bool ReadJpegRows(jpeg_decompress_struct& info, JpegErrors& errors, uint8_t* bytes, size_t bytesPerRow) {
    if (setjmp(errors.jump))
        return false;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        // In a picture 4 rows high, scanline 0 goes to row 3 and scanline 3 to row 0.
        JSAMPROW row = bytes + (info.output_height - 1 - info.output_scanline) * bytesPerRow;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

std::optional<Pixels> Decode(std::string_view bytes, std::string& error) {
    // These three bytes begin a JPEG. Anything else goes to the PNG decoder, which supplies the
    // error if it is no PNG either.
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return DecodeJpeg(bytes, error);
    return DecodePng(bytes, error);
}

std::optional<Pixels> DecodePng(std::string_view bytes, std::string& error) {
    if (bytes.size() > maxBytes) {
        error = tooLarge;
        return std::nullopt;
    }
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        return std::nullopt;
    }
    if (!Fits(image.width, image.height)) {
        // Needed only on this path: a failed begin and the finishing read release the library's
        // state themselves.
        png_image_free(&image);
        error = tooManyPixels;
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels({static_cast<int>(image.width), static_cast<int>(image.height)});
    // A negative stride makes libpng fill the buffer from its last row upwards, though it is still
    // given the start of the buffer.
    const int bottomUpStride = -static_cast<int>(pixels.BytesPerRow());
    if (!png_image_finish_read(&image, nullptr, pixels.bytes.data(), bottomUpStride, nullptr)) {
        error = image.message;
        return std::nullopt;
    }
    return pixels;
}

std::optional<Pixels> DecodeJpeg(std::string_view bytes, std::string& error) {
    if (bytes.size() > maxBytes) {
        error = tooLarge;
        return std::nullopt;
    }
    JpegErrors errors;
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.manager);
    // Replaces the default handler, which would end the process.
    errors.manager.error_exit = JpegFault;
    errors.manager.output_message = JpegQuiet;
    jpeg_create_decompress(&info);
    std::optional<Pixels> pixels;
    if (!ReadJpegHeader(info, errors, bytes))
        error = errors.message;
    else if (!Fits(info.image_width, info.image_height))
        error = tooManyPixels;
    else {
        pixels.emplace(Int2{static_cast<int>(info.image_width), static_cast<int>(info.image_height)});
        const bool read = ReadJpegRows(info, errors, pixels->bytes.data(), pixels->BytesPerRow());
        // The library gets past damaged data with a mere warning and makes up the rest, so a read
        // that succeeded with warnings is refused as well.
        if (!read || errors.manager.num_warnings > 0) {
            error = read ? "the picture is damaged or cut short" : errors.message;
            pixels.reset();
        }
    }
    jpeg_destroy_decompress(&info);
    return pixels;
}

}  // namespace Platform::Pictures
