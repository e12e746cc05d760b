/*
 * Keeps all entries in memory as one JSON object and writes the whole file again on Save. Load
 * remembers the folder it read from, and Save writes to that same folder even if the data folder
 * has changed since. Put is the single way values are set; it and the deletes raise the dirty
 * flag, which SaveMainIfUsed checks.
 */
#include "engine/services/Preferences.hpp"

#include "engine/Log.hpp"
#include "engine/services/Files.hpp"

#include <memory>

namespace engine {

Preferences::Preferences() { Load(); }

namespace {
std::unique_ptr<Preferences> g_main;
}  // namespace

Preferences& Preferences::Main() {
    auto& store = g_main;
    // A change of data folder replaces the store, so a reference from an earlier call must not be
    // kept across it.
    if (!store || store->m_root != Files::Data().Root()) store = std::make_unique<Preferences>();
    return *store;
}

void Preferences::SaveMainIfUsed() {
    if (g_main && g_main->m_dirty) g_main->Save();
}

void Preferences::Load() {
    m_root = Files::Data().Root();
    m_entries = nlohmann::json::object();
    m_dirty = false;
    const auto bytes = Files::Data().Read(kFileName);
    if (!bytes) return;
    auto parsed = nlohmann::json::parse(*bytes, nullptr, false);
    // With exceptions off, broken JSON parses to a discarded value, which is no object either. The
    // store stays clean, so the file is left alone until an entry changes.
    if (!parsed.is_object()) {
        Log::Warn("preferences: the file does not read as a JSON object; starting empty");
        return;
    }
    m_entries = std::move(parsed);
}

std::string Preferences::GetString(std::string_view key) const {
    const auto found = m_entries.find(key);
    return found != m_entries.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int Preferences::GetInt(std::string_view key) const {
    const auto found = m_entries.find(key);
    if (found == m_entries.end() || !found->is_number_integer()) return 0;
    const auto value = found->get<int64_t>();
    // 3000000000 does not fit an int and reads as 0 instead of wrapping to a negative number.
    return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int>(value);
}

float Preferences::GetFloat(std::string_view key) const {
    const auto found = m_entries.find(key);
    return found != m_entries.end() && found->is_number_float() ? found->get<float>() : 0.0f;
}

void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, static_cast<double>(value)); }

bool Preferences::HasKey(std::string_view key) const { return m_entries.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return;
    m_entries.erase(found);
    m_dirty = true;
}

void Preferences::DeleteAll() {
    if (m_entries.empty()) return;
    m_entries = nlohmann::json::object();
    m_dirty = true;
}

void Preferences::Put(std::string_view key, nlohmann::json value) {
    auto& slot = m_entries[std::string(key)];
    // The library finds 1 and 1.0 equal, so the type is compared too; without that, SetFloat with
    // 1 over an int 1 would be skipped and GetFloat would read 0. A new key starts as null and so
    // counts as changed.
    if (slot == value && slot.type() == value.type()) return;
    slot = std::move(value);
    m_dirty = true;
}

bool Preferences::Save() {
    if (!m_dirty) return true;
    if (!Files(m_root).Write(kFileName, m_entries.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
        Log::Error("preferences: write failed; the last good file is kept");
        return false;
    }
    m_dirty = false;
    return true;
}

}  // namespace engine
