#include "platform/web/http/FetchTransfer.h"

#include <cstring>

#include "platform/http/HttpClient.h"

namespace Platform {

FetchTransfer::FetchTransfer(const std::string& url, std::chrono::milliseconds timeout) {
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(timeout.count());
    attributes.userData = this;
    attributes.onsuccess = &FetchTransfer::Succeeded;
    attributes.onerror = &FetchTransfer::Failed;
    _fetch = emscripten_fetch(&attributes, url.c_str());
    if (!_fetch) _result = HttpResponse::FailedWith("the browser refused the request");
}

FetchTransfer::~FetchTransfer() {
    if (_fetch) emscripten_fetch_close(_fetch);
}

std::optional<HttpResponse> FetchTransfer::TakeResult() { return std::exchange(_result, std::nullopt); }

void FetchTransfer::Succeeded(emscripten_fetch_t* fetch) {
    auto& transfer = *static_cast<FetchTransfer*>(fetch->userData);
    HttpResponse response;
    if (fetch->numBytes > HttpClient::MaxBodyBytes) {
        response.failure = "answer longer than " + std::to_string(HttpClient::MaxBodyBytes) + " bytes";
    } else {
        response.status = fetch->status;
        response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    transfer.Arrive(std::move(response));
}

// The browser reports an answer with an error status here too; only an answer that never came
// (no connection, refused, timed out) is a failure.
void FetchTransfer::Failed(emscripten_fetch_t* fetch) {
    if (fetch->status != 0) {
        Succeeded(fetch);
        return;
    }
    auto& transfer = *static_cast<FetchTransfer*>(fetch->userData);
    const std::string reason = fetch->statusText[0] ? fetch->statusText : "no answer";
    transfer.Arrive(HttpResponse::FailedWith("request failed: " + reason));
}

void FetchTransfer::Arrive(HttpResponse response) {
    emscripten_fetch_close(_fetch);
    _fetch = nullptr;
    _result = std::move(response);
}

}  // namespace Platform
