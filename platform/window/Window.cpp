/*
 * Drives the game from an SDL window: each step waits for the frame's time, passes the queued
 * events on, and then runs a frame of the current stage. Input events go to `Input`, size changes
 * to `Screen`, and focus, pause, quit and low memory to `Stage`. Drawing comes back the other way,
 * through `Show`, which the constructor adds to the stage's render phase.
 */
#include "platform/window/Window.h"

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Stage.h"

#include <SDL.h>

#include <thread>

namespace Platform {
namespace {

constexpr Int2 minimumSize{320, 180};
// Steps a second while paused: no frame runs then, but events must still be polled, or the window
// would never notice that it was restored.
constexpr int pausedFrameRate = 10;
constexpr int defaultFrameRate = 60;

Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_q: return Key::Q;
    case SDLK_e: return Key::E;
    default: return Key::None;
    }
}

Key KeyOfButton(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return Key::LeftMouse;
    case SDL_BUTTON_RIGHT: return Key::RightMouse;
    case SDL_BUTTON_MIDDLE: return Key::MiddleMouse;
    default: return Key::None;
    }
}

// Drops `Key::None`, so keys and buttons without a mapping never reach `Input`.
void Feed(Key key, bool down) {
    if (key != Key::None)
        Input::Current().FeedKey(key, down);
}

// SDL hands over a copy of the clipboard that the caller must release with `SDL_free`.
void Paste() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text)
        Input::Current().FeedText(text.get());
}

}  // namespace

Window::Window(const std::string& title, Int2 size) : gl(title, size) {
    SDL_SetWindowMinimumSize(gl.NativeWindow(), minimumSize.x, minimumSize.y);
    // Makes the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_GL_SetSwapInterval(1);
    // `Screen` needs its size before the first frame, without waiting for a size event.
    FollowSize();
    Stage::Current().During(Phase::Render).Add(this, &Window::Show);
}

void Window::Run() {
    while (!Stage::Current().IsQuitRequested())
        Step();
}

void Window::Step() {
    WaitForFrame();
    // Events come before the pause check, so a window minimised in this step runs no further
    // frame.
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    if (!Stage::Current().IsPaused())
        Stage::Current().RunFrame();
}

void Window::WaitForFrame() {
    using namespace std::chrono;
    // A target rate of zero or less means the default. At 60 the step is 16,666,666 ns; if the
    // last frame was due 50 ms ago, the next is due now, and not three times in a row.
    const Stage& stage = Stage::Current();
    const int rate = stage.IsPaused()            ? pausedFrameRate
                     : stage.targetFrameRate > 0 ? stage.targetFrameRate
                                                 : defaultFrameRate;
    // Counting from when the last frame was due keeps the rate exact; frames that were missed are not made up for.
    frameDue = std::max(frameDue + nanoseconds(1s) / rate, steady_clock::now());
    std::this_thread::sleep_until(frameDue);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return MovePointer({event.motion.x, event.motion.y});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The pointer moves first, so that the press or release is taken at the place where it
        // happened.
        MovePointer({event.button.x, event.button.y});
        return Feed(KeyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL: return Input::Current().FeedWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event);
    case SDL_TEXTINPUT: return Input::Current().FeedText(event.text.text);
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_APP_LOWMEMORY: return Stage::Current().ReportLowMemory();
    case SDL_QUIT: return Stage::Current().RequestQuit();
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    // Ctrl+V goes in as text instead of a key. The release of V takes the other branch, where
    // `KeyOf` finds no key for it and `Feed` drops it.
    if (down && key.sym == SDLK_v && (key.mod & KMOD_CTRL))
        Paste();
    else
        Feed(KeyOf(key.sym), down);
}

void Window::HandleWindowEvent(int what) {
    Stage& stage = Stage::Current();
    switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return FollowSize();
    case SDL_WINDOWEVENT_FOCUS_LOST: return stage.SetFocused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // A game resumes before it gets the focus, in whichever order the desktop reports the two.
        stage.SetPaused(false);
        return stage.SetFocused(true);
    case SDL_WINDOWEVENT_MINIMIZED: stage.SetFocused(false); return stage.SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return stage.SetPaused(false);
    }
}

/// SDL counts from the top left, in points that may be several pixels wide.
void Window::MovePointer(Int2 place) const {
    Int2 points{};
    SDL_GetWindowSize(gl.NativeWindow(), &points.x, &points.y);
    // Half a point is added to aim at the point's middle, and `max` avoids dividing by zero. With
    // 800x600 points on a 1600x1200 screen, the top left point (0, 0) becomes (1, 1199): the
    // middle of its 2x2 pixels, with y now counted from the bottom.
    const Vec2 share = (Vec2(place) + 0.5f) / Vec2(glm::max(points, 1));
    Input::Current().FeedPointer(Vec2(share.x, 1 - share.y) * Vec2(Screen::Current().Size()));
}

void Window::FollowSize() const {
    Int2 pixels{};
    // Asks for pixels rather than points, since the two differ on high-density displays.
    SDL_GL_GetDrawableSize(gl.NativeWindow(), &pixels.x, &pixels.y);
    Screen::Current().SetSize(pixels);
}

void Window::Show() {
    Rendering& rendering = Rendering::Current();
    rendering.DrawFrame();
    gl.Present(rendering.ScreenTexture());
}

}  // namespace Platform
