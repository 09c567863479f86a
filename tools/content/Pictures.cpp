// Pictures: all .svg files of a bundle become one atlas, `bundle.atlas`, and each a sprite under its file's name. The
// root element may say how to cut and scale it:
//
//     <svg width="96" height="64" data-border="24" data-scale="2" ...>
//
// `data-border` is the rim that keeps its size when the sprite is sliced, in the picture's own units: one number for
// all four sides, two for the sides and the top and bottom, or four for the left, bottom, right and top. `data-scale`
// is how many pixels the atlas gives each unit (1 unless given), so that a small icon stays sharp on a large screen.
// `data-texture="true"` makes the picture a texture of its own under its file's name instead, for what a shader
// stretches over a whole surface, such as a mask.
// `${ink}` anywhere in the file stands for that token of the theme.
#include "platform/base/Strings.h"
#include "tools/content/Atlas.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <regex>

namespace Tools {
namespace {

constexpr float largestScale = 8;

/// The line of the file at which `offset` lies.
uint32_t OriginAt(const SourceFile& file, size_t offset) {
    return file.origin + static_cast<uint32_t>(std::count(file.bytes.begin(), file.bytes.begin() + offset, '\n'));
}

std::string FillInTokens(const SourceFile& file, Import& import) {
    std::string text = file.bytes;
    for (size_t start = text.find("${"); start != text.npos; start = text.find("${", start + 1)) {
        const size_t end = text.find('}', start);
        if (end == text.npos)
            break;
        const std::string name = text.substr(start + 2, end - start - 2);
        const Value* const token = import.Theme().Find(name);
        if (!token || !token->IsText())
            throw DataError(fmt::format("the theme has no colour '{}'", name), OriginAt(file, start));
        text.replace(start, end + 1 - start, token->AsText());
    }
    return text;
}

struct Attribute {
    std::string value;
    uint32_t origin;
};

/// The `data-` attributes of the root element.
std::map<std::string, Attribute> DataAttributes(const SourceFile& file) {
    const size_t start = file.bytes.find("<svg");
    if (start == file.bytes.npos)
        throw DataError("there is no <svg> element", file.origin);
    const size_t end = file.bytes.find('>', start);
    static const std::regex pattern(R"(\s(data-[\w-]+)\s*=\s*["']([^"']*)["'])");
    std::map<std::string, Attribute> found;
    const auto first = file.bytes.begin() + static_cast<std::ptrdiff_t>(start);
    const auto last = end == file.bytes.npos ? file.bytes.end() : file.bytes.begin() + static_cast<std::ptrdiff_t>(end);
    for (std::sregex_iterator match(first, last, pattern); match != std::sregex_iterator(); ++match) {
        const size_t offset = start + static_cast<size_t>(match->position(0));
        found[(*match)[1]] = {(*match)[2], OriginAt(file, offset)};
    }
    return found;
}

std::vector<float> Numbers(const Attribute& attribute, std::initializer_list<size_t> counts) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(attribute.value, " "))
        if (!Trim(word).empty()) {
            const std::optional<float> number = ParseNumber<float>(Trim(word));
            if (!number || !std::isfinite(*number) || *number < 0)
                throw DataError(fmt::format("'{}' is no number of 0 or more", word), attribute.origin);
            numbers.push_back(*number);
        }
    if (std::ranges::find(counts, numbers.size()) == counts.end())
        throw DataError(fmt::format("expected {} numbers", fmt::join(counts, " or ")), attribute.origin);
    return numbers;
}

/// Left, bottom, right and top.
Vec4 ReadBorder(const Attribute& attribute) {
    const std::vector<float> n = Numbers(attribute, {1, 2, 4});
    return n.size() == 1 ? Vec4(n[0]) : n.size() == 2 ? Vec4(n[0], n[1], n[0], n[1]) : Vec4(n[0], n[1], n[2], n[3]);
}

template <class T, void (*free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* held) { free(held); })>;

void Unref(RsvgHandle* handle) {
    g_object_unref(handle);
}

/// Rows from the bottom, not multiplied by alpha.
Pixels Render(const SourceFile& file, const std::string& text, float scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, Unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle) {
        const std::string message = error ? error->message : "the picture cannot be read";
        g_clear_error(&error);
        std::smatch line;
        static const std::regex onLine(R"(on line (\d+))");
        const bool placed = std::regex_search(message, line, onLine);
        throw DataError(message, file.origin + (placed ? static_cast<uint32_t>(std::stoul(line[1])) - 1 : 0));
    }
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width < 1 || height < 1)
        throw DataError("the <svg> element needs a width and a height in pixels", file.origin);
    const Int2 size(static_cast<int>(std::ceil(width * scale - 1e-3)),
                    static_cast<int>(std::ceil(height * scale - 1e-3)));
    if (glm::any(glm::greaterThan(size, Int2(largestAtlas - 2 * atlasPadding))))
        throw DataError(fmt::format("at {} by {} pixels the picture is larger than an atlas", size.x, size.y),
                        file.origin);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, width * scale, height * scale};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const std::string message = error ? error->message : "the picture cannot be drawn";
        g_clear_error(&error);
        throw DataError(message, file.origin);
    }
    cairo_surface_flush(surface.get());

    // Cairo keeps each pixel as one native word of premultiplied ARGB.
    Pixels pixels(size);
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* const data = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            uint32_t word = 0;
            std::memcpy(&word, data + y * stride + x * 4, 4);
            uint8_t* const pixel = &pixels.bytes[((size.y - 1 - y) * size.x + x) * 4];
            const uint32_t alpha = word >> 24;
            pixel[3] = static_cast<uint8_t>(alpha);
            for (int channel = 0; channel < 3 && alpha > 0; ++channel) {
                const uint32_t premultiplied = (word >> (16 - 8 * channel)) & 0xFF;
                pixel[channel] = static_cast<uint8_t>(std::min(255u, (premultiplied * 255 + alpha / 2) / alpha));
            }
        }
    }
    return pixels;
}

struct Picture {
    AtlasPicture drawn;
    /// Not in the atlas.
    bool ownTexture = false;
};

Picture ReadPicture(Import& import, const SourceFile& file) {
    std::map<std::string, Attribute> attributes = DataAttributes(file);
    Picture read{
        .drawn = {.name = file.name, .folder = file.path.substr(0, file.path.rfind('/') + 1), .origin = file.origin}};
    AtlasPicture& picture = read.drawn;
    float scale = 1;
    if (const auto found = attributes.find("data-scale"); found != attributes.end()) {
        scale = Numbers(found->second, {1})[0];
        if (scale <= 0 || scale > largestScale)
            throw DataError(fmt::format("a scale is more than 0 and at most {}", largestScale), found->second.origin);
        attributes.erase(found);
    }
    std::optional<Attribute> border;
    if (const auto found = attributes.find("data-border"); found != attributes.end()) {
        border = found->second;
        attributes.erase(found);
    }
    if (const auto found = attributes.find("data-texture"); found != attributes.end()) {
        if (found->second.value != "true")
            throw DataError("data-texture is 'true' or left out", found->second.origin);
        if (border)
            throw DataError("a texture of its own is never sliced, so it has no border", border->origin);
        read.ownTexture = true;
        attributes.erase(found);
    }
    if (!attributes.empty())
        throw DataError(fmt::format("a picture has no attribute '{}'", attributes.begin()->first),
                        attributes.begin()->second.origin);

    picture.pixels = Render(file, FillInTokens(file, import), scale);
    picture.region.pixelsPerUnit = scale;
    if (border) {
        picture.region.border = ReadBorder(*border) * scale;
        const Vec2 size(picture.pixels.size);
        const Vec4& rim = picture.region.border;
        if (rim.x + rim.z >= size.x || rim.y + rim.w >= size.y)
            throw DataError("the border leaves nothing in the middle", border->origin);
    }
    return read;
}

void ImportPictures(Import& import) {
    std::vector<AtlasPicture> pictures;
    for (const SourceFile* file : import.Sources()) {
        try {
            Picture read = ReadPicture(import, *file);
            if (read.ownTexture)
                import.Add(Texture::kind, read.drawn.name, Texture::Store(read.drawn.pixels), read.drawn.origin);
            else
                pictures.push_back(std::move(read.drawn));
        } catch (const DataError& error) {  // or the import would point at the bundle's first picture
            throw DataError(error.what(), error.origin ? error.origin : file->origin);
        }
    }
    AddAtlases(import, import.BundleName() + ".atlas", std::move(pictures));
}

const Importer pictures{.name = ".svg", .run = ImportPictures, .perBundle = true, .code = {"tools/content/Atlas.cpp"}};
DEFINE_IMPORTER(pictures)

}  // namespace
}  // namespace Tools
