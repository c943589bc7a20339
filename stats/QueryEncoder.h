#pragma once

#include <string>
#include <string_view>

#include "stats/StatsEvent.h"

namespace StatsClient {

// The statistics server's query form. Its escaping is its own, not RFC 3986's: letters,
// digits and ( ) * - . _ ~ pass; every other byte becomes '%' and two lowercase hex digits.
class QueryEncoder {
public:
    static std::string Escape(std::string_view text);
    // key=value pairs joined by '&', in the parameters' order.
    static std::string Query(const StatsParameters& parameters);
};

}  // namespace StatsClient
