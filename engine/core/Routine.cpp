/*
 * Turns what a routine awaits into a wait record or a jump into a child routine. A timed or
 * conditional wait is stored in the promise of the suspended coroutine, and the task's leaf is
 * pointed at that coroutine, the innermost one of its chain. Children share their parent's task.
 */
#include "engine/core/Routine.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

// The exception is logged and goes no further; the coroutine then runs to its final suspend point
// as if it had ended.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError("routine failed: {0}", e.what());
    } catch (...) {
        Debug::LogError("routine failed with an unknown exception");
    }
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    wait.frame = World::Current().frame_;
    h.promise().wait = std::move(wait);
    if (self->task) self->task->leaf = h;
}

namespace {
detail::Wait MakeWait(detail::WaitKind kind, double until = 0, std::function<bool()> cond = {}) {
    detail::Wait w;
    w.kind = kind;
    w.until = until;
    w.condition = std::move(cond);
    return w;
}
}  // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    // The deadline is absolute and fixed at the co_await: 2.5 seconds awaited at time 10 gives
    // 12.5.
    return {this, MakeWait(detail::WaitKind::Seconds, World::Current().time_ + w.seconds)};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return {this, MakeWait(detail::WaitKind::Realtime, World::Current().unscaledTime_ + w.seconds)};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return {this, MakeWait(detail::WaitKind::Frame)};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    return {this, MakeWait(detail::WaitKind::Until, 0, std::move(w.condition))};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    return {this, MakeWait(detail::WaitKind::While, 0, std::move(w.condition))};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle h) {
    return {this, MakeWait(detail::WaitKind::Until, 0, [h] {
                // With no world left the awaited routine counts as finished, which also avoids
                // calling Current() then.
                return !World::TryCurrent() || !World::Current().IsRoutineRunning(h);
            })};
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto& cp = child.handle_.promise();
    cp.task = parent.promise().task;
    // The child needs its parent's handle to hand control back. Returning the child's handle below
    // starts it at once, without waiting for a frame.
    cp.continuation = parent;
    if (cp.task) cp.task->leaf = child.handle_;
    return child.handle_;
}

}  // namespace engine
