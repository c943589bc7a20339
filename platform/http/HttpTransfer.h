#pragma once

namespace Platform {

// One request's transfer as the HTTP client's backend keeps it: libcurl's on the desktop,
// the browser's fetch on the web. Only the client that made it looks inside.
class HttpTransfer {
public:
    HttpTransfer() = default;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    virtual ~HttpTransfer() = default;
};

}  // namespace Platform
