/// What the player does in this frame: `Input::Current()`. The game reads touches, and a mouse stands in for the
/// fingers: the left button is touch 0, the wheel is a pinch, and a drag with the right button is a two-finger turn.
///
/// The window and the driver feed it the same raw events. They take effect at the start of a later frame, and no frame
/// takes more than one press or release, so even the quickest click is seen to begin and to end. A system that reads
/// input during `Phase::Input` calls `Current` before it joins that phase, and so comes after it.
#pragma once

#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"

#include <bitset>
#include <span>
#include <string>
#include <vector>

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Places are in pixels from the bottom left of the screen.
struct Touch {
    /// The same for as long as the finger is down.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    /// Since the last frame.
    Vec2 delta{};
    /// One of the two fingers of a pinch or a turn that the mouse plays. It presses nothing in the UI.
    bool simulated = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// `Back` is the device's back key, and Escape on a keyboard.
enum class Key {
    None,
    LeftMouse,
    RightMouse,
    MiddleMouse,
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Q,
    E
};

/// Either a key that went down or repeated, or text that was typed or pasted.
struct Keystroke {
    Key key = Key::None;
    /// UTF-8.
    std::string text;
};

class Input : public Tracked {
public:
    /// That of the current stage.
    static Input& Current();

    Input();

    /// A touch is still listed in the frame in which it ends.
    std::span<const Touch> Touches() const { return touches; }
    /// Where the mouse is, or was last seen.
    Vec2 PointerPosition() const { return pointer; }
    /// The notches of this frame; positive when the wheel turns away from the player, which spreads the fingers.
    float Wheel() const { return wheel; }

    bool IsHeld(Key key) const { return held[static_cast<size_t>(key)]; }
    bool WentDown(Key key) const { return key == changed && IsHeld(key); }
    bool WentUp(Key key) const { return key == changed && !IsHeld(key); }
    /// Those of this frame, in order.
    std::span<const Keystroke> Keystrokes() const { return keystrokes; }

    // The raw events.
    void FeedPointer(Vec2 position);
    /// A key that goes down while it is held repeats.
    void FeedKey(Key key, bool down);
    void FeedWheel(float notches);
    void FeedText(std::string text);
    /// Cancels the touches and forgets what is held. It happens by itself when the game loses focus.
    void FeedCancel();

    /// Whether all that was fed has taken effect, and the pinch that the wheel began has ended.
    bool IsSettled() const { return events.empty() && gesture != Gesture::Pinch && notchesToPlay == 0; }

private:
    struct Event {
        enum class Type { Pointer, KeyDown, KeyUp, Wheel, Text, Cancel };

        Type type;
        Vec2 amount{};
        Keystroke stroke;
    };

    enum class Gesture { None, Finger, Pinch, Turn };

    void BeginFrame();
    /// Returns whether the frame can take another.
    bool Apply(Event& event);
    bool ApplyKey(Key key, bool down);
    void BeginGesture();
    void ContinueGesture(Vec2 pointerDelta);
    void MoveTouch(Touch& touch, Vec2 position);
    void EndGesture(TouchPhase phase);
    Vec2 FingerOffset() const;

    std::vector<Event> events;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    std::bitset<static_cast<size_t>(Key::End) + 1> held;
    Key changed = Key::None;
    Vec2 pointer{};
    float wheel = 0;

    Gesture gesture = Gesture::None;
    // The two simulated fingers stand opposite each other.
    Vec2 center{};
    float radius = 0;
    float angle = 0;
    float notchesToPlay = 0;
};

}  // namespace Platform
