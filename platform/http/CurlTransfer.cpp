#include "platform/http/CurlTransfer.h"

#include "platform/http/HttpClient.h"

namespace Platform {

CurlTransfer::CurlTransfer(const std::string& url, std::chrono::milliseconds timeout) : _easy(curl_easy_init()) {
    if (!_easy) return;
    curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // The frame loop runs on: signals would interrupt it, and a timed-out name lookup must
    // not be joined on the main thread.
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_easy, CURLOPT_USERAGENT, "Quillora/" QUILLORA_VERSION);
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _error);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
}

CurlTransfer::~CurlTransfer() {
    if (_easy) curl_easy_cleanup(_easy);
}

// Answering with less than was given makes libcurl end the transfer with a write error.
std::size_t CurlTransfer::Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer._body.size() + bytes > HttpClient::MaxBodyBytes) {
        transfer._bodyTooLarge = true;
        return 0;
    }
    transfer._body.append(data, bytes);
    return bytes;
}

HttpResponse CurlTransfer::Result(CURLcode code) const {
    HttpResponse response;
    if (_bodyTooLarge) {
        response.failure = "answer longer than " + std::to_string(HttpClient::MaxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.failure = _error[0] ? _error : curl_easy_strerror(code);
    } else {
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = _body;
    }
    return response;
}

}  // namespace Platform
