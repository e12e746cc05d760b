// The game's data tables and the curves behind them. L is a level, s a stage (0-based), i an item
// index (EquiIndex 0..24). Every value is written as the 32-bit float the game reads back.
//
// Stages: a monster has hp(s) = 30 (1 + s/10) 1.018^s and pays gold(s) = 5 (1 + s/10) 1.017^s;
//   the boss has 15 hp(s) and pays 20 gold(s). At stage 0 the starting heroine (about 16 damage)
//   needs two swings per monster and under half a minute per boss; at the last stage hit points are
//   near 1e31, far below the float maximum. Tower floor f: 40 hp(10 f + 50); vault tier t:
//   8 hp(300 t). One row more than the last stage, since some rewards read the row after the best.
// Drops: stage s drops weapon min(21, s / 160) with a 3 % to 5 % chance rising along each band.
// Stat reinforcement: attack 10 + 2L + L^2/1000 (to level 50000) for 10 (1 + L/10) 1.0011^L gold;
//   critical damage 50 + 10L % and holy damage 100 + 20L % (to 5000) at 100 and 1000 times
//   (1 + L/10) 1.004^L; critical chance 10 + 2L and holy chance 5 + L per mille up to 1000;
//   the sealed multipliers 1 + L/50 (to 500), so each starts at exactly 1.
// Equipment level l (0..3000): a weapon's owning bonus (i+1)(2 + l/10) % and equip bonus
//   (i+1)(10 + l/2) %; a ring, pendant or pet (i+1)(1 + l/20) %; reinforcing costs (i+1)(10 + 2l)
//   stones. Second effects (row 0): attack speed 40 i thousandths, ring gold 5(i+1) %, pendant
//   speed 2(i+1) %, pet ancient boost 5(i+1) %.
// Relics: reward, gold bonuses 2L %, damage bonuses 5L %, cuts (cooldown, codex, price, hit points)
//   0.3L % (30 % at the top level 100), flat attack and fever seconds 5 + L/10; merge chance
//   100 - 0.45L %.
// Skills: damage 200 + 20L, 300 + 30L, 500 + 50L, 800 + 80L % for 1 + L/20 .. 3 + L/20 points;
//   hits 1 + L, lifetimes 3 + L/20 s, meteor hits 10 + L/10.
// Ancient power: 10L % for attack, critical and holy, 2L % gold, L/50 dungeon seconds, 5L % attack;
//   5 + 2L fragments. Neutron star: 2L % on the wing mains, L/50 on the multipliers.
// Wings (track level 0..10): rift factor 100 + 10L % from level 1, fragments 1 + L/5, cost cut 3L %,
//   gold and attack 10L %, sub tracks 5L % (hit points 1.5L %, dungeon time L s).
// Magic circles: 100 + 50L stones, success 95 - 0.9L %, level loss L/2 %, items 1 + L/25; drop
//   chance L/10 points, attack and gold 2L %, hit points 0.3L %. The hit-point cuts of relic 11,
//   the frost circle and the fire wing's sub track stay at 75 % together at their tops.
// Runes: 1 + L/10 runes per try at max(10, 100 - L) %, damage (page + rune) L/2 %.
#include "TableGenerator.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace {

constexpr int kStageRows = 3500;       // stages 0..3498 and the row after the last
constexpr int kEquipmentRows = 3001;   // levels 0..3000
constexpr int kEquipmentColumns = 25;  // EquiIndex 0..24
constexpr int kLastDropWeapon = 21;

using Curve = std::function<double(int)>;

struct Column {
    std::string Header;
    int Rows = 0;
    Curve Value;
};

double Floor(double value) {
    return std::floor(value);
}

void AppendNumber(std::string& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    out.append(buffer, result.ptr);
}

// Columns hold rows from 0; a column with fewer rows than the one before it ends its rows early,
// so columns must come longest first.
GeneratedTable Build(std::string resource, std::vector<Column> columns) {
    int rows = 0;
    for (const Column& column : columns) rows = std::max(rows, column.Rows);
    std::string text;
    text.reserve(static_cast<size_t>(rows) * columns.size() * 8);
    for (size_t c = 0; c < columns.size(); ++c) text += (c ? "," : "") + columns[c].Header;
    text += '\n';
    for (int r = 0; r < rows; ++r) {
        for (size_t c = 0; c < columns.size() && columns[c].Rows > r; ++c) {
            if (c) text += ',';
            AppendNumber(text, columns[c].Value(r));
        }
        text += '\n';
    }
    return {std::move(resource), std::move(text)};
}

std::vector<Column> PerItem(const std::string& prefix, int rows, const std::function<double(int, int)>& value) {
    std::vector<Column> columns;
    for (int i = 0; i < kEquipmentColumns; ++i)
        columns.push_back({prefix + std::to_string(i), rows, [value, i](int r) { return value(i, r); }});
    return columns;
}

double StageHp(int s) {
    return 30.0 * (1.0 + s / 10.0) * std::pow(1.018, s);
}
double StageGold(int s) {
    return 5.0 * (1.0 + s / 10.0) * std::pow(1.017, s);
}
double Grown(double base, double rate, int level) {
    return base * (1.0 + level / 10.0) * std::pow(rate, level);
}

GeneratedTable NewMonster() {
    return Build("NewMonster",
                 {
                     {"hp", kStageRows, StageHp},
                     {"gold", kStageRows, StageGold},
                     {"boss_hp", kStageRows, [](int s) { return 15.0 * StageHp(s); }},
                     {"boss_gold", kStageRows, [](int s) { return 20.0 * StageGold(s); }},
                     {"tower_hp", 301, [](int f) { return 40.0 * StageHp(std::min(10 * f + 50, kStageRows - 1)); }},
                     {"treasure_hp", 10, [](int t) { return 8.0 * StageHp(300 * t); }},
                 });
}

GeneratedTable NewDropSword() {
    constexpr int kBand = 160;  // stages per weapon
    return Build("NewDropSword",
                 {
                     {"SwordNum", kStageRows, [](int s) { return std::min(s / kBand, kLastDropWeapon); }},
                     {"Percent", kStageRows, [](int s) { return 3.0 + 2.0 * (s % kBand) / kBand; }},
                 });
}

GeneratedTable ReinForce() {
    return Build("ReinForce",
                 {
                     {"Damage", 50001, [](int L) { return 10.0 + 2.0 * L + L * static_cast<double>(L) / 1000.0; }},
                     {"DamagePrice", 50001, [](int L) { return Grown(10.0, 1.0011, L); }},
                     {"CriticalDamage", 5002, [](int L) { return 50.0 + 10.0 * L; }},
                     {"CriticalDamagePrice", 5002, [](int L) { return Grown(100.0, 1.004, L); }},
                     {"HolyDamage", 5002, [](int L) { return 100.0 + 20.0 * L; }},
                     {"HolyDamagePrice", 5002, [](int L) { return Grown(1000.0, 1.004, L); }},
                     {"CriticalPercent", 1002, [](int L) { return std::min(1000.0, 10.0 + 2.0 * L); }},
                     {"CriticalPercentPrice", 1002, [](int L) { return Grown(200.0, 1.01, L); }},
                     {"HolyPercent", 1002, [](int L) { return std::min(1000.0, 5.0 + L); }},
                     {"HolyPercentPrice", 1002, [](int L) { return Grown(1e5, 1.01, L); }},
                     {"NewDamage", 502, [](int L) { return 1.0 + L / 50.0; }},
                     {"NewDamagePrice", 502, [](int L) { return 1e10 * std::pow(1.03, L); }},
                     {"NewCriticalDamage", 502, [](int L) { return 1.0 + L / 50.0; }},
                     {"NewCriticalDamagePrice", 502, [](int L) { return 10.0 + 2.0 * L; }},
                     {"NewHolyDamage", 502, [](int L) { return 1.0 + L / 50.0; }},
                     {"NewHolyDamagePrice", 502, [](int L) { return 1000.0 + 100.0 * L; }},
                 });
}

GeneratedTable NewSkill() {
    constexpr int kDamageRows = 20001;
    return Build("newskill", {
                                 {"Skill1", kDamageRows, [](int L) { return 200.0 + 20.0 * L; }},
                                 {"Skill1Price", kDamageRows, [](int L) { return 1.0 + L / 20; }},
                                 {"Skill3", kDamageRows, [](int L) { return 300.0 + 30.0 * L; }},
                                 {"Skill3Price", kDamageRows, [](int L) { return 1.0 + L / 20; }},
                                 {"Skill5", kDamageRows, [](int L) { return 500.0 + 50.0 * L; }},
                                 {"Skill5Price", kDamageRows, [](int L) { return 2.0 + L / 20; }},
                                 {"Skill7", kDamageRows, [](int L) { return 800.0 + 80.0 * L; }},
                                 {"Skill7Price", kDamageRows, [](int L) { return 3.0 + L / 20; }},
                                 {"Skill6", 1002, [](int L) { return 10.0 + L / 10; }},
                                 {"Skill6Price", 1002, [](int L) { return 5.0 + L / 5; }},
                                 {"Skill4", 102, [](int L) { return 3.0 + L / 20.0; }},
                                 {"Skill4Price", 102, [](int L) { return 10.0 + 2.0 * L; }},
                                 {"Skill8", 102, [](int L) { return 3.0 + L / 20.0; }},
                                 {"Skill8Price", 102, [](int L) { return 20.0 + 4.0 * L; }},
                                 {"Skill2", 21, [](int L) { return 1.0 + L; }},
                                 {"Skill2Price", 21, [](int L) { return 50.0 + 50.0 * L; }},
                             });
}

GeneratedTable Treasure() {
    constexpr int kRows = 202;  // relic levels 0..200 and one more
    std::vector<Column> columns;
    const auto relic = [&](int i, Curve curve) { columns.push_back({"Ability" + std::to_string(i), kRows, curve}); };
    for (int i = 0; i <= 2; ++i) relic(i, [](int L) { return 2.0 * L; });
    for (int i = 3; i <= 5; ++i) relic(i, [](int L) { return 5.0 * L; });
    relic(6, [](int L) { return 2.0 * L; });
    relic(7, [](int L) { return 0.3 * L; });
    relic(8, [](int L) { return 5.0 + L / 10.0; });
    for (int i = 9; i <= 12; ++i) relic(i, [](int L) { return 0.3 * L; });
    columns.push_back({"Percent", kRows, [](int L) { return std::max(10.0, 100.0 - 0.45 * L); }});
    return Build("Treasure", std::move(columns));
}

GeneratedTable AncientPower() {
    constexpr int kRows = 1001;
    return Build("AncientPower", {
                                     {"ancientpower1", kRows, [](int L) { return 10.0 * L; }},
                                     {"ancientpower2", kRows, [](int L) { return 10.0 * L; }},
                                     {"ancientpower3", kRows, [](int L) { return 10.0 * L; }},
                                     {"ancientpower4", kRows, [](int L) { return 2.0 * L; }},
                                     {"ancientpower5", kRows, [](int L) { return Floor(L / 50.0); }},
                                     {"ancientpower6", kRows, [](int L) { return 5.0 * L; }},
                                     {"percent", kRows, [](int) { return 100.0; }},
                                     {"price", kRows, [](int L) { return 5.0 + 2.0 * L; }},
                                 });
}

GeneratedTable NeutronStar() {
    constexpr int kRows = 102;
    return Build("NeutronStar", {
                                    {"Wing_Main1", kRows, [](int L) { return 2.0 * L; }},
                                    {"Wing_Main2", kRows, [](int L) { return L / 50.0; }},
                                    {"Wing_Main4", kRows, [](int L) { return 2.0 * L; }},
                                    {"Wing_Main5", kRows, [](int L) { return 2.0 * L; }},
                                    {"Damage", kRows, [](int L) { return L / 50.0; }},
                                    {"CriticalDamage", kRows, [](int L) { return L / 50.0; }},
                                    {"HolyDamage", kRows, [](int L) { return L / 50.0; }},
                                });
}

GeneratedTable Wing() {
    constexpr int kRows = 12;  // track levels 0..10 and one more
    std::vector<Column> columns{
        {"Main1", kRows, [](int L) { return L == 0 ? 0.0 : 100.0 + 10.0 * L; }},
        {"Main2", kRows, [](int L) { return 1.0 + L / 5.0; }},
        {"Main3", kRows, [](int L) { return 3.0 * L; }},
        {"Main4", kRows, [](int L) { return 10.0 * L; }},
        {"Main5", kRows, [](int L) { return 10.0 * L; }},
        {"Sub1_1", kRows, [](int L) { return 5.0 * L; }},
        {"Sub1_2", kRows, [](int L) { return 5.0 * L; }},
        {"Sub1_3", kRows, [](int L) { return 1.5 * L; }},
        {"Sub1_4", kRows, [](int L) { return 5.0 * L; }},
        {"Sub1_5", kRows, [](int L) { return 1.0 * L; }},
    };
    for (int w = 1; w <= 5; ++w) columns.push_back({"Sub2_" + std::to_string(w), kRows, [](int L) { return 5.0 * L; }});
    return Build("Wing", std::move(columns));
}

GeneratedTable Halo() {
    constexpr int kRows = 101;
    return Build("halo", {
                             {"Price", kRows, [](int L) { return 100.0 + 50.0 * L; }},
                             {"PersentIndex", kRows, [](int L) { return 95.0 - 0.9 * L; }},
                             {"ReinforceDownPersentIndex", kRows, [](int L) { return L / 2.0; }},
                             {"HaloBusterIndex", kRows, [](int L) { return 1.0 + L / 25; }},
                             {"HaloSaverIndex", kRows, [](int L) { return 1.0 + L / 25; }},
                             {"fadedHaloAbility", kRows, [](int L) { return L / 10.0; }},
                             {"dawnHaloAbility", kRows, [](int L) { return 2.0 * L; }},
                             {"frostHaloAbility", kRows, [](int L) { return 0.3 * L; }},
                             {"softeningHaloAbility", kRows, [](int L) { return 2.0 * L; }},
                         });
}

GeneratedTable Rune() {
    constexpr int kRows = 101;
    std::vector<Column> columns{
        {"Price1", kRows, [](int L) { return 1.0 + L / 10; }},
        {"persent", kRows, [](int L) { return std::max(10.0, 100.0 - L); }},
    };
    for (int page = 1; page <= 5; ++page)
        for (int rune = 1; rune <= 5; ++rune)
            columns.push_back({"RuneDamage" + std::to_string(page) + "_" + std::to_string(rune), kRows,
                               [page, rune](int L) { return (page + rune) * L / 2.0; }});
    return Build("Rune", std::move(columns));
}

GeneratedTable RowZero(std::string resource, const std::function<double(int)>& value) {
    return Build(std::move(resource), PerItem("EquiAbility2_", 1, [value](int i, int) { return value(i); }));
}

}  // namespace

std::vector<GeneratedTable> TableGenerator::All() {
    std::vector<GeneratedTable> tables;
    tables.push_back(Build("Sword_PossesionAbility", PerItem("PossesionAbility", kEquipmentRows,
                                                             [](int i, int l) { return (i + 1) * (2.0 + l / 10.0); })));
    tables.push_back(Build("Sword_EquiAbility1", PerItem("EquiAbility1_", kEquipmentRows,
                                                         [](int i, int l) { return (i + 1) * (10.0 + l / 2.0); })));
    tables.push_back(RowZero("Sword_EquiAbility2", [](int i) { return 40.0 * i; }));
    tables.push_back(Build("Sword_ReinforcePrice", PerItem("ReinforcePrice", kEquipmentRows,
                                                           [](int i, int l) { return (i + 1) * (10.0 + 2.0 * l); })));
    tables.push_back(Build("Sword_EquiAbility1_RP", PerItem("EquiAbility1_", kEquipmentRows,
                                                            [](int i, int l) { return (i + 1) * (1.0 + l / 20.0); })));
    tables.push_back(RowZero("Ring_EquiAbility2", [](int i) { return 5.0 * (i + 1); }));
    tables.push_back(RowZero("Pendant_EquiAbility2", [](int i) { return 2.0 * (i + 1); }));
    tables.push_back(RowZero("Pet_EquiAbility2", [](int i) { return 5.0 * (i + 1); }));
    tables.push_back(Treasure());
    tables.push_back(NewMonster());
    tables.push_back(ReinForce());
    tables.push_back(NewDropSword());
    tables.push_back(NewSkill());
    tables.push_back(Rune());
    tables.push_back(Halo());
    tables.push_back(AncientPower());
    tables.push_back(Wing());
    tables.push_back(NeutronStar());
    return tables;
}
