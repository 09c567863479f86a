/// Work that is spread over frames. A routine is a member coroutine that takes its arguments by value; a capturing
/// lambda must never be one, for its captures die before it does.
///
///     Routine CDoor::Swing(float seconds) {
///         co_await WaitSeconds(seconds);
///         co_await Until([this] { return isFree; });
///         co_await Creak();  // another routine: it runs as part of this one, and its exceptions arrive here
///     }
///
/// Anything with `bool IsDone() const`, or a pointer to it, can be awaited: it is asked at once and then every frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Platform {

class Component;

struct NextFrame {
    static constexpr bool alwaysYields = true;
    bool IsDone() const { return true; }
};

/// Goes on after the current frame has been drawn.
struct EndOfFrame : NextFrame {};

/// In scaled time. Waits at least one frame.
class WaitSeconds {
public:
    static constexpr bool alwaysYields = true;
    explicit WaitSeconds(float seconds);
    bool IsDone() const;

private:
    double end;
};

/// In unscaled time. Waits at least one frame.
class WaitRealSeconds {
public:
    static constexpr bool alwaysYields = true;
    explicit WaitRealSeconds(float seconds);
    bool IsDone() const;

private:
    double end;
};

template <class Condition>
struct Until {
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    bool IsDone() const { return condition(); }
    Condition condition;
};

template <class Condition>
struct While {
    explicit While(Condition condition) : condition(std::move(condition)) {}
    bool IsDone() const { return !condition(); }
    Condition condition;
};

/// Where a started routine stands. Its nested routines share it.
struct RoutineState {
    /// What the innermost routine waits for. It lies in that routine's frame, so waiting allocates nothing.
    struct Wait {
        bool (*isDone)(Wait&);
        bool atEndOfFrame;
    };

    void Stop();

    Component* owner = nullptr;
    std::coroutine_handle<> outermost;
    std::coroutine_handle<> innermost;
    Wait* wait = nullptr;
    int64_t waitingSince = 0;
    bool executing = false;
    bool stopped = false;
};

/// A routine that has not begun. Hand it to `Component::Start`, or await it in another routine.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame)
            frame.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class Routine::promise_type {
    struct Finish {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter {
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Frame waiting) const;
        void await_resume() const;

        Routine routine;
    };

    template <class Awaited>
    struct PollingAwaiter : RoutineState::Wait {
        bool await_ready() {
            return !state.stopped && !requires { Awaited::alwaysYields; } && Poll(*this);
        }
        void await_suspend(Frame) { state.wait = this; }
        void await_resume() const {
            if (error)
                std::rethrow_exception(error);
        }

        static bool Poll(RoutineState::Wait& wait) {
            auto& self = static_cast<PollingAwaiter&>(wait);
            try {
                if constexpr (requires { self.awaited.IsDone(); })
                    return self.awaited.IsDone();
                else
                    return !self.awaited || self.awaited->IsDone();
            } catch (...) {
                self.error = std::current_exception();
                return true;
            }
        }

        const Awaited& awaited;
        RoutineState& state;
        std::exception_ptr error;
    };

public:
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    NestedAwaiter await_transform(Routine routine) const { return {std::move(routine)}; }

    template <class Awaited>
    PollingAwaiter<Awaited> await_transform(const Awaited& awaited) const {
        return {{&PollingAwaiter<Awaited>::Poll, std::is_same_v<Awaited, EndOfFrame>}, awaited, *state, nullptr};
    }

private:
    friend class RoutineScheduler;

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
};

/// A started routine. Dropping the handle lets it run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

    /// Whether it has finished or was stopped, or there is none.
    bool IsDone() const { return !state || state->stopped; }
    bool IsRunning() const { return !IsDone(); }
    /// A routine that stops itself goes on up to its next `co_await`.
    void Stop() {
        if (const std::shared_ptr<RoutineState> stopping = std::exchange(state, nullptr))
            stopping->Stop();
    }

private:
    std::shared_ptr<RoutineState> state;
};

}  // namespace Platform
