/// Reads YAML into a `Value`.
#pragma once

#include "platform/base/Value.h"

namespace Tools {

/// The origin of each value is its line, counted from 1; that of a map's member is the line of its key. Only what is
/// not quoted can be a number, `true`, `false` or `null`. Throws `DataError`, also for a key that occurs twice.
Platform::Value ParseYaml(const std::string& text);

}  // namespace Tools
