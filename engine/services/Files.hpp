#pragma once
// Files: byte files inside one folder (the player's data folder). Writes are atomic: temporary
// file, flush, rename, so a crash never leaves half a file. Names are relative and may not leave
// the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    explicit Files(std::filesystem::path root);

    // The data folder of the running game; set once at start (the app, or a test fixture).
    static Files& Data();
    static void SetData(std::filesystem::path root);

    [[nodiscard]] const std::filesystem::path& Root() const { return m_root; }
    // Empty when the name is absolute or climbs out of the folder.
    [[nodiscard]] std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    [[nodiscard]] std::optional<std::string> Read(std::string_view name) const;
    [[nodiscard]] bool Write(std::string_view name, std::string_view bytes) const;
    [[nodiscard]] bool Exists(std::string_view name) const;
    bool Remove(std::string_view name) const;
    [[nodiscard]] bool Rename(std::string_view from, std::string_view to) const;
    // Names of the plain files directly inside a folder of this one, sorted; empty when absent.
    [[nodiscard]] std::vector<std::string> List(std::string_view folder) const;

    // Test switch: the next writes stop after the temporary file, as if the process died there.
    static void SetFailBeforeRename(bool fail) { s_failBeforeRename = fail; }

private:
    std::filesystem::path m_root;
    static inline bool s_failBeforeRename = false;
};

}  // namespace engine
