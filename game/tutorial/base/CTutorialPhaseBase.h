/// A tutorial's phase: a few steps that a controller starts by the tutorial's state, each of which shows the
/// commentator, the highlight and tooltips, waits for the player and writes the next state.
///
/// The phase gives its steps their verbs (open, re-text and close the commentator; show and hide the highlight; write
/// the state) and keeps the controller's lock consistent with them. It owns whatever its steps wait on: a listener,
/// a delayed call or a queued start is held by the phase (`Listen`, `ListenOnce`, `After`, `WhenAllMenusClosed`) and
/// never runs once the phase has let it go, has stopped its step or has gone with its controller.
///
///     void CTutorialPhaseWorld2::WaitForCoal() {
///         ListenOnce(controller.DispatchersManager().OnChange, [this] { Next(); });
///     }
///
/// A step keeps nothing across a restart: after a reload the controller starts the step of the stored state again.
#pragma once

#include "engine/base/CEvent.h"
#include "game/ui/tutorial/CTutorialCommentatorVoice.h"
#include "game/ui/tutorial/CUiMenuTutorialCommentator.h"
#include "platform/base/Callback.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Tutorials.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CTutorialControllerBase;
enum class EGlobalMenuId : int32_t;

class CTutorialPhaseCommon : public Platform::Tracked {
public:
    /// What holds one listener, delayed call or queued start of a phase: letting it go ends them.
    class CHold final : public Platform::Tracked {};
    using HoldId = const CHold*;

    explicit CTutorialPhaseCommon(CTutorialControllerBase& controller) : base(&controller) {}
    CTutorialPhaseCommon(const CTutorialPhaseCommon&) = delete;
    CTutorialPhaseCommon& operator=(const CTutorialPhaseCommon&) = delete;
    virtual ~CTutorialPhaseCommon() = default;

    /// By the controller as it goes; a phase takes out of the holders what its step put in.
    virtual void Dispose() {}

    /// Some dispatcher's material waits to be collected.
    bool IsAnyDispatcherDone() const;

    /// Blocks the UI at once, waits `delay` seconds, opens the commentator of the side, and shows `langKey` once it
    /// has opened (an opening that ends otherwise frees the UI as well); `onOpenStart` runs just before it starts to
    /// open, `onComplete` at Continue.
    void OpenCommentator(const std::string& langKey, bool showOnLeftSideOfScreen, ETutorialBubblePosition bubbleType,
                         Platform::Action onComplete, ETutorialVoice soundId, Platform::Action onOpenStart = nullptr,
                         float delay = 0);
    /// True is the commentator on the right, as the menus' ids have it.
    static EGlobalMenuId GetCommentatorMenu(bool showOnLeftSideOfScreen);
    void SetCommentatorText(const std::string& langKey, bool isOnRightSideOfScreen, ETutorialBubblePosition bubbleType,
                            Platform::Action onComplete, ETutorialVoice soundId);
    /// Closes it without callbacks and clears every tooltip and the hand.
    void CloseCommentator(bool isOnRightSideOfScreen);

    /// Locks the camera, frames `targetRect` and clears the tooltips: a step adds its tooltips after this.
    void ShowTutorialHighlight(Platform::RectTransform* targetRect, Platform::Vec2 sizeOffset, float delay,
                               Platform::Vec2 positionOffset = {0, 0});
    /// Frees the camera even when the highlight was off, and clears the tooltips.
    void HideTutorialHighlight(float blendTime);

    /// Locally only: the server finds the state by itself.
    void SetTutorialState(ServerData::ETutorialState state);
    void SetTutorialState(ServerData::ETutorialStateVehicleUpgrade state);

    /// How many listeners, delayed calls and queued starts the phase holds now.
    size_t HoldCount() const { return holds.size(); }

protected:
    /// Calls `function` (with the event's values, or none) at each raise, until `Forget` or `StopStep`.
    template <class Function, class... Args>
    HoldId Listen(OrvelEngine::CEvent<Args...>& event, Function function) {
        CHold& hold = NewHold();
        auto call = std::make_shared<Function>(std::move(function));
        event.AddListener(&hold, [call](Args... args) { Call(*call, args...); });
        return &hold;
    }
    /// The first raise only: the listener is let go before `function` runs, so a second raise in the same pass, such
    /// as the server's answer to a predicted change, does not reach it.
    template <class Function, class... Args>
    HoldId ListenOnce(OrvelEngine::CEvent<Args...>& event, Function function) {
        CHold& hold = NewHold();
        auto call = std::make_shared<Function>(std::move(function));
        event.AddListener(&hold, [this, held = &hold, call](Args... args) {
            const std::shared_ptr<Function> keep = call;
            Forget(held);
            Call(*keep, args...);
        });
        return &hold;
    }
    /// Once, `seconds` of game time from now, on the controller.
    HoldId After(float seconds, std::function<void()> function);
    /// Once, when no full-screen menu is open and the highlight is off.
    HoldId WhenAllMenusClosed(std::function<void()> function);
    /// An action that runs while the hold lives, for a collaborator that takes an `Action`.
    Platform::Action Held(HoldId hold, std::function<void()> function);
    void Forget(HoldId hold);
    /// Lets go of everything that the phase holds, and of the UI lock of a commentator still opening.
    void StopStep();

    CTutorialControllerBase& Base() const { return *base; }

private:
    template <class Function, class... Args>
    static void Call(Function& function, Args&... args) {
        if constexpr (std::is_invocable_v<Function&, Args&...>)
            function(args...);
        else
            function();
    }
    CHold& NewHold();
    HoldId NewHoldId();
    void OnCommentatorOpenStart(CUiMenuTutorialCommentator* menu, std::string langKey,
                                ETutorialBubblePosition bubbleType, Platform::Action onComplete, ETutorialVoice soundId,
                                Platform::Action onOpenStart);
    void ReleaseCommentatorLock();

    CTutorialControllerBase* base;
    /// The UI lock that an opening commentator took and has not let go yet.
    bool holdsCommentatorLock = false;
    std::vector<std::unique_ptr<CHold>> holds;
};

/// The phase of a controller of class `T`, which its steps reach as `controller`.
template <class T>
class CTutorialPhaseBase : public CTutorialPhaseCommon {
public:
    explicit CTutorialPhaseBase(T& owner) : CTutorialPhaseCommon(owner), controller(owner) {}

protected:
    T& controller;
};

}  // namespace Brinmoor
