/// The game's input above the platform's raw touches and keys: per key, whether it went down or up in this frame or is
/// held, stamped with frame numbers, and an event on every change. The camera, the editors and the escape handling
/// read it; hints, overlays and lists that close on an outside tap listen to it.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/base/CListening.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <climits>
#include <map>

namespace Brinmoor {

ENUM(EInputKey, None = 0, LeftMouseButton = 1, RightMouseButton = 2, MiddleMouseButton = 3, Escape = 4, Q = 5, W = 6,
     E = 7);
ENUM(EInputKeyState, None = 0, Down = 1, Up = 2);

/// One key's last edges. Held is the span between them: false in the frame of the down edge, true until the up edge.
class CInputKey {
public:
    bool IsDown() const;
    bool IsUp() const;
    bool IsPressed() const;

    /// Stamps the edge with the current frame, then tells the listeners.
    void UpdateKeyState(EInputKeyState state);
    void Reset();

    OrvelEngine::CEvent<EInputKeyState> OnPress;

private:
    int capturedFrameDown = 0;
    int capturedFrameUp = 0;
};

class CInputController : public Platform::Component {
public:
    bool IsInputKeyDown(EInputKey key) { return GetInputKey(key).IsDown(); }
    bool IsInputKeyUp(EInputKey key) { return GetInputKey(key).IsUp(); }
    bool IsInputKeyPressed(EInputKey key) { return GetInputKey(key).IsPressed(); }

    void AddKeyListener(EInputKey key, OrvelEngine::CEvent<EInputKeyState>::Listener action);
    /// The same, taken off again when `listening` stops: a card that closes on a tap beside it, while it is shown.
    void AddKeyListener(OrvelEngine::CListening& listening, EInputKey key,
                        OrvelEngine::CEvent<EInputKeyState>::Listener action);
    void RemoveKeyListener(EInputKey key, const OrvelEngine::CEvent<EInputKeyState>::Listener& action);
    /// Whether anything listens to the key's changes and lives, while this hears: a card that closes on a tap anywhere,
    /// a list that closes on a tap beside it. Nothing on the screen shows that such a tap would be taken.
    bool IsListenedTo(EInputKey key) const;

    /// Made on first use.
    CInputKey& GetInputKey(EInputKey key) { return inputKeys[key]; }
    void UpdateInputKeyState(EInputKey key, EInputKeyState state);
    /// Reads this frame's raw edges. It runs by itself at the start of every frame, before any update, while this is
    /// enabled on an active node.
    void UpdatePlayerInput();

    /// In pixels from the bottom left: the mouse, which follows the first finger, with fewer than two touches;
    /// otherwise touch 0.
    Platform::Vec2 PointerPosition() const;
    Platform::Vec2 PointerPositionNormalized() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::map<EInputKey, CInputKey> inputKeys;

    COMPONENT(CInputController, Component)
};

}  // namespace Brinmoor
