/// The compact form in which bundles hold a `Value`.
#pragma once

#include "platform/base/Value.h"

namespace Platform {

enum class Origins { Drop, Keep };

/// Equal values whose members are in the same order give equal bytes.
std::string EncodeValue(const Value& value, Origins origins = Origins::Drop);

/// Throws `DataError` for bytes that `EncodeValue` did not write.
Value DecodeValue(std::string_view bytes);

}  // namespace Platform
