#pragma once

#include <emscripten/fetch.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/http/HttpResponse.h"
#include "platform/http/HttpTransfer.h"

namespace Platform {

// One GET through the browser's fetch: the browser checks TLS; a total time-out and a bounded
// body as on the desktop. Its answer arrives between frames and is kept until the client's
// next poll takes it, so requests still finish at the end of a frame.
class FetchTransfer : public HttpTransfer {
public:
    FetchTransfer(const std::string& url, std::chrono::milliseconds timeout);
    // Cancels a transfer still under way.
    ~FetchTransfer() override;

    // Once the browser has answered, what it brought; taken once.
    std::optional<HttpResponse> TakeResult();

private:
    static void Succeeded(emscripten_fetch_t* fetch);
    static void Failed(emscripten_fetch_t* fetch);
    void Arrive(HttpResponse response);

    emscripten_fetch_t* _fetch = nullptr;  // none once answered
    std::optional<HttpResponse> _result;
};

}  // namespace Platform
