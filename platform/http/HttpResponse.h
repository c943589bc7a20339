#pragma once

#include <string>
#include <utility>

namespace Platform {

// What a finished GET brought back. A request that failed before an answer arrived (no
// connection, TLS refused, timed out, cancelled) has a failure reason and no status.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string failure;

    bool Failed() const { return !failure.empty(); }

    static HttpResponse FailedWith(std::string reason) {
        HttpResponse response;
        response.failure = std::move(reason);
        return response;
    }
};

}  // namespace Platform
