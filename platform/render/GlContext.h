/// The process's OpenGL ES 3.0 context. While one lives, things are really drawn, on the thread that made it. It may be
/// made before or after the stage, and assets may outlive it.
#pragma once

#include "platform/base/Math.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Platform {

class GlDevice;
class RenderTexture;

/// There is no display or no GL. The text is one line, fit for the player.
class GraphicsError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class GlContext {
public:
    /// Needs no display. Throws `GraphicsError`.
    GlContext();
    /// With a resizable window. Throws `GraphicsError`.
    GlContext(const std::string& title, Int2 size);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    /// Shows the picture in the window.
    void Present(RenderTexture& picture);
    SDL_Window* NativeWindow() const { return window; }

private:
    void Open(const std::string& title, Int2 size, bool visible);
    void Close();
    [[noreturn]] void Fail(std::string_view problem);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<GlDevice> device;
};

}  // namespace Platform
