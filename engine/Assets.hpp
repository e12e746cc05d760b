#pragma once
// Assets: the read-only asset folder (scenes, prefabs, tables, skeletons, sprites, sounds).
// Defaults to the source tree's assets/ folder; the app may point it elsewhere.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    [[nodiscard]] static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // Empty when the relative path is absolute or climbs out of the folder, or the file is missing.
    [[nodiscard]] static std::optional<std::filesystem::path> PathOf(std::string_view relative);
    [[nodiscard]] static std::optional<std::string> ReadText(std::string_view relative);
};

}  // namespace engine
