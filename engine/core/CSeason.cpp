/*
 * Places both ends of a yearly window in the current year and tests today against them.
 */
#include "engine/core/CSeason.h"

#include "platform/base/Clock.h"

#include <stdexcept>

namespace OrvelEngine {
namespace {

std::chrono::year_month_day InYear(std::chrono::year year, CSeason::SDate date) {
    // Checked as plain integers first, because the calendar types hold only small unsigned values.
    const bool plausible = 1 <= date.Month && date.Month <= 12 && 1 <= date.Day && date.Day <= 31;
    if (!plausible || !(year / date.Month / date.Day).ok())
        throw std::out_of_range(fmt::format("{} has no day {} in month {}", int(year), date.Day, date.Month));
    return year / date.Month / date.Day;
}

}  // namespace

bool CSeason::IsActive() const {
    const std::chrono::year_month_day today = Clock::UtcDate();
    const auto from = InYear(today.year(), From);
    const auto to = InYear(today.year(), To);
    // From 20 December to 6 January, 2 January passes by the second test and 25 December by the
    // first.
    return from > to ? from <= today || today <= to : from <= today && today <= to;
}

}  // namespace OrvelEngine
