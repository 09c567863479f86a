/*
 * Raises the null `Ref` error out of line, so Lifetime.h itself needs no fmt.
 */
#include "platform/base/Lifetime.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

void ThrowNullRef(std::string_view typeName) {
    throw std::logic_error(fmt::format("A reference to {} is null, or its target was destroyed", typeName));
}

}  // namespace Platform
