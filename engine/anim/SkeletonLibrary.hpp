#pragma once
// SkeletonLibrary: skeleton data sets by asset name (assets/skeletons/<name>.json), each loaded once
// and shared by every renderer that shows it. A name that is missing or broken gives nothing and
// one log line per attempt; it is tried again next time (the file may have been fixed).
#include "engine/anim/SkeletonData.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonLibrary {
public:
    [[nodiscard]] static std::shared_ptr<const SkeletonData> Find(std::string_view name);
    // The folder the data sets are read from; the build's assets/skeletons by default.
    static void SetRoot(std::filesystem::path root);
    static void Clear();

private:
    static inline std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> s_loaded;
};

}  // namespace engine
