#pragma once

#include <exception>
#include <optional>
#include <utility>

// The coroutine types in std, also where the library has them only as experimental (the web
// build's).
#include "platform/Coroutine.h"

namespace LevelGen {

// Where work may stop: `co_yield Pause{}`.
struct Pause {};

// Work that stops at its own pauses and ends with a value (`co_return`), so a caller without
// threads can spread it over frames while a caller with time to spare runs it through; either
// way the same code runs in the same order. Work started inside other work is driven from it:
// `while (!inner.Resume()) co_yield Pause{};`.
template <class T>
class Steps {
public:
    struct promise_type {
        std::optional<T> Value;
        std::exception_ptr Failure;

        Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Pause) noexcept { return {}; }
        void return_value(T value) { Value = std::move(value); }
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Steps(Steps&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Steps& operator=(Steps&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;
    ~Steps() { Destroy(); }

    // Works on to the next pause; true once the work has ended. Throws what the work threw.
    bool Resume() {
        if (!_handle.done()) {
            _handle.resume();
        }
        if (std::exception_ptr failure = std::exchange(_handle.promise().Failure, nullptr)) {
            std::rethrow_exception(failure);
        }
        return _handle.done();
    }

    // Once Resume has returned true.
    T Take() { return std::move(*_handle.promise().Value); }

    // Runs to the end.
    T Finish() {
        while (!Resume()) {
        }
        return Take();
    }

private:
    explicit Steps(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    void Destroy() {
        if (_handle) {
            _handle.destroy();
        }
    }

    std::coroutine_handle<promise_type> _handle;
};

}  // namespace LevelGen
