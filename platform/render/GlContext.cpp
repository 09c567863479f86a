#include "platform/render/GlContext.h"

#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlTextures.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace Platform {
namespace {

/// A GL driver holds tables that it never frees, so each time it is unloaded they are lost.
void KeepLibrariesLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

bool StartVideo(bool visible) {
    // SDL turns an interrupt into an event, and without a window nobody reads those.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
    if (!visible)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

}  // namespace

GlContext::GlContext() {
    Open("", Int2(16), false);
}

GlContext::GlContext(const std::string& title, Int2 size) {
    Open(title, size, true);
}

GlContext::~GlContext() {
    Close();
}

void GlContext::Present(RenderTexture& picture) {
    Int2 size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    GlTextures::CopyToWindow(picture, size);
    SDL_GL_SwapWindow(window);
}

void GlContext::Open(const std::string& title, Int2 size, bool visible) {
    if (GlDevice::Current())
        throw std::logic_error("There is a GL context already");

    if (!StartVideo(visible))
        throw GraphicsError(fmt::format("There is no display ({})", SDL_GetError()));
    // SDL falls back on drivers that show nothing, which is right only for one who has asked for them.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (visible && (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("There is no display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the window only ever receives a finished picture

    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        Fail("OpenGL ES 3.0 is not available");
    device = std::make_unique<GlDevice>();
}

void GlContext::Close() {
    device.reset();
    KeepLibrariesLoaded();
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::Fail(std::string_view problem) {
    const GraphicsError error(fmt::format("{} ({})", problem, SDL_GetError()));
    Close();
    throw error;
}

}  // namespace Platform
