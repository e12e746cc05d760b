/*
 * Fills the static tables from one list that pairs each table with its resource. The list has 23
 * entries but 18 distinct resources: one serves the three reinforce-price tables and another
 * serves four ring and pendant tables. Because the tables are static, they are shared by all users
 * and outlast the component that loaded them.
 */
#include "state/CSVReaderManager.hpp"

#include "engine/ComponentRegistry.hpp"
#include "state/CSVReader.hpp"

#include <array>
#include <map>
#include <string_view>
#include <utility>

namespace {
struct TableLoad {
    DataTable* Table;
    std::string_view Resource;
};
}  // namespace

void CSVReaderManager::LoadTables() {
    using M = CSVReaderManager;
    // clang-format off
    const std::array<TableLoad, 23> loads{{
        {&M::S_PossesionAbilityData, "Sword_PossesionAbility"},
        {&M::S_EquiAbility1Data,     "Sword_EquiAbility1"},
        {&M::S_EquiAbility2Data,     "Sword_EquiAbility2"},
        {&M::S_ReinforcePriceData,   "Sword_ReinforcePrice"},
        {&M::R_PossesionAbilityData, "Sword_EquiAbility1_RP"},
        {&M::R_EquiAbility1Data,     "Sword_EquiAbility1_RP"},
        {&M::R_EquiAbility2Data,     "Ring_EquiAbility2"},
        {&M::R_ReinforcePriceData,   "Sword_ReinforcePrice"},
        {&M::P_PossesionAbilityData, "Sword_EquiAbility1_RP"},
        {&M::P_EquiAbility1Data,     "Sword_EquiAbility1_RP"},
        {&M::P_EquiAbility2Data,     "Pendant_EquiAbility2"},
        {&M::Pet_EquiAbility2Data,   "Pet_EquiAbility2"},
        {&M::P_ReinforcePriceData,   "Sword_ReinforcePrice"},
        {&M::TreasureData,           "Treasure"},
        {&M::MonsterData,            "NewMonster"},
        {&M::ReinForceData,          "ReinForce"},
        {&M::DropSword,              "NewDropSword"},
        {&M::SkillData,              "newskill"},
        {&M::RuneData,               "Rune"},
        {&M::HaloData,               "halo"},
        {&M::AncientData,            "AncientPower"},
        {&M::WingData,               "Wing"},
        {&M::NeutronStarData,        "NeutronStar"},
    }};
    // clang-format on
    std::map<std::string_view, const DataTable*> parsed;
    // The map lives for one call, so calling LoadTables again reads every resource afresh and
    // replaces the tables in place.
    for (const TableLoad& load : loads) {
        // A resource seen earlier is copied from the first table that took it.
        if (const auto it = parsed.find(load.Resource); it != parsed.end()) {
            *load.Table = *it->second;
            continue;
        }
        *load.Table = CSVReader::Read(load.Resource);
        // The pointer stays good because the tables are static. A missing resource is recorded
        // too, so its error is logged once and not per table.
        parsed.emplace(load.Resource, load.Table);
    }
}

void CSVReaderManager::OnAwake() {
    LoadTables();
}

VELMIRE_COMPONENT(CSVReaderManager)
