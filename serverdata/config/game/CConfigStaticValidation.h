/// How far a number that the client predicted may stray from the server's and still count as the same.
#pragma once

#include "serverdata/Namespace.h"

#include <cstdint>

namespace ServerData {

class CConfigStaticValidation {
public:
    bool IsValueConsistent(double serverValue, double clientValue) const;
    bool IsValueConsistent(float serverValue, float clientValue) const;
    bool IsValueConsistent(int64_t serverValue, int64_t clientValue) const;
    bool IsValueConsistent(int32_t serverValue, int32_t clientValue) const;

    /// Whether the difference is under 5 % of the reference, or under 3.
    bool EvaluateConsistency(double difference, double referenceValue) const;
};

}  // namespace ServerData
