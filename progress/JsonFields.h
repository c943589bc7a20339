#pragma once

// Lenient readers of stored records, for the .cpp files that read them: a key that is
// missing, of another JSON type, or out of the 32-bit range keeps its default, so one damaged
// field never costs the rest of the record.

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Engine::JsonFields {

// None unless the value is a whole number within 32 bits.
inline std::optional<std::int32_t> ExactInt(const nlohmann::json& value) {
    constexpr auto low = std::numeric_limits<std::int32_t>::min(), high = std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t(high)
                   ? std::optional(static_cast<std::int32_t>(value.get<std::uint64_t>()))
                   : std::nullopt;
    const auto wide = value.get<std::int64_t>();
    return wide >= low && wide <= high ? std::optional(static_cast<std::int32_t>(wide)) : std::nullopt;
}

inline std::int32_t AsInt(const nlohmann::json& value, std::int32_t fallback = 0) {
    return ExactInt(value).value_or(fallback);
}

inline std::int32_t Int(const nlohmann::json& object, const char* key, std::int32_t fallback = 0) {
    const auto it = object.find(key);
    return it == object.end() ? fallback : AsInt(*it, fallback);
}

inline bool Bool(const nlohmann::json& object, const char* key, bool fallback = false) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

inline std::string String(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The elements of an array under `key` that are objects (others are skipped).
template <class F>
void ForEachObject(const nlohmann::json& object, const char* key, F&& each) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return;
    for (const auto& element : *it)
        if (element.is_object()) each(element);
}

}  // namespace Engine::JsonFields
