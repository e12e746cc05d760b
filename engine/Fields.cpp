/*
 * Covers the reading that needs no template: colours, action references, object lookups and the
 * reporting of problems. The readers return false for a JSON value of the wrong shape, and the
 * caller turns that into a problem. A well-formed name that leads nowhere is reported here
 * instead, and the read still succeeds.
 */
#include "engine/Fields.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Log.hpp"

#include <charconv>

namespace engine {

bool Fields::ReadColor(const nlohmann::json& j, Color& value) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (const auto& c : j)
            if (!c.is_number()) return false;
        value = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return true;
    }
    if (!j.is_string()) return false;
    const std::string text = j.get<std::string>();  // "#RRGGBB" or "#RRGGBBAA"
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned int rgba = 0;
    const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), rgba, 16);
    // Parsing must reach the end of the text, which rejects "#12G456", where it would stop at the
    // G.
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    // Six digits get an opaque alpha: "#FF8000" parses to 0xFF8000 and becomes 0xFF8000FF, so the
    // channels are 255, 128, 0 and 255.
    if (text.size() == 7) rgba = (rgba << 8) | 0xFF;
    value = Color::Rgb255((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
    return true;
}

bool Fields::ReadAction(const nlohmann::json& j, ActionRef& value) {
    // Cleared first, so a null or an absent key leaves nothing of an earlier action behind.
    value = {};
    if (j.is_string()) {
        value.Action = j.get<std::string>();
    } else if (j.is_object()) {
        if (auto a = j.find("action"); a != j.end() && a->is_string()) value.Action = a->get<std::string>();
        if (auto n = j.find("arg"); n != j.end() && n->is_number_integer()) value.Argument = n->get<int>();
        if (auto t = j.find("target"); t != j.end() && t->is_string()) value.Target = ResolveObject(t->get<std::string>());
    } else {
        return j.is_null();
    }
    if (!value.Action.empty() && !Actions::Exists(value.Action)) Problem("no action '" + value.Action + "'");
    return true;
}

GameObject* Fields::ResolveObject(const std::string& id) {
    GameObject* object = m_resolver ? m_resolver->Resolve(id) : nullptr;
    if (!object) Problem("no object '" + id + "'");
    return object;
}

std::string Fields::RefIdOf(const GameObject& object) { return object.Id(); }

void Fields::Problem(std::string text) {
    if (m_problems) m_problems->push_back(text);
    Log::Warn("scene settings: {}", text);
}

}  // namespace engine
