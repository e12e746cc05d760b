#pragma once
// The monster families of the field, each drawn by one body plan with a few style switches, and
// the heroine. Every monster faces right with its feet at the origin; the game mirrors it.
#include "tools/skeletons/Rig.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace tools {

enum class BodyPlan { Slime, Beast, Biped, Mushroom, Plant, Flyer, Eye, Book, Snail, Crab, Ghost };

struct MonsterStyle {
    BodyPlan Plan = BodyPlan::Slime;
    int Variant = 0;       // plan-specific look (ears, weapon, wings, ...)
    float Hue = 120;       // degrees, of the first skin
    float Saturation = 0.6f;
    float Value = 0.85f;
    float Height = 2.5f;   // skeleton units, before the game's scale
};

// One data set with its skins "default", "V1".."V6" and "VER1".."VER4" and the animations "Idle",
// "Walk", "Attack" and "Dead"; base animation "Idle".
[[nodiscard]] nlohmann::json BuildMonster(const std::string& name, const MonsterStyle& style, float outlineWidth);

// The heroine: part skins "costume/costume0".."7", "sword/sword0".."24", "wing/wing0".."4",
// "magicaljin/magicaljin0".."3"; animations "idle", "walk", "attack1".."attack3", "hit".
[[nodiscard]] nlohmann::json BuildHeroine();

// Shared drawing helpers of the plans.
namespace parts {
constexpr float kNatural = 2.5f;  // the height every plan is drawn at before scaling
void Eye(Rig& rig, const std::string& name, const std::string& bone, float x, float y, float radius,
         float lookX = 0.25f);
void Shadow(Rig& rig, float halfWidth);
nlohmann::json Dome(float cx, float bottom, float halfWidth, float height, float flatness = 0.25f);
nlohmann::json Spikes(float cx, float cy, float inner, float outer, int count, float from = 0, float to = 360);
nlohmann::json Teardrop(float cx, float cy, float radius, float tail, int waves = 3);
void CommonDeath(Rig& rig, float fallX, float fallY, float tilt);
}  // namespace parts

void BuildSlime(Rig& rig, const MonsterStyle& style);
void BuildBeast(Rig& rig, const MonsterStyle& style);
void BuildBiped(Rig& rig, const MonsterStyle& style);
void BuildMushroom(Rig& rig, const MonsterStyle& style);
void BuildPlant(Rig& rig, const MonsterStyle& style);
void BuildFlyer(Rig& rig, const MonsterStyle& style);
void BuildEye(Rig& rig, const MonsterStyle& style);
void BuildBook(Rig& rig, const MonsterStyle& style);
void BuildSnail(Rig& rig, const MonsterStyle& style);
void BuildCrab(Rig& rig, const MonsterStyle& style);
void BuildGhost(Rig& rig, const MonsterStyle& style);

}  // namespace tools
