#pragma once
// Skin: the attachments a skeleton shows, keyed by slot and attachment name. A skin can be combined
// from part skins (the heroine wears costume, weapon, wing and magic circle parts at once); a later
// part replaces an earlier one's attachment of the same key.
#include "engine/Math.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A coloured shape in its bone's space, already cut into triangles.
struct ShapeAttachment {
    std::vector<Vec2> Points;
    std::vector<Color> Colors;      // one per point
    std::vector<uint16_t> Indices;  // three per triangle
};

class Skin {
public:
    explicit Skin(std::string name) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetAttachment(int slot, std::string_view name, std::shared_ptr<const ShapeAttachment> attachment);
    [[nodiscard]] const ShapeAttachment* Find(int slot, std::string_view name) const;
    // Every attachment of `other` goes in, replacing ones of the same slot and name.
    void AddSkin(const Skin& other);
    [[nodiscard]] bool Empty() const { return m_entries.empty(); }
    [[nodiscard]] size_t Size() const { return m_entries.size(); }

private:
    struct Key {
        int Slot = 0;
        std::string Name;
    };
    struct KeyView {
        int Slot = 0;
        std::string_view Name;
    };
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.Slot != b.Slot) return a.Slot < b.Slot;
            return std::string_view(a.Name) < std::string_view(b.Name);
        }
    };

    std::string m_name;
    std::map<Key, std::shared_ptr<const ShapeAttachment>, KeyLess> m_entries;
};

}  // namespace engine
