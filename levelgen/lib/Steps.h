#pragma once

#include <exception>
#include <optional>
#include <utility>

// The web build's library (libc++ 14) has coroutines only under their earlier name.
#if __has_include(<coroutine>)
#include <coroutine>
namespace LevelGen::Coroutine {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace LevelGen::Coroutine
#else
#include <experimental/coroutine>
// Its compiler warns at every coroutine that these names go in the next release; they are the
// only ones this library has.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace LevelGen::Coroutine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace LevelGen::Coroutine
#endif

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

        Steps get_return_object() { return Steps(Coroutine::coroutine_handle<promise_type>::from_promise(*this)); }
        Coroutine::suspend_always initial_suspend() noexcept { return {}; }
        Coroutine::suspend_always final_suspend() noexcept { return {}; }
        Coroutine::suspend_always yield_value(Pause) noexcept { return {}; }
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
    explicit Steps(Coroutine::coroutine_handle<promise_type> handle) : _handle(handle) {}

    void Destroy() {
        if (_handle) {
            _handle.destroy();
        }
    }

    Coroutine::coroutine_handle<promise_type> _handle;
};

}  // namespace LevelGen
