/*
 * Writes a `Value` as a compact run of bytes and rebuilds it, both by recursion over lists and
 * maps. The two classes mirror each other step by step, so a change to the order or form of
 * anything written must be made in both. The decoder treats its input as possibly damaged: each
 * read is checked against the end, and whatever does not fit throws `DataError`.
 */
#include "platform/assets/ValueBytes.h"

#include <bit>

namespace Platform {
namespace {

// A value is a byte with its kind, its origin if that byte says so, and then its contents. Every number is written
// seven bits to a byte, lowest first, and a text, a list or a map begins with its length.
constexpr uint8_t hasOrigin = 0x80;
// Bounds the decoder's recursion, so that damaged bytes cannot exhaust the stack. The outermost
// value has depth 0, so depth 200 is still read and 201 is refused.
constexpr int maxDepth = 200;

class Encoder {
public:
    explicit Encoder(Origins origins) : origins(origins) {}

    void Write(const Value& value) {
        // An origin of 0 is never written, since the decoder gives 0 when the flag is absent. With
        // `Origins::Drop` the bytes therefore do not depend on origins at all.
        const bool withOrigin = origins == Origins::Keep && value.origin != 0;
        bytes += static_cast<char>(static_cast<uint8_t>(value.GetKind()) | (withOrigin ? hasOrigin : 0));
        if (withOrigin)
            WriteNumber(value.origin);

        switch (value.GetKind()) {
        case Value::Kind::Null: break;
        case Value::Kind::Bool: WriteNumber(value.AsBool()); break;
        case Value::Kind::Integer: WriteNumber(SignToLowestBit(value.AsInteger())); break;
        // Round numbers end in zeros, which cost nothing once they come first.
        case Value::Kind::Real: WriteNumber(__builtin_bswap64(std::bit_cast<uint64_t>(value.AsReal()))); break;
        case Value::Kind::Text: WriteText(value.AsText()); break;
        case Value::Kind::List:
            WriteNumber(value.AsList().size());
            for (const Value& item : value.AsList())
                Write(item);
            break;
        case Value::Kind::Map:
            WriteNumber(value.AsMap().size());
            for (const auto& [key, member] : value.AsMap()) {
                WriteText(key);
                Write(member);
            }
            break;
        }
    }

    std::string bytes;

private:
    // Moves the sign to the lowest bit, so that small negative numbers stay short: 1 becomes 2, -1
    // becomes 1 and -3 becomes 5. Without this, -1 would have all 64 bits set and take ten bytes.
    static uint64_t SignToLowestBit(int64_t number) {
        return (static_cast<uint64_t>(number) << 1) ^ static_cast<uint64_t>(number >> 63);
    }

    void WriteNumber(uint64_t number) {
        // The high bit of a byte says that more follow. 300 is written as AC 02: its low seven
        // bits, 2C, with the high bit set, and then the remaining 2.
        for (; number >= 0x80; number >>= 7)
            bytes += static_cast<char>(number | 0x80);
        bytes += static_cast<char>(number);
    }

    void WriteText(const std::string& text) {
        WriteNumber(text.size());
        bytes += text;
    }

    Origins origins;
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : next(bytes.data()), end(next + bytes.size()) {}

    Value ReadAll() {
        Value value = Read(0);
        // Bytes left over after the outermost value also count as damage.
        Require(next == end);
        return value;
    }

private:
    static void Require(bool condition) {
        if (!condition)
            throw DataError("the stored data is damaged");
    }

    Value Read(int depth) {
        Require(depth <= maxDepth);
        const uint8_t head = ReadByte();
        const uint32_t origin = head & hasOrigin ? static_cast<uint32_t>(ReadNumber()) : 0;
        Value value = ReadContents(static_cast<Value::Kind>(head & ~hasOrigin), depth);
        value.origin = origin;
        return value;
    }

    Value ReadContents(Value::Kind kind, int depth) {
        switch (kind) {
        case Value::Kind::Null: return {};
        case Value::Kind::Bool: return ReadNumber() != 0;
        case Value::Kind::Integer: return SignFromLowestBit(ReadNumber());
        // Undoes the byte swap of the encoder. 1.0 has the bits 3FF0000000000000; swapped they are
        // F03F, which takes three bytes instead of nine.
        case Value::Kind::Real: return std::bit_cast<double>(__builtin_bswap64(ReadNumber()));
        case Value::Kind::Text: return ReadText();
        case Value::Kind::List: {
            Value::List items(ReadLength());
            for (Value& item : items)
                item = Read(depth + 1);
            return items;
        }
        case Value::Kind::Map: {
            // The members are made empty and then filled in the order stored, key before value,
            // just as the encoder wrote them.
            Value::Map members(ReadLength());
            for (auto& [key, member] : members) {
                key = ReadText();
                member = Read(depth + 1);
            }
            return members;
        }
        }
        // Reached when the head byte holds a number that is no kind.
        Require(false);
        return {};
    }

    // An odd number has all bits of its half flipped: 5 gives 2, and flipped that is -3. An even
    // one is just halved.
    static int64_t SignFromLowestBit(uint64_t number) { return static_cast<int64_t>((number >> 1) ^ -(number & 1)); }

    uint8_t ReadByte() {
        Require(next != end);
        return static_cast<uint8_t>(*next++);
    }

    uint64_t ReadNumber() {
        uint64_t number = 0;
        for (int shift = 0;; shift += 7) {
            // Allows ten bytes, with shifts from 0 to 63, which is enough for 64 bits. An eleventh
            // would shift by 70, which is undefined for this type.
            Require(shift < 64);
            const uint8_t byte = ReadByte();
            number |= uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return number;
        }
    }

    /// Each item takes a byte or more, so a damaged length is caught before it is allocated.
    size_t ReadLength() {
        const uint64_t length = ReadNumber();
        Require(length <= static_cast<uint64_t>(end - next));
        return length;
    }

    std::string ReadText() {
        const size_t length = ReadLength();
        // Items in braces are evaluated from left to right: the old position becomes the start of
        // the text while `next` moves past it. `ReadLength` has already made sure that this stays
        // within the bytes.
        return {std::exchange(next, next + length), length};
    }

    const char* next;
    const char* end;
};

}  // namespace

std::string EncodeValue(const Value& value, Origins origins) {
    Encoder encoder(origins);
    encoder.Write(value);
    // A member is not moved out by a plain return, so the move is spelled out to avoid a copy.
    return std::move(encoder.bytes);
}

Value DecodeValue(std::string_view bytes) {
    return Decoder(bytes).ReadAll();
}

}  // namespace Platform
