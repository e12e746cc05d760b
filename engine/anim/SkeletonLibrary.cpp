/*
 * Keeps loaded skeleton data in a static map and reads a file only when a name is not there yet.
 * Failures are not stored.
 */
#include "engine/anim/SkeletonLibrary.hpp"

#include "engine/Log.hpp"
#include "engine/anim/SkeletonJson.hpp"
#include "engine/services/Files.hpp"

namespace engine {

namespace {

Files& Root() {
    // Built on first use; SetRoot assigns through the returned reference.
    static Files root{std::filesystem::path(VELMIRE_ASSET_DIR) / "skeletons"};
    return root;
}

// Names come from scene files: a plain file name, never a path.
bool PlainName(std::string_view name) {
    // Refusing a leading dot rules out ".."; a name like "boss.v2" passes.
    if (name.empty() || name.front() == '.') return false;
    return name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLibrary::Find(std::string_view name) {
    if (auto it = s_loaded.find(name); it != s_loaded.end()) return it->second;
    if (!PlainName(name)) {
        Log::Error("skeleton: bad data set name '{}'", name);
        return nullptr;
    }
    const std::optional<std::string> text = Root().Read(std::string(name) + ".json");
    if (!text) {
        Log::Error("skeleton: no data set '{}'", name);
        return nullptr;
    }
    std::optional<SkeletonData> data = SkeletonJson::Parse(*text, name);
    if (!data) return nullptr;
    auto shared = std::make_shared<const SkeletonData>(std::move(*data));
    s_loaded.emplace(std::string(name), shared);
    return shared;
}

void SkeletonLibrary::SetRoot(std::filesystem::path root) {
    Root() = Files(std::move(root));
    // Otherwise names already loaded would keep giving data from the old folder. Holders of a
    // shared_ptr keep their set alive.
    s_loaded.clear();
}

void SkeletonLibrary::Clear() { s_loaded.clear(); }

}  // namespace engine
