#pragma once

#include <string>
#include <utility>
#include <vector>

namespace StatsClient {

// Parameters of an event in the order they were added, which is their order on the wire.
using StatsParameters = std::vector<std::pair<std::string, std::string>>;

// One event waiting to be sent.
struct StatsEvent {
    std::string Name;
    StatsParameters Params;
};

}  // namespace StatsClient
