/// The game's resizable window. It shows the current stage, which must outlive it, sets the size of its `Screen`, and
/// feeds its `Input`. Losing the keyboard takes the stage's focus, being minimised pauses it, and closing asks it to
/// quit.
#pragma once

#include "platform/base/Lifetime.h"
#include "platform/render/GlContext.h"

#include <chrono>

union SDL_Event;

namespace Platform {

class Window final : public Tracked {
public:
    /// Throws `GraphicsError` when there is no display or no GL.
    Window(const std::string& title, Int2 size);

    /// Runs frames until the stage asks to quit. Calling `Stage::Quit` is left to its owner.
    void Run();
    /// Waits until the next frame is due at the stage's `targetFrameRate`, takes the events, and runs and shows that
    /// frame, unless the stage is paused.
    void Step();

private:
    void WaitForFrame();
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindowEvent(int what);
    void MovePointer(Int2 place) const;
    void FollowSize() const;
    void Show();

    GlContext gl;
    std::chrono::steady_clock::time_point frameDue;
};

}  // namespace Platform
