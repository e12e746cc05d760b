/*
 * Builds the settings from two JSON texts, the shipped asset first and the data folder's file
 * second, both through the same merge. The order matters, because the later text wins for each key
 * it holds.
 */
#include "GameSettings.hpp"

#include "engine/Assets.hpp"
#include "engine/Log.hpp"
#include "engine/services/Files.hpp"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* kShipped = "config/settings.json";
constexpr const char* kOverride = "settings.json";

void Apply(const std::string& text, GameSettings& settings) {
    // With exceptions off, malformed text yields a discarded value, which the object test below
    // turns away.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Warn("settings: not a JSON object; ignored");
        return;
    }
    auto read = [&](const char* key, std::string& out) {
        // A missing key or a value that is not a string leaves out as it was.
        if (auto it = json.find(key); it != json.end() && it->is_string()) out = it->get<std::string>();
    };
    read("advertUnitId", settings.AdvertUnitId);
    read("storePage", settings.StorePage);
    read("communityPage", settings.CommunityPage);
}
}  // namespace

GameSettings GameSettings::Load() {
    GameSettings settings;
    if (auto shipped = engine::Assets::ReadText(kShipped)) Apply(*shipped, settings);
    if (auto local = engine::Files::Data().Read(kOverride)) Apply(*local, settings);
    return settings;
}
