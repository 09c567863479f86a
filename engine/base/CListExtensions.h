/// Operations on lists. Main thread only.
#pragma once

#include "engine/base/CSharedRandom.h"

#include <algorithm>
#include <iterator>

namespace OrvelEngine::CListExtensions {

inline constinit CSharedRandom rand("shuffle");

/// Every order is equally likely. The server cannot repeat it.
template <class List>
void Shuffle(List& list) {
    for (auto n = static_cast<int>(std::size(list)); n > 1; --n)
        std::iter_swap(std::begin(list) + rand->Next(n), std::begin(list) + (n - 1));
}

}  // namespace OrvelEngine::CListExtensions
