/*
 * Stores and looks up attachments in a map ordered by slot, then name; combined skins share the
 * shapes through shared_ptr.
 */
#include "engine/anim/Skin.hpp"

namespace engine {

void Skin::SetAttachment(int slot, std::string_view name, std::shared_ptr<const ShapeAttachment> attachment) {
    m_entries.insert_or_assign(Key{slot, std::string(name)}, std::move(attachment));
}

const ShapeAttachment* Skin::Find(int slot, std::string_view name) const {
    // KeyLess accepts a KeyView, so no string is built.
    auto it = m_entries.find(KeyView{slot, name});
    return it == m_entries.end() ? nullptr : it->second.get();
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, attachment] : other.m_entries) m_entries.insert_or_assign(key, attachment);
}

}  // namespace engine
