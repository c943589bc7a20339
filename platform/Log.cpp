#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace Platform {

void Log::Error(std::string_view line) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "quillora: %.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
}

std::string Log::Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void Log::Failure(std::string_view where, const std::exception_ptr& error) {
    Error(std::string(where) + ": " + Describe(error));
}

}  // namespace Platform
