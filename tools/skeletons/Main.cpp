// skeletons: writes the heroine and the 31 monster data sets into a folder (assets/skeletons/).
// Usage: skeletons <output folder>
#include "tools/skeletons/Monsters.hpp"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using tools::BodyPlan;
using tools::MonsterStyle;

struct MonsterRow {
    const char* Creature;  // "small_..." marks the little ones
    BodyPlan Plan;
    int Variant;
    float Hue, Saturation, Value;
};

// Index i is data set "monster<ii>_<creature>"; the game picks sets by index and places them by
// the number and words in their names.
// clang-format off
constexpr std::array<MonsterRow, 31> kMonsters{{
    {"small_Slime",   BodyPlan::Slime,    0, 110, 0.55f, 0.85f},
    {"small_Bunny",   BodyPlan::Beast,    3,  30, 0.18f, 0.98f},
    {"Wolf",          BodyPlan::Beast,    0, 215, 0.22f, 0.75f},
    {"small_Sprout",  BodyPlan::Plant,    1,  95, 0.55f, 0.8f},
    {"Boar",          BodyPlan::Beast,    1,  20, 0.5f,  0.62f},
    {"Goblin",        BodyPlan::Biped,    0,  95, 0.5f,  0.7f},
    {"small_Crab",    BodyPlan::Crab,     0,   5, 0.7f,  0.88f},
    {"Mushroom",      BodyPlan::Mushroom, 0,   0, 0.72f, 0.88f},
    {"Flower",        BodyPlan::Plant,    0, 140, 0.5f,  0.8f},
    {"Bee",           BodyPlan::Flyer,    0,  46, 0.85f, 0.98f},
    {"Orc",           BodyPlan::Biped,    1, 100, 0.4f,  0.55f},
    {"Hedgehog",      BodyPlan::Beast,    5,  30, 0.45f, 0.62f},
    {"Golem",         BodyPlan::Biped,    2,  30, 0.12f, 0.62f},
    {"Skeleton",      BodyPlan::Biped,    3,  40, 0.1f,  0.9f},
    {"Imp",           BodyPlan::Biped,    4, 355, 0.65f, 0.75f},
    {"small_Ghost",   BodyPlan::Ghost,    0, 190, 0.2f,  0.98f},
    {"Beetle",        BodyPlan::Crab,     1, 265, 0.6f,  0.6f},
    {"Treant",        BodyPlan::Biped,    7, 105, 0.5f,  0.55f},
    {"Floating_Eye",  BodyPlan::Eye,      0, 280, 0.45f, 0.7f},
    {"Yeti",          BodyPlan::Biped,    5, 200, 0.12f, 0.97f},
    {"Book",          BodyPlan::Book,     0, 260, 0.5f,  0.6f},
    {"Corrupted",     BodyPlan::Slime,    1, 285, 0.6f,  0.5f},
    {"Ox",            BodyPlan::Beast,    2,  25, 0.5f,  0.5f},
    {"Knight",        BodyPlan::Biped,    6, 215, 0.45f, 0.55f},
    {"Frog",          BodyPlan::Slime,    2, 130, 0.6f,  0.75f},
    {"Raven",         BodyPlan::Flyer,    1, 240, 0.3f,  0.35f},
    {"Snail",         BodyPlan::Snail,    0,  45, 0.35f, 0.92f},
    {"Bat",           BodyPlan::Flyer,    2, 275, 0.35f, 0.45f},
    {"Mole",          BodyPlan::Beast,    6,  20, 0.35f, 0.42f},
    {"Wraith",        BodyPlan::Ghost,    1, 250, 0.3f,  0.4f},
    {"Hamy",          BodyPlan::Beast,    4,  35, 0.55f, 0.95f},
}};

// Sets beyond the field's 31 that the tower of trials places by a word of their name alone.
struct TowerRow {
    const char* Name;
    MonsterRow Look;
    float Scale;  // the tower's scale factor for the word
};
constexpr TowerRow kTowerOnly[] = {
    {"tower_Lizard", {"", BodyPlan::Beast, 7, 95, 0.55f, 0.7f}, 2},
};

// How the field places a set by its name: skeleton lift a, scale b, bar lift c (world units). The
// art is drawn so that its head reaches the bars.
struct Placement { const char* Text; float A, B, C; };
constexpr Placement kPlacements[] = {
    {"small", 0, 1.5f, 1.5f}, {"02", 0, 1, 2.8f}, {"04", 0, 1, 2.8f}, {"05", 0, 1, 3}, {"09", 0, 0.75f, 1.5f},
    {"10", 0, 1, 3}, {"11", 0, 1, 1}, {"12", 0, 1, 2.5f}, {"13", 0, 1, 2.5f}, {"14", 0, 1, 2.5f},
    {"16", 0, 1, 2}, {"17", 0, 1, 2.5f}, {"19", 0, 1, 3}, {"23", 0, 1, 2.5f}, {"07", 0, 0.67f, 2.5f},
    {"08", 0, 1, 2.5f}, {"18", 0, 0.67f, 1}, {"20", 2, 0.67f, 3}, {"21", 0, 1.7f, 3}, {"22", 0, 1.25f, 3},
    {"24", 0, 1.25f, 2.5f}, {"25", 0, 1.1f, 2.5f}, {"26", 0, 0.9f, 2}, {"27", 0, 1.5f, 2.8f},
    {"28", 0, 1.2f, 1}, {"29", 0, 1, 2}, {"30", 0, 1.5f, 2.8f},
};
// clang-format on

constexpr float kGameScale = 1.2f;     // the field's scale of every monster
constexpr float kFeetBelow = 2.8f;     // skeleton origin below the monster's position
constexpr float kBarsBelow = 1.9f;     // bars below it, before their lift
constexpr float kHeadToBars = 0.2f;    // the bars float this far over the head
constexpr float kOutlineWorld = 0.075f;

Placement PlacementOf(std::string_view name) {
    for (const Placement& p : kPlacements) {
        if (name.find(p.Text) != std::string_view::npos) return p;
    }
    return {"", 0, 1, 0};
}

bool Write(const std::filesystem::path& file, const nlohmann::json& data) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << data.dump() << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skeletons <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int failures = 0;
    for (size_t i = 0; i < kMonsters.size(); ++i) {
        const MonsterRow& row = kMonsters[i];
        char name[64];
        std::snprintf(name, sizeof name, "monster%02zu_%s", i, row.Creature);
        const Placement place = PlacementOf(name);
        const float worldHeight = place.C - place.A + (kFeetBelow - kBarsBelow) - kHeadToBars;
        MonsterStyle style{row.Plan, row.Variant, row.Hue, row.Saturation, row.Value,
                           worldHeight / (kGameScale * place.B)};
        const float rootScale = style.Height / tools::parts::kNatural;
        const float outline = kOutlineWorld / (rootScale * kGameScale * place.B);
        if (!Write(folder / (std::string(name) + ".json"), tools::BuildMonster(name, style, outline))) ++failures;
    }
    for (const TowerRow& row : kTowerOnly) {
        constexpr float kTowerWorldHeight = 2.4f;  // drawn about as tall as the field's middling monsters
        const float height = kTowerWorldHeight / (kGameScale * row.Scale);
        MonsterStyle style{row.Look.Plan, row.Look.Variant, row.Look.Hue, row.Look.Saturation, row.Look.Value, height};
        const float outline = kOutlineWorld / (height / tools::parts::kNatural * kGameScale * row.Scale);
        if (!Write(folder / (std::string(row.Name) + ".json"), tools::BuildMonster(row.Name, style, outline))) ++failures;
    }
    if (!Write(folder / "heroine.json", tools::BuildHeroine())) ++failures;
    if (failures) std::fprintf(stderr, "skeletons: %d files could not be written\n", failures);
    return failures ? 1 : 0;
}
