/*
 * Resolves relative asset names under one shared root that SetRoot can replace at run time, with
 * ReadText going through PathOf so that both refuse the same names.
 */
#include "engine/Assets.hpp"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path& RootPath() {
#ifdef VELMIRE_ASSET_DIR
    static std::filesystem::path root = VELMIRE_ASSET_DIR;
#else
    static std::filesystem::path root = "assets";
#endif
    return root;
}
}  // namespace

const std::filesystem::path& Assets::Root() { return RootPath(); }

void Assets::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

std::optional<std::filesystem::path> Assets::PathOf(std::string_view relative) {
    const std::filesystem::path path{std::string(relative)};
    if (relative.empty() || path.is_absolute()) return std::nullopt;
    // Compared piece by piece, so "a/../b" is refused while a file called "a..b" passes.
    for (const auto& piece : path)
        if (piece == "..") return std::nullopt;
    // Passing an error code makes a failed file query return false instead of throwing.
    std::error_code ec;
    auto full = RootPath() / path;
    if (!std::filesystem::is_regular_file(full, ec)) return std::nullopt;
    return full;
}

std::optional<std::string> Assets::ReadText(std::string_view relative) {
    const auto path = PathOf(relative);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file gives an empty string, not nullopt.
    out << in.rdbuf();
    return out.str();
}

}  // namespace engine
