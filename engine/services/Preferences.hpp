#pragma once
// Preferences: the key-value preference store (string, int and float entries), kept as one JSON
// object in the data folder. Setting marks the store dirty; Save() writes it atomically, and the
// engine saves a dirty store at the end of each frame and at quit. A missing key, or one of
// another type, reads as its type's empty value.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    // Loads from the data folder of Files::Data().
    Preferences();

    // The game's store; reloaded by itself when the data folder changes.
    static Preferences& Main();
    // Saves the game's store if it was used and changed (the engine, once a frame).
    static void SaveMainIfUsed();

    [[nodiscard]] std::string GetString(std::string_view key) const;
    [[nodiscard]] int GetInt(std::string_view key) const;
    [[nodiscard]] float GetFloat(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last save; false when that write failed
    // (the store stays dirty and the old file is kept).
    bool Save();
    [[nodiscard]] bool Dirty() const { return m_dirty; }

private:
    void Load();
    void Put(std::string_view key, nlohmann::json value);

    nlohmann::json m_entries = nlohmann::json::object();
    std::filesystem::path m_root;
    bool m_dirty = false;
};

}  // namespace engine
