#pragma once
// CSVReaderManager: holds the game's 23 data tables, loaded from their CSV resources when its object
// wakes, before any component of the scene starts. Tables are read-only once loaded.
#include "engine/Component.hpp"
#include "state/DataTable.hpp"

class CSVReaderManager : public engine::Component {
public:
    static inline DataTable S_PossesionAbilityData;
    static inline DataTable S_EquiAbility1Data;
    static inline DataTable S_EquiAbility2Data;
    static inline DataTable S_ReinforcePriceData;
    static inline DataTable R_PossesionAbilityData;
    static inline DataTable R_EquiAbility1Data;
    static inline DataTable R_EquiAbility2Data;
    static inline DataTable R_ReinforcePriceData;
    static inline DataTable P_PossesionAbilityData;
    static inline DataTable P_EquiAbility1Data;
    static inline DataTable P_EquiAbility2Data;
    static inline DataTable Pet_EquiAbility2Data;
    static inline DataTable P_ReinforcePriceData;
    static inline DataTable TreasureData;
    static inline DataTable MonsterData;
    static inline DataTable ReinForceData;
    static inline DataTable DropSword;
    static inline DataTable SkillData;
    static inline DataTable RuneData;
    static inline DataTable HaloData;
    static inline DataTable AncientData;
    static inline DataTable WingData;
    static inline DataTable NeutronStarData;

    // Assigns all 23 tables, in their load order. A resource shared by several tables is parsed
    // once and copied, so each table still holds its own equal copy.
    static void LoadTables();

private:
    void OnAwake() override;
};
