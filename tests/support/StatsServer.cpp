/*
 * Sets up canned replies on a loopback server and compares the recorded targets with expected
 * ones. Received() needs the whole target to match, query and parameter order included.
 */
#include "tests/support/StatsServer.h"

#include <algorithm>

namespace RateTests {

StatsServer::StatsServer() {
    _server.Answer("/init", {200, std::string(SessionKey) + "20240101", ""});
    for (const char* path : {"/start", "/event", "/playing"}) _server.Answer(path, {200, "ok", ""});
}

bool StatsServer::Received(const std::string& target) const {
    const auto seen = Targets();
    return std::find(seen.begin(), seen.end(), target) != seen.end();
}

std::string StatsServer::EventTarget(const std::string& name, const std::vector<std::string>& keyValues) {
    std::string target = std::string("/event?sk=") + SessionKey + "&n=" + name;
    // EventTarget("win", {"level", "3"}) gives "/event?sk=abc123&n=win&p1=level&pv1=3"; a last key
    // without a value is left out.
    for (std::size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        const std::string number = std::to_string(i / 2 + 1);
        target += "&p" + number + "=" + keyValues[i] + "&pv" + number + "=" + keyValues[i + 1];
    }
    return target;
}

}  // namespace RateTests
