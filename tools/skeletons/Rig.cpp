/*
 * Collects bones, slots, shapes and animation tracks as JSON pieces and joins them into one
 * skeleton document in Build. Parts name colour roles instead of colours, so a shape is stored
 * once and Build colours it for each palette; SkinShape instead writes finished colours straight
 * into one skin. The order in which slots are added is the order in which they are listed, with
 * each outline slot just before its fill. The free functions at the top make the colours and the
 * ellipse or polygon shapes that these methods take.
 */
#include "tools/skeletons/Rig.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace tools {

namespace {

using nlohmann::json;

constexpr float kPi = std::numbers::pi_v<float>;

// Keeps the output short: a float such as 0.85f widens to a double with stray digits, and rounding
// brings it back to 0.85.
double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// Each inner vector is a time followed by its values, and the curve name is appended as the last
// element. Linear keys omit the name and hold numbers only.
json Keys(const std::vector<std::vector<float>>& keys, const std::string& curve) {
    json out = json::array();
    for (const auto& key : keys) {
        json k = json::array();
        for (float v : key) k.push_back(Round3(v));
        if (curve != "linear") k.push_back(curve);
        out.push_back(std::move(k));
    }
    return out;
}

}  // namespace

Rgb Hsv(float hue, float s, float v, float alpha) {
    // Wraps any hue into 0 up to 6, negative ones included: -30 becomes 330 and then 5.5. The
    // inner fmod keeps the sign, hence the added 360 and the second fmod. Hue 120 with s 0.6 and v
    // 0.85 gives sector 2, c 0.51, x 0 and m 0.34, so the result is 0.34, 0.85, 0.34.
    hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, alpha};
}

// Up to 1 the factor darkens by scaling; above 1 it blends towards white, so 1.25 goes a quarter
// of the way and 2 or more is pure white. Alpha is kept in both cases.
Rgb Shade(Rgb c, float f) {
    if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
    const float t = std::min(1.0f, f - 1);
    return Mixed(c, {1, 1, 1, c.a}, t);
}

Rgb Mixed(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::string Hex(Rgb c) {
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[12];
    // Compares the rounded byte, so an alpha of 0.999 also counts as opaque and gets the six-digit
    // form. The longest text is nine characters plus the terminator, which fits the buffer.
    if (byte(c.a) == 255) {
        std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    } else {
        std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    }
    return text;
}

json Ellipse(float x, float y, float rx, float ry, float rotation, int segments) {
    json e = {{"type", "ellipse"}, {"x", Round3(x)}, {"y", Round3(y)}, {"rx", Round3(rx)}, {"ry", Round3(ry)}};
    if (rotation != 0) e["rotation"] = Round3(rotation);
    if (segments != 24) e["segments"] = segments;
    return e;
}

json Polygon(const std::vector<float>& points) {
    json p = json::array();
    for (float v : points) p.push_back(Round3(v));
    return {{"type", "polygon"}, {"points", p}};
}

json RoundRect(float cx, float cy, float w, float h, float radius, float rotation) {
    // A radius above half the shorter side would make the corner arcs cross, so it is capped
    // there. Each corner then gives five points in 22.5 degree steps, 20 in all, running
    // counterclockwise from the right side.
    radius = std::min({radius, w / 2, h / 2});
    std::vector<float> points;
    const float corners[4][3] = {{w / 2 - radius, h / 2 - radius, 0},
                                 {-w / 2 + radius, h / 2 - radius, 90},
                                 {-w / 2 + radius, -h / 2 + radius, 180},
                                 {w / 2 - radius, -h / 2 + radius, 270}};
    const float turn = rotation * kPi / 180;
    for (const auto& corner : corners) {
        for (int i = 0; i <= 4; ++i) {
            const float a = (corner[2] + 22.5f * static_cast<float>(i)) * kPi / 180;
            const float x = corner[0] + radius * std::cos(a), y = corner[1] + radius * std::sin(a);
            points.push_back(cx + x * std::cos(turn) - y * std::sin(turn));
            points.push_back(cy + x * std::sin(turn) + y * std::cos(turn));
        }
    }
    return Polygon(points);
}

// Hangs down from the origin, so the bone is the joint and rotating it swings the limb. The end
// caps add to the length: with length 0.8 and bottom 0.264 the tip is at -0.8 - 0.132 * 0.8, about
// -0.906.
json Limb(float length, float top, float bottom) {
    std::vector<float> points;
    // Rounded at both ends: half circles of the two widths joined by straight sides.
    for (int i = 0; i <= 6; ++i) {
        const float a = kPi * static_cast<float>(i) / 6;
        points.push_back(top / 2 * std::cos(a));
        points.push_back(top / 2 * std::sin(a) * 0.8f);
    }
    for (int i = 0; i <= 6; ++i) {
        const float a = kPi + kPi * static_cast<float>(i) / 6;
        points.push_back(bottom / 2 * std::cos(a));
        points.push_back(-length + bottom / 2 * std::sin(a) * 0.8f);
    }
    return Polygon(points);
}

void Rig::Bone(const std::string& name, const std::string& parent, float x, float y, float rotation, float scale) {
    json bone = {{"name", name}};
    if (!parent.empty()) bone["parent"] = parent;
    if (x != 0) bone["x"] = Round3(x);
    if (y != 0) bone["y"] = Round3(y);
    if (rotation != 0) bone["rotation"] = Round3(rotation);
    if (scale != 1) bone["scaleX"] = bone["scaleY"] = Round3(scale);
    m_bones.push_back(std::move(bone));
}

// The outline is listed first so that the fill lies over it and only the rim shows. Names should
// be unique, because a repeated one is listed twice while the maps keep only its last bone and
// outline flag.
void Rig::AddSlot(const std::string& slot, const std::string& bone, bool outline) {
    if (outline) m_slotOrder.push_back(slot + "_line");
    m_slotOrder.push_back(slot);
    m_slotBones[slot] = bone;
    m_slotOutlined[slot] = outline;
}

json Rig::OutlineOf(const json& shape) const {
    json line = shape;
    if (shape["type"] == "ellipse") {
        line["rx"] = Round3(shape["rx"].get<float>() + m_outline);
        line["ry"] = Round3(shape["ry"].get<float>() + m_outline);
        return line;
    }
    const auto& p = shape["points"];
    const size_t n = p.size() / 2;
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        area += p[2 * i].get<float>() * p[2 * j + 1].get<float>() - p[2 * j].get<float>() * p[2 * i + 1].get<float>();
    }
    // The sign of the shoelace sum tells the winding, positive for counterclockwise, so the
    // normals below point outwards for either point order.
    const float side = area >= 0 ? 1.0f : -1.0f;
    std::vector<float> out;
    for (size_t i = 0; i < n; ++i) {
        const size_t a = (i + n - 1) % n, b = (i + 1) % n;
        const float x = p[2 * i], y = p[2 * i + 1];
        float e1x = x - p[2 * a].get<float>(), e1y = y - p[2 * a + 1].get<float>();
        float e2x = p[2 * b].get<float>() - x, e2y = p[2 * b + 1].get<float>() - y;
        // The lower bound avoids division by zero when neighbouring points coincide.
        const float l1 = std::max(1e-5f, std::hypot(e1x, e1y)), l2 = std::max(1e-5f, std::hypot(e2x, e2y));
        // Outward normals of both edges, averaged; the miter is capped so sharp tips stay sane.
        float nx = (e1y / l1 + e2y / l2) * side, ny = (-e1x / l1 - e2x / l2) * side;
        const float nl = std::max(1e-5f, std::hypot(nx, ny));
        nx /= nl, ny /= nl;
        // Moving a corner by the plain width would leave the edges too thin, so the distance is
        // divided by the cosine of half the turn. A right angle gives 1.41 times the outline
        // width; the 0.5 floor limits it to 2 times.
        const float cosHalf = std::max(0.5f, (nx * e1y / l1 - ny * e1x / l1) * side);
        const float reach = m_outline / cosHalf;
        out.push_back(x + nx * reach);
        out.push_back(y + ny * reach);
    }
    return Polygon(out);
}

// Stores the geometry under the slot's name and remembers only the roles, which Build looks up in
// each palette.
void Rig::Part(const std::string& slot, const std::string& bone, json shape, const std::string& role,
               const std::string& role2, bool outline) {
    AddSlot(slot, bone, outline);
    m_shapes[slot] = shape;
    if (outline) m_shapes[slot + "_line"] = OutlineOf(shape);
    m_parts.push_back({slot, slot, role, role2, outline});
}

void Rig::Slot(const std::string& slot, const std::string& bone, bool outline) { AddSlot(slot, bone, outline); }

void Rig::SkinShape(const std::string& skin, const std::string& slot, json shape, Rgb top, Rgb bottom) {
    json entry = shape;
    entry["color"] = Hex(top);
    if (Hex(bottom) != Hex(top)) entry["color2"] = Hex(bottom);
    // Call Slot first: for an unknown name this lookup inserts false, so no outline is made, and
    // the slot would not be listed either.
    if (m_slotOutlined[slot]) {
        json line = OutlineOf(shape);
        const Rgb dark = Shade(Mixed(top, bottom, 0.5f), 0.28f);
        line["color"] = Hex({dark.r, dark.g, dark.b, std::min(top.a, bottom.a)});
        m_explicit[skin][slot + "_line"][slot + "_line"] = std::move(line);
    }
    m_explicit[skin][slot][slot] = std::move(entry);
}

json& Rig::Channel(const std::string& anim, const char* group, const std::string& name, const char* kind) {
    // Creates missing levels on the way down. Callers assign to the result, so a second call for
    // the same track replaces the first instead of adding keys.
    return m_animations[anim][group][name][kind];
}

void Rig::Rotate(const std::string& anim, const std::string& bone, std::vector<std::vector<float>> keys,
                 const std::string& curve) {
    Channel(anim, "bones", bone, "rotate") = Keys(keys, curve);
}

void Rig::Move(const std::string& anim, const std::string& bone, std::vector<std::vector<float>> keys,
               const std::string& curve) {
    Channel(anim, "bones", bone, "translate") = Keys(keys, curve);
}

void Rig::Scale(const std::string& anim, const std::string& bone, std::vector<std::vector<float>> keys,
                const std::string& curve) {
    Channel(anim, "bones", bone, "scale") = Keys(keys, curve);
}

void Rig::Tint(const std::string& anim, const std::string& slot, std::vector<std::vector<float>> keys,
               const std::string& curve) {
    json out = json::array();
    for (const auto& key : keys) {
        // Each key needs five numbers: time, red, green, blue and alpha. A shorter one makes at()
        // throw.
        json k = json::array({Round3(key.at(0)), Hex({key.at(1), key.at(2), key.at(3), key.at(4)})});
        if (curve != "linear") k.push_back(curve);
        out.push_back(std::move(k));
    }
    Channel(anim, "slots", slot, "color") = std::move(out);
}

void Rig::FadeAll(const std::string& anim, float from, float to) {
    // Covers only the slots added so far, outlines included, and overwrites their earlier colour
    // tracks in this animation.
    for (const std::string& slot : m_slotOrder) {
        Channel(anim, "slots", slot, "color") = json::array({json::array({Round3(from), "#ffffffff"}),
                                                             json::array({Round3(to), "#ffffff00"})});
    }
}

json Rig::Build(const std::vector<std::pair<std::string, Palette>>& skins) const {
    json slots = json::array();
    for (const std::string& slot : m_slotOrder) {
        const bool line = slot.size() > 5 && slot.ends_with("_line");
        // Bones are stored under the fill's name only, so an outline slot drops its five-character
        // suffix to find its bone. A fill whose own name ended in "_line" would be looked up under
        // the wrong name.
        const std::string owner = line ? slot.substr(0, slot.size() - 5) : slot;
        json s = {{"name", slot}, {"bone", m_slotBones.at(owner)}, {"attachment", slot}};
        slots.push_back(std::move(s));
    }
    // Starts from the explicit skins, so a palette with the same skin name adds to them and wins
    // where both fill the same slot.
    json skinJson = m_explicit;
    for (const auto& [skinName, palette] : skins) {
        json& skin = skinJson[skinName];
        for (const PartDef& part : m_parts) {
            const Rgb top = palette.at(part.Role);
            const Rgb bottom = part.Role2.empty() ? top : palette.at(part.Role2);
            json entry = {{"shape", part.Shape}, {"color", Hex(top)}};
            if (Hex(bottom) != Hex(top)) entry["color2"] = Hex(bottom);
            skin[part.Slot][part.Slot] = std::move(entry);
            if (part.Outline) {
                const Rgb ink = palette.at("line");
                // The outline takes the lower of the two alphas, so a translucent part does not
                // get a solid rim.
                skin[part.Slot + "_line"][part.Slot + "_line"] = {
                    {"shape", part.Shape + "_line"}, {"color", Hex({ink.r, ink.g, ink.b, std::min(top.a, ink.a)})}};
            }
        }
    }
    json animations = m_animations;
    // Added to a copy at the end, so Duration and the track calls can come in any order.
    for (const auto& [anim, seconds] : m_durations) animations[anim]["duration"] = Round3(seconds);
    return {{"name", m_name}, {"base", m_base},       {"bones", m_bones},  {"slots", slots},
            {"shapes", m_shapes}, {"skins", skinJson}, {"animations", animations}};
}

}  // namespace tools
