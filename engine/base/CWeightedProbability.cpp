/*
 * Makes the draw for a weighted pick from one generator that the process shares under a lock, and
 * turns bad weights and sums into exceptions.
 */
#include "engine/base/CWeightedProbability.h"

#include "engine/base/CSharedRandom.h"

#include <fmt/format.h>

#include <mutex>
#include <stdexcept>

namespace OrvelEngine {

// `Pick` takes the first item whose running sum exceeds the number: with weights 2 and 3, 1 takes
// the first and 2 the second.
int CWeightedProbability::Draw(int sum) {
    static constinit CSharedRandom Random("weighted pick");
    static std::mutex mutex;  // the local server may share the process with the game
    const std::lock_guard lock(mutex);
    return Random->Next(0, sum);
}

int CWeightedProbability::CheckedSum(int64_t sum) {
    if (sum > INT32_MAX)
        throw std::overflow_error("Suma vazenych pravdepodobnosti je mensi nez nula! Neprekrocil se MaxInt?");
    return static_cast<int>(sum);
}

void CWeightedProbability::FailNegativeWeight(std::string_view name) {
    throw std::invalid_argument(fmt::format("Vazena pravdepodobnost {} je mensi nez nula!", name));
}

}  // namespace OrvelEngine
