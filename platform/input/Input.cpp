/*
 * Queues raw window events and turns them, frame by frame, into held keys, keystrokes and touches.
 * `BeginFrame` clears what belonged to the last frame, applies queued events until one closes the
 * frame, and then begins or continues the one gesture that may run at a time. A finger follows the
 * pointer, while a pinch or turn moves two simulated fingers around a fixed center. Wheel notches
 * wait in `notchesToPlay` and are played over several frames.
 */
#include "platform/input/Input.h"

#include "platform/input/Screen.h"
#include "platform/scene/Stage.h"

namespace Platform {
namespace {

// In heights of the screen, so that a gesture does the same in a window of any size.
constexpr float startRadius = 0.1f;
constexpr float smallestRadius = 0.02f;
constexpr float radiusPerNotch = 0.03f;
constexpr float radiansPerHeight = 2.5f;

/// A notch is spread over a few frames, so that zooming does not jump.
constexpr float notchesPerFrame = 0.25f;
constexpr float catchUpShare = 0.3f;

float ScreenHeight() {
    return static_cast<float>(Screen::Current().Height());
}

}  // namespace

Input& Input::Current() {
    return Stage::Current().Get<Input>();
}

Input::Input() {
    Stage& stage = Stage::Current();
    stage.During(Phase::Input).Add(this, &Input::BeginFrame);
    stage.FocusChanged.Add(this, [this](bool focused) {
        if (!focused)
            FeedCancel();
    });
}

void Input::FeedPointer(Vec2 position) {
    events.push_back({.type = Event::Type::Pointer, .amount = position});
}

void Input::FeedKey(Key key, bool down) {
    if (key != Key::None)
        events.push_back({.type = down ? Event::Type::KeyDown : Event::Type::KeyUp, .stroke = {.key = key}});
}

void Input::FeedWheel(float notches) {
    events.push_back({.type = Event::Type::Wheel, .amount = {0, notches}});
}

void Input::FeedText(std::string text) {
    events.push_back({.type = Event::Type::Text, .stroke = {.text = std::move(text)}});
}

void Input::FeedCancel() {
    events.push_back({.type = Event::Type::Cancel});
}

void Input::BeginFrame() {
    // Touches that ended in the last frame go now, so their last phase is seen for one frame.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    keystrokes.clear();
    changed = Key::None;
    wheel = 0;

    const Vec2 formerPointer = pointer;
    auto next = events.begin();
    // The event that makes `Apply` return false is used up too. With a press and its release both
    // queued, this frame takes the press and the next one the release.
    while (next != events.end() && Apply(*next++)) {
    }
    events.erase(events.begin(), next);

    if (gesture != Gesture::None)
        ContinueGesture(pointer - formerPointer);
    else if (touches.empty())
        BeginGesture();
}

bool Input::Apply(Event& event) {
    switch (event.type) {
    case Event::Type::Pointer: pointer = event.amount; break;
    case Event::Type::KeyDown: return ApplyKey(event.stroke.key, true);
    case Event::Type::KeyUp: return ApplyKey(event.stroke.key, false);
    case Event::Type::Wheel: wheel += event.amount.y; break;
    case Event::Type::Text: keystrokes.push_back(std::move(event.stroke)); break;
    case Event::Type::Cancel:
        // `changed` stays `None`, so keys dropped here do not count as going up.
        held.reset();
        wheel = notchesToPlay = 0;
        EndGesture(TouchPhase::Canceled);
        return false;
    }
    return true;
}

bool Input::ApplyKey(Key key, bool down) {
    // Before the check below, so that a repeat of a held key is a keystroke too. Mouse buttons
    // come before `Back` in the enum and make none.
    if (down && key >= Key::Back)
        keystrokes.push_back({.key = key});
    if (IsHeld(key) == down)
        return true;
    held[static_cast<size_t>(key)] = down;
    changed = key;
    return false;
}

void Input::BeginGesture() {
    notchesToPlay += wheel;
    if (WentDown(Key::LeftMouse)) {
        gesture = Gesture::Finger;
        notchesToPlay = 0;
        touches.push_back({.position = pointer});
    } else if (IsHeld(Key::RightMouse) || notchesToPlay != 0) {
        gesture = IsHeld(Key::RightMouse) ? Gesture::Turn : Gesture::Pinch;
        center = pointer;
        radius = startRadius * ScreenHeight();
        angle = 0;
        touches.push_back({.id = 1, .position = center - FingerOffset(), .simulated = true});
        touches.push_back({.id = 2, .position = center + FingerOffset(), .simulated = true});
    }
}

void Input::ContinueGesture(Vec2 pointerDelta) {
    if (gesture == Gesture::Finger) {
        MoveTouch(touches[0], pointer);
        if (!IsHeld(Key::LeftMouse))
            EndGesture(TouchPhase::Ended);
        return;
    }
    if (WentDown(Key::LeftMouse)) {  // a click does not wait for the wheel to come to rest
        touches.clear();
        BeginGesture();
        return;
    }

    notchesToPlay += wheel;
    // At least a quarter notch, or 30% of the rest if that is more: 2 notches play as 0.6, 0.42,
    // 0.294, 0.25, 0.25 and 0.186. The last step takes exactly what is left, so the count reaches
    // 0 and the pinch can end.
    const float most = std::max(notchesPerFrame, std::abs(notchesToPlay) * catchUpShare);
    const float notches = std::clamp(notchesToPlay, -most, most);
    const float wanted = radius + notches * radiusPerNotch * ScreenHeight();
    // Fingers that would meet are lifted, and the next frame sets them down apart again.
    const bool wouldMeet = wanted < smallestRadius * ScreenHeight() && radius < startRadius * ScreenHeight();
    if (wouldMeet || (gesture == Gesture::Turn ? !IsHeld(Key::RightMouse) : notches == 0))
        return EndGesture(TouchPhase::Ended);

    // Fingers that stop short of meeting leave the notches they could not play to the next pair.
    const float reached = std::max(wanted, smallestRadius * ScreenHeight());
    // With 10 inward notches and a fresh pair, 3 notches would take the radius from 0.1 to 0.01
    // screen heights. The fingers stop at 0.02, so 2.67 notches are spent and 7.33 wait for the
    // next pair.
    notchesToPlay -= reached == wanted ? notches : (reached - radius) / (radiusPerNotch * ScreenHeight());
    radius = reached;
    if (gesture == Gesture::Turn)
        angle += pointerDelta.x / ScreenHeight() * radiansPerHeight;
    MoveTouch(touches[0], center - FingerOffset());
    MoveTouch(touches[1], center + FingerOffset());
}

void Input::MoveTouch(Touch& touch, Vec2 position) {
    touch.delta = position - std::exchange(touch.position, position);
    touch.phase = touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
}

void Input::EndGesture(TouchPhase phase) {
    for (Touch& touch : touches) {
        touch.phase = phase;
        // Simulated fingers are not moved in the frame that ends them, so their delta is still
        // that of the frame before.
        if (touch.simulated || phase == TouchPhase::Canceled)
            touch.delta = {};
    }
    gesture = Gesture::None;
}

Vec2 Input::FingerOffset() const {
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace Platform
