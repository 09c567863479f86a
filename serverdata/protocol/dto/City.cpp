/*
 * Turns road cells into one flat text and back. x and y alternate under the same separator, so
 * only a number's position tells which it is, and reader and writer must keep the same order.
 */
#include "serverdata/protocol/dto/City.h"

#include "platform/base/Strings.h"
#include "platform/base/Value.h"

namespace ServerData {
namespace {

int ReadCoordinate(std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    if (!number)
        throw DataError(fmt::format("A road cell has the coordinate '{}'", text));
    return *number;
}

}  // namespace

std::string WriteRoads(std::span<const SInt2> cells) {
    std::string roads;
    for (const SInt2 cell : cells)
        fmt::format_to(std::back_inserter(roads), "{}{};{}", roads.empty() ? "" : ";", cell.x, cell.y);
    return roads;
}

std::vector<SInt2> ReadRoads(std::string_view roads) {
    std::vector<SInt2> cells;
    if (roads.empty())
        return cells;
    const std::vector<std::string_view> parts = Split(roads, ";");
    // With five parts, `i` takes 0 and 2; the fifth is never parsed, so it cannot throw either.
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        cells.push_back({ReadCoordinate(parts[i]), ReadCoordinate(parts[i + 1])});
    return cells;
}

}  // namespace ServerData
