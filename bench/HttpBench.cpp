// The per-frame cost of polling the HTTP client while three requests wait on a loopback server
// that holds its answers back: what every frame pays while the statistics sender has a session
// start, an event and a "playing" notice out at once.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/HttpClient.h"

namespace {

using namespace std::chrono_literals;

// Accepts connections on 127.0.0.1, reads each request and answers only when it shuts down.
class SlowServer {
public:
    SlowServer() {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(_listener, 16) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("slow server could not listen");
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }

    ~SlowServer() {
        _stopping = true;
        _thread.join();
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        for (int connection : _connections) {
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(connection);
        }
        close(_listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int RequestsHeld() const { return _requestsHeld; }

private:
    void Serve() {
        std::vector<pollfd> watched{{_listener, POLLIN, 0}};
        while (!_stopping) {
            if (poll(watched.data(), watched.size(), 5) <= 0) continue;
            for (std::size_t i = 1; i < watched.size(); ++i) {
                if (!(watched[i].revents & POLLIN)) continue;
                char buffer[1024];
                if (recv(watched[i].fd, buffer, sizeof(buffer), 0) > 0) ++_requestsHeld;
                watched[i].events = 0;  // the head fits one read; nothing more is expected
            }
            if (watched[0].revents & POLLIN) {
                const int connection = accept(_listener, nullptr, nullptr);
                if (connection < 0) continue;
                _connections.push_back(connection);
                watched.push_back({connection, POLLIN, 0});
            }
        }
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _requestsHeld = 0;
    std::vector<int> _connections;
    std::thread _thread;
};

void HttpPollThreeInFlight(benchmark::State& state) {
    SlowServer server;
    Platform::HttpClient client;
    std::vector<std::unique_ptr<Platform::HttpRequest>> requests;
    for (const char* action : {"/init", "/event?sk=abc123&n=start", "/playing?sk=abc123"})
        requests.push_back(client.Get(server.Url() + action, 10min));
    // Measure the steady wait, not the connection set-up.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (server.RequestsHeld() < 3 && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    if (server.RequestsHeld() < 3) {
        state.SkipWithError("the requests never reached the server");
        return;
    }
    for (auto _ : state) client.Poll();
    if (client.InFlight() != 3) state.SkipWithError("a request ended during the measurement");
}
BENCHMARK(HttpPollThreeInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
