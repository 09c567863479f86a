/// What an unseeded draw can give, found by making it often from a fixed start.
#pragma once

#include "engine/base/CSharedRandom.h"

#include <set>
#include <utility>

namespace Testing {

template <class Draw>
auto Outcomes(Draw draw) {
    OrvelEngine::CSharedRandom::ReseedAll(1);
    std::set<decltype(draw())> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(draw());
    return seen;
}

/// The least and the greatest.
template <class Draw>
auto Extremes(Draw draw) {
    const auto seen = Outcomes(draw);
    return std::pair(*seen.begin(), *seen.rbegin());
}

}  // namespace Testing
