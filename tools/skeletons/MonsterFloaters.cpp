// Monster plans that hover: flyers, the floating eye, the living book and ghosts.
#include "tools/skeletons/Monsters.hpp"

namespace tools {

using parts::CommonDeath;
using parts::Eye;
using parts::Shadow;

namespace {

// Keys the shared hovering motion on one bone and sets the lengths of Idle, Walk and Attack, which
// the keys added later by each plan must fit. Keys are time, x, y. Idle and Walk start and end at
// zero offset so that they loop without a jump. The caller must have made both the given bone and,
// through Shadow, the "shadow" bone.
void Hover(Rig& rig, const std::string& bone, float amplitude) {
    rig.Duration("Idle", 1.2f);
    rig.Duration("Walk", 0.6f);
    rig.Duration("Attack", 1.0f);
    rig.Move("Idle", bone, {{0, 0, 0}, {0.6f, 0, amplitude}, {1.2f, 0, 0}});
    rig.Move("Walk", bone, {{0, 0, 0}, {0.3f, 0, amplitude}, {0.6f, 0, 0}});
    // The shadow is smallest at 0.6 s, the moment the bone is at the top of its Idle rise, so a
    // change to one timing needs the same change to the other.
    rig.Scale("Idle", "shadow", {{0, 1, 1}, {0.6f, 0.85f, 0.85f}, {1.2f, 1, 1}});
    // Wind-up back and up until 0.2 s, a lunge that lands at 0.31 s, a hold until 0.7 s, then the
    // return. The plans below time their own Attack keys to the 0.2 and 0.31 marks.
    rig.Move("Attack", bone, {{0, 0, 0}, {0.2f, -0.35f, 0.3f}, {0.31f, 0.8f, -0.25f}, {0.7f, 0.8f, -0.25f}, {1.0f, 0, 0}});
}

// Spreads whole wing beats evenly over the animation, with a key at the up angle on each beat and
// one at the down angle halfway between. With 1.2 s and 4 beats, up falls at 0, 0.3, 0.6, 0.9 and
// 1.2 s and down at 0.15, 0.45, 0.75 and 1.05 s. The count must be at least 1, because the times
// are divided by it.
void Flap(Rig& rig, const std::string& anim, const std::string& bone, float seconds, int beats, float up, float down) {
    std::vector<std::vector<float>> keys;
    for (int i = 0; i <= beats; ++i) {
        keys.push_back({seconds * static_cast<float>(i) / static_cast<float>(beats), up});
        // The last pass adds no down key, so the track ends on the up angle it began with and the
        // loop closes.
        if (i < beats) keys.push_back({seconds * (static_cast<float>(i) + 0.5f) / static_cast<float>(beats), down});
    }
    rig.Rotate(anim, bone, keys, "linear");
}

// Death for a creature that drops out of the air. Length, tilt and fade come from CommonDeath; the
// root's path is then keyed again with straight segments, so it hops 0.2 up by 0.15 s and reaches
// -height at 0.55 s, the same moment the tilt ends.
void FallDeath(Rig& rig, float height) {
    CommonDeath(rig, -0.5f, -height, 40);
    rig.Move("Dead", "root", {{0, 0, 0}, {0.15f, -0.3f, 0.2f}, {0.55f, -0.6f, -height}}, "linear");
}

}  // namespace

// Variant: 0 bee, 1 raven, 2 bat
void BuildFlyer(Rig& rig, const MonsterStyle& style) {
    const int v = style.Variant;
    rig.Bone("body", "root", 0, 1.35f);
    rig.Bone("head", "body", v == 0 ? 0.75f : 0.7f, v == 0 ? 0.15f : 0.35f);
    rig.Bone("wingB", "body", -0.05f, 0.35f, 10);
    rig.Bone("wingF", "body", 0.05f, 0.3f, -5);
    Shadow(rig, 0.9f);
    const char* wingRole = v == 0 ? "wing" : "dark";
    // Wing outlines are drawn around the wing bone's origin, and the raven's and bat's start
    // exactly there, so turning the bone swings the wing from its joint. Size multiplies every
    // coordinate, which keeps that joint in place for the smaller rear wing.
    auto wing = [&](float size) {
        if (v == 0) return Ellipse(-0.35f * size, 0.45f * size, 0.35f * size, 0.6f * size, 30);
        if (v == 1) return Polygon({0, 0, -0.4f * size, 0.35f * size, -1.1f * size, 0.55f * size, -0.95f * size, 0.3f * size,
                                    -1.15f * size, 0.15f * size, -0.9f * size, 0, -1.0f * size, -0.15f * size, -0.4f * size, -0.1f * size});
        return Polygon({0, 0, -0.3f * size, 0.6f * size, -1.2f * size, 0.7f * size, -0.95f * size, 0.3f * size,
                        -1.1f * size, 0.0f, -0.75f * size, 0.05f * size, -0.6f * size, -0.2f * size});
    };
    // Parts are added from back to front: this wing comes before the body, and its partner wingF
    // comes after the head and face.
    rig.Part("wingB", "wingB", wing(0.9f), wingRole);
    if (v == 0) rig.Part("stinger", "body", Polygon({-0.75f, 0.1f, -0.75f, -0.2f, -1.15f, -0.1f}), "pupil");
    if (v == 1) rig.Part("tail", "body", Polygon({-0.55f, 0.1f, -0.55f, -0.15f, -1.25f, -0.35f, -1.3f, 0.0f}), "dark");
    rig.Part("body", "body", Ellipse(0, 0, v == 0 ? 0.8f : 0.7f, v == 0 ? 0.55f : 0.6f), "light", "main");
    if (v == 0) {
        rig.Part("stripe1", "body", RoundRect(-0.35f, 0, 0.2f, 1.0f, 0.1f), "pupil", "", false);
        rig.Part("stripe2", "body", RoundRect(0.1f, 0, 0.2f, 1.08f, 0.1f), "pupil", "", false);
    } else {
        rig.Part("belly", "body", Ellipse(0.2f, -0.2f, 0.4f, 0.3f), "belly", "", false);
    }
    rig.Part("head", "head", Ellipse(0, 0, v == 0 ? 0.42f : 0.45f, v == 0 ? 0.42f : 0.42f), "light", "main");
    if (v == 0) {
        rig.Part("antenna", "head", Polygon({-0.05f, 0.3f, 0.05f, 0.3f, 0.2f, 0.8f, 0.12f, 0.82f}), "pupil");
        rig.Part("antennaTip", "head", Ellipse(0.18f, 0.85f, 0.08f, 0.08f), "pupil");
    } else if (v == 1) {
        rig.Part("beak", "head", Polygon({0.3f, 0.05f, 0.75f, -0.1f, 0.3f, -0.2f}), "accent");
    } else {
        rig.Part("ears", "head", Polygon({-0.3f, 0.2f, -0.25f, 0.75f, -0.05f, 0.35f, 0.1f, 0.4f, 0.25f, 0.8f, 0.3f, 0.2f}), "main");
        rig.Part("fang", "head", Polygon({0.2f, -0.2f, 0.3f, -0.2f, 0.25f, -0.38f}), "eye");
    }
    // The eye gets a bone of its own so that the Idle blink can flatten it without squashing the
    // head or the cheek.
    rig.Bone("eyes", "head", 0.12f, 0.08f);
    Eye(rig, "eye", "eyes", 0.05f, 0, v == 2 ? 0.12f : 0.15f);
    if (v == 0) rig.Part("cheek", "head", Ellipse(0.2f, -0.18f, 0.1f, 0.06f), "cheek", "", false);
    rig.Part("wingF", "wingF", wing(1.0f), wingRole);

    Hover(rig, "body", 0.18f);
    // Target seconds for one beat. Dividing by 2, truncating and doubling gives an even number of
    // beats: the bee gets 12 in Idle and 6 in Walk, the others 4 and 2. A value above 0.3 would
    // truncate the Walk count to 0, which Flap cannot divide by.
    const float beat = v == 0 ? 0.1f : 0.3f;
    Flap(rig, "Idle", "wingF", 1.2f, static_cast<int>(1.2f / beat / 2) * 2, 35, -25);
    Flap(rig, "Idle", "wingB", 1.2f, static_cast<int>(1.2f / beat / 2) * 2, 40, -20);
    Flap(rig, "Walk", "wingF", 0.6f, static_cast<int>(0.6f / beat / 2) * 2, 35, -25);
    Flap(rig, "Walk", "wingB", 0.6f, static_cast<int>(0.6f / beat / 2) * 2, 40, -20);
    Flap(rig, "Attack", "wingF", 1.0f, 6, 45, -35);
    // The body rears up during Hover's wind-up and tips forward at 0.31 s, just as the lunge
    // lands.
    rig.Rotate("Attack", "body", {{0, 0}, {0.2f, 15}, {0.31f, -20}, {0.8f, 0}});
    // A blink: height drops to a tenth at 0.95 s and is back at 1.0 s. The key at 0.9 s keeps the
    // eye open until then.
    rig.Scale("Idle", "eyes", {{0, 1, 1}, {0.9f, 1, 1}, {0.95f, 1, 0.1f}, {1.0f, 1, 1}});
    FallDeath(rig, 1.0f);
}

void BuildEye(Rig& rig, const MonsterStyle&) {
    rig.Bone("orb", "root", 0, 1.35f);
    // Spaced 0.33 apart and fanned out: the first sits at x -0.5 turned by -8, the last at x 0.49
    // turned by 7. Parts and animation loops below rebuild the same names from the index.
    for (int i = 0; i < 4; ++i) rig.Bone("tentacle" + std::to_string(i), "orb", -0.5f + 0.33f * i, -0.55f, -8 + 5.0f * i);
    // Ring, pupil and shine hang on this bone and so look around together, while the white stays
    // fixed to the orb.
    rig.Bone("iris", "orb", 0.3f, 0.05f);
    Shadow(rig, 0.9f);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "tentacle" + std::to_string(i);
        rig.Part(name, name, Limb(0.8f - 0.08f * static_cast<float>(i % 2), 0.22f, 0.06f), i % 2 ? "dark" : "main");
    }
    rig.Part("orb", "orb", parts::Spikes(0, 0, 0.9f, 1.0f, 14), "light", "main");
    rig.Part("white", "orb", Ellipse(0.15f, 0.05f, 0.7f, 0.62f), "eye", "", false);
    rig.Part("irisRing", "iris", Ellipse(0, 0, 0.38f, 0.4f), "accent", "accent2", false);
    rig.Part("pupil", "iris", Ellipse(0.05f, 0, 0.16f, 0.26f), "pupil", "", false);
    rig.Part("shine", "iris", Ellipse(0.15f, 0.15f, 0.08f, 0.08f), "shine", "", false);
    // The lid rests above the white and slides down 0.55 to shut the eye, so this plan blinks by a
    // move and not by scaling an "eyes" bone.
    rig.Bone("lid", "orb", 0.15f, 0.6f);
    rig.Part("lid", "lid", Polygon({-0.75f, -0.1f, -0.5f, 0.12f, 0, 0.2f, 0.5f, 0.12f, 0.75f, -0.1f, 0.5f, 0.0f, 0, 0.05f, -0.5f, 0.0f}), "dark");
    Hover(rig, "orb", 0.2f);
    for (int i = 0; i < 4; ++i) {
        // Alternating signs make neighbouring tentacles sway in opposite directions. In Attack
        // they spread the same way, then all whip to -35 together at the lunge.
        const float s = i % 2 ? 1.0f : -1.0f;
        const std::string name = "tentacle" + std::to_string(i);
        rig.Rotate("Idle", name, {{0, 12 * s}, {0.6f, -12 * s}, {1.2f, 12 * s}});
        rig.Rotate("Walk", name, {{0, 20 * s}, {0.3f, -20 * s}, {0.6f, 20 * s}});
        rig.Rotate("Attack", name, {{0, 0}, {0.2f, 25 * s}, {0.31f, -35}, {1.0f, 0}});
    }
    rig.Move("Idle", "iris", {{0, 0, 0}, {0.3f, 0.1f, 0.05f}, {0.7f, -0.1f, -0.03f}, {1.2f, 0, 0}});
    rig.Move("Idle", "lid", {{0, 0, 0}, {1.0f, 0, 0}, {1.06f, 0, -0.55f}, {1.12f, 0, 0}});
    rig.Scale("Attack", "iris", {{0, 1, 1}, {0.2f, 0.7f, 0.7f}, {0.31f, 1.25f, 1.25f}, {0.8f, 1, 1}});
    FallDeath(rig, 0.9f);
    // The lid is shut by 0.3 s, before the fade from CommonDeath begins at 0.4 s.
    rig.Move("Dead", "lid", {{0, 0, 0}, {0.3f, 0, -0.55f}});
}

void BuildBook(Rig& rig, const MonsterStyle&) {
    rig.Bone("book", "root", 0, 1.3f, -8);
    // Both covers turn about this one point, the spine. The front cover is 1.3 wide and centred at
    // x 0.65, so its left edge lies on the hinge; moving either number alone would make it swing
    // loose from the spine.
    rig.Bone("coverB", "book", -0.05f, -0.55f);
    rig.Bone("coverF", "book", -0.05f, -0.55f);
    rig.Bone("page", "book", -0.05f, -0.5f);
    Shadow(rig, 0.9f);
    rig.Part("coverB", "coverB", RoundRect(0.1f, 0.55f, 1.35f, 1.25f, 0.08f, 18), "dark");
    rig.Part("pages", "book", RoundRect(0.12f, 0.0f, 1.2f, 1.1f, 0.05f, 8), "belly");
    rig.Part("page", "page", RoundRect(0.55f, 0.5f, 1.05f, 1.0f, 0.05f, -5), "eye");
    rig.Part("lines", "page", RoundRect(0.55f, 0.65f, 0.7f, 0.06f, 0.02f, -5), "accent2", "", false);
    rig.Part("lines2", "page", RoundRect(0.55f, 0.4f, 0.7f, 0.06f, 0.02f, -5), "accent2", "", false);
    rig.Part("coverF", "coverF", RoundRect(0.65f, 0.5f, 1.3f, 1.2f, 0.08f, -5), "light", "main");
    rig.Part("corner", "coverF", Polygon({1.2f, 1.05f, 1.3f, 1.05f, 1.3f, 0.8f}), "accent");
    rig.Part("rune", "coverF", parts::Spikes(0.65f, 0.5f, 0.22f, 0.38f, 6), "accent", "accent2");
    // The eye rides on the front cover and therefore swings with it whenever the book opens.
    rig.Bone("eyes", "coverF", 0.65f, 0.5f);
    Eye(rig, "eye", "eyes", 0, 0, 0.18f, 0.3f);
    rig.Part("strap", "coverF", RoundRect(1.28f, 0.45f, 0.22f, 0.3f, 0.06f), "metal");
    Hover(rig, "book", 0.2f);
    rig.Rotate("Idle", "coverF", {{0, 0}, {0.6f, 6}, {1.2f, 0}});
    rig.Rotate("Idle", "page", {{0, 0}, {0.4f, 10}, {0.8f, 0}, {1.2f, 0}});
    rig.Scale("Idle", "eyes", {{0, 1, 1}, {0.9f, 1, 1}, {0.95f, 1, 0.1f}, {1.0f, 1, 1}});
    rig.Rotate("Walk", "coverF", {{0, 0}, {0.3f, 10}, {0.6f, 0}});
    // The cover opens wide in the wind-up and snaps shut just past closed at 0.31 s, so the bite
    // meets Hover's lunge. It then gapes once more and is closed again before the loop ends.
    rig.Rotate("Attack", "coverF", {{0, 0}, {0.2f, 50}, {0.31f, -5}, {0.6f, 40}, {0.8f, 0}, {1.0f, 0}});
    rig.Rotate("Attack", "page", {{0, 0}, {0.2f, 40}, {0.31f, 70}, {0.7f, 20}, {1.0f, 0}});
    FallDeath(rig, 0.8f);
    rig.Rotate("Dead", "coverF", {{0, 0}, {0.5f, 70}});
}

// Variant: 0 ghost, 1 hooded wraith
void BuildGhost(Rig& rig, const MonsterStyle& style) {
    const bool wraith = style.Variant == 1;
    rig.Bone("body", "root", 0, 1.45f);
    rig.Bone("armB", "body", -0.35f, -0.1f, 40);
    rig.Bone("armF", "body", 0.5f, -0.15f, -30);
    rig.Bone("face", "body", 0.25f, 0.1f);
    Shadow(rig, 0.8f);
    rig.Part("armB", "armB", Limb(0.55f, 0.22f, 0.12f), "dark");
    rig.Part("body", "body", parts::Teardrop(0, 0, 0.75f, 1.25f, 3), "light", "main");
    if (wraith) {
        rig.Part("hood", "body", parts::Teardrop(-0.05f, 0.1f, 0.78f, 0.55f, 2), "dark", "accent2");
        rig.Part("void", "face", Ellipse(0.05f, 0, 0.42f, 0.38f), "pupil", "", false);
        rig.Part("glowB", "face", Ellipse(-0.1f, 0.05f, 0.08f, 0.06f), "glow", "", false);
        rig.Part("glowF", "face", Ellipse(0.2f, 0.05f, 0.09f, 0.07f), "glow", "", false);
        // Nothing is attached to this bone for the wraith, whose glowing eyes sit on "face" and do
        // not blink. It exists because the Idle blink below keys "eyes" for both variants.
        rig.Bone("eyes", "face", 0, 0);
    } else {
        rig.Bone("eyes", "face", 0, 0.05f);
        Eye(rig, "eyeB", "eyes", -0.18f, 0, 0.13f);
        Eye(rig, "eyeF", "eyes", 0.18f, 0, 0.14f);
        rig.Part("mouth", "face", Ellipse(0.02f, -0.3f, 0.12f, 0.1f), "mouth", "", false);
        rig.Part("cheek", "face", Ellipse(0.35f, -0.18f, 0.1f, 0.06f), "cheek", "", false);
    }
    rig.Part("armF", "armF", Limb(0.55f, 0.24f, 0.12f), "main");
    Hover(rig, "body", 0.25f);
    rig.Rotate("Idle", "body", {{0, -4}, {0.6f, 4}, {1.2f, -4}});
    rig.Rotate("Idle", "armF", {{0, -30}, {0.6f, -10}, {1.2f, -30}});
    rig.Rotate("Idle", "armB", {{0, 40}, {0.6f, 20}, {1.2f, 40}});
    rig.Scale("Idle", "eyes", {{0, 1, 1}, {0.9f, 1, 1}, {0.95f, 1, 0.1f}, {1.0f, 1, 1}});
    rig.Rotate("Walk", "body", {{0, 8}, {0.3f, 2}, {0.6f, 8}});
    rig.Rotate("Attack", "armF", {{0, -30}, {0.2f, 120}, {0.31f, -70}, {0.8f, -40}, {1.0f, -30}});
    rig.Scale("Attack", "body", {{0, 1, 1}, {0.2f, 0.9f, 1.1f}, {0.31f, 1.15f, 0.9f}, {0.8f, 1, 1}});
    // Ghosts use CommonDeath directly with a positive fallY and no tilt: the root drifts up to 0.8
    // instead of dropping, while the body is drawn out thin and tall as it fades.
    CommonDeath(rig, -0.2f, 0.8f, 0);
    rig.Scale("Dead", "body", {{0, 1, 1}, {0.6f, 0.5f, 1.6f}});
}

}  // namespace tools
