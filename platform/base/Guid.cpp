/*
 * Makes, reads and prints 128-bit identifiers. `New` draws its bits from the system, or from a
 * seeded generator once `Seed` was given a number; one mutex guards that generator. `Parse` and
 * `ToString` share `StartsGroup`, so they put the hyphens in the same places.
 */
#include "platform/base/Guid.h"

#include "platform/base/Codec.h"

#include <unistd.h>

#include <bit>
#include <charconv>
#include <mutex>
#include <random>
#include <system_error>

namespace Platform {
namespace {

using Halves = std::array<uint64_t, 2>;

std::mutex sourceMutex;
std::optional<std::mt19937_64> seededSource;

Halves DrawBits() {
    const std::lock_guard lock(sourceMutex);
    // Both draws happen under the lock and in this order, as braces evaluate from left to right,
    // so a seed repeats the same run.
    if (seededSource)
        return {(*seededSource)(), (*seededSource)()};
    Halves bits;
    if (getentropy(bits.data(), sizeof bits) != 0)
        throw std::system_error(errno, std::generic_category(), "The system has no entropy to give");
    return bits;
}

// Whether a hyphen stands before this byte: 4, 2, 2, 2 and 6 bytes give groups of 8, 4, 4, 4 and
// 12 digits.
bool StartsGroup(size_t byte) {
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

}  // namespace

Guid Guid::New() {
    auto guid = std::bit_cast<Guid>(DrawBits());
    // Only the high bits are fixed: 0xE7 becomes 0x47 here and would become 0xA7 in byte 8.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;  // the version
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // the variant
    return guid;
}

void Guid::Seed(std::optional<uint64_t> seed) {
    const std::lock_guard lock(sourceMutex);
    if (seed)
        seededSource.emplace(*seed);
    else
        seededSource.reset();
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32)
        return std::nullopt;
    Guid guid;
    const char* next = text.data();
    for (size_t i = 0; i < guid.bytes.size(); ++i, next += 2) {
        if (hyphenated && StartsGroup(i) && *next++ != '-')
            return std::nullopt;
        // Both characters must be digits: for "4g" the conversion stops after one, so the end
        // pointer gives it away.
        if (std::from_chars(next, next + 2, guid.bytes[i], 16).ptr != next + 2)
            return std::nullopt;
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        fmt::format_to(std::back_inserter(text), "{}{:02x}", StartsGroup(i) ? "-" : "", bytes[i]);
    return text;
}

size_t Guid::Hash() const {
    // The fixed bits of bytes 6 and 8 meet random bits of bytes 14 and 0, so in identifiers from
    // `New` every bit of the hash varies.
    const auto [first, second] = std::bit_cast<Halves>(bytes);
    return first ^ second;
}

void Codec<Guid>::Read(Guid& target, const Value& source, ReadContext&) {
    const std::optional<Guid> guid = Guid::Parse(source.AsText());
    if (!guid)
        source.Fail("expected a GUID");
    target = *guid;
}

Value Codec<Guid>::Write(const Guid& source) {
    return source.ToString();
}

}  // namespace Platform
