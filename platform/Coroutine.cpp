#include "platform/Coroutine.h"

#include "platform/Time.h"

namespace Platform {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto awaiter = finished.promise().awaiter;
    return awaiter ? awaiter : std::noop_coroutine();
}

Coroutine::Handle Coroutine::ChildAwaiter::await_suspend(Handle awaiting) noexcept {
    parent = awaiting;
    child.promise().awaiter = awaiting;
    awaiting.promise().child = child;
    return child;  // the child runs at once, up to its first wait
}

void Coroutine::ChildAwaiter::await_resume() {
    if (parent) parent.promise().child = {};
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (_handle) _handle.destroy();
}

void Coroutine::Begin() {
    if (_handle && !_handle.done()) _handle.resume();
    RethrowIfFailed();
}

void Coroutine::Step() {
    if (Done()) return;
    Handle innermost = _handle;
    while (innermost.promise().child && !innermost.promise().child.done()) innermost = innermost.promise().child;
    auto& waitOver = innermost.promise().waitOver;
    if (waitOver && !waitOver()) return;
    waitOver = nullptr;
    innermost.resume();
    RethrowIfFailed();
}

void Coroutine::RethrowIfFailed() const {
    if (_handle && _handle.done() && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

WaitAwaiter NextFrame() {
    return {[frame = Time::FrameCount()] { return Time::FrameCount() > frame; }};
}

WaitAwaiter Seconds(float seconds) {
    return {[frame = Time::FrameCount(), end = Time::TimeSinceStart() + seconds] {
        return Time::FrameCount() > frame && Time::TimeSinceStart() >= end;
    }};
}

WaitAwaiter RealSeconds(double seconds) {
    return {[frame = Time::FrameCount(), end = Time::RealtimeSinceStartup() + seconds] {
        return Time::FrameCount() > frame && Time::RealtimeSinceStartup() >= end;
    }};
}


}  // namespace Platform
