/*
 * Draws a number from the range through the shared random generator.
 */
#include "serverdata/config/values/SMinMax.h"

#include "engine/base/CThreadSafeRandom.h"

namespace ServerData {

int SMinMax::Value() const {
    return CThreadSafeRandom::Next(min, max);
}

}  // namespace ServerData
