/// The texts of numbers, made once and kept, for labels that change often. Main thread only.
#pragma once

#include "engine/Namespace.h"

#include <string>

namespace OrvelEngine::CNumbers {

const std::string& Get(int value);
/// Rounded to one decimal, a half to the even digit.
const std::string& Get(float value);

}  // namespace OrvelEngine::CNumbers
