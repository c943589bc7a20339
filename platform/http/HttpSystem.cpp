#include "platform/http/HttpSystem.h"

#include <stdexcept>

#include "platform/Runtime.h"

namespace Platform {

void HttpSystem::Install(Runtime& runtime) {
    if (Installed()) return;
    auto client = std::make_shared<HttpClient>();
    _current = client;
    runtime.AddStageHandler(Runtime::Stage::Network, [client] { client->Poll(); });
}

std::unique_ptr<HttpRequest> HttpSystem::Get(const std::string& url, std::chrono::milliseconds timeout) {
    auto client = _current.lock();
    if (!client) throw std::logic_error("HTTP requests need HttpSystem::Install on the runtime");
    return client->Get(url, timeout);
}

std::size_t HttpSystem::InFlight() {
    auto client = _current.lock();
    return client ? client->InFlight() : 0;
}

}  // namespace Platform
