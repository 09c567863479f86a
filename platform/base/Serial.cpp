/*
 * Counts up from 1 atomically, so concurrent callers get different numbers.
 */
#include "platform/base/Serial.h"

#include <atomic>

namespace Platform {

uint64_t Serial::Next() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

}  // namespace Platform
