#include "platform/window/ErrorWindow.h"

#include <SDL.h>

namespace Platform {

bool ShowErrorWindow(const std::string& title, const std::string& text) {
    // SDL shows it before its video is set up, and finds no display without one.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace Platform
