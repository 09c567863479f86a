/// A stream over bytes in memory: reads take from `input` in pieces of at most `pieceSize`, writes append to `output`.
#pragma once

#include "platform/net/Tcp.h"

#include <algorithm>
#include <string>

namespace Testing {

class MemoryStream final : public Platform::ByteStream {
public:
    explicit MemoryStream(std::string input, size_t pieceSize = SIZE_MAX)
        : input(std::move(input)), pieceSize(pieceSize) {}

    Platform::NetTransfer Read(std::span<uint8_t> into, Platform::Duration) override {
        // The smallest of the caller's room, the bytes left and the piece size. It is 0 once the
        // input is used up, which is reported as a closed connection; an empty destination gives
        // the same.
        const size_t count = std::min({into.size(), input.size() - position, pieceSize});
        if (count == 0)
            return {.result = Platform::NetResult::Closed};
        std::copy_n(input.data() + position, count, into.data());
        position += count;
        return {.count = count};
    }

    Platform::NetTransfer Write(std::span<const uint8_t> bytes, Platform::Duration) override {
        output.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Every write succeeds in full, so partial writes do not occur with this stream.
        return {.count = bytes.size()};
    }

    std::string input;
    size_t pieceSize;
    size_t position = 0;
    std::string output;
};

/// The 13-byte header and the payload of a frame.
inline std::string Frame(int32_t id, std::string_view payload, uint8_t compressed = 0,
                         std::optional<int32_t> announced = std::nullopt) {
    std::string frame(13, '\0');
    // The announced length normally counts payload and header, but a test can give another, even a
    // negative one, to make the header disagree with the body. Each field is written lowest byte
    // first: 409600, or 0x64000, becomes 00 40 06 00. The cast to unsigned keeps the shifts free
    // of sign extension.
    const int32_t fields[] = {announced.value_or(static_cast<int32_t>(payload.size()) + 13), 1, id};
    for (int field = 0; field < 3; ++field)
        for (int i = 0; i < 4; ++i)
            frame[static_cast<size_t>(4 * field + i)] =
                static_cast<char>(static_cast<uint32_t>(fields[field]) >> (8 * i));
    frame[12] = static_cast<char>(compressed);
    return frame.append(payload);
}

}  // namespace Testing
