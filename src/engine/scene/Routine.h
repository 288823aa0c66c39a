#pragma once

#include "base/Tracked.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

class RoutineRun;

// What a routine can wait for, besides another Routine or a RoutineHandle. Every wait but
// EndOfFrame lasts at least into the next frame.
struct RoutineWait {
    enum class Kind { None, Frame, Seconds, RealSeconds, EndOfFrame, Routine };

    Kind For = Kind::None;
    double Duration = 0;
};

inline RoutineWait NextFrame() {
    return {RoutineWait::Kind::Frame};
}
inline RoutineWait Seconds(double seconds) {
    return {RoutineWait::Kind::Seconds, seconds};
}
inline RoutineWait RealSeconds(double seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds};
}
// Until this frame has been drawn.
inline RoutineWait EndOfFrame() {
    return {RoutineWait::Kind::EndOfFrame};
}

// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    // Safe on an empty handle and a finished routine. One that stops itself goes on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> _run;
};

// Behaviour that takes time, written as a coroutine and started by Component::StartRoutine:
//
//     Routine Door::CloseLater(float delay) {
//         co_await Seconds(delay);
//         co_await Swing();
//     }
//
// A member function of a Tracked class belongs to its object and ends with it, whichever component
// hosts it. Arguments go by value, since the caller's are long gone; for the same reason a routine
// is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // Suspends the routine, and passes on the exception of a routine that it waited for.
    struct Suspension : std::suspend_always {
        RoutineRun& Run;
        void await_resume() const;
    };

    class promise_type {
    public:
        promise_type() = default;

        template <typename Owner, typename... Args>
        requires std::derived_from<std::remove_cvref_t<Owner>, Tracked>
        explicit promise_type(const Owner& owner, const Args&...)
            : _owner(owner.GetLifetime()), _isOwned(true) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Suspension await_transform(RoutineWait wait);
        Suspension await_transform(Routine&& inner);
        Suspension await_transform(const RoutineHandle& other);

    private:
        friend class RoutineRun;

        RoutineRun* _run = nullptr;
        Lifetime _owner;
        bool _isOwned = false;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};
