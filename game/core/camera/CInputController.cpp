/*
 * Turns the platform's raw key edges into per-key frame stamps and events. In the input phase
 * UpdatePlayerInput walks a fixed table of keys and passes each edge to UpdateInputKeyState, which
 * stamps the key and invokes its listeners. Queries later in the frame only compare those stamps
 * with the current frame. Disabling the component leaves the phase and resets the stamps, while
 * listeners stay until they are removed or the component is destroyed.
 */
#include "game/core/camera/CInputController.h"

#include "game/core/base/CObjectList.h"
#include "platform/base/Math.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"

namespace Brinmoor {

using namespace Platform;

namespace {

int CurrentFrame() {
    return Truncate(static_cast<double>(Time::Frame()));
}

}  // namespace

bool CInputKey::IsDown() const {
    return capturedFrameDown == CurrentFrame();
}

bool CInputKey::IsUp() const {
    return capturedFrameUp == CurrentFrame();
}

bool CInputKey::IsPressed() const {
    // A key that goes down in frame 100 and up in frame 130 is pressed in frames 101 to 129; until
    // the up edge comes, capturedFrameUp is INT_MAX and the second test holds.
    const int frame = CurrentFrame();
    return capturedFrameDown < frame && frame < capturedFrameUp;
}

void CInputKey::UpdateKeyState(EInputKeyState state) {
    if (state == EInputKeyState::Up) {
        capturedFrameUp = CurrentFrame();
        capturedFrameDown = 0;
    } else if (state == EInputKeyState::Down) {
        capturedFrameUp = INT_MAX;
        capturedFrameDown = CurrentFrame();
    }
    OnPress.Invoke(state);
}

void CInputKey::Reset() {
    // With these values all three queries answer false from frame 1 on; the listeners are not told
    // of the release.
    capturedFrameUp = 0;
    capturedFrameDown = INT_MAX;
}

DEFINE_COMPONENT(CInputController)

SCENE_OBJECT(Base, CInputController);

void CInputController::OnCreate() {
    // The platform reads its own events when its input phase begins; joining after that, this reads what they made.
    Input::Current();
}

void CInputController::OnEnable() {
    Stage::Current().During(Phase::Input).Add(this, &CInputController::UpdatePlayerInput);
}

void CInputController::OnDisable() {
    // Switched off, as the run's scenes are while the game starts again, it hears nothing, and no key stays held.
    Stage::Current().During(Phase::Input).RemoveAllOf(*this);
    for (auto& [key, inputKey] : inputKeys)
        inputKey.Reset();
}

void CInputController::OnDestroy() {
    for (auto& [key, inputKey] : inputKeys)
        inputKey.OnPress.RemoveAllListeners();
}

void CInputController::AddKeyListener(EInputKey key, OrvelEngine::CEvent<EInputKeyState>::Listener action) {
    GetInputKey(key).OnPress.AddListener(std::move(action));
}

void CInputController::AddKeyListener(OrvelEngine::CListening& listening, EInputKey key,
                                      OrvelEngine::CEvent<EInputKeyState>::Listener action) {
    // The listener is copied here first, because the next statement moves it into the removal.
    AddKeyListener(key, action);
    // The removal holds a plain pointer to this controller, so it must not run after the
    // controller is gone.
    listening.AddRemoval([this, key, action = std::move(action)] { RemoveKeyListener(key, action); });
}

void CInputController::RemoveKeyListener(EInputKey key, const OrvelEngine::CEvent<EInputKeyState>::Listener& action) {
    GetInputKey(key).OnPress.RemoveListener(action);
}

bool CInputController::IsListenedTo(EInputKey key) const {
    // Unlike GetInputKey, find makes no entry for a key that was never used.
    const auto found = inputKeys.find(key);
    return IsActiveAndEnabled() && found != inputKeys.end() && found->second.OnPress.HasListeners();
}

void CInputController::UpdateInputKeyState(EInputKey key, EInputKeyState state) {
    GetInputKey(key).UpdateKeyState(state);
}

void CInputController::UpdatePlayerInput() {
    const Input& input = Input::Current();
    // W is never set.
    static constexpr std::pair<Key, EInputKey> keys[]{{Key::LeftMouse, EInputKey::LeftMouseButton},
                                                      {Key::RightMouse, EInputKey::RightMouseButton},
                                                      {Key::MiddleMouse, EInputKey::MiddleMouseButton},
                                                      {Key::Back, EInputKey::Escape},
                                                      {Key::Q, EInputKey::Q},
                                                      {Key::E, EInputKey::E}};
    for (const auto& [raw, key] : keys) {
        // Down is read before up, so a press and release within one frame reach the listeners in
        // that order and the key ends up not held.
        if (input.WentDown(raw))
            UpdateInputKeyState(key, EInputKeyState::Down);
        if (input.WentUp(raw))
            UpdateInputKeyState(key, EInputKeyState::Up);
    }
}

Vec2 CInputController::PointerPosition() const {
    const Input& input = Input::Current();
    const std::span<const Touch> touches = input.Touches();
    return touches.size() < 2 ? input.PointerPosition() : touches[0].position;
}

Vec2 CInputController::PointerPositionNormalized() const {
    return PointerPosition() / Vec2(Screen::Current().Size());
}

}  // namespace Brinmoor
