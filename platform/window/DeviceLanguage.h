/// The language that the player has chosen for the device.
#pragma once

#include <string>

namespace Platform {

/// An ISO 639-1 code, and for Chinese the region after an underscore ("de", "zh_TW"); "en" when the device says none.
std::string DeviceLanguage();

}  // namespace Platform
