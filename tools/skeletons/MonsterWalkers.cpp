// Monster plans that stand on the ground: slimes, beasts, bipeds, mushrooms, plants, snails, crabs.
#include "tools/skeletons/Monsters.hpp"

namespace tools {

using parts::CommonDeath;
using parts::Dome;
using parts::Eye;
using parts::Shadow;

namespace {

// Sets the shared timeline that the key times below are written against: full-cycle Idle tracks
// end at 1.2, Walk tracks at 0.6, and Attack tracks are back at rest by 1.0. Changing a length
// here means rescaling those literals too. Dead is left out: BuildSlime sets its own length and
// the other plans here call CommonDeath.
void Durations(Rig& rig) {
    rig.Duration("Idle", 1.2f);
    rig.Duration("Walk", 0.6f);
    rig.Duration("Attack", 1.0f);
}

// A lunge toward the heroine: wind up back, strike forward, return.
void Lunge(Rig& rig, const std::string& bone, float back, float forward) {
    // Forward is positive x because monsters face right. With back 0.35 and forward 0.75 the bone
    // is at x -0.35 at 0.2 s, reaches 0.75 at 0.31, holds until 0.55 and is home at 1.0. Other
    // Attack tracks use the same 0.2 and 0.31 marks, which keeps wind-up and strike together. The
    // call replaces an Attack translation already stored for that bone.
    rig.Move("Attack", bone, {{0, 0, 0}, {0.2f, -back, 0}, {0.31f, forward, 0}, {0.55f, forward, 0}, {1.0f, 0, 0}});
}

// Addresses bones by name only, so BuildBeast has to create body, head, tail, eyes and all four
// leg bones for every variant, whatever is drawn on them.
void BeastAnimations(Rig& rig) {
    Durations(rig);
    rig.Move("Idle", "body", {{0, 0, 0}, {0.6f, 0, 0.05f}, {1.2f, 0, 0}});
    rig.Rotate("Idle", "head", {{0, 0}, {0.6f, 4}, {1.2f, 0}});
    rig.Rotate("Idle", "tail", {{0, -8}, {0.6f, 12}, {1.2f, -8}});
    // A blink: the eyes stay open until 0.8, shrink to a tenth of their height at 0.85 and are
    // open again at 0.9. The repeated 1, 1 key at 0.8 matters, since without it the eyes would
    // close slowly from the start of the loop.
    rig.Scale("Idle", "eyes", {{0, 1, 1}, {0.8f, 1, 1}, {0.85f, 1, 0.1f}, {0.9f, 1, 1}});
    // Diagonal legs share a swing, as in a trot: near back with far front, near front with far
    // back. Each track starts and ends on the same angle, so the 0.6 s loop has no jump.
    const std::vector<std::vector<float>> swingA{{0, 28}, {0.3f, -28}, {0.6f, 28}}, swingB{{0, -28}, {0.3f, 28}, {0.6f, -28}};
    rig.Rotate("Walk", "legBN", swingA);
    rig.Rotate("Walk", "legFF", swingA);
    rig.Rotate("Walk", "legFN", swingB);
    rig.Rotate("Walk", "legBF", swingB);
    // The body rises twice per cycle, at 0.15 and 0.45, halfway through each of the two leg
    // swings.
    rig.Move("Walk", "body", {{0, 0, 0}, {0.15f, 0, 0.1f}, {0.3f, 0, 0}, {0.45f, 0, 0.1f}, {0.6f, 0, 0}});
    rig.Rotate("Walk", "tail", {{0, 10}, {0.3f, -10}, {0.6f, 10}});
    Lunge(rig, "body", 0.35f, 0.75f);
    rig.Rotate("Attack", "body", {{0, 0}, {0.2f, 6}, {0.31f, -8}, {1, 0}});
    rig.Rotate("Attack", "head", {{0, 0}, {0.2f, 12}, {0.31f, -18}, {0.8f, 0}});
    rig.Rotate("Attack", "legFN", {{0, 0}, {0.2f, -20}, {0.31f, 35}, {0.8f, 0}});
    CommonDeath(rig, -0.8f, 0, 30);
}

// Builds the head on the existing "head" bone. Slots are drawn in the order they are added, so the
// rear ear and the crown come before the skull and are covered by it, while the front ear, horns
// and face come after it.
void BipedHead(Rig& rig, int v, bool bulky) {
    const float headR = bulky ? 0.5f : 0.45f;
    if (v == 0 || v == 4) {
        rig.Part("earB", "head", Polygon({-0.3f, 0.1f, -0.2f, 0.3f, -0.85f, 0.45f}), "dark");
    }
    if (v == 7) rig.Part("crown", "head", parts::Spikes(0, 0.25f, 0.45f, 0.8f, 7, 10, 170), "accent2");
    // Variants 2 and 6 get a square head with sides of headR * 2 (1.0 for the bulky 2, 0.9 for 6);
    // the rest get a slightly flattened ellipse. Variants 3 and 6 pass the same role twice, which
    // gives equal colours, so Rig::Build writes no second colour and the head is flat rather than
    // graded from light to main.
    rig.Part("head", "head", v == 2 || v == 6 ? RoundRect(0, 0.15f, headR * 2, headR * 2, 0.22f) : Ellipse(0, 0.15f, headR, headR * 0.95f),
             v == 3 ? "horn" : (v == 6 ? "metal" : "light"), v == 3 ? "horn" : (v == 6 ? "metal" : "main"));
    if (v == 0 || v == 4) rig.Part("earF", "head", Polygon({0.0f, 0.25f, 0.15f, 0.05f, -0.6f, 0.55f}), "main");
    if (v == 4) {
        rig.Part("hornB", "head", Polygon({-0.2f, 0.45f, 0.0f, 0.52f, -0.3f, 0.95f}), "horn");
        rig.Part("hornF", "head", Polygon({0.15f, 0.5f, 0.35f, 0.45f, 0.35f, 0.98f}), "horn");
    }
    // The empty second role means one flat colour; it has to be spelled out here to reach the
    // outline argument that follows it.
    if (v == 6) rig.Part("visor", "head", RoundRect(0.18f, 0.2f, 0.62f, 0.16f, 0.06f), "pupil", "", false);
    if (v == 6) rig.Part("plume", "head", Ellipse(-0.25f, 0.75f, 0.35f, 0.15f, 20), "accent");
    // Created for every variant, even those without ordinary eyes, because BipedAnimations blinks
    // this bone by name. Whatever hangs on it, such as the glow of variant 6 or the sockets of
    // variant 3, is squeezed by the same blink.
    rig.Bone("eyes", "head", 0.15f, 0.22f);
    if (v == 6) {
        rig.Part("glowF", "eyes", Ellipse(0.15f, 0, 0.07f, 0.05f), "glow", "", false);
    } else if (v == 3) {
        rig.Part("socketB", "eyes", Ellipse(-0.12f, 0, 0.12f, 0.13f), "pupil", "", false);
        rig.Part("socketF", "eyes", Ellipse(0.18f, 0, 0.13f, 0.14f), "pupil", "", false);
        rig.Part("glint", "eyes", Ellipse(0.19f, 0.01f, 0.04f, 0.04f), "glow", "", false);
    } else {
        Eye(rig, "eyeB", "eyes", -0.12f, 0, 0.11f);
        Eye(rig, "eyeF", "eyes", 0.2f, 0, 0.12f);
    }
    if (v == 1 || v == 5) rig.Part("tusk", "head", Polygon({0.2f, -0.18f, 0.3f, -0.18f, 0.28f, 0.05f}), "horn");
    // Variant 3 shows teeth, variant 6 has no mouth at all because the visor is its face, and the
    // others get the plain mouth.
    if (v == 3) rig.Part("teeth", "head", RoundRect(0.15f, -0.2f, 0.4f, 0.12f, 0.03f), "dark", "", false);
    else if (v != 6) rig.Part("mouth", "head", Ellipse(0.2f, -0.15f, 0.12f, 0.05f), "mouth", "", false);
}

// Variants 2, 5 and 7 match no branch and stay empty-handed, though their "weapon" bone still
// exists. Shapes are drawn along the bone's positive y with the grip near its origin: the blade
// runs from 0.15 up to its tip at 1.5, and the bone's own rotation aims it.
void BipedWeapon(Rig& rig, int v) {
    // weapon in the front hand, drawn before the front arm so the fist covers the grip
    if (v == 1 || v == 0) {
        rig.Part("weapon", "weapon", Polygon({-0.08f, -0.2f, 0.08f, -0.2f, 0.2f, 1.1f, -0.2f, 1.1f}), "wood");
        if (v == 1) rig.Part("studs", "weapon", parts::Spikes(0, 0.95f, 0.15f, 0.3f, 6), "metal");
    } else if (v == 6 || v == 3) {
        rig.Part("blade", "weapon", Polygon({-0.07f, 0.15f, 0.07f, 0.15f, 0.07f, 1.35f, 0, 1.5f, -0.07f, 1.35f}), "metal");
        rig.Part("guard", "weapon", RoundRect(0, 0.12f, 0.42f, 0.1f, 0.04f), "accent");
    } else if (v == 4) {
        rig.Part("fork", "weapon", Polygon({-0.04f, -0.3f, 0.04f, -0.3f, 0.04f, 1.0f, 0.2f, 1.05f, 0.2f, 1.35f, 0.12f, 1.1f,
                                            0.0f, 1.4f, -0.12f, 1.1f, -0.2f, 1.35f, -0.2f, 1.05f, -0.04f, 1.0f}),
                 "accent");
    }
}

// Relies on the bones from BuildBiped and on "eyes" from BipedHead. Arms and legs are keyed
// separately, so a change to one swing needs the matching change in its partner.
void BipedAnimations(Rig& rig) {
    Durations(rig);
    rig.Scale("Idle", "torso", {{0, 1, 1}, {0.6f, 1.02f, 1.04f}, {1.2f, 1, 1}});
    rig.Rotate("Idle", "armF", {{0, 0}, {0.6f, 6}, {1.2f, 0}});
    rig.Rotate("Idle", "armB", {{0, 0}, {0.6f, -6}, {1.2f, 0}});
    rig.Rotate("Idle", "head", {{0, 0}, {0.6f, -3}, {1.2f, 0}});
    rig.Scale("Idle", "eyes", {{0, 1, 1}, {1.0f, 1, 1}, {1.05f, 1, 0.1f}, {1.1f, 1, 1}});
    // Each arm swings against the leg on its own side: at time 0 legF is at 25 and armF at -20,
    // and both have changed sign by 0.3.
    rig.Rotate("Walk", "legF", {{0, 25}, {0.3f, -25}, {0.6f, 25}});
    rig.Rotate("Walk", "legB", {{0, -25}, {0.3f, 25}, {0.6f, -25}});
    rig.Rotate("Walk", "armF", {{0, -20}, {0.3f, 20}, {0.6f, -20}});
    rig.Rotate("Walk", "armB", {{0, 20}, {0.3f, -20}, {0.6f, 20}});
    // The bob is on the hips, the parent of both torso and legs, so the whole figure rises
    // together.
    rig.Move("Walk", "hips", {{0, 0, 0}, {0.15f, 0, 0.06f}, {0.3f, 0, 0}, {0.45f, 0, 0.06f}, {0.6f, 0, 0}});
    // The arm is raised to 160 by 0.2, chopped down to -55 by 0.31 and held there until 0.75. That
    // outlasts the lunge's own hold, which ends at 0.55, so the figure starts drawing back with
    // the arm still down.
    rig.Rotate("Attack", "armF", {{0, 0}, {0.2f, 160}, {0.31f, -55}, {0.75f, -55}, {1.0f, 0}});
    rig.Rotate("Attack", "torso", {{0, 0}, {0.2f, 10}, {0.31f, -14}, {0.75f, -10}, {1.0f, 0}});
    Lunge(rig, "hips", 0.15f, 0.35f);
    CommonDeath(rig, -0.7f, 0, 75);
}

}  // namespace

// Everything visible hangs from one "body" bone placed at ground level, so scaling that bone
// squashes the slime against the floor instead of about its middle. Variant 1 adds spikes and a
// third eye, variant 2 swaps in a frog's legs, belly and eye bump, and any other value gives the
// plain slime.
void BuildSlime(Rig& rig, const MonsterStyle& style) {
    const bool corrupted = style.Variant == 1, frog = style.Variant == 2;
    rig.Bone("body", "root", 0, 0);
    rig.Bone("face", "body", 0.35f, 1.0f);
    Shadow(rig, 1.35f);
    if (frog) {
        rig.Bone("legB", "body", -0.75f, 0.25f);
        rig.Bone("legF", "body", 0.85f, 0.2f);
        rig.Part("legB", "legB", Ellipse(0, 0, 0.5f, 0.28f, -10), "dark");
    }
    // Added before the body so that the dome hides the inner part of the spikes and only the tips
    // stand out.
    if (corrupted) rig.Part("spikes", "body", parts::Spikes(0, 0.9f, 0.9f, 1.55f, 9, 15, 165), "dark");
    rig.Part("body", "body", Dome(0, 0, 1.3f, frog ? 1.5f : 1.9f, 0.2f), "light", "main");
    rig.Part("gloss", "body", Ellipse(-0.55f, 1.35f, 0.28f, 0.16f, 30), "shine", "", false);
    if (frog) {
        rig.Part("belly", "body", Ellipse(0.35f, 0.45f, 0.65f, 0.38f), "belly", "", false);
        rig.Part("legF", "legF", Ellipse(0, 0, 0.45f, 0.25f, 10), "main");
        // The frog's eyes sit on top of the body, which is 1.5 high here, while the other variants
        // hang theirs on "face". Both branches use the bone name "eyes", so the one blink track
        // below fits either. It also means the Attack turn of "face" moves only the mouth on a
        // frog.
        rig.Bone("eyes", "body", 0.25f, 1.55f);
        rig.Part("eyeBump", "eyes", Ellipse(0, 0, 0.8f, 0.4f), "main");
        Eye(rig, "eyeB", "eyes", -0.35f, 0.12f, 0.26f);
        Eye(rig, "eyeF", "eyes", 0.38f, 0.12f, 0.28f);
        rig.Part("mouth", "face", Polygon({-0.35f, -0.05f, 0.7f, -0.05f, 0.6f, -0.18f, -0.25f, -0.15f}), "mouth", "", false);
    } else {
        rig.Bone("eyes", "face", 0, 0);
        Eye(rig, "eyeB", "eyes", -0.3f, 0.05f, 0.2f);
        Eye(rig, "eyeF", "eyes", 0.3f, 0.05f, 0.22f);
        if (corrupted) Eye(rig, "eyeT", "eyes", 0.0f, 0.55f, 0.16f);
        rig.Part("cheek", "face", Ellipse(0.62f, -0.28f, 0.16f, 0.09f), "cheek", "", false);
        rig.Part("mouth", "face", corrupted ? parts::Spikes(0.05f, -0.3f, 0.12f, 0.22f, 5, 180, 360)
                                            : Ellipse(0.05f, -0.32f, 0.14f, 0.09f),
                 "mouth", "", false);
    }
    Durations(rig);
    rig.Scale("Idle", "body", {{0, 1, 1}, {0.6f, 1.06f, 0.93f}, {1.2f, 1, 1}});
    rig.Scale("Idle", "eyes", {{0, 1, 1}, {0.9f, 1, 1}, {0.95f, 1, 0.1f}, {1.0f, 1, 1}});
    rig.Move("Walk", "body", {{0, 0, 0}, {0.3f, 0, 0.35f}, {0.6f, 0, 0}});
    // Widest and lowest at 0 and 0.6, when the hop touches down, and stretched at 0.15 on the way
    // up to the 0.35 peak at 0.3. Width and height change in opposite directions, which makes the
    // body look as if it keeps its volume.
    rig.Scale("Walk", "body", {{0, 1.12f, 0.88f}, {0.15f, 0.92f, 1.1f}, {0.3f, 1, 1}, {0.5f, 1.0f, 1.0f}, {0.6f, 1.12f, 0.88f}});
    rig.Scale("Attack", "body", {{0, 1, 1}, {0.2f, 1.2f, 0.8f}, {0.31f, 0.85f, 1.2f}, {0.7f, 1, 1}});
    Lunge(rig, "body", 0.3f, 0.9f);
    rig.Rotate("Attack", "face", {{0, 0}, {0.31f, -10}, {0.8f, 0}});
    rig.Scale("Dead", "body", {{0, 1, 1}, {0.25f, 1.25f, 0.75f}, {0.7f, 1.5f, 0.15f}});
    rig.Duration("Dead", 0.9f);
    // Has to follow all the Part calls, since FadeAll reaches only slots that are already
    // registered. The fade ends at 0.9, the length set for Dead, and starts at 0.4 while the body
    // is still flattening towards 0.15 of its height at 0.7.
    rig.FadeAll("Dead", 0.4f, 0.9f);
}

// Variant: 0 wolf, 1 boar, 2 ox, 3 rabbit, 4 hamster, 5 hedgehog, 6 mole, 7 lizard
void BuildBeast(Rig& rig, const MonsterStyle& style) {
    const int v = style.Variant;
    const bool tall = v == 3 || v == 4;  // chubby upright little ones
    // Variant 2 has the longest legs at 0.8, variants 3 to 7 the shortest at 0.4, and 0 and 1 use
    // 0.7. The body height builds on this: variant 0 gets 0.7 + 0.45 = 1.15 and variant 3 gets 0.4
    // + 0.75, also 1.15.
    const float legLen = v == 2 ? 0.8f : (tall || v >= 5 ? 0.4f : 0.7f);
    const float bodyY = legLen + (tall ? 0.75f : 0.45f);
    rig.Bone("body", "root", 0, bodyY);
    rig.Bone("head", "body", tall ? 0.55f : 1.05f, tall ? 0.75f : 0.35f);
    rig.Bone("tail", "body", tall ? -0.8f : -1.15f, 0.15f);
    // In the leg names the second letter tells back from front and the last far from near. The far
    // pair is attached a little higher and further back than the near pair, which gives depth to
    // the side view.
    rig.Bone("legBF", "body", -0.65f, -0.3f);
    rig.Bone("legFF", "body", 0.7f, -0.3f);
    rig.Bone("legBN", "body", -0.5f, -0.38f);
    rig.Bone("legFN", "body", 0.85f, -0.38f);
    Shadow(rig, 1.5f);
    if (v == 0) rig.Part("tail", "tail", Ellipse(-0.35f, 0.2f, 0.55f, 0.22f, 25), "main", "dark");
    else if (v == 7) rig.Part("tail", "tail", Polygon({0.1f, 0.2f, -0.6f, 0.15f, -1.5f, -0.2f, -0.6f, -0.15f, 0.1f, -0.2f}), "main", "dark");
    else if (v == 3 || v == 4) rig.Part("tail", "tail", Ellipse(0, 0, 0.25f, 0.25f), "belly");
    else rig.Part("tail", "tail", Polygon({0, 0.05f, -0.55f, 0.3f, -0.5f, 0.18f, 0, -0.05f}), "dark");
    const float legW = v == 2 ? 0.42f : 0.34f;
    // The far legs go in before the body and in the dark role, the near legs after it in the main
    // role. Moving these calls would change which legs the body covers.
    rig.Part("legBF", "legBF", Limb(legLen, legW, legW * 0.85f), "dark");
    rig.Part("legFF", "legFF", Limb(legLen, legW, legW * 0.85f), "dark");
    // Frill and spines start inside the body's outline and are added first, so the body covers
    // their roots.
    if (v == 7) rig.Part("frill", "body", parts::Spikes(-0.1f, 0.1f, 0.45f, 0.75f, 7, 40, 160), "accent");
    if (v == 5) rig.Part("spines", "body", parts::Spikes(-0.1f, 0.05f, 0.9f, 1.35f, 11, 20, 200), "dark");
    const float bodyW = tall ? 0.9f : (v == 2 ? 1.35f : 1.2f), bodyH = tall ? 1.0f : (v == 7 ? 0.5f : 0.68f);
    rig.Part("body", "body", Ellipse(0, 0, bodyW, bodyH), "light", "main");
    // Scaled from the body so that it stays inside it. For variant 0 the half height is 0.68 *
    // 0.45 = 0.306 around y -0.3, so the lowest point is -0.606 against the body's -0.68. It has
    // no outline because it is a marking, not a separate form.
    rig.Part("belly", "body", Ellipse(tall ? 0.25f : 0.1f, tall ? -0.2f : -0.3f, bodyW * 0.6f, bodyH * 0.45f), "belly", "", false);
    rig.Part("legBN", "legBN", Limb(legLen, legW, legW * 0.9f), "main");
    rig.Part("legFN", "legFN", Limb(legLen, legW, legW * 0.9f), "main");
    // ears behind the head
    if (v == 3) rig.Part("earB", "head", Ellipse(-0.3f, 0.75f, 0.15f, 0.5f, 15), "main");
    else if (v == 0) rig.Part("earB", "head", Polygon({-0.45f, 0.25f, -0.05f, 0.35f, -0.35f, 0.85f}), "dark");
    rig.Part("head", "head", Ellipse(0, 0, v == 2 ? 0.62f : 0.55f, 0.5f), "light", "main");
    if (v == 0) rig.Part("earF", "head", Polygon({-0.2f, 0.3f, 0.2f, 0.3f, -0.05f, 0.9f}), "main");
    else if (v == 3) rig.Part("earF", "head", Ellipse(-0.05f, 0.8f, 0.16f, 0.55f, 5), "light", "main");
    else if (v == 4 || v == 6 || v == 1) rig.Part("earF", "head", Ellipse(-0.15f, 0.42f, 0.2f, 0.16f), "dark");
    if (v == 2) {
        rig.Part("hornB", "head", Polygon({-0.3f, 0.3f, -0.05f, 0.4f, -0.5f, 0.95f, -0.55f, 0.6f}), "horn");
        rig.Part("hornF", "head", Polygon({0.05f, 0.35f, 0.3f, 0.38f, 0.15f, 1.0f, -0.05f, 0.75f}), "horn");
    }
    const bool longSnout = v == 0 || v == 1 || v == 2 || v == 6 || v == 7;
    // The nose position follows the snout length. A long snout ends at 0.5 + 0.36 = 0.86 with the
    // nose at 0.82; a short one, on variants 3, 4 and 5, ends at 0.62 with the nose at 0.58.
    // Change both lines together.
    rig.Part("snout", "head", Ellipse(longSnout ? 0.5f : 0.4f, -0.12f, longSnout ? 0.36f : 0.22f, 0.26f), "belly");
    rig.Part("nose", "head", Ellipse(longSnout ? 0.82f : 0.58f, -0.04f, 0.11f, 0.08f), v == 1 ? "dark" : "pupil", "", false);
    if (v == 1) {
        rig.Part("tusk", "head", Polygon({0.55f, -0.3f, 0.72f, -0.3f, 0.78f, 0.1f}), "horn");
    }
    rig.Bone("eyes", "head", 0, 0);
    // One eye is enough because the head is seen from the side; variant 6 gets a smaller one.
    Eye(rig, "eye", "eyes", 0.2f, 0.14f, v == 6 ? 0.08f : 0.14f);
    if (tall) rig.Part("cheek", "head", Ellipse(0.3f, -0.2f, 0.14f, 0.08f), "cheek", "", false);

    BeastAnimations(rig);
}

// Variant: 0 goblin, 1 orc, 2 golem, 3 skeleton, 4 imp, 5 yeti, 6 knight, 7 treant
void BuildBiped(Rig& rig, const MonsterStyle& style) {
    const int v = style.Variant;
    const bool bulky = v == 1 || v == 2 || v == 5 || v == 7, bony = v == 3;
    const float legLen = bulky ? 0.7f : 0.6f;
    // Both values are half sizes: the torso shape is torsoW * 2 wide and torsoH * 2 high. Its bone
    // is at the lower edge, so a bulky torso runs from 0 to 1.4 and the head bone lands 0.25 above
    // that, at 1.65.
    const float torsoW = bulky ? 0.75f : (bony ? 0.38f : 0.5f), torsoH = bulky ? 0.7f : 0.55f;
    rig.Bone("hips", "root", 0, legLen + 0.05f);
    rig.Bone("torso", "hips", 0, 0.1f);
    rig.Bone("head", "torso", 0.05f, torsoH * 2 + 0.25f);
    rig.Bone("armB", "torso", -torsoW * 0.6f, torsoH * 1.7f, -10);
    rig.Bone("armF", "torso", torsoW * 0.55f, torsoH * 1.7f, 10);
    // Placed just short of the end of the 0.8 long arm, where the fist is. As a child of armF it
    // follows each arm swing; the two set-up rotations add to 10 - 70 = -60 degrees relative to
    // the torso.
    rig.Bone("weapon", "armF", 0, -0.72f, -70);
    rig.Bone("legB", "hips", -torsoW * 0.35f, 0);
    rig.Bone("legF", "hips", torsoW * 0.35f, 0);
    Shadow(rig, 1.0f);
    const char* limb = v == 2 ? "dark" : (v == 7 ? "wood" : "main");
    const float armW = bulky ? 0.36f : (bony ? 0.16f : 0.24f);
    rig.Part("armB", "armB", Limb(0.8f, armW, armW * 1.1f), "dark");
    rig.Part("legB", "legB", Limb(legLen, bony ? 0.16f : armW * 1.2f, bony ? 0.2f : armW * 1.3f), "dark");
    rig.Part("legF", "legF", Limb(legLen, bony ? 0.16f : armW * 1.2f, bony ? 0.2f : armW * 1.3f), limb);
    rig.Part("torso", "torso", RoundRect(0, torsoH, torsoW * 2, torsoH * 2, bulky ? 0.4f : 0.25f), "light", "main");
    if (bony) {
        // The bars are spaced down the chest in steps of 0.4 * torsoH. With torsoH 0.55 they sit
        // at 0.825, 0.605 and 0.385, and the index keeps their slot names distinct.
        for (int i = 0; i < 3; ++i)
            rig.Part("rib" + std::to_string(i), "torso", RoundRect(0, torsoH * (1.5f - 0.4f * i), torsoW * 1.5f, 0.08f, 0.04f), "dark", "", false);
    } else if (v == 6) {
        rig.Part("plate", "torso", RoundRect(0.05f, torsoH * 1.1f, torsoW * 1.6f, torsoH * 1.2f, 0.2f), "metal");
    } else if (v == 5 || v == 7) {
        rig.Part("belly", "torso", Ellipse(0.1f, torsoH * 0.9f, torsoW * 0.7f, torsoH * 0.7f), "belly", "", false);
    }
    // Slightly wider than the torso, 2.05 against 2 half widths, so that it overlaps the sides and
    // reads as wrapped around.
    rig.Part("belt", "torso", RoundRect(0, 0.12f, torsoW * 2.05f, 0.22f, 0.08f), v == 6 ? "accent" : "accent2");
    // From here on the order sets the layers: head, then weapon, then front arm over both. The
    // animations come last and need the "eyes" bone that BipedHead adds.
    BipedHead(rig, v, bulky);
    BipedWeapon(rig, v);
    rig.Part("armF", "armF", Limb(0.8f, armW, armW * 1.2f), limb);
    BipedAnimations(rig);
}

// The feet hang from the root, not the stem, so the stem's hop, squash and lunge leave them on the
// ground and they can step on their own. Variant 1 only shortens the stem and lowers the cap to
// match.
void BuildMushroom(Rig& rig, const MonsterStyle& style) {
    const bool small = style.Variant == 1;
    rig.Bone("stem", "root", 0, 0.25f);
    rig.Bone("cap", "stem", 0, small ? 1.05f : 1.25f);
    rig.Bone("footB", "root", -0.35f, 0.15f);
    rig.Bone("footF", "root", 0.4f, 0.15f);
    Shadow(rig, 1.2f);
    rig.Part("footB", "footB", Ellipse(0, 0, 0.3f, 0.17f), "dark");
    rig.Part("stem", "stem", Dome(0, -0.1f, 0.65f, small ? 1.2f : 1.45f, 0.6f), "belly", "light");
    rig.Bone("eyes", "stem", 0.25f, 0.65f);
    Eye(rig, "eyeB", "eyes", -0.15f, 0, 0.12f);
    Eye(rig, "eyeF", "eyes", 0.22f, 0, 0.13f);
    rig.Part("cheek", "stem", Ellipse(0.5f, 0.45f, 0.12f, 0.07f), "cheek", "", false);
    rig.Part("mouth", "stem", Ellipse(0.3f, 0.42f, 0.08f, 0.05f), "mouth", "", false);
    // Added after the stem and face so that the cap's brim lies over the top of the stem; the
    // unoutlined spots follow it and move with it.
    rig.Part("cap", "cap", Dome(0, -0.2f, 1.35f, 1.2f, 0.15f), "light", "main");
    rig.Part("spot1", "cap", Ellipse(-0.55f, 0.35f, 0.24f, 0.18f), "belly", "", false);
    rig.Part("spot2", "cap", Ellipse(0.25f, 0.6f, 0.2f, 0.15f), "belly", "", false);
    rig.Part("spot3", "cap", Ellipse(0.85f, 0.15f, 0.16f, 0.12f), "belly", "", false);
    rig.Part("footF", "footF", Ellipse(0, 0, 0.32f, 0.18f), "main");
    Durations(rig);
    rig.Rotate("Idle", "cap", {{0, -3}, {0.6f, 4}, {1.2f, -3}});
    rig.Scale("Idle", "stem", {{0, 1, 1}, {0.6f, 1.04f, 0.97f}, {1.2f, 1, 1}});
    rig.Scale("Idle", "eyes", {{0, 1, 1}, {0.7f, 1, 1}, {0.75f, 1, 0.1f}, {0.8f, 1, 1}});
    rig.Move("Walk", "stem", {{0, 0, 0}, {0.3f, 0, 0.25f}, {0.6f, 0, 0}});
    rig.Rotate("Walk", "cap", {{0, 4}, {0.3f, -4}, {0.6f, 4}});
    // The feet take turns: the front one lifts and lands within 0 to 0.3, the back one within 0.3
    // to 0.6. The extra rest keys hold each foot still during the other's step.
    rig.Move("Walk", "footF", {{0, 0, 0}, {0.15f, 0.15f, 0.15f}, {0.3f, 0, 0}, {0.6f, 0, 0}});
    rig.Move("Walk", "footB", {{0, 0, 0}, {0.3f, 0, 0}, {0.45f, 0.15f, 0.15f}, {0.6f, 0, 0}});
    rig.Scale("Attack", "stem", {{0, 1, 1}, {0.2f, 1.15f, 0.8f}, {0.31f, 0.9f, 1.15f}, {0.7f, 1, 1}});
    rig.Rotate("Attack", "cap", {{0, 0}, {0.2f, 12}, {0.31f, -25}, {0.75f, -10}, {1.0f, 0}});
    Lunge(rig, "stem", 0.25f, 0.6f);
    rig.Rotate("Dead", "cap", {{0, 0}, {0.5f, 35}});
    CommonDeath(rig, -0.5f, 0, 20);
}

// Variant: 0 flower, 1 sprout
void BuildPlant(Rig& rig, const MonsterStyle& style) {
    const bool sprout = style.Variant == 1;
    rig.Bone("stem", "root", 0, 0.2f);
    // This height equals the top edge of the stem polygon below, 1.0 for a sprout and 1.45 for a
    // flower. Keep the two equal or the head comes off its stalk.
    rig.Bone("head", "stem", 0.1f, sprout ? 1.0f : 1.45f);
    // Both leaves are the same ellipse lying along the bone's positive x, from -0.05 to 0.95. Only
    // the bone rotations, 150 and 30, send them to opposite sides.
    rig.Bone("leafB", "stem", -0.05f, 0.55f, 150);
    rig.Bone("leafF", "stem", 0.05f, 0.7f, 30);
    Shadow(rig, 1.0f);
    // Attached to the root, so the roots stay planted while the stem sways, hops and strikes.
    rig.Part("roots", "root", parts::Spikes(0, 0.15f, 0.3f, 0.65f, 4, 180, 360), "wood");
    rig.Part("stem", "stem", Polygon({-0.12f, 0, 0.12f, 0, 0.16f, sprout ? 1.0f : 1.45f, -0.08f, sprout ? 1.0f : 1.45f}), "dark");
    rig.Part("leafB", "leafB", Ellipse(0.45f, 0, 0.5f, 0.2f), "main", "dark");
    if (!sprout) rig.Part("petals", "head", parts::Spikes(0, 0, 0.55f, 1.05f, 8), "accent", "accent2");
    else rig.Part("bud", "head", Ellipse(0, 0.35f, 0.35f, 0.55f), "accent", "accent2");
    // Covers the middle of the petals or the lower part of the bud. The bud reaches up to 0.35 +
    // 0.55 = 0.9 while a sprout's face stops at 0.45, so the tip stays visible.
    rig.Part("face", "head", Ellipse(0, 0, sprout ? 0.5f : 0.6f, sprout ? 0.45f : 0.55f), "light", "main");
    rig.Bone("eyes", "head", 0.12f, 0.08f);
    Eye(rig, "eyeB", "eyes", -0.18f, 0, 0.12f);
    Eye(rig, "eyeF", "eyes", 0.2f, 0, 0.13f);
    rig.Part("mouth", "head", parts::Spikes(0.15f, -0.2f, 0.1f, 0.2f, 4, 180, 360), "mouth", "", false);
    rig.Part("leafF", "leafF", Ellipse(0.45f, 0, 0.5f, 0.2f), "light", "main");
    Durations(rig);
    rig.Rotate("Idle", "head", {{0, -6}, {0.6f, 6}, {1.2f, -6}});
    rig.Rotate("Idle", "leafF", {{0, 0}, {0.6f, 15}, {1.2f, 0}});
    rig.Rotate("Idle", "leafB", {{0, 0}, {0.6f, -15}, {1.2f, 0}});
    rig.Scale("Idle", "eyes", {{0, 1, 1}, {0.5f, 1, 1}, {0.55f, 1, 0.1f}, {0.6f, 1, 1}});
    // Two hops per cycle against a single sway from side to side in the next track.
    rig.Move("Walk", "stem", {{0, 0, 0}, {0.15f, 0, 0.12f}, {0.3f, 0, 0}, {0.45f, 0, 0.12f}, {0.6f, 0, 0}});
    rig.Rotate("Walk", "stem", {{0, -5}, {0.3f, 5}, {0.6f, -5}});
    rig.Rotate("Walk", "leafF", {{0, -10}, {0.3f, 20}, {0.6f, -10}});
    rig.Rotate("Attack", "stem", {{0, 0}, {0.2f, 20}, {0.31f, -30}, {0.75f, -25}, {1.0f, 0}});
    rig.Scale("Attack", "head", {{0, 1, 1}, {0.31f, 1.2f, 1.2f}, {0.8f, 1, 1}});
    rig.Rotate("Attack", "leafF", {{0, 0}, {0.2f, 40}, {0.31f, -40}, {1.0f, 0}});
    rig.Rotate("Dead", "stem", {{0, 0}, {0.6f, 60}});
    CommonDeath(rig, -0.3f, 0, 10);
}

// The style is not read, so this plan has a single look apart from its colours. Shell and head are
// children of the foot and stretch with it in Walk; the stalks are children of the head.
void BuildSnail(Rig& rig, const MonsterStyle&) {
    rig.Bone("foot", "root", 0, 0.05f);
    rig.Bone("shell", "foot", -0.3f, 0.95f);
    rig.Bone("head", "foot", 0.9f, 0.35f);
    rig.Bone("stalkB", "head", -0.1f, 0.55f, 15);
    rig.Bone("stalkF", "head", 0.12f, 0.55f, -12);
    Shadow(rig, 1.6f);
    rig.Part("stalkB", "stalkB", Polygon({-0.05f, 0, 0.05f, 0, 0.04f, 0.5f, -0.04f, 0.5f}), "dark");
    rig.Part("knobB", "stalkB", Ellipse(0, 0.55f, 0.1f, 0.1f), "dark");
    rig.Part("foot", "foot", Polygon({-1.45f, 0, 1.2f, 0, 1.35f, 0.3f, 0.9f, 0.5f, -0.9f, 0.35f, -1.5f, 0.12f}), "light", "main");
    rig.Part("head", "head", Ellipse(0, 0.2f, 0.4f, 0.42f), "light", "main");
    rig.Part("stalkF", "stalkF", Polygon({-0.05f, 0, 0.05f, 0, 0.04f, 0.55f, -0.04f, 0.55f}), "main");
    rig.Bone("eyes", "stalkF", 0, 0.62f);
    // Only the front stalk has a real eye; the back one ends in a plain knob. The eye bone is at
    // 0.62 on a stalk 0.55 long, so the 0.13 radius overlaps the tip and the eye tilts with the
    // stalk.
    Eye(rig, "eye", "eyes", 0, 0, 0.13f, 0.3f);
    rig.Part("mouth", "head", Ellipse(0.22f, 0.08f, 0.1f, 0.05f), "mouth", "", false);
    rig.Part("cheek", "head", Ellipse(0.12f, 0.18f, 0.1f, 0.06f), "cheek", "", false);
    rig.Part("shell", "shell", Ellipse(0, 0, 0.95f, 0.9f), "accent", "accent2");
    // The spiral is faked with three nested ellipses in alternating roles, each smaller and
    // further right than the last. They must stay in this order, largest first, or the inner ones
    // would be covered.
    rig.Part("whorl1", "shell", Ellipse(0.1f, -0.05f, 0.62f, 0.6f), "accent2", "", false);
    rig.Part("whorl2", "shell", Ellipse(0.15f, -0.08f, 0.45f, 0.43f), "accent", "", false);
    rig.Part("whorl3", "shell", Ellipse(0.2f, -0.1f, 0.22f, 0.22f), "accent2", "", false);
    rig.Part("gloss", "shell", Ellipse(-0.4f, 0.45f, 0.2f, 0.12f, 35), "shine", "", false);
    Durations(rig);
    rig.Move("Idle", "shell", {{0, 0, 0}, {0.6f, 0, 0.06f}, {1.2f, 0, 0}});
    rig.Rotate("Idle", "stalkF", {{0, 0}, {0.6f, -10}, {1.2f, 0}});
    rig.Rotate("Idle", "stalkB", {{0, 0}, {0.6f, 8}, {1.2f, 0}});
    rig.Scale("Walk", "foot", {{0, 1, 1}, {0.3f, 1.1f, 0.92f}, {0.6f, 1, 1}});
    rig.Move("Walk", "head", {{0, 0, 0}, {0.3f, 0.15f, -0.03f}, {0.6f, 0, 0}});
    rig.Rotate("Walk", "stalkF", {{0, -8}, {0.3f, 8}, {0.6f, -8}});
    Lunge(rig, "head", 0.2f, 0.5f);
    rig.Rotate("Attack", "shell", {{0, 0}, {0.2f, 10}, {0.31f, -12}, {0.8f, 0}});
    rig.Scale("Dead", "head", {{0, 1, 1}, {0.4f, 0.2f, 0.2f}});
    // The head withdraws: its bone moves from x 0.9 to 0.3 and from y 0.35 to 0.55 while shrinking
    // to a fifth. That point is inside the shell ellipse centred at -0.3, 0.95, and the shell is
    // added after the head, so it hides it.
    rig.Move("Dead", "head", {{0, 0, 0}, {0.4f, -0.6f, 0.2f}});
    CommonDeath(rig, -0.3f, 0, 0);
}

// Variant: 0 crab, 1 beetle
void BuildCrab(Rig& rig, const MonsterStyle& style) {
    const bool beetle = style.Variant == 1;
    rig.Bone("body", "root", 0, 0.75f);
    // Three leg pairs spread along the body with decreasing tilt: legB0 to legB2 stand at x -0.55,
    // -0.1 and 0.35 with rotations -30, -20 and -10. The part and Walk loops rebuild the same
    // names from the index, so their bounds must match this one.
    for (int i = 0; i < 3; ++i) {
        rig.Bone("legB" + std::to_string(i), "body", -0.55f + 0.45f * i, -0.2f, -30 + 10.0f * i);
        rig.Bone("legF" + std::to_string(i), "body", -0.45f + 0.45f * i, -0.28f, 25 - 10.0f * i);
    }
    // Claw bones exist for the beetle too, although it draws nothing on them, because the Idle and
    // Attack tracks below name them for both variants.
    rig.Bone("clawB", "body", beetle ? 0.9f : 0.65f, 0.25f, 20);
    rig.Bone("clawF", "body", beetle ? 0.9f : 0.85f, 0.05f, -10);
    Shadow(rig, 1.5f);
    for (int i = 0; i < 3; ++i) rig.Part("legB" + std::to_string(i), "legB" + std::to_string(i), Limb(0.75f, 0.16f, 0.08f), "dark");
    if (!beetle) rig.Part("clawB", "clawB", Ellipse(0.45f, 0.25f, 0.4f, 0.28f, 30), "dark");
    if (!beetle) {
        rig.Part("stalks", "body", Polygon({0.35f, 0.4f, 0.45f, 0.4f, 0.5f, 0.95f, 0.4f, 0.95f}), "dark");
        rig.Part("stalks2", "body", Polygon({0.7f, 0.35f, 0.8f, 0.35f, 0.9f, 0.9f, 0.8f, 0.9f}), "dark");
    }
    rig.Part("body", "body", beetle ? Dome(0, -0.35f, 1.2f, 1.1f, 0.2f) : Ellipse(0, 0, 1.15f, 0.6f), "light", "main");
    if (beetle) {
        rig.Part("seam", "body", Polygon({-0.9f, 0.3f, 0.9f, 0.3f, 0.85f, 0.35f, -0.85f, 0.35f}), "dark", "", false);
        rig.Part("head", "body", Ellipse(1.05f, -0.05f, 0.4f, 0.35f), "dark");
        rig.Part("horn", "body", Polygon({1.1f, 0.1f, 1.35f, 0.05f, 1.85f, 0.75f, 1.6f, 0.8f, 1.5f, 0.45f}), "accent");
        rig.Bone("eyes", "body", 1.15f, 0.0f);
        Eye(rig, "eye", "eyes", 0.05f, 0, 0.1f);
    } else {
        rig.Part("shellSpots", "body", Ellipse(-0.3f, 0.25f, 0.25f, 0.12f), "belly", "", false);
        rig.Bone("eyes", "body", 0, 0);
        // Each eye is centred just above its stalk: the stalks end at y 0.95 and 0.9, around x
        // 0.45 and 0.85, and the eyes are at 1.0 and 0.95. Moving a stalk means moving its eye.
        Eye(rig, "eyeB", "eyes", 0.45f, 1.0f, 0.13f);
        Eye(rig, "eyeF", "eyes", 0.85f, 0.95f, 0.14f);
        rig.Part("mouth", "body", Ellipse(0.95f, -0.1f, 0.1f, 0.05f), "mouth", "", false);
    }
    for (int i = 0; i < 3; ++i) rig.Part("legF" + std::to_string(i), "legF" + std::to_string(i), Limb(0.75f, 0.18f, 0.09f), "main");
    if (!beetle) {
        rig.Part("clawF", "clawF", Polygon({0, -0.15f, 0.55f, -0.3f, 0.95f, -0.05f, 0.75f, 0.05f, 0.95f, 0.25f, 0.6f, 0.3f, 0, 0.15f}),
                 "light", "main");
    }
    Durations(rig);
    rig.Move("Idle", "body", {{0, 0, 0}, {0.6f, 0, 0.05f}, {1.2f, 0, 0}});
    rig.Rotate("Idle", "clawF", {{0, -10}, {0.3f, 5}, {0.6f, -10}, {0.9f, 5}, {1.2f, -10}});
    rig.Rotate("Idle", "clawB", {{0, 20}, {0.6f, 30}, {1.2f, 20}});
    rig.Scale("Idle", "eyes", {{0, 1, 1}, {0.9f, 1, 1}, {0.95f, 1, 0.1f}, {1.0f, 1, 1}});
    for (int i = 0; i < 3; ++i) {
        // The sign flips from one leg to the next, and legB uses it the opposite way to legF, so
        // neighbours and opposite legs step in turn. legF0 goes 40, 10, 40 while legF1 goes 0, 30,
        // 0.
        const float phase = i % 2 == 0 ? 15.0f : -15.0f;
        rig.Rotate("Walk", "legF" + std::to_string(i), {{0, 25 - 10.0f * i + phase}, {0.3f, 25 - 10.0f * i - phase}, {0.6f, 25 - 10.0f * i + phase}});
        rig.Rotate("Walk", "legB" + std::to_string(i), {{0, -30 + 10.0f * i - phase}, {0.3f, -30 + 10.0f * i + phase}, {0.6f, -30 + 10.0f * i - phase}});
    }
    rig.Move("Walk", "body", {{0, 0, 0}, {0.15f, 0, 0.06f}, {0.3f, 0, 0}, {0.45f, 0, 0.06f}, {0.6f, 0, 0}});
    rig.Rotate("Attack", "clawF", {{0, -10}, {0.2f, 45}, {0.31f, -35}, {0.75f, -20}, {1.0f, -10}});
    Lunge(rig, "body", 0.25f, 0.55f);
    rig.Rotate("Attack", "body", {{0, 0}, {0.2f, 6}, {0.31f, -6}, {1, 0}});
    CommonDeath(rig, -0.5f, 0, 180);
    // Must come after CommonDeath, since storing a track replaces an earlier one of the same bone
    // and kind. The rise to 1.4 makes up for overturning: a body centred 0.75 above the root
    // would, after a half turn about it, be centred at 1.4 - 0.75 = 0.65.
    rig.Move("Dead", "root", {{0, 0, 0}, {0.25f, -0.3f, 1.2f}, {0.55f, -0.5f, 1.4f}});
}

}  // namespace tools
