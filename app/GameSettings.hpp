#pragma once
// GameSettings: the addresses and ids the game is configured with (assets/config/settings.json;
// a "settings.json" in the data folder overrides single keys).
#include <string>

struct GameSettings {
    std::string AdvertUnitId;
    std::string StorePage;
    std::string CommunityPage;

    [[nodiscard]] static GameSettings Load();
};
