/*
 * Packs and unpacks gzip data in memory with zlib, handing it the whole input at once. `Gzip`
 * reserves the largest possible output beforehand, while `Gunzip` collects chunks up to the
 * caller's limit. Both end the zlib stream before they throw over its data, as nothing else would
 * free it.
 */
#include "platform/net/Gzip.h"

#include <fmt/format.h>
#include <zlib.h>

#include <climits>

namespace Platform {
namespace {

// Adding 16 to the window size asks zlib for a gzip header and trailer rather than its own.
constexpr int gzipWindow = 15 + 16;

// zlib's input pointer is not const by default, but zlib only reads through it.
Bytef* Input(std::string_view data) {
    return reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    // zlib counts the input in an unsigned int, so a larger size would be cut short by the cast
    // below.
    if (bytes.size() > UINT_MAX)
        throw GzipError("The data is too large to pack in one step", true);
    z_stream stream{};
    // The fastest level: packing takes most of the time of a large exchange, and a smaller packet saves far less.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, gzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw GzipError("The packer cannot start", false);
    // The bound depends on the stream's settings, so it is asked for after the start. It leaves
    // room for a single `deflate` to finish.
    std::string packed(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = Input(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw GzipError("The data cannot be packed", false);
    return packed;
}

std::string Gunzip(std::string_view data, size_t maxBytes) {
    if (data.size() > UINT_MAX)
        throw GzipError("The data is too large to unpack in one step", true);
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindow) != Z_OK)
        throw GzipError("The unpacker cannot start", false);
    stream.next_in = Input(data);
    stream.avail_in = static_cast<uInt>(data.size());
    std::string unpacked;
    char chunk[16384];
    int result = Z_OK;
    // Ends with the first gzip member; bytes after it are not looked at.
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = sizeof chunk - stream.avail_out;
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            // Each round offers an empty chunk, so `Z_BUF_ERROR` can only mean that the input has
            // run out. Empty data ends here too.
            throw GzipError(result == Z_BUF_ERROR ? "The gzip data ends too soon" : "The data is not gzip", false);
        }
        // Checked before appending, so the result never exceeds the limit. With a limit of 20000
        // and 16384 bytes held, 3616 more still pass and 3617 throw.
        if (unpacked.size() + produced > maxBytes) {
            inflateEnd(&stream);
            throw GzipError(fmt::format("The gzip data unpacks to more than {} bytes", maxBytes), true);
        }
        unpacked.append(chunk, produced);
    }
    inflateEnd(&stream);
    return unpacked;
}

}  // namespace Platform
