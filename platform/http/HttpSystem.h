#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/http/HttpClient.h"

namespace Platform {

class Runtime;

// The runtime's HTTP client, polled on Stage::Network at the end of every frame. It goes with
// the runtime; requests still open then end as failed.
class HttpSystem {
public:
    // Once per runtime; further calls on the same runtime do nothing.
    static void Install(Runtime& runtime);
    static bool Installed() { return !_current.expired(); }

    // Throws std::logic_error when none is installed.
    static std::unique_ptr<HttpRequest> Get(const std::string& url,
                                            std::chrono::milliseconds timeout = HttpClient::DefaultTimeout);
    // Requests not finished yet; 0 when none is installed.
    static std::size_t InFlight();

private:
    static inline std::weak_ptr<HttpClient> _current;
};

}  // namespace Platform
