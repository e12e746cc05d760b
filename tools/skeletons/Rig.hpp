#pragma once
// Rig: builds one skeleton data set for assets/skeletons/: bones, parts drawn from shapes with a
// dark outline behind each, animations, and skins that paint the same parts with named palettes.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace tools {

struct Rgb {
    float r = 0, g = 0, b = 0, a = 1;
};

[[nodiscard]] Rgb Hsv(float hueDegrees, float saturation, float value, float alpha = 1);
[[nodiscard]] Rgb Shade(Rgb c, float factor);       // < 1 darker, > 1 lighter (towards white)
[[nodiscard]] Rgb Mixed(Rgb a, Rgb b, float t);
[[nodiscard]] std::string Hex(Rgb c);

// Colours by role: "main", "dark", "light", "accent", "belly", "eye", "line", ... A part names a role
// (and optionally a second one for a top-to-bottom gradient).
using Palette = std::map<std::string, Rgb>;

// Shapes, in the bone's space.
[[nodiscard]] nlohmann::json Ellipse(float x, float y, float rx, float ry, float rotation = 0, int segments = 24);
[[nodiscard]] nlohmann::json Polygon(const std::vector<float>& points);
[[nodiscard]] nlohmann::json RoundRect(float cx, float cy, float w, float h, float radius, float rotation = 0);
// A limb hanging from its joint at the origin, down to -length.
[[nodiscard]] nlohmann::json Limb(float length, float widthTop, float widthBottom);

class Rig {
public:
    explicit Rig(std::string name) : m_name(std::move(name)) {}

    void Bone(const std::string& name, const std::string& parent, float x, float y, float rotation = 0,
              float scale = 1);
    // Adds a part in drawing order (back to front); `outline` adds the dark rim behind it.
    void Part(const std::string& slot, const std::string& bone, nlohmann::json shape, const std::string& role,
              const std::string& role2 = "", bool outline = true);
    // A slot whose shapes come only from explicit skin entries (part skins such as a weapon).
    void Slot(const std::string& slot, const std::string& bone, bool outline = true);
    // One shape of a named skin in a slot declared with Slot (its outline comes along).
    void SkinShape(const std::string& skin, const std::string& slot, nlohmann::json shape, Rgb top, Rgb bottom);
    void SkinShape(const std::string& skin, const std::string& slot, nlohmann::json shape, Rgb color) {
        SkinShape(skin, slot, std::move(shape), color, color);
    }
    void SetOutlineWidth(float width) { m_outline = width; }

    // Animation keys: [time, values..., curve].
    void Rotate(const std::string& anim, const std::string& bone, std::vector<std::vector<float>> keys,
                const std::string& curve = "ease");
    void Move(const std::string& anim, const std::string& bone, std::vector<std::vector<float>> keys,
              const std::string& curve = "ease");
    void Scale(const std::string& anim, const std::string& bone, std::vector<std::vector<float>> keys,
               const std::string& curve = "ease");
    // A slot's tint over time: [time, r, g, b, a].
    void Tint(const std::string& anim, const std::string& slot, std::vector<std::vector<float>> keys,
              const std::string& curve = "ease");
    // Every slot fades from opaque at `from` to transparent at `to`.
    void FadeAll(const std::string& anim, float from, float to);
    void Duration(const std::string& anim, float seconds) { m_durations[anim] = seconds; }
    void Base(const std::string& anim) { m_base = anim; }

    [[nodiscard]] const std::vector<std::string>& Slots() const { return m_slotOrder; }
    [[nodiscard]] nlohmann::json Build(const std::vector<std::pair<std::string, Palette>>& skins) const;

private:
    struct PartDef {
        std::string Slot, Shape, Role, Role2;
        bool Outline = true;
    };
    void AddSlot(const std::string& slot, const std::string& bone, bool outline);
    [[nodiscard]] nlohmann::json OutlineOf(const nlohmann::json& shape) const;

    nlohmann::json& Channel(const std::string& anim, const char* group, const std::string& name, const char* kind);

    std::string m_name;
    std::string m_base = "Idle";
    float m_outline = 0.07f;
    nlohmann::json m_bones = nlohmann::json::array();
    nlohmann::json m_shapes = nlohmann::json::object();
    std::vector<PartDef> m_parts;
    std::vector<std::string> m_slotOrder;
    std::map<std::string, std::string> m_slotBones;
    std::map<std::string, bool> m_slotOutlined;
    nlohmann::json m_explicit = nlohmann::json::object();  // skin -> slot -> attachment -> entry
    nlohmann::json m_animations = nlohmann::json::object();
    std::map<std::string, float> m_durations;
};

}  // namespace tools
