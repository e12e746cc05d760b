// The heroine: a shared body in the default skin, and part skins for costumes, weapons, wings and
// magic circles that the game combines at run time.
#include "tools/skeletons/Monsters.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace tools {

namespace {

using nlohmann::json;

// These counts drive the loops in BuildHeroine, and the index ends up in the skin's name.
// Costumes, wings and circles also size their tables, so raising one of those needs a new row.
// Swords are computed from the index instead: 25 of them fill eight families of three and leave
// sword 24 alone in the ninth.
constexpr int kCostumes = 8;
constexpr int kSwords = 25;
constexpr int kWings = 5;
constexpr int kCircles = 4;

const Rgb kSkin = Hsv(22, 0.22f, 1.0f);
const Rgb kSkinShade = Hsv(15, 0.3f, 0.93f);

// Colours and choices for one costume. Trim is used beyond the collar: it is also the second
// colour of the skirt and the front sleeve, and colours most hats or their trims. Hat selects a
// case in CostumeSkin, and LongHair changes only the hair behind the body.
struct Costume {
    Rgb Hair, Dress, Trim, Legs;
    int Hat;          // 0 ribbon, 1 circlet, 2 big bow, 3 flower, 4 feather cap, 5 witch hat, 6 headdress, 7 winter cap
    bool LongHair;
};

// The row number is the number in the skin name, so inserting or reordering rows changes which
// look an existing name shows. Add new costumes at the end.
const std::array<Costume, kCostumes> kCostumeLooks{{
    {Hsv(25, 0.55f, 0.55f), Hsv(215, 0.15f, 0.98f), Hsv(215, 0.6f, 0.75f), Hsv(25, 0.5f, 0.4f), 0, true},
    {Hsv(220, 0.08f, 0.9f), Hsv(225, 0.55f, 0.45f), Hsv(45, 0.7f, 0.95f), Hsv(225, 0.5f, 0.3f), 1, true},
    {Hsv(335, 0.45f, 1.0f), Hsv(330, 0.35f, 1.0f), Hsv(50, 0.3f, 1.0f), Hsv(330, 0.15f, 1.0f), 2, false},
    {Hsv(250, 0.3f, 0.18f), Hsv(355, 0.75f, 0.8f), Hsv(40, 0.6f, 0.95f), Hsv(0, 0.0f, 0.2f), 3, true},
    {Hsv(48, 0.55f, 1.0f), Hsv(120, 0.45f, 0.55f), Hsv(35, 0.55f, 0.6f), Hsv(30, 0.55f, 0.4f), 4, false},
    {Hsv(275, 0.3f, 0.85f), Hsv(275, 0.55f, 0.45f), Hsv(160, 0.5f, 0.8f), Hsv(275, 0.4f, 0.25f), 5, true},
    {Hsv(0, 0.0f, 0.97f), Hsv(260, 0.25f, 0.18f), Hsv(350, 0.7f, 0.7f), Hsv(0, 0, 0.12f), 6, true},
    {Hsv(22, 0.8f, 0.95f), Hsv(355, 0.8f, 0.85f), Hsv(0, 0, 1.0f), Hsv(355, 0.7f, 0.6f), 7, false},
}};

// Builds what all skins share: bones, slots, then the default skin. Each bone is added after its
// parent, and "root" must already exist, which BuildHeroine sees to. The skins and animations
// refer to these bones and slots by name, so a rename here has to be repeated there.
void Body(Rig& rig) {
    // Hangs from the root and not from the hips, so the circle stays on the ground while the hips
    // bob, lunge or recoil.
    rig.Bone("circle", "root", 0, 0.02f);
    rig.Bone("hips", "root", 0, 1.55f);
    rig.Bone("legB", "hips", -0.16f, 0);
    rig.Bone("legF", "hips", 0.16f, 0);
    rig.Bone("torso", "hips", 0, 0.05f);
    rig.Bone("wings", "torso", -0.25f, 1.0f);
    rig.Bone("wingB", "wings", -0.05f, 0.05f, 12);
    rig.Bone("wingF", "wings", 0.05f, 0, -4);
    rig.Bone("head", "torso", 0.05f, 1.25f, 0, 1.15f);  // chibi: a big head
    rig.Bone("hair", "head", -0.1f, 0.55f);
    // The eyes have a bone of their own so that a blink can squash them without deforming the
    // face.
    rig.Bone("eyes", "head", 0.22f, 0.45f);
    rig.Bone("armB", "torso", -0.3f, 0.98f, -8);
    rig.Bone("armF", "torso", 0.34f, 0.98f, 8);
    // Placed near the end of the arm, whose limb is 0.95 long. Sword hangs from it, so the blade
    // follows every arm swing and its own keys only add wrist movement.
    rig.Bone("hand", "armF", 0, -0.92f);
    rig.Bone("sword", "hand", 0, 0, -65);

    // The slots run from the rear of the figure to the front: circles, wings, back hair, rear arm,
    // legs, body, head, sword, and last the front arm that holds it. Put a new slot at its depth
    // in this list.
    rig.Slot("circleOuter", "circle", false);
    rig.Slot("circleInner", "circle", false);
    rig.Slot("circleRunes", "circle", false);
    rig.Slot("wingB", "wingB");
    rig.Slot("wingBInner", "wingB", false);
    rig.Slot("wingF", "wingF");
    rig.Slot("wingFInner", "wingF", false);
    rig.Slot("hairBack", "hair");
    rig.Slot("armB", "armB");
    rig.Slot("sleeveB", "armB");
    rig.Slot("legB", "legB");
    rig.Slot("legF", "legF");
    rig.Slot("skirt", "hips");
    rig.Slot("body", "torso");
    rig.Slot("collar", "torso", false);
    rig.Slot("face", "head");
    rig.Slot("cheeks", "head", false);
    rig.Slot("eyeB", "eyes", false);
    rig.Slot("eyeF", "eyes", false);
    rig.Slot("shines", "eyes", false);
    rig.Slot("mouth", "head", false);
    rig.Slot("bangs", "hair");
    rig.Slot("hat", "hair");
    rig.Slot("hatTrim", "hair", false);
    rig.Slot("swordBlade", "sword");
    rig.Slot("swordGuard", "sword");
    rig.Slot("swordGrip", "sword");
    rig.Slot("swordGem", "sword", false);
    rig.Slot("armF", "armF");
    rig.Slot("sleeveF", "armF");

    // The default skin holds only the parts no other skin supplies: bare arms and the face.
    // Costume, sword, wing and circle skins each fill a separate set of slots, so one of each can
    // be combined without one replacing another's shapes. Keep the sets apart when adding parts.
    const std::string base = "default";
    rig.SkinShape(base, "armB", Limb(0.95f, 0.22f, 0.2f), kSkin, kSkinShade);
    rig.SkinShape(base, "armF", Limb(0.95f, 0.24f, 0.22f), kSkin, kSkinShade);
    rig.SkinShape(base, "face", Ellipse(0.1f, 0.42f, 0.8f, 0.76f), kSkin, kSkinShade);
    rig.SkinShape(base, "cheeks", Ellipse(0.58f, 0.14f, 0.13f, 0.07f), Hsv(350, 0.45f, 1.0f, 0.6f));
    rig.SkinShape(base, "eyeB", Ellipse(-0.06f, -0.02f, 0.13f, 0.22f), Hsv(265, 0.5f, 0.5f), Hsv(280, 0.6f, 0.25f));
    rig.SkinShape(base, "eyeF", Ellipse(0.34f, -0.02f, 0.14f, 0.23f), Hsv(265, 0.5f, 0.55f), Hsv(280, 0.6f, 0.25f));
    rig.SkinShape(base, "shines", Ellipse(0.38f, 0.07f, 0.05f, 0.06f), Hsv(0, 0, 1));
    rig.SkinShape(base, "mouth", Ellipse(0.35f, -0.12f, 0.07f, 0.035f), Hsv(355, 0.55f, 0.7f));
}

// The index must lie from 0 to kCostumes - 1, as the table lookup is unchecked. All costumes fill
// the same slots except hatTrim, which the ribbon and the big bow leave empty.
void CostumeSkin(Rig& rig, int index) {
    const Costume& c = kCostumeLooks[static_cast<size_t>(index)];
    const std::string skin = "costume/costume" + std::to_string(index);
    const Rgb hairDark = Shade(c.Hair, 0.78f);
    // Both outlines share the crown of the head and differ below it: long hair falls to -2.25,
    // short hair stops at -0.95 with a tip flicked out to the back.
    if (c.LongHair) {
        rig.SkinShape(skin, "hairBack", Polygon({-0.8f, 0.1f, -0.55f, 0.55f, 0, 0.75f, 0.6f, 0.45f, 0.75f, -0.2f, 0.5f, -1.0f,
                                                 0.0f, -1.9f, -0.4f, -2.25f, -0.85f, -1.9f, -1.05f, -1.0f}),
                      c.Hair, hairDark);
    } else {
        rig.SkinShape(skin, "hairBack", Polygon({-0.85f, 0.1f, -0.55f, 0.6f, 0, 0.75f, 0.6f, 0.45f, 0.8f, -0.3f, 0.5f, -0.75f,
                                                 -0.2f, -0.85f, -0.75f, -0.8f, -1.05f, -0.6f, -1.3f, -0.95f, -1.05f, -0.3f}),
                      c.Hair, hairDark);
    }
    rig.SkinShape(skin, "bangs", Polygon({-0.95f, -0.55f, -0.85f, 0.25f, -0.4f, 0.72f, 0.15f, 0.8f, 0.65f, 0.6f, 0.98f, 0.12f,
                                          0.82f, -0.05f, 0.7f, 0.18f, 0.52f, 0.06f, 0.4f, 0.26f, 0.22f, 0.04f, 0.08f, 0.25f,
                                          -0.15f, 0.05f, -0.3f, 0.3f, -0.55f, -0.1f, -0.65f, -0.6f}),
                  Shade(c.Hair, 1.1f), c.Hair);
    rig.SkinShape(skin, "body", RoundRect(0.02f, 0.55f, 0.8f, 1.1f, 0.25f), c.Dress, Shade(c.Dress, 0.85f));
    rig.SkinShape(skin, "collar", Polygon({-0.22f, 1.12f, 0.28f, 1.12f, 0.05f, 0.85f}), c.Trim);
    rig.SkinShape(skin, "skirt", Polygon({-0.4f, 0.35f, 0.42f, 0.35f, 0.85f, -0.55f, 0.45f, -0.68f, 0, -0.62f, -0.45f, -0.68f, -0.85f, -0.55f}),
                  c.Dress, Shade(c.Trim, 0.95f));
    // Rear limbs take lower shade factors than the front ones, 0.85 against the plain leg colour
    // here and 0.8 for the sleeve, so that the two sides stay distinct where they overlap.
    rig.SkinShape(skin, "legB", Limb(1.5f, 0.25f, 0.27f), Shade(c.Legs, 0.85f), Shade(c.Legs, 0.65f));
    rig.SkinShape(skin, "legF", Limb(1.5f, 0.27f, 0.29f), c.Legs, Shade(c.Legs, 0.8f));
    rig.SkinShape(skin, "sleeveB", Limb(0.45f, 0.3f, 0.34f), Shade(c.Dress, 0.8f));
    rig.SkinShape(skin, "sleeveF", Limb(0.45f, 0.32f, 0.36f), c.Dress, c.Trim);
    switch (c.Hat) {
        case 0: rig.SkinShape(skin, "hat", parts::Spikes(-0.7f, 0.15f, 0.12f, 0.38f, 2, 0, 360), c.Trim); break;
        case 1:
            rig.SkinShape(skin, "hat", parts::Spikes(0.1f, 0.62f, 0.08f, 0.3f, 3, 20, 160), c.Trim);
            rig.SkinShape(skin, "hatTrim", Ellipse(0.1f, 0.75f, 0.08f, 0.1f), Hsv(200, 0.7f, 1.0f));
            break;
        case 2: rig.SkinShape(skin, "hat", parts::Spikes(-0.55f, 0.5f, 0.18f, 0.55f, 2, 20, 380), c.Trim, Shade(c.Trim, 0.85f)); break;
        case 3:
            rig.SkinShape(skin, "hat", parts::Spikes(-0.6f, 0.35f, 0.14f, 0.32f, 5), Hsv(345, 0.45f, 1.0f));
            rig.SkinShape(skin, "hatTrim", Ellipse(-0.6f, 0.35f, 0.1f, 0.1f), c.Trim);
            break;
        case 4:
            rig.SkinShape(skin, "hat", parts::Dome(0.05f, 0.35f, 0.85f, 0.55f), c.Dress, Shade(c.Dress, 0.8f));
            rig.SkinShape(skin, "hatTrim", Polygon({-0.6f, 0.7f, -0.45f, 0.65f, -1.3f, 1.35f, -1.25f, 1.15f}), Hsv(0, 0.75f, 0.9f));
            break;
        case 5:
            rig.SkinShape(skin, "hat", Polygon({-1.0f, 0.35f, 1.05f, 0.35f, 0.55f, 0.55f, 0.2f, 1.3f, -0.55f, 1.75f, -0.25f, 1.2f, -0.45f, 0.55f}),
                          c.Dress, Shade(c.Dress, 0.7f));
            rig.SkinShape(skin, "hatTrim", RoundRect(0.05f, 0.55f, 1.0f, 0.14f, 0.05f), c.Trim);
            break;
        case 6:
            rig.SkinShape(skin, "hat", RoundRect(-0.1f, 0.7f, 1.2f, 0.3f, 0.12f, 15), Hsv(0, 0, 0.95f), Hsv(0, 0, 0.8f));
            // The range from 15 to 195 is a half turn shifted by the same 15 given to the band
            // above, so the frill follows the band's tilt. Change both together.
            rig.SkinShape(skin, "hatTrim", parts::Spikes(-0.1f, 0.7f, 0.5f, 0.62f, 9, 15, 195), c.Trim);
            break;
        // Takes style 7 and also any number without a case of its own, so a new hat style without
        // a case would come out as the winter cap.
        default:
            rig.SkinShape(skin, "hat", Polygon({-0.9f, 0.35f, 0.95f, 0.35f, 0.5f, 0.9f, -0.3f, 1.15f, -1.0f, 0.7f}), c.Dress, Shade(c.Dress, 0.75f));
            rig.SkinShape(skin, "hatTrim", RoundRect(0.02f, 0.35f, 1.9f, 0.22f, 0.1f), c.Trim);
            break;
    }
}

// Derives a whole sword from its number: index / 3 picks the colour family and index % 3 the blade
// shape. Sword 16 is family 5, shape 1: a curved blade 2.03 long with a half width of 0.214, hue
// 45, golden metal, a guard of 0.52 and a gem of hue 225.
void SwordSkin(Rig& rig, int index) {
    const std::string skin = "sword/sword" + std::to_string(index);
    // Nine families of three (the last two share the radiant look), each a step up in colour.
    constexpr std::array<float, 9> kHues{210, 205, 150, 275, 355, 45, 190, 260, 300};
    // Read with the same family number as the hues, so the three tables must stay equally long and
    // in the same order.
    constexpr std::array<float, 9> kSaturation{0.05f, 0.35f, 0.5f, 0.5f, 0.65f, 0.7f, 0.35f, 0.45f, 0.25f};
    constexpr std::array<float, 9> kValue{0.82f, 0.9f, 0.85f, 0.85f, 0.9f, 1.0f, 1.0f, 0.45f, 1.0f};
    // The upper limit keeps indexes from 27 on in the last family, so they cannot read past the
    // tables.
    const size_t family = std::min<size_t>(static_cast<size_t>(index) / 3, kHues.size() - 1);
    const int shape = index % 3;
    // Length grows steadily, from 1.55 for sword 0 to 2.27 for sword 24. Width also depends on the
    // shape, so it falls back at the start of each family: 0.178 for sword 2, then 0.142 for sword
    // 3.
    const float length = 1.55f + 0.03f * static_cast<float>(index);
    const float width = 0.13f + 0.02f * static_cast<float>(shape) + 0.004f * static_cast<float>(index);
    const Rgb blade = Hsv(kHues[family], kSaturation[family], kValue[family]);
    const Rgb edge = Shade(blade, 1.5f);
    if (shape == 1) {  // a curved sabre
        // The curve comes from uneven sides: at half length the right edge bulges to 1.2 widths
        // while the left one is drawn in to 0.2, and the point sits right of the middle.
        rig.SkinShape(skin, "swordBlade", Polygon({-width, 0.12f, width, 0.12f, width * 1.2f, length * 0.5f, width * 0.3f, length,
                                                   -width * 0.2f, length * 0.95f, -width * 0.2f, length * 0.5f}),
                      edge, blade);
    } else {
        // Shape 2 flares just below the point, for sword 2 from 0.178 to about 0.285; shape 0
        // keeps parallel sides.
        const float tip = shape == 2 ? width * 1.6f : width;
        rig.SkinShape(skin, "swordBlade", Polygon({-width, 0.12f, width, 0.12f, tip, length - 0.2f, 0, length + 0.1f, -tip, length - 0.2f}),
                      edge, blade);
    }
    const Rgb metal = family >= 5 ? Hsv(45, 0.65f, 1.0f) : Hsv(35, 0.45f, 0.7f);
    const float guard = 0.32f + 0.04f * static_cast<float>(family);
    // Swords 0 to 8 get a plain bar, later ones a guard whose ends sweep up towards the blade. Its
    // size rises with the family, from 0.32 to 0.64.
    if (family < 3) rig.SkinShape(skin, "swordGuard", RoundRect(0, 0.1f, guard * 1.4f, 0.12f, 0.05f), metal);
    else rig.SkinShape(skin, "swordGuard", Polygon({-guard, 0.25f, -0.08f, 0.05f, 0.08f, 0.05f, guard, 0.25f, guard * 0.6f, 0.0f,
                                                    0, -0.06f, -guard * 0.6f, 0.0f}),
                       metal);
    rig.SkinShape(skin, "swordGrip", RoundRect(0, -0.15f, 0.11f, 0.42f, 0.05f), Hsv(20, 0.5f, 0.35f));
    // Gems start at sword 6; before that the slot stays empty. The half turn of hue contrasts the
    // gem with its blade and can pass 360, as 355 + 180 = 535 does, so Hsv has to accept such
    // hues.
    if (family >= 2)
        rig.SkinShape(skin, "swordGem", Ellipse(0, 0.1f, 0.07f, 0.07f), Hsv(kHues[family] + 180, 0.7f, 1.0f));
}

void WingSkin(Rig& rig, int index) {
    const std::string skin = "wing/wing" + std::to_string(index);
    // 0 heaven (feathers), 1 forest (leaves), 2 light (gold), 3 fire (flames), 4 dark (membrane)
    struct Look { Rgb Top, Bottom, Inner; };
    // Rows are tied to the index tests below, which choose the outline. Moving a row without
    // changing those tests would, for example, paint the flames in leaf colours.
    const std::array<Look, kWings> looks{{
        {Hsv(200, 0.05f, 1.0f), Hsv(205, 0.3f, 0.95f), Hsv(200, 0.15f, 1.0f, 0.8f)},
        {Hsv(110, 0.55f, 0.8f), Hsv(140, 0.7f, 0.45f), Hsv(90, 0.5f, 0.95f, 0.7f)},
        {Hsv(50, 0.35f, 1.0f), Hsv(40, 0.75f, 0.95f), Hsv(55, 0.2f, 1.0f, 0.8f)},
        {Hsv(45, 0.85f, 1.0f), Hsv(5, 0.9f, 0.85f), Hsv(30, 0.6f, 1.0f, 0.75f)},
        {Hsv(270, 0.45f, 0.35f), Hsv(280, 0.6f, 0.15f), Hsv(300, 0.6f, 0.6f, 0.55f)},
    }};
    const Look& look = looks[static_cast<size_t>(index)];
    json outer;
    // Wings 0 and 2 both fall through to the feathered outline and differ only in colour.
    if (index == 3) outer = parts::Spikes(-0.7f, 0.4f, 0.55f, 1.25f, 6, 60, 200);
    else if (index == 4) outer = Polygon({0, 0, -0.4f, 0.9f, -1.6f, 1.3f, -1.3f, 0.6f, -1.6f, 0.2f, -1.1f, -0.1f, -1.2f, -0.5f, -0.4f, -0.2f});
    else if (index == 1) outer = Ellipse(-0.85f, 0.35f, 0.95f, 0.45f, 30);
    else outer = Polygon({0, 0, -0.3f, 0.8f, -1.0f, 1.4f, -1.7f, 1.5f, -1.45f, 1.0f, -1.75f, 0.75f, -1.4f, 0.35f, -1.6f, 0.0f,
                          -1.1f, -0.1f, -1.1f, -0.45f, -0.5f, -0.25f});
    // Both wings use one outline; the rear one is only shaded differently, and its bone gives it
    // another place and angle.
    rig.SkinShape(skin, "wingB", outer, Shade(look.Top, 0.85f), Shade(look.Bottom, 0.8f));
    rig.SkinShape(skin, "wingF", outer, look.Top, look.Bottom);
    // The leaf gets a thin streak at the same 30 as its outline, like a vein. The others get a
    // broader patch, in a colour with alpha below 1 so the wing shows through.
    json inner = index == 1 ? Ellipse(-0.8f, 0.35f, 0.6f, 0.08f, 30) : Ellipse(-0.55f, 0.5f, 0.45f, 0.25f, 40);
    rig.SkinShape(skin, "wingBInner", inner, Shade(look.Inner, 0.9f));
    rig.SkinShape(skin, "wingFInner", inner, look.Inner);
}

void CircleSkin(Rig& rig, int index) {
    const std::string skin = "magicaljin/magicaljin" + std::to_string(index);
    constexpr std::array<float, kCircles> kHues{185, 205, 30, 320};
    const float hue = kHues[static_cast<size_t>(index)];
    json outer = Ellipse(0, 0, 1.7f, 1.7f, 0, 40);
    // Shapes are drawn round and then flattened, so the circle seems to lie on the ground: 1.7
    // across the radius becomes 0.51 in height. All three layers need the same factor to stay
    // aligned.
    outer["scaleY"] = 0.3f;
    json inner = Ellipse(0, 0, 1.35f, 1.35f, 0, 40);
    inner["scaleY"] = 0.3f;
    // The number of spikes tells the circles apart as well as the hue: 6 for circle 0 up to 9 for
    // circle 3. They reach 1.3, just within the inner disc's 1.35.
    json runes = parts::Spikes(0, 0, 0.6f, 1.3f, 6 + index);
    runes["scaleY"] = 0.3f;
    rig.SkinShape(skin, "circleOuter", outer, Hsv(hue, 0.6f, 1.0f, 0.55f));
    rig.SkinShape(skin, "circleInner", inner, Hsv(hue + 20, 0.35f, 0.35f, 0.45f));
    rig.SkinShape(skin, "circleRunes", runes, Hsv(hue - 15, 0.45f, 1.0f, 0.7f));
}

// Each key begins with its time in seconds. The last key of every timeline repeats the first, so
// idle and walk loop without a jump and attacks and hits end in the pose they started from. Keep
// that when editing, and keep key times within the animation's duration.
void Animations(Rig& rig) {
    rig.Base("idle");
    rig.Duration("idle", 1.2f);
    rig.Move("idle", "torso", {{0, 0, 0}, {0.6f, 0, -0.04f}, {1.2f, 0, 0}});
    rig.Rotate("idle", "hair", {{0, 0}, {0.6f, 3}, {1.2f, 0}});
    rig.Rotate("idle", "armF", {{0, 0}, {0.6f, 5}, {1.2f, 0}});
    rig.Rotate("idle", "armB", {{0, 0}, {0.6f, -5}, {1.2f, 0}});
    rig.Rotate("idle", "wingF", {{0, 0}, {0.6f, -10}, {1.2f, 0}});
    rig.Rotate("idle", "wingB", {{0, 0}, {0.6f, -8}, {1.2f, 0}});
    rig.Scale("idle", "circle", {{0, 1, 1}, {0.6f, 1.06f, 1.06f}, {1.2f, 1, 1}});
    for (const char* anim : {"idle", "walk"}) {
        // Must match the durations given to the two animations. The string_view compares the text;
        // comparing the bare pointers would test addresses. Runes brighten while the outer ring
        // fades, with the turning point at 0.6 in idle and 0.3 in walk.
        const float length = std::string_view(anim) == "idle" ? 1.2f : 0.6f;
        rig.Tint(anim, "circleRunes", {{0, 1, 1, 1, 0.55f}, {length / 2, 1, 1, 1, 1}, {length, 1, 1, 1, 0.55f}});
        rig.Tint(anim, "circleOuter", {{0, 1, 1, 1, 1}, {length / 2, 1, 1, 1, 0.7f}, {length, 1, 1, 1, 1}});
    }
    // A blink lasting a tenth of a second. The key at 1.0 holds the eyes open until then; without
    // it they would close slowly from the start.
    rig.Scale("idle", "eyes", {{0, 1, 1}, {1.0f, 1, 1}, {1.05f, 1, 0.1f}, {1.1f, 1, 1}});

    rig.Duration("walk", 0.6f);
    // Legs swing in opposition, and each arm runs against the leg on its own side.
    rig.Rotate("walk", "legF", {{0, 30}, {0.3f, -30}, {0.6f, 30}});
    rig.Rotate("walk", "legB", {{0, -30}, {0.3f, 30}, {0.6f, -30}});
    rig.Rotate("walk", "armF", {{0, -20}, {0.3f, 25}, {0.6f, -20}});
    rig.Rotate("walk", "armB", {{0, 25}, {0.3f, -20}, {0.6f, 25}});
    // Two rises per cycle, at 0.15 and 0.45, when the legs pass each other halfway through their
    // swing. The hair lifts at the same times.
    rig.Move("walk", "hips", {{0, 0, 0}, {0.15f, 0, 0.1f}, {0.3f, 0, 0}, {0.45f, 0, 0.1f}, {0.6f, 0, 0}});
    rig.Rotate("walk", "torso", {{0, -4}, {0.3f, -4}, {0.6f, -4}});
    rig.Rotate("walk", "hair", {{0, 4}, {0.15f, 8}, {0.3f, 4}, {0.45f, 8}, {0.6f, 4}});
    rig.Rotate("walk", "wingF", {{0, 5}, {0.3f, -15}, {0.6f, 5}});

    rig.Duration("attack1", 0.6f);  // overhead slash
    // Winds up to 165 in 0.1 seconds, then cuts through 240 degrees in only 0.08. The arm nearly
    // rests until 0.4 before returning, which gives the blow its weight. The other timelines share
    // the 0.18 key, so retime them together.
    rig.Rotate("attack1", "armF", {{0, 0}, {0.1f, 165}, {0.18f, -75}, {0.4f, -70}, {0.6f, 0}});
    rig.Rotate("attack1", "sword", {{0, 0}, {0.1f, 20}, {0.18f, -10}, {0.6f, 0}});
    rig.Rotate("attack1", "torso", {{0, 0}, {0.1f, 8}, {0.18f, -12}, {0.6f, 0}});
    rig.Move("attack1", "hips", {{0, 0, 0}, {0.1f, -0.1f, 0.05f}, {0.18f, 0.35f, -0.1f}, {0.6f, 0, 0}});
    rig.Rotate("attack1", "legF", {{0, 0}, {0.18f, 25}, {0.6f, 0}});
    rig.Rotate("attack1", "legB", {{0, 0}, {0.18f, -20}, {0.6f, 0}});

    rig.Duration("attack2", 0.6f);  // lunging thrust
    rig.Rotate("attack2", "armF", {{0, 0}, {0.12f, 60}, {0.25f, 95}, {0.45f, 90}, {0.6f, 0}});
    rig.Rotate("attack2", "sword", {{0, 0}, {0.12f, -30}, {0.25f, -25}, {0.6f, 0}});
    // The hips carry the thrust: back by 0.25, forward to 0.6 when the arm is extended at 0.25,
    // and held near there until 0.45.
    rig.Move("attack2", "hips", {{0, 0, 0}, {0.12f, -0.25f, -0.05f}, {0.25f, 0.6f, -0.15f}, {0.45f, 0.5f, -0.1f}, {0.6f, 0, 0}});
    rig.Rotate("attack2", "torso", {{0, 0}, {0.12f, 6}, {0.25f, -15}, {0.6f, 0}});
    rig.Rotate("attack2", "legF", {{0, 0}, {0.25f, 45}, {0.6f, 0}});
    rig.Rotate("attack2", "legB", {{0, 0}, {0.25f, -35}, {0.6f, 0}});

    rig.Duration("attack3", 0.6f);  // wide sweep
    rig.Rotate("attack3", "armF", {{0, 0}, {0.08f, 120}, {0.18f, 10}, {0.3f, -40}, {0.6f, 0}});
    rig.Rotate("attack3", "sword", {{0, 0}, {0.08f, 60}, {0.18f, -40}, {0.6f, 0}});
    // Narrowing and widening the torso in x alone suggests a turn of the body, which a flat figure
    // cannot make by rotating.
    rig.Scale("attack3", "torso", {{0, 1, 1}, {0.08f, 0.9f, 1}, {0.18f, 1.05f, 1}, {0.6f, 1, 1}});
    rig.Move("attack3", "hips", {{0, 0, 0}, {0.08f, -0.1f, 0}, {0.18f, 0.25f, -0.08f}, {0.6f, 0, 0}});
    rig.Rotate("attack3", "hair", {{0, 0}, {0.18f, -12}, {0.6f, 0}});

    rig.Duration("hit", 0.4f);
    // The recoil peaks at 0.08 and takes the remaining 0.32 seconds to settle. The eyes stay
    // squeezed until 0.3.
    rig.Move("hit", "hips", {{0, 0, 0}, {0.08f, -0.25f, 0}, {0.4f, 0, 0}});
    rig.Rotate("hit", "torso", {{0, 0}, {0.08f, 12}, {0.4f, 0}});
    rig.Rotate("hit", "head", {{0, 0}, {0.08f, 10}, {0.4f, 0}});
    rig.Scale("hit", "eyes", {{0, 1, 1}, {0.05f, 1, 0.2f}, {0.3f, 1, 0.2f}, {0.4f, 1, 1}});
}

}  // namespace

// The order matters: the root comes before the bones that hang from it, and Body before the skins
// and animations that name its slots and bones.
nlohmann::json BuildHeroine() {
    Rig rig("heroine");
    rig.SetOutlineWidth(0.055f);
    rig.Bone("root", "", 0, 0);
    Body(rig);
    for (int i = 0; i < kCostumes; ++i) CostumeSkin(rig, i);
    for (int i = 0; i < kSwords; ++i) SwordSkin(rig, i);
    for (int i = 0; i < kWings; ++i) WingSkin(rig, i);
    for (int i = 0; i < kCircles; ++i) CircleSkin(rig, i);
    Animations(rig);
    return rig.Build({});
}

}  // namespace tools
