// The per-frame cost of polling the HTTP client while three requests wait on a loopback server
// that holds its answers back: what every frame pays while the statistics sender has a session
// start, an event and a "playing" notice out at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/http/HttpClient.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

void HttpPollThreeInFlight(benchmark::State& state) {
    // A loopback server that reads each request and never answers while it runs.
    StatsTests::LoopbackServer server;
    for (const char* path : {"/init", "/event", "/playing"}) server.Hang(path);
    Platform::HttpClient client;
    std::vector<std::unique_ptr<Platform::HttpRequest>> requests;
    for (const char* action : {"/init", "/event?sk=abc123&n=start", "/playing?sk=abc123"})
        requests.push_back(client.Get(server.Url() + action, 10min));
    // Measure the steady wait, not the connection set-up.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (server.RequestCount() < 3 && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    if (server.RequestCount() < 3) {
        state.SkipWithError("the requests never reached the server");
        return;
    }
    for (auto _ : state) client.Poll();
    if (client.InFlight() != 3) state.SkipWithError("a request ended during the measurement");
}
BENCHMARK(HttpPollThreeInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
