#pragma once

#include <curl/curl.h>

#include <chrono>
#include <string>

#include "platform/http/HttpResponse.h"
#include "platform/http/HttpTransfer.h"

namespace Platform {

// One easy handle set up for a careful GET: TLS peer and host verified, no redirects, only
// http and https, a total time-out, a bounded body. Only the HTTP client's sources see it.
class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(const std::string& url, std::chrono::milliseconds timeout);
    ~CurlTransfer() override;

    // None when libcurl could not make a handle.
    CURL* Handle() const { return _easy; }
    HttpResponse Result(CURLcode code) const;

private:
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self);

    CURL* _easy;
    std::string _body;
    bool _bodyTooLarge = false;
    char _error[CURL_ERROR_SIZE] = {};
};

}  // namespace Platform
