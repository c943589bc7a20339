#include "platform/http/HttpRequest.h"

#include "platform/http/HttpClient.h"
#include "platform/http/HttpTransfer.h"

namespace Platform {

HttpRequest::HttpRequest(HttpClient& client, std::unique_ptr<HttpTransfer> transfer)
    : _client(&client), _transfer(std::move(transfer)) {}

HttpRequest::~HttpRequest() {
    if (_client) _client->Detach(*this);
}

void HttpRequest::Finish(HttpResponse response) {
    _client = nullptr;
    _transfer.reset();
    _response = std::move(response);
    _done = true;
}

}  // namespace Platform
