/*
 * Turns the road text into a set of number pairs, so the order and repeats of pairs do not matter,
 * and keeps one such set for each copy of the text. UpdateValue changes text and set together for
 * the copies that `dataType` selects.
 */
#include "game/core/model/CData.h"

#include <charconv>

namespace Brinmoor {

// RoadsRemote is copied from RoadsLocal, which must therefore stay declared before it.
CDataStringRoads::CDataStringRoads(std::string text)
    : CData(text), RoadsLocal(GenerateRoadSet(text)), RoadsRemote(RoadsLocal) {}

CDataStringRoads& CDataStringRoads::UpdateValue(std::string text, EPlayerDataType dataType) {
    const std::set<std::pair<int, int>> roads = GenerateRoadSet(text);
    if (SelectsLocal(dataType))
        RoadsLocal = roads;
    if (SelectsRemote(dataType))
        RoadsRemote = roads;
    CData::UpdateValue(std::move(text), dataType);
    return *this;
}

std::set<std::pair<int, int>> CDataStringRoads::GenerateRoadSet(std::string_view text) {
    std::vector<int> numbers;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(Separator, start), text.size());
        const std::string_view part = text.substr(start, end - start);
        int number = 0;
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (!part.empty() && error == std::errc() && rest == part.data() + part.size())
            numbers.push_back(number);
        start = end + 1;
    }
    std::set<std::pair<int, int>> roads;
    // Pairs are formed after the bad parts are gone: "1;x;2;3" leaves 1, 2, 3 and so gives only
    // the cell (1, 2).
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        roads.emplace(numbers[i], numbers[i + 1]);
    return roads;
}

}  // namespace Brinmoor
