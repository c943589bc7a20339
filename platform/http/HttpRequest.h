#pragma once

#include <memory>

#include "platform/Coroutine.h"
#include "platform/http/HttpResponse.h"

namespace Platform {

class HttpClient;
class HttpTransfer;

// One GET in flight, owned by whoever asked for it. Destroying an unfinished request cancels
// it; a routine waits for it with `co_await *request`.
class HttpRequest {
public:
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool Done() const { return _done; }
    // Meaningful once Done().
    const HttpResponse& Response() const { return _response; }

    ConditionAwaiter operator co_await() const {
        return WaitUntil([this] { return Done(); });
    }

private:
    friend class HttpClient;
    HttpRequest(HttpClient& client, std::unique_ptr<HttpTransfer> transfer);
    void Finish(HttpResponse response);

    HttpClient* _client;  // none once finished, or when the client went first
    std::unique_ptr<HttpTransfer> _transfer;
    HttpResponse _response;
    bool _done = false;
};

}  // namespace Platform
