/// A generator that lives as long as the process and takes its seed from the clock when it is first used. It is for
/// draws that nobody else has to repeat, and takes no lock.
///
///     CSharedRandom rand("shuffle");
///     rand->Next(count);
#pragma once

#include "engine/base/CRandom.h"

#include <optional>
#include <string_view>

namespace OrvelEngine {

class CSharedRandom {
public:
    /// Makes a whole run repeatable: every shared generator, the calling thread's `VisualRandom` and `Guid::New` start
    /// again from this seed.
    static void ReseedAll(int32_t seed);

    /// The name keeps generators with one seed from giving the same numbers.
    constexpr explicit CSharedRandom(std::string_view name) : name(name) {}

    CRandom* operator->();

private:
    std::string_view name;
    std::optional<CRandom> generator;
    /// How often `ReseedAll` had been called when the generator was made.
    uint32_t reseedsSeen = 0;
};

}  // namespace OrvelEngine
