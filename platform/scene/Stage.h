/// The running world: its scenes, its clocks, its frame, and the systems that take part in a frame. There is one at a
/// time, and it belongs to the main thread.
#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <array>
#include <memory>
#include <vector>

namespace Platform {

class Component;

/// The places in a frame at which a system can work. In order, with what the stage itself does between them:
enum class Phase {
    Input,
    /// Background work hands over its results. Then: scenes load, containers tick, `OnStart`, `OnUpdate`, routines.
    Loading,
    /// Tweens and animations. Then: containers late-tick, `OnLateUpdate`.
    Motion,
    /// What depends on final poses: layout, particles, culling, sound.
    Layout,
    /// Then: routines that wait for the end of the frame, `OnEndOfFrame`, and destroyed objects are freed.
    Render,
};

class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    /// Unloads all scenes, and then destroys the systems, last made first.
    ~Stage();

    /// Throws when there is none.
    static Stage& Current();
    static bool Exists();

    /// Reads the clock and runs one frame.
    void RunFrame();
    Signal<>& During(Phase phase) { return phases[static_cast<size_t>(phase)]; }

    /// The stage's one `T`, default-constructed on first use. This is where the platform keeps what would otherwise be
    /// global, so that each test and each start of the game begins afresh.
    template <class T>
    T& Get() {
        if (T* const system = Find<T>())
            return *system;
        if constexpr (std::is_default_constructible_v<T>)
            return Install(std::make_unique<T>());
        else
            ThrowMissing(TypeName<T>());
    }

    /// Null until it has been made.
    template <class T>
    T* Find() const {
        return SlotOf<T>() < slots.size() ? static_cast<T*>(slots[SlotOf<T>()]) : nullptr;
    }

    /// For a system that needs arguments, or that stands behind the interface `T`.
    template <class T>
    T& Install(std::unique_ptr<T> system) {
        return *static_cast<T*>(Install(SlotOf<T>(), std::move(system)));
    }

    // What the application tells its components. Each is passed on only when it is news.
    void SetPaused(bool state);
    void SetFocused(bool state);
    void ReportLowMemory();
    /// Calls `OnApplicationQuit`. The owner of the stage then destroys it.
    void Quit();

    bool IsPaused() const { return paused; }

    /// Asks the owner of the stage to quit after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // For what is not a component. Each is raised after the components have been told.
    Signal<bool> PauseChanged;
    Signal<bool> FocusChanged;
    Signal<> LowMemory;
    Signal<> Quitting;

    /// 30 or 60. The owner of the stage runs no more frames a second than this.
    int targetFrameRate = 60;

    FrameClock& Times() { return clock; }

    void FreeAfterFrame(std::unique_ptr<SceneObject> object) { graveyard.push_back(std::move(object)); }
    /// Only for where no hook, routine or listener can be under way.
    void FreeDestroyed();

private:
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

    static size_t NewSlot();
    [[noreturn]] static void ThrowMissing(std::string_view typeName);
    void* Install(size_t slot, std::shared_ptr<void> system);
    template <class... Args>
    void Broadcast(void (Component::*hook)(Args...), Args... args);

    FrameClock clock;
    std::array<Signal<>, static_cast<size_t>(Phase::Render) + 1> phases;
    std::vector<void*> slots;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> systems;
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    bool inFrame = false;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool hasQuit = false;
};

}  // namespace Platform
