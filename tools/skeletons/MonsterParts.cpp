// Palettes, skins and the drawing helpers that every monster plan shares.
#include "tools/skeletons/Monsters.hpp"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace tools {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Skins by name: hue turn from the first skin, saturation and value factors.
struct SkinShift {
    const char* Name;
    // The turn is in degrees and is added to the monster's own hue; the factors multiply its
    // saturation and value.
    float HueTurn, SaturationFactor, ValueFactor;
    bool Elite;  // golden trim
};
// Each row becomes one skin in every monster's data set. "default", "V1" and "VER1" give identical
// colours, and VER1 to VER4 repeat V1 to V4, so a change to one of a pair belongs in the other
// too.
constexpr SkinShift kSkinShifts[] = {
    {"default", 0, 1, 1, false}, {"V1", 0, 1, 1, false},        {"V2", 38, 1.05f, 1, false},
    {"V3", 150, 0.95f, 0.95f, false}, {"V4", 205, 1.1f, 0.72f, true}, {"V5", 275, 1, 1.05f, false},
    {"V6", 95, 0.9f, 0.9f, true},     {"VER1", 0, 1, 1, false},       {"VER2", 38, 1.05f, 1, false},
    {"VER3", 150, 0.95f, 0.95f, false}, {"VER4", 205, 1.1f, 0.72f, true},
};

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Maps the role names that the plans pass to Part onto colours; a new role needs an entry here.
// Hues are not wrapped first: a base of 0 gives -8 for "light", and large skin turns pass 360, so
// Hsv has to accept both.
Palette MakePalette(float hue, float s, float v, bool elite) {
    Palette p;
    p["main"] = Hsv(hue, s, v);
    p["dark"] = Hsv(hue + 6, Clamp01(s * 1.08f), v * 0.68f);
    // Paler and brighter than "main". For a value of 0.85 the sum is 1.002, which is why it is
    // clamped.
    p["light"] = Hsv(hue - 8, s * 0.55f, Clamp01(v * 1.12f + 0.05f));
    p["belly"] = Hsv(hue + 25, s * 0.3f, 0.96f);
    // The opposite hue. The added 0.1 keeps some colour on nearly grey monsters: a saturation of
    // 0.12 becomes 0.208.
    p["accent"] = elite ? Hsv(45, 0.75f, 0.98f) : Hsv(hue + 180, Clamp01(s * 0.9f + 0.1f), 0.9f);
    p["accent2"] = elite ? Hsv(40, 0.6f, 0.75f) : Hsv(hue + 200, s * 0.8f, 0.65f);
    p["eye"] = Hsv(50, 0.05f, 1.0f);
    p["pupil"] = elite ? Hsv(0, 0.85f, 0.55f) : Hsv(265, 0.35f, 0.16f);
    p["shine"] = Hsv(0, 0, 1, 0.95f);
    p["line"] = Hsv(hue + 10, 0.55f, 0.16f);
    p["cheek"] = Hsv(350, 0.5f, 1.0f, 0.55f);
    p["horn"] = elite ? Hsv(45, 0.6f, 1.0f) : Hsv(40, 0.22f, 0.95f);
    p["metal"] = elite ? Hsv(45, 0.55f, 0.95f) : Hsv(215, 0.12f, 0.82f);
    p["wood"] = Hsv(28, 0.55f, 0.55f);
    p["shadow"] = Hsv(0, 0, 0, 0.22f);
    p["mouth"] = Hsv(350, 0.55f, 0.35f);
    p["wing"] = Hsv(hue + 160, 0.18f, 1.0f, 0.55f);
    p["glow"] = Hsv(hue + 180, 0.5f, 1.0f, 0.7f);
    return p;
}

}  // namespace

namespace parts {

// Builds an eye from three parts whose sizes all follow r. lookX shifts the pupil in units of r:
// with r 0.18 and lookX 0.3 it moves 0.054 sideways. The part names derive from name, so two eyes
// in one rig need different names.
void Eye(Rig& rig, const std::string& name, const std::string& bone, float x, float y, float r, float lookX) {
    rig.Part(name, bone, Ellipse(x, y, r, r * 1.1f), "eye");
    rig.Part(name + "_pupil", bone, Ellipse(x + r * lookX, y - r * 0.05f, r * 0.55f, r * 0.65f), "pupil", "", false);
    rig.Part(name + "_shine", bone, Ellipse(x + r * (lookX + 0.2f), y + r * 0.3f, r * 0.2f, r * 0.2f, 0, 10), "shine",
             "", false);
}

// Hangs from the root and not the body, so it stays down while the body hovers, yet moves along
// when a death animation moves the root.
void Shadow(Rig& rig, float halfWidth) {
    rig.Bone("shadow", "root", 0, 0);
    rig.Part("shadow", "shadow", Ellipse(0, 0, halfWidth, halfWidth * 0.16f), "shadow", "", false);
}

nlohmann::json Dome(float cx, float bottom, float halfWidth, float height, float flatness) {
    std::vector<float> points;
    constexpr int kSteps = 20;
    for (int i = 0; i <= kSteps; ++i) {  // the top arc, right to left
        const float a = kPi * static_cast<float>(i) / kSteps;
        points.push_back(cx + halfWidth * std::cos(a));
        points.push_back(bottom + height * flatness + height * (1 - flatness) * std::sin(a));
    }
    for (int i = 1; i < 8; ++i) {  // a gently rounded base, left to right
        const float t = static_cast<float>(i) / 8;
        const float x = -halfWidth + 2 * halfWidth * t;
        // Zero at both edges and 1 in the middle, so the base meets the arc's ends and touches
        // bottom at its centre.
        const float sag = 1 - (2 * t - 1) * (2 * t - 1);
        points.push_back(cx + x * 0.98f);
        points.push_back(bottom + height * flatness * (1 - sag));
    }
    return Polygon(points);
}

// Alternates inner and outer radius, starting on inner, with two steps per spike. count must be at
// least 1.
nlohmann::json Spikes(float cx, float cy, float inner, float outer, int count, float from, float to) {
    std::vector<float> points;
    const bool closed = to - from >= 359.9f;
    const int steps = count * 2;
    // A full circle skips the last step, which would repeat the first point: 14 spikes give 28
    // points. An open arc keeps it and is closed through the centre, like a fan.
    for (int i = 0; i <= steps - (closed ? 1 : 0); ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180;
        const float r = i % 2 == 1 ? outer : inner;
        points.push_back(cx + r * std::cos(a));
        points.push_back(cy + r * std::sin(a));
    }
    if (!closed) {
        points.push_back(cx);
        points.push_back(cy);
    }
    return Polygon(points);
}

nlohmann::json Teardrop(float cx, float cy, float radius, float tail, int waves) {
    std::vector<float> points;
    for (int i = 0; i <= 16; ++i) {  // round head, right to left over the top
        const float a = kPi * static_cast<float>(i) / 16;
        points.push_back(cx + radius * std::cos(a));
        points.push_back(cy + radius * std::sin(a));
    }
    // Four samples per wave land on the sine's peak, zero, trough and zero. Two per wave would hit
    // only the zeros and leave the hem without waves.
    const int steps = waves * 4;
    for (int i = 1; i < steps; ++i) {  // a wavy hem, left to right
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float x = cx - radius + 2 * radius * t;
        const float wave = std::sin(t * kPi * 2 * static_cast<float>(waves)) * radius * 0.12f;
        points.push_back(x);
        points.push_back(cy - tail + wave - std::sin(t * kPi) * radius * 0.1f);
    }
    points.push_back(cx + radius);
    points.push_back(cy - tail * 0.4f);
    return Polygon(points);
}

// Moves the root, and with it the whole figure: a hop to 0.25 up at 0.18 s, then to (fallX, fallY)
// at 0.55 s. The fade starts before that and ends with the animation at 0.9 s.
void CommonDeath(Rig& rig, float fallX, float fallY, float tilt) {
    rig.Duration("Dead", 0.9f);
    rig.Move("Dead", "root", {{0, 0, 0}, {0.18f, fallX * 0.6f, 0.25f}, {0.55f, fallX, fallY}});
    rig.Rotate("Dead", "root", {{0, 0}, {0.55f, tilt}});
    rig.FadeAll("Dead", 0.4f, 0.9f);
}

}  // namespace parts

// The root bone must come first, since the plans attach their bones to it. Its scale brings a plan
// drawn at kNatural to the wanted height, so outlineWidth has to be given in unscaled drawing
// units. The switch has no default: a new BodyPlan without a case would yield a bare root.
nlohmann::json BuildMonster(const std::string& name, const MonsterStyle& style, float outlineWidth) {
    Rig rig(name);
    rig.SetOutlineWidth(outlineWidth);
    rig.Bone("root", "", 0, 0, 0, style.Height / parts::kNatural);
    switch (style.Plan) {
        case BodyPlan::Slime: BuildSlime(rig, style); break;
        case BodyPlan::Beast: BuildBeast(rig, style); break;
        case BodyPlan::Biped: BuildBiped(rig, style); break;
        case BodyPlan::Mushroom: BuildMushroom(rig, style); break;
        case BodyPlan::Plant: BuildPlant(rig, style); break;
        case BodyPlan::Flyer: BuildFlyer(rig, style); break;
        case BodyPlan::Eye: BuildEye(rig, style); break;
        case BodyPlan::Book: BuildBook(rig, style); break;
        case BodyPlan::Snail: BuildSnail(rig, style); break;
        case BodyPlan::Crab: BuildCrab(rig, style); break;
        case BodyPlan::Ghost: BuildGhost(rig, style); break;
    }
    std::vector<std::pair<std::string, Palette>> skins;
    for (const SkinShift& shift : kSkinShifts) {
        // Clamped after the factor: a value of 0.98 under V5 would otherwise become 1.029.
        skins.emplace_back(shift.Name, MakePalette(style.Hue + shift.HueTurn, Clamp01(style.Saturation * shift.SaturationFactor),
                                                   Clamp01(style.Value * shift.ValueFactor), shift.Elite));
    }
    return rig.Build(skins);
}

}  // namespace tools
