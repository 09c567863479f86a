/// A hash that is gathered from several values: `CHashCode::Of(a).And(b).AndEach(rest)`.
#pragma once

#include <cstdint>
#include <functional>
#include <ranges>

namespace ServerData {

// Immutable: each step returns a new hash, so a partial one can be kept and continued in several
// ways.
class CHashCode {
public:
    static constexpr int32_t EmptyCollectionPrimeNumber = 19;

    template <class Item>
    static CHashCode Of(const Item& item) {
        // Starting from 0 adds nothing, as 0 * 33 ^ h is h, so the hash of a single item is its
        // `std::hash` cut to 32 bits.
        return CHashCode(0).And(item);
    }

    template <std::ranges::range Items>
    static CHashCode OfEach(const Items& items) {
        return CHashCode(0).AndEach(items);
    }

    template <class Item>
    CHashCode And(const Item& item) const {
        return CHashCode(CombineHashCodes(value, static_cast<int32_t>(std::hash<Item>{}(item))));
    }

    template <std::ranges::range Items>
    CHashCode AndEach(const Items& items) const {
        // An empty collection counts as the single number 19. Otherwise it would leave the hash as
        // it was, as if the collection had not been mentioned.
        if (std::ranges::empty(items))
            return And(EmptyCollectionPrimeNumber);
        CHashCode hash = *this;
        for (const auto& item : items)
            hash = hash.And(item);
        return hash;
    }

    static constexpr int32_t CombineHashCodes(int32_t h1, int32_t h2) {
        // Multiplies unsigned because signed overflow is undefined. The order of the values
        // counts: 2 then 5 gives 66 ^ 5 = 71, but 5 then 2 gives 165 ^ 2 = 167.
        return static_cast<int32_t>(static_cast<uint32_t>(h1) * 33) ^ h2;
    }

    // A negative value is sign-extended when a `std::hash` returns it as a 64-bit `size_t`.
    operator int32_t() const { return value; }

private:
    explicit CHashCode(int32_t value) : value(value) {}

    int32_t value;
};

/// The hash of a record of two whole numbers.
constexpr size_t HashPair(int32_t first, int32_t second) {
    // Also wraps in 32 bits and depends on the order: (1, 2) gives 397 ^ 2 = 399, (2, 1) gives 794
    // ^ 1 = 795.
    return (static_cast<uint32_t>(first) * 397) ^ static_cast<uint32_t>(second);
}

}  // namespace ServerData
