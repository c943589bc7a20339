#pragma once

#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace RateTests {

// A statistics server on 127.0.0.1: "init" opens a session with key "abc123" on day 20240101,
// every other action is answered "ok". It keeps each request target in arrival order.
class StatsServer {
public:
    static constexpr const char* SessionKey = "abc123";

    StatsServer();

    std::string Url() const { return _server.Url(); }
    std::vector<std::string> Targets() const { return _server.Targets(); }
    bool Received(const std::string& target) const;
    // The target of an event request: "n" the name, then the numbered pairs of `keyValues`
    // (key, value, key, value, ...), none of which needs escaping.
    static std::string EventTarget(const std::string& name, const std::vector<std::string>& keyValues = {});

private:
    StatsTests::LoopbackServer _server;
};

}  // namespace RateTests
