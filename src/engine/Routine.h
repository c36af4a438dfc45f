#pragma once

// Waits across frames, written from top to bottom:
//
//     Routine Lobby::ShowOffer(int offerId)
//     {
//         co_await WaitWhile([this] { return IsBusy(); });
//         co_await Wait(PauseBetweenPopups);
//         Open(offerId);
//     }
//
//     m_offer = StartRoutine(this, ShowOffer(7));
//
// A routine takes its arguments by value and is a named function, because a lambda's captures would be gone after the
// first wait. It may co_await another routine, which then runs as a part of it.

#include "engine/Job.h"
#include "engine/Owner.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

class RoutineJob;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        RoutineJob* job = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept
        : m_frame(std::exchange(other.m_frame, {}))
    {
    }
    ~Routine() { Drop(); }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineJob;

    explicit Routine(Frame frame)
        : m_frame(frame)
    {
    }
    void Drop();

    Frame m_frame;
};

// Runs the routine up to its first wait. It ends when its owner is deactivated or destroyed, or its handle cancelled;
// a routine that does one of these itself runs on to its next wait. An inactive owner starts none.
JobHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(const QObject* owner);

class [[nodiscard]] Wait {
public:
    explicit Wait(Seconds span)
        : m_span(span)
    {
    }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    Seconds m_span;
};

// Gives the time that the frame took.
class [[nodiscard]] NextFrame : public Wait {
public:
    NextFrame()
        : Wait(0s)
    {
    }

    Seconds await_resume() const { return Clock::Instance->Now() - m_since; }

private:
    AppTime m_since = Clock::Instance->Now();
};

// Tests the condition now and then once a frame, and does not wait at all when it is false from the start.
class [[nodiscard]] WaitWhile {
public:
    template <std::predicate Condition>
    explicit WaitWhile(Condition&& condition)
        : m_condition(std::forward<Condition>(condition))
    {
        static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                      "g++ 12 destroys twice what a lambda written inside co_await captures: give the lambda a name");
    }

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    std::function<bool()> m_condition;
};
