#include "platform/window/DeviceLanguage.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace Platform {

std::string DeviceLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    // The plain C locale names no language.
    if (!locales || !locales->language || !*locales->language || locales->language == std::string_view("C") ||
        locales->language == std::string_view("POSIX"))
        return "en";
    std::string code = locales->language;
    // Only Chinese needs more than the language to choose between its scripts.
    if (code == "zh" && locales->country && *locales->country)
        code += std::string("_") + locales->country;
    return code;
}

}  // namespace Platform
