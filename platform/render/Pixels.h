/// A picture in memory. As everywhere on screen, y is up: the first row is the bottom one.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Platform {

/// `Rgba` is four bytes, not multiplied by alpha. `Alpha` is one, which shaders read as white with that alpha.
ENUM(PixelFormat, Rgba = 0, Alpha = 1);

struct Pixels {
    Pixels() = default;
    /// All bytes zero.
    explicit Pixels(Int2 size, PixelFormat format = PixelFormat::Rgba);

    size_t BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    size_t BytesPerRow() const { return BytesPerPixel() * size.x; }
    std::span<uint8_t> Row(int y) { return std::span(bytes).subspan(y * BytesPerRow(), BytesPerRow()); }
    std::span<const uint8_t> Row(int y) const { return std::span(bytes).subspan(y * BytesPerRow(), BytesPerRow()); }

    // These throw `std::out_of_range` for what lies outside.
    Color At(Int2 place) const;
    void Set(Int2 place, Color color);
    /// Copies a picture of the same format here, with its bottom left corner at `place`.
    void Paste(const Pixels& picture, Int2 place);

    /// For pictures from libraries that count rows from the top.
    void FlipRows();
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Int2 size{};
    PixelFormat format = PixelFormat::Rgba;
    std::vector<uint8_t> bytes;
};

}  // namespace Platform
