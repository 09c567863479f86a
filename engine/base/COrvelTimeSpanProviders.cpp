/*
 * Writes the parts of a time span in three styles, one part per call. Two of them put a label
 * behind the number, with letters set by their constructors; the clock style pads the number
 * instead and uses no label.
 */
#include "engine/base/COrvelTimeSpanProviders.h"

namespace OrvelEngine {

using enum EOrvelTimeSpanNumberType;

void COrvelTimeSpanProviderBase::SetLabel(EOrvelTimeSpanNumberType type, std::string label) {
    labels[type] = std::move(label);
}

std::string_view COrvelTimeSpanProviderBase::GetLabel(EOrvelTimeSpanNumberType type) const {
    const auto found = labels.find(type);
    // The view points into the map, so it must not be kept across a change of the labels. Without
    // a label, `WithLabel` writes the bare number.
    return found == labels.end() ? std::string_view() : found->second;
}

void COrvelTimeSpanProviderBase::SetLetterLabels() {
    labels = {{Seconds, "s"}, {Minutes, "m"}, {Hours, "h"}, {Days, "d"}};
}

std::string COrvelTimeSpanProviderBase::WithLabel(int value, EOrvelTimeSpanNumberType type) const {
    return fmt::format("{}{}", value, GetLabel(type));
}

COrvelTimeSpawnProviderDefault::COrvelTimeSpawnProviderDefault(int maxDisplayParts) : maxDisplayParts(maxDisplayParts) {
    SetLetterLabels();
}

std::string COrvelTimeSpawnProviderDefault::ConvertNumberToString(int value, EOrvelTimeSpanNumberType type,
                                                                  bool) const {
    return WithLabel(value, type);
}

COrvelTimeSpanProviderNoTrailingZeros::COrvelTimeSpanProviderNoTrailingZeros() {
    SetLetterLabels();
}

std::string COrvelTimeSpanProviderNoTrailingZeros::ConvertNumberToString(int value, EOrvelTimeSpanNumberType type,
                                                                         bool isLastPart) const {
    // A zero is still written when a smaller part is not zero: with 1 hour and 5 seconds, the
    // minutes give "0m".
    return isLastPart ? std::string() : WithLabel(value, type);
}

std::string COrvelTimeSpanProviderHMS::ConvertNumberToString(int value, EOrvelTimeSpanNumberType type, bool) const {
    const bool onTheClock = type == Seconds || type == Minutes || type == Hours;
    // Two digits are the minimum: 5 gives "05", and 120 stays "120".
    return onTheClock ? fmt::format("{:02}", value) : std::string();
}

}  // namespace OrvelEngine
