/*
 * Turns reply text into a JSON object, then converts single keys of it on demand. Object comes
 * first, as the other readers look their key up in its result. Number does the numeric conversion
 * and Integer narrows what it gives, so both also take numeric text such as "12".
 */
#include "state/ServerJson.hpp"

#include <charconv>
#include <cmath>

namespace {
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses "12abc"; it
    // also reads "inf" and "nan", which isfinite refuses.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
}  // namespace

std::optional<nlohmann::json> ServerJson::Object(std::string_view reply) {
    // The false argument makes a parse error come back as a discarded value instead of an
    // exception.
    auto parsed = nlohmann::json::parse(reply, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<bool> ServerJson::Bool(const nlohmann::json& object, std::string_view key) {
    const auto* value = Find(object, key);
    if (!value) return std::nullopt;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    if (!value->is_string()) return std::nullopt;
    std::string text = value->get<std::string>();
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<std::string> ServerJson::Text(const nlohmann::json& object, std::string_view key) {
    const auto* value = Find(object, key);
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    // dump gives the JSON spelling: the number 3 becomes "3", true becomes "true".
    if (value->is_number() || value->is_boolean()) return value->dump();
    return std::nullopt;
}

std::optional<int64_t> ServerJson::Integer(const nlohmann::json& object, std::string_view key) {
    const auto number = Number(object, key);
    // Up to 9.0e15 a double holds every whole number exactly (the limit is 2^53, about 9.007e15)
    // and the cast cannot overflow. 3.0 gives 3, 3.5 gives nothing.
    if (!number || *number != std::floor(*number) || std::fabs(*number) > 9.0e15) return std::nullopt;
    return static_cast<int64_t>(*number);
}

std::optional<double> ServerJson::Number(const nlohmann::json& object, std::string_view key) {
    const auto* value = Find(object, key);
    if (!value) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) return ParseNumber(value->get<std::string>());
    return std::nullopt;
}
