#include "tools/content/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <map>

namespace Tools {
namespace {

struct Placed {
    const AtlasPicture* picture;
    int page;
    /// Of the padded picture's bottom left corner.
    Int2 at;
};

Int2 PaddedSize(const AtlasPicture& picture) {
    return picture.pixels.size + 2 * atlasPadding;
}

/// Rows of pictures, highest first, on pages `width` wide. Returns the height of each page.
std::vector<int> PackShelves(std::span<const AtlasPicture* const> order, int width, std::vector<Placed>& placed) {
    std::vector<int> heights{0};
    Int2 cursor(0, 0);
    int shelf = 0;
    for (const AtlasPicture* picture : order) {
        const Int2 size = PaddedSize(*picture);
        if (cursor.x + size.x > width)
            cursor = {0, cursor.y + std::exchange(shelf, 0)};
        if (cursor.y + size.y > largestAtlas) {
            heights.push_back(0);
            cursor = {0, 0};
            shelf = 0;
        }
        placed.push_back({picture, static_cast<int>(heights.size()) - 1, cursor});
        shelf = std::max(shelf, size.y);
        heights.back() = std::max(heights.back(), cursor.y + size.y);
        cursor.x += size.x;
    }
    return heights;
}

/// The narrowest power of two that packs no higher than it is wide, or the widest there is.
std::pair<int, std::vector<int>> Pack(std::span<const AtlasPicture* const> order, std::vector<Placed>& placed) {
    int widest = 1;
    for (const AtlasPicture* picture : order)
        widest = std::max(widest, PaddedSize(*picture).x);
    for (int width = static_cast<int>(std::bit_ceil(static_cast<unsigned>(widest)));; width *= 2) {
        placed.clear();
        std::vector<int> heights = PackShelves(order, width, placed);
        if (width >= largestAtlas || (heights.size() == 1 && heights.front() <= width))
            return {width, std::move(heights)};
    }
}

void SortTallestFirst(std::vector<const AtlasPicture*>& order) {
    std::ranges::sort(order, [](const AtlasPicture* a, const AtlasPicture* b) {
        return std::tuple(-a->pixels.size.y, -a->pixels.size.x, a->name) <
               std::tuple(-b->pixels.size.y, -b->pixels.size.x, b->name);
    });
}

/// For pictures that need more than one page: the first page takes whole folders, the smallest first, as many as it
/// holds; the rest packs tallest first, as one page would. A folder's pictures, or those of a tag or a button, which
/// stand side by side on the screen, then draw from one texture and so in one call, where packing by height alone
/// would scatter them over the pages by their sizes.
std::vector<int> PackFoldersFirst(std::span<const AtlasPicture* const> tallestFirst, std::vector<Placed>& placed) {
    std::map<std::string_view, std::vector<const AtlasPicture*>> folders;
    for (const AtlasPicture* picture : tallestFirst)
        folders[picture->folder].push_back(picture);
    const auto area = [](std::span<const AtlasPicture* const> pictures) {
        int64_t sum = 0;
        for (const AtlasPicture* picture : pictures)
            sum += int64_t{PaddedSize(*picture).x} * PaddedSize(*picture).y;
        return sum;
    };
    std::vector<std::pair<int64_t, std::string_view>> smallestFirst;
    for (const auto& [folder, its] : folders)
        smallestFirst.emplace_back(area(its), folder);
    std::ranges::sort(smallestFirst);

    std::vector<const AtlasPicture*> first, tried;
    for (const auto& [size, folder] : smallestFirst) {
        tried = first;
        tried.insert(tried.end(), folders[folder].begin(), folders[folder].end());
        SortTallestFirst(tried);
        placed.clear();
        if (PackShelves(tried, largestAtlas, placed).size() == 1)
            first = tried;
    }
    std::vector<const AtlasPicture*> rest;
    for (const AtlasPicture* picture : tallestFirst)
        if (std::ranges::find(first, picture) == first.end())
            rest.push_back(picture);
    if (first.empty()) {  // every folder is larger than a page
        placed.clear();
        return PackShelves(tallestFirst, largestAtlas, placed);
    }

    placed.clear();
    std::vector<int> heights = PackShelves(first, largestAtlas, placed);
    std::vector<Placed> later;
    for (const int height : PackShelves(rest, largestAtlas, later))
        heights.push_back(height);
    for (Placed& place : later) {
        ++place.page;
        placed.push_back(place);
    }
    return heights;
}

/// Gives each clear pixel the mean colour of the visible ones beside it, spreading outwards a few times.
void SpreadColour(Pixels& pixels, int passes) {
    const Int2 size = pixels.size;
    for (int pass = 0; pass < passes; ++pass) {
        Pixels next = pixels;
        bool changed = false;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                uint8_t* const pixel = &next.bytes[(y * size.x + x) * 4];
                if (pixels.bytes[(y * size.x + x) * 4 + 3] != 0 || pixel[0] + pixel[1] + pixel[2] != 0)
                    continue;
                int sum[3]{}, count = 0;
                for (const Int2 step : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
                    const Int2 other(x + step.x, y + step.y);
                    if (other.x < 0 || other.y < 0 || other.x >= size.x || other.y >= size.y)
                        continue;
                    const uint8_t* const seen = &pixels.bytes[(other.y * size.x + other.x) * 4];
                    if (seen[3] == 0 && seen[0] + seen[1] + seen[2] == 0)
                        continue;
                    for (int channel = 0; channel < 3; ++channel)
                        sum[channel] += seen[channel];
                    ++count;
                }
                if (count == 0)
                    continue;
                for (int channel = 0; channel < 3; ++channel)
                    pixel[channel] = static_cast<uint8_t>(sum[channel] / count);
                changed = true;
            }
        }
        pixels = std::move(next);
        if (!changed)
            return;
    }
}

/// The picture with a rim of `atlasPadding` that repeats its outermost pixels.
Pixels Padded(const Pixels& picture) {
    Pixels padded(picture.size + 2 * atlasPadding);
    for (int y = 0; y < padded.size.y; ++y)
        for (int x = 0; x < padded.size.x; ++x) {
            const Int2 from = glm::clamp(Int2(x, y) - atlasPadding, Int2(0), picture.size - 1);
            std::copy_n(&picture.bytes[(from.y * picture.size.x + from.x) * 4], 4,
                        &padded.bytes[(y * padded.size.x + x) * 4]);
        }
    SpreadColour(padded, 4);
    return padded;
}

/// Whether the middle inside `border` (left, bottom, right, top, in pixels), and the ring of pixels around it, is
/// wholly opaque. Rows count from the bottom.
bool OpaqueInside(const Pixels& picture, Vec4 border) {
    const Int2 low = glm::max(Int2(glm::floor(Vec2(border.x, border.y))) - 1, Int2(0));
    const Int2 high = glm::min(picture.size - Int2(glm::floor(Vec2(border.z, border.w))) + 1, picture.size);
    if (glm::any(glm::greaterThanEqual(low, high)))
        return false;
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x)
            if (picture.bytes[(y * picture.size.x + x) * 4 + 3] != 255)
                return false;
    return true;
}

}  // namespace

void AddAtlases(Import& import, const std::string& prefix, std::vector<AtlasPicture> pictures) {
    if (pictures.empty())
        return;
    for (const AtlasPicture& picture : pictures)
        if (glm::any(glm::greaterThan(PaddedSize(picture), Int2(largestAtlas))))
            throw DataError(
                fmt::format("a picture is at most {} pixels wide and high", largestAtlas - 2 * atlasPadding),
                picture.origin);

    std::vector<const AtlasPicture*> order;
    for (const AtlasPicture& picture : pictures)
        order.push_back(&picture);
    SortTallestFirst(order);
    std::vector<Placed> placed;
    auto [width, heights] = Pack(order, placed);
    if (heights.size() > 1)
        heights = PackFoldersFirst(order, placed);

    std::vector<Pixels> pages;
    for (const int height : heights)
        pages.emplace_back(Int2(width, (height + 3) / 4 * 4));
    const auto nameOf = [&](int page) { return page == 0 ? prefix : fmt::format("{}.{}", prefix, page + 1); };
    for (const Placed& place : placed) {
        pages[place.page].Paste(Padded(place.picture->pixels), place.at);
        SpriteRegion region = place.picture->region;
        region.rect = {Vec2(place.at + atlasPadding), Vec2(place.picture->pixels.size)};
        region.opaqueInside = OpaqueInside(place.picture->pixels, region.border);
        import.Add(Sprite::kind, place.picture->name, Sprite::Store(nameOf(place.page), region), place.picture->origin);
    }
    for (size_t page = 0; page < pages.size(); ++page)
        import.Add(Texture::kind, nameOf(static_cast<int>(page)), Texture::Store(pages[page]), 0);
}

}  // namespace Tools
