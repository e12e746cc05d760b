/*
 * Turns JSON text into a SkeletonData, or into nothing plus one log line. Parse reads bones,
 * slots, skins and animations in that order, because the later steps resolve names to indices in
 * the lists filled before them. The small helpers check single values and throw on the first bad
 * one; Parse catches the exception, so a half-filled set is not handed out. Shapes become indexed
 * triangles with a colour per point while the skins are read.
 */
#include "engine/anim/SkeletonJson.hpp"

#include "engine/Log.hpp"
#include "engine/anim/Skeleton.hpp"  // for: Affine

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

constexpr int kDefaultEllipseSegments = 24;
constexpr int kMaxEllipseSegments = 128;
// Triangle indices are uint16_t, so a shape may not exceed 65536 points. The lower limit also
// bounds the work in Triangulate, whose loops nest over the ring.
constexpr size_t kMaxShapePoints = 4096;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// Thrown for content that is valid JSON but not a usable skeleton. Parse catches it as
// std::exception, together with the JSON library's own wrong-type and missing-key errors.
struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key gives the fallback, but an explicit null throws, unlike in Text. The finite check
// follows the narrowing to float: 1e39 is a valid double but infinite as a float.
float Number(const json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw BadData(std::string("not a number: ") + key);
    const float value = it->get<float>();
    if (!std::isfinite(value)) throw BadData(std::string("not finite: ") + key);
    return value;
}

// Missing and null both give an empty string, which callers read as "not given": a bone without a
// parent is a root, a slot without an attachment starts bare.
std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw BadData(std::string("not a text: ") + key);
    return it->get<std::string>();
}

Color ColorOf(const json& value) {
    if (!value.is_string()) throw BadData("colour is not a text");
    auto color = SkeletonJson::ParseColor(value.get<std::string>());
    if (!color) throw BadData("bad colour " + value.get<std::string>());
    return *color;
}

Color ColorAt(const json& object, const char* key, Color fallback) {
    auto it = object.find(key);
    return it == object.end() ? fallback : ColorOf(*it);
}

// The curve is an optional last element, so `at` depends on the key's layout: 2 after [t, value],
// 3 after [t, x, y]. An element that is not a string makes get throw and fails the set.
Curve CurveOf(const json& key, size_t at) {
    if (key.size() <= at) return Curve::Linear;
    const std::string name = key[at].get<std::string>();
    if (name == "stepped") return Curve::Stepped;
    if (name == "ease") return Curve::Ease;
    if (name == "linear") return Curve::Linear;
    throw BadData("unknown curve " + name);
}

// The size is tested before key[at] because operator[] on a const JSON array does not check its
// index. Polygon coordinates are read through here too.
float KeyNumber(const json& key, size_t at) {
    if (key.size() <= at || !key[at].is_number()) throw BadData("key without its numbers");
    const float value = key[at].get<float>();
    if (!std::isfinite(value)) throw BadData("key not finite");
    return value;
}

// Ear clipping; the outline may wind either way.
std::vector<uint16_t> Triangulate(const std::vector<Vec2>& points) {
    std::vector<uint16_t> result;
    std::vector<uint16_t> ring(points.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<uint16_t>(i);
    // Shoelace sum, twice the signed area. With y up, the square (0,0), (1,0), (1,1), (0,1) gives
    // 2 and the same square reversed gives -2; only the sign is used.
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // Scaling by the winding makes a convex corner positive in cross for either direction, so the
    // ear tests need one form only. The triangles keep the outline's own direction.
    const float winding = area >= 0 ? 1.0f : -1.0f;
    auto cross = [&](Vec2 a, Vec2 b, Vec2 c) { return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * winding; };
    auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    // Each pass removes one corner or leaves the loop, so the ring shrinks to three; guard is a
    // second bound on the number of passes.
    size_t guard = ring.size() * ring.size() + 8;
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            const uint16_t ia = ring[(i + ring.size() - 1) % ring.size()];
            const uint16_t ib = ring[i];
            const uint16_t ic = ring[(i + 1) % ring.size()];
            const Vec2 a = points[ia], b = points[ib], c = points[ic];
            // A reflex corner cannot be an ear. A straight one is skipped too, so clipping emits
            // no flat triangle.
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (const uint16_t other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                // The edges count as inside, so a corner that merely touches the candidate
                // triangle blocks it as well.
                if (inside(points[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            // Cuts off corner ib, which makes its neighbours adjacent. For the square above, i = 0
            // gives {3, 0, 1}, the ring becomes 1, 2, 3 and the fan after the loop adds {1, 2, 3}.
            result.insert(result.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate outline: fan the rest
    }
    // With three corners left this adds the last triangle; after an early break it fans the
    // remainder around ring[0]. Either way n points give n - 2 triangles.
    for (size_t i = 1; i + 1 < ring.size(); ++i) result.insert(result.end(), {ring[0], ring[i], ring[i + 1]});
    return result;
}

// Builds the shape's outline (or centre plus ring for an ellipse) in its own space.
ShapeAttachment BuildShape(const json& shape) {
    ShapeAttachment result;
    const std::string type = Text(shape, "type");
    if (type == "ellipse") {
        const float cx = Number(shape, "x", 0), cy = Number(shape, "y", 0);
        // ry falls back to rx, so giving rx alone makes a circle.
        const float rx = Number(shape, "rx", 0.5f), ry = Number(shape, "ry", rx);
        const float turn = Number(shape, "rotation", 0) * kDegreesToRadians;
        const int segments = std::clamp(static_cast<int>(Number(shape, "segments", kDefaultEllipseSegments)), 3,
                                        kMaxEllipseSegments);
        // The centre must be point 0 and the ring points 1 to segments, because the index loop
        // below counts on that layout.
        result.Points.push_back({cx, cy});
        for (int i = 0; i < segments; ++i) {
            const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            const float x = rx * std::cos(t), y = ry * std::sin(t);
            // The shape's own rotation turns it about its centre: with rx 2, ry 1 and 90 degrees,
            // the point at t = 0 lands at (cx, cy + 2).
            result.Points.push_back({cx + x * std::cos(turn) - y * std::sin(turn), cy + x * std::sin(turn) + y * std::cos(turn)});
        }
        for (int i = 0; i < segments; ++i) {
            // The modulo closes the ring: with 24 segments the last triangle is {0, 24, 1}.
            result.Indices.insert(result.Indices.end(), {uint16_t{0}, static_cast<uint16_t>(1 + i),
                                                         static_cast<uint16_t>(1 + (i + 1) % segments)});
        }
        return result;
    }
    if (type != "polygon") throw BadData("unknown shape type " + type);
    const json& points = shape.at("points");
    // The list is flat, x and y in turn, so three points are six numbers and an odd count would
    // leave an x without its y.
    if (!points.is_array() || points.size() < 6 || points.size() % 2 != 0 || points.size() / 2 > kMaxShapePoints)
        throw BadData("a polygon needs at least three points");
    for (size_t i = 0; i < points.size(); i += 2) result.Points.push_back({KeyNumber(points, i), KeyNumber(points, i + 1)});
    result.Indices = Triangulate(result.Points);
    return result;
}

// An entry either names a shape from the table or is the shape itself. The shape is built anew on
// each call, so entries that name the same one can place, scale and colour it differently.
std::shared_ptr<const ShapeAttachment> BuildAttachment(const json& entry, const json& shapes) {
    const json* shapeJson = &entry;
    bool shared = false;
    if (auto it = entry.find("shape"); it != entry.end()) {
        auto found = shapes.find(it->get<std::string>());
        if (found == shapes.end()) throw BadData("unknown shape " + it->get<std::string>());
        shapeJson = &*found;
        shared = true;
    }
    ShapeAttachment shape = BuildShape(*shapeJson);
    // An inline shape's x, y and rotation are its own; only a shared shape is placed by them.
    const Affine place = Affine::FromParts(shared ? Number(entry, "x", 0) : 0, shared ? Number(entry, "y", 0) : 0,
                                           shared ? Number(entry, "rotation", 0) : 0, Number(entry, "scaleX", 1),
                                           Number(entry, "scaleY", 1));
    float low = INFINITY, high = -INFINITY;
    // The height range is taken after placement, so the gradient runs along the bone's y axis even
    // when the shape is rotated.
    for (Vec2& p : shape.Points) {
        p = place.Apply(p);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    const Color top = ColorAt(entry, "color", Color{1, 1, 1, 1});
    const Color bottom = ColorAt(entry, "color2", top);
    for (const Vec2& p : shape.Points) {
        // t is 1 at the highest point (color) and 0 at the lowest (color2): with heights from 0 to
        // 4, a point at 1 takes a quarter of color. A flat shape takes color alone, which avoids
        // dividing by zero.
        const float t = high > low ? (p.y - low) / (high - low) : 1.0f;
        shape.Colors.push_back({bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                                bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t});
    }
    return std::make_shared<const ShapeAttachment>(std::move(shape));
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    // The file may list keys in any order. The stable sort keeps file order among keys with equal
    // times, so which of them comes first stays predictable.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
}

BoneTimeline ReadBoneTimeline(int bone, const json& channels) {
    BoneTimeline timeline{bone, {}, {}, {}};
    if (auto it = channels.find("rotate"); it != channels.end()) {
        for (const json& key : *it) timeline.Rotate.push_back({KeyNumber(key, 0), KeyNumber(key, 1), CurveOf(key, 2)});
    }
    for (const char* name : {"translate", "scale"}) {
        auto it = channels.find(name);
        if (it == channels.end()) continue;
        // Both channels use the layout [t, x, y, curve], so one loop fills either list. An absent
        // channel leaves its list empty.
        auto& keys = std::string_view(name) == "translate" ? timeline.Translate : timeline.Scale;
        for (const json& key : *it)
            keys.push_back({KeyNumber(key, 0), {KeyNumber(key, 1), KeyNumber(key, 2)}, CurveOf(key, 3)});
    }
    SortKeys(timeline.Rotate);
    SortKeys(timeline.Translate);
    SortKeys(timeline.Scale);
    return timeline;
}

SlotTimeline ReadSlotTimeline(int slot, const json& channels) {
    SlotTimeline timeline{slot, {}, {}};
    if (auto it = channels.find("color"); it != channels.end()) {
        for (const json& key : *it) {
            // This must come before key[1], for the same unchecked-index reason as in KeyNumber.
            if (key.size() < 2) throw BadData("colour key without its colour");
            timeline.Tint.push_back({KeyNumber(key, 0), ColorOf(key[1]), CurveOf(key, 2)});
        }
    }
    if (auto it = channels.find("attachment"); it != channels.end()) {
        for (const json& key : *it) {
            if (key.size() < 2) throw BadData("attachment key without its name");
            // null becomes the empty name, which is how a key hides the slot.
            timeline.Attachment.push_back({KeyNumber(key, 0), key[1].is_null() ? std::string() : key[1].get<std::string>()});
        }
    }
    SortKeys(timeline.Tint);
    SortKeys(timeline.Attachment);
    return timeline;
}

void ReadBonesAndSlots(const json& root, SkeletonData& data) {
    for (const json& bone : root.at("bones")) {
        BoneData b{Text(bone, "name"), -1, Number(bone, "x", 0), Number(bone, "y", 0), Number(bone, "rotation", 0),
                   Number(bone, "scaleX", 1), Number(bone, "scaleY", 1)};
        const std::string parent = Text(bone, "parent");
        if (!parent.empty()) {
            // Only bones already read are searched. That keeps parents ahead of their children and
            // rules out cycles, since a bone naming itself is not found either. For root followed
            // by arm, arm gets Parent 0.
            b.Parent = data.FindBone(parent);
            if (b.Parent < 0) throw BadData("bone " + b.Name + " names an unknown or later parent " + parent);
        }
        // The check runs before the push, otherwise the bone would find itself. Skins and
        // animations refer to slots and bones by name, so one name must stand for one index.
        if (b.Name.empty() || data.FindBone(b.Name) >= 0) throw BadData("bone without a unique name");
        data.Bones.push_back(std::move(b));
    }
    if (data.Bones.empty()) throw BadData("no bones");
    for (const json& slot : root.at("slots")) {
        // Bone indices are final by now, which is why slots are read second. The attachment stays
        // a name, as no skin has been read yet.
        SlotData s{Text(slot, "name"), data.FindBone(Text(slot, "bone")), Text(slot, "attachment"),
                   ColorAt(slot, "color", Color{1, 1, 1, 1})};
        if (s.Bone < 0) throw BadData("slot " + s.Name + " names an unknown bone");
        if (s.Name.empty() || data.FindSlot(s.Name) >= 0) throw BadData("slot without a unique name");
        data.Slots.push_back(std::move(s));
    }
}

void ReadSkins(const json& root, SkeletonData& data) {
    // Has to live as long as the function: `shapes` refers to it when the file has no shape table.
    // Entries can then only carry inline shapes, since a named one is not found and throws.
    const json empty = json::object();
    const json& shapes = root.contains("shapes") ? root.at("shapes") : empty;
    for (const auto& [skinName, slots] : root.at("skins").items()) {
        Skin skin(skinName);
        for (const auto& [slotName, attachments] : slots.items()) {
            const int slot = data.FindSlot(slotName);
            if (slot < 0) throw BadData("skin " + skinName + " names an unknown slot " + slotName);
            for (const auto& [attachmentName, entry] : attachments.items())
                skin.SetAttachment(slot, attachmentName, BuildAttachment(entry, shapes));
        }
        data.Skins.push_back(std::move(skin));
    }
}

void ReadAnimations(const json& root, SkeletonData& data) {
    // Animations may be left out, whereas bones, slots and skins are fetched with at, which throws
    // when they are missing.
    auto it = root.find("animations");
    if (it == root.end()) return;
    for (const auto& [name, body] : it->items()) {
        // The length comes from "duration" alone, 0 when absent; key times do not extend it.
        Animation animation{name, Number(body, "duration", 0), {}, {}};
        if (animation.Duration < 0) throw BadData("animation " + name + " has a negative length");
        if (auto bones = body.find("bones"); bones != body.end()) {
            for (const auto& [boneName, channels] : bones->items()) {
                const int bone = data.FindBone(boneName);
                if (bone < 0) throw BadData("animation " + name + " names an unknown bone " + boneName);
                animation.Bones.push_back(ReadBoneTimeline(bone, channels));
            }
        }
        if (auto slots = body.find("slots"); slots != body.end()) {
            for (const auto& [slotName, channels] : slots->items()) {
                const int slot = data.FindSlot(slotName);
                if (slot < 0) throw BadData("animation " + name + " names an unknown slot " + slotName);
                animation.Slots.push_back(ReadSlotTimeline(slot, channels));
            }
        }
        data.Animations.push_back(std::move(animation));
    }
}

}  // namespace

std::optional<Color> SkeletonJson::ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1 and is overwritten only by a fourth digit pair: "#ff8000" gives 1, about
    // 0.502, 0 and 1.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + 1 + i * 2;
        const auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so "1g" would
        // read as 1 without the test of `end`.
        if (ec != std::errc{} || end != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<SkeletonData> SkeletonJson::Parse(std::string_view text, std::string_view name) {
    // The false turns off parse exceptions; bad text gives a discarded value instead, which lets
    // this call stand outside the try block.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("skeleton {}: not a JSON object", name);
        return std::nullopt;
    }
    try {
        SkeletonData data;
        data.Name = std::string(name);  // the asset name is the identity; "name" in the file is a note
        data.BaseAnimation = Text(root, "base");
        ReadBonesAndSlots(root, data);
        ReadSkins(root, data);
        ReadAnimations(root, data);
        // Can only be checked once the animations are in.
        if (!data.BaseAnimation.empty() && !data.FindAnimation(data.BaseAnimation))
            throw BadData("base animation " + data.BaseAnimation + " does not exist");
        return data;
    } catch (const std::exception& e) {
        Log::Error("skeleton {}: {}", name, e.what());
        return std::nullopt;
    }
}

}  // namespace engine
