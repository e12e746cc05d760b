#pragma once
// ServerJson: lenient reading of the game server's JSON replies. A reply that is not a JSON object
// gives no object; a key that is missing, or whose value does not convert, gives no value.
// Booleans convert as JSON does: a number is true when not 0, and the texts "true" and "false"
// (any letter case) count as such.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ServerJson {
public:
    [[nodiscard]] static std::optional<nlohmann::json> Object(std::string_view reply);
    [[nodiscard]] static std::optional<bool> Bool(const nlohmann::json& object, std::string_view key);
    [[nodiscard]] static std::optional<std::string> Text(const nlohmann::json& object, std::string_view key);
    [[nodiscard]] static std::optional<int64_t> Integer(const nlohmann::json& object, std::string_view key);
    [[nodiscard]] static std::optional<double> Number(const nlohmann::json& object, std::string_view key);
};
