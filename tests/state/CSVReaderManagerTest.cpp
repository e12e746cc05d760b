/*
 * Checks the shipped tables as data, so that an edit to a table which breaks what play relies on
 * fails here. The tables are static members of CSVReaderManager, filled once for the whole suite
 * and only read afterwards. The tests go from the plain to the specific: enough rows, a number in
 * the cells that are read, values in a workable range, and then rules of balance such as caps on
 * reductions and prices that keep rising.
 */
#include "state/CSVReaderManager.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using M = CSVReaderManager;

// The shipped tables, loaded the way the main scene does: by waking a CSVReaderManager.
class CSVReaderManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The engine and its object live only for this function. The tables are static and stay
        // filled after both are gone, so the tests need no engine of their own.
        engine::Engine game;
        engine::GameObject::Create("CSVReaderManager").AddComponent<CSVReaderManager>();
        game.Step();
    }
};

TEST_F(CSVReaderManagerTest, WakingFillsAllTablesWithTheRowsPlayCanReach) {
    // Each figure is the highest row needed plus one, because level 0 has a row too: level 3000
    // needs 3001 rows. Tables may be longer, since the check is "at least". A rise in a top level
    // has to be matched here and in the list of cells further down.
    const std::pair<const DataTable*, int> minimumRows[] = {
        {&M::S_PossesionAbilityData, 3001},
        {&M::S_EquiAbility1Data, 3001},
        {&M::S_EquiAbility2Data, 1},
        {&M::S_ReinforcePriceData, 3001},
        {&M::R_PossesionAbilityData, 3001},
        {&M::R_EquiAbility1Data, 3001},
        {&M::R_EquiAbility2Data, 1},
        {&M::R_ReinforcePriceData, 3001},
        {&M::P_PossesionAbilityData, 3001},
        {&M::P_EquiAbility1Data, 3001},
        {&M::P_EquiAbility2Data, 1},
        {&M::Pet_EquiAbility2Data, 1},
        {&M::P_ReinforcePriceData, 3001},
        {&M::TreasureData, 201},
        {&M::MonsterData, 3500},
        {&M::ReinForceData, 50001},
        {&M::DropSword, 3499},
        {&M::SkillData, 20001},
        {&M::RuneData, 101},
        {&M::HaloData, 101},
        {&M::AncientData, 1001},
        {&M::WingData, 11},
        {&M::NeutronStarData, 102},
    };
    for (const auto& [table, rows] : minimumRows) EXPECT_GE(table->Count(), rows);
}

TEST_F(CSVReaderManagerTest, SharedResourcesGiveEqualCopies) {
    for (const DataTable* copy : {&M::R_EquiAbility1Data, &M::P_PossesionAbilityData, &M::P_EquiAbility1Data}) {
        // Equal counts are asserted first; row 2999 then stands for the rest of the table.
        ASSERT_EQ(copy->Count(), M::R_PossesionAbilityData.Count());
        EXPECT_EQ((*copy)[2999].Float("EquiAbility1_23"), M::R_PossesionAbilityData[2999].Float("EquiAbility1_23"));
    }
    EXPECT_EQ(M::P_ReinforcePriceData[3000].Float("ReinforcePrice24"),
              M::S_ReinforcePriceData[3000].Float("ReinforcePrice24"));
}

// Each cell a Part reads exists at the last row it can be read at.
TEST_F(CSVReaderManagerTest, EveryColumnReadExistsUpToItsLastLevel) {
    // Columns of one table may end at different rows, so the row count alone proves too little.
    // ReinForceData is read at row 50000 for DamagePrice but only at 995 for HolyPercentPrice. The
    // number in each entry is a row index, not a count.
    const std::vector<std::tuple<const DataTable*, std::string, int>> cells = {
        {&M::MonsterData, "hp", 3499},
        {&M::MonsterData, "gold", 3499},
        {&M::MonsterData, "boss_hp", 3498},
        {&M::MonsterData, "boss_gold", 3499},
        {&M::MonsterData, "hp", 1501},
        {&M::MonsterData, "tower_hp", 300},
        {&M::MonsterData, "treasure_hp", 9},
        {&M::DropSword, "SwordNum", 3498},
        {&M::DropSword, "Percent", 3498},
        {&M::ReinForceData, "DamagePrice", 50000},
        {&M::ReinForceData, "HolyDamage", 5000},
        {&M::ReinForceData, "HolyPercentPrice", 995},
        {&M::ReinForceData, "NewHolyDamagePrice", 500},
        {&M::SkillData, "Skill7Price", 20000},
        {&M::SkillData, "Skill6", 1000},
        {&M::SkillData, "Skill8Price", 100},
        {&M::SkillData, "Skill2Price", 19},
        {&M::TreasureData, "Ability5", 200},
        {&M::TreasureData, "Percent", 200},
        {&M::AncientData, "ancientpower6", 1000},
        {&M::AncientData, "price", 1000},
        {&M::AncientData, "percent", 1000},
        {&M::NeutronStarData, "HolyDamage", 101},
        {&M::NeutronStarData, "Wing_Main2", 101},
        {&M::WingData, "Sub2_5", 10},
        {&M::WingData, "Main1", 10},
        {&M::HaloData, "softeningHaloAbility", 100},
        {&M::HaloData, "HaloSaverIndex", 100},
        {&M::RuneData, "RuneDamage5_5", 100},
        {&M::RuneData, "persent", 100},
        {&M::S_EquiAbility2Data, "EquiAbility2_23", 0},
        {&M::Pet_EquiAbility2Data, "EquiAbility2_23", 0},
        {&M::S_PossesionAbilityData, "PossesionAbility24", 3000},
    };
    // IsNumber is false both for an absent cell and for one that holds text, so either one fails
    // and is named by header and row.
    for (const auto& [table, header, row] : cells)
        EXPECT_TRUE((*table)[row].IsNumber(header)) << header << " @ " << row;
}

TEST_F(CSVReaderManagerTest, NumbersStayFiniteAndFarFromTheFloatMaximum) {
    for (const DataTable* table : {&M::MonsterData, &M::ReinForceData, &M::SkillData, &M::S_ReinforcePriceData,
                                   &M::TreasureData, &M::AncientData, &M::HaloData, &M::RuneData, &M::WingData}) {
        // Every seventh row is sampled to keep the run short. With 50001 rows that makes 7143
        // rows, from 0 up to 49994.
        for (int r = 0; r < table->Count(); r += 7)
            for (const std::string& header : table->Headers()) {
                // Find gives nothing for absent cells and for text, and those are let through
                // because columns may be short. The largest float is about 3.4e38, so a limit of
                // 1e34 leaves room to multiply a value by more than ten thousand before it
                // overflows.
                const auto value = (*table)[r].Find(header);
                ASSERT_TRUE(!value || (std::isfinite(*value) && std::fabs(*value) < 1e34f)) << header << " @ " << r;
            }
    }
}

TEST_F(CSVReaderManagerTest, MultipliersStartAtOneAndNeutronMultipliersAtZero) {
    // A factor of 1 leaves a product as it is, whereas a factor of 0 at level 0 would wipe it out.
    for (const char* column : {"NewDamage", "NewCriticalDamage", "NewHolyDamage"})
        EXPECT_EQ(M::ReinForceData[0].Float(column), 1.0f) << column;
    for (const char* column : {"Damage", "CriticalDamage", "HolyDamage"})
        EXPECT_EQ(M::NeutronStarData[0].Float(column), 0.0f) << "a new game's neutron ability is 0: " << column;
}

TEST_F(CSVReaderManagerTest, CutsStayBelowAHundredPercentAtTheirTopLevels) {
    // The three reductions are added up at their top rows because the limit applies to their sum.
    // Cuts of 40, 30 and 30 would each pass alone but make 100 together, which would leave a
    // monster no hit points.
    const float monsterHp = M::TreasureData[100].Float("Ability11") + M::HaloData[100].Float("frostHaloAbility") +
                            M::WingData[10].Float("Sub1_3");
    EXPECT_LT(monsterHp, 100.0f) << "the monster hit-point reductions together";
    for (const char* cut : {"Ability7", "Ability9", "Ability10", "Ability12"})
        EXPECT_LT(M::TreasureData[100].Float(cut), 100.0f) << cut;
    EXPECT_LT(M::WingData[10].Float("Main3"), 100.0f);
    EXPECT_EQ(M::HaloData[0].Float("ReinforceDownPersentIndex"), 0.0f) << "level 0 cannot lose a level";
}

TEST_F(CSVReaderManagerTest, DroppedWeaponsStayWithinTheGradeLabels) {
    for (int s = 0; s < M::DropSword.Count(); ++s) {
        // Int throws when the cell is absent or is not a number, so a damaged row fails the test
        // too. The labels cover 22 grades, 0 to 21.
        const int weapon = M::DropSword[s].Int("SwordNum");
        ASSERT_TRUE(weapon >= 0 && weapon <= 21) << "stage " << s;
    }
}

TEST_F(CSVReaderManagerTest, ChanceColumnsReachAThousandPerMilleAndNeverPassIt) {
    for (const char* column : {"CriticalPercent", "HolyPercent"}) {
        int first = -1;
        // The column may end before the table does, so the walk stops at the first row without a
        // cell. first keeps the earliest level that reaches 1000 and stays at -1 if none does: for
        // 998, 999, 1000, 1000 it is 2.
        for (int L = 0; L < M::ReinForceData.Count() && M::ReinForceData[L].Has(column); ++L) {
            const float value = M::ReinForceData[L].Float(column);
            ASSERT_LE(value, 1000.0f);
            if (value >= 1000.0f && first < 0) first = L;
        }
        EXPECT_GE(first, 0) << column << " reaches 1000 within the table";
    }
}

TEST_F(CSVReaderManagerTest, NewPlayerKillsTheFirstMonsterInAFewSwingsAndEverythingClimbs) {
    // The damage of one swing at level 0: the base plus the treasure's flat bonus, raised by the
    // first sword's percentage. If the sum were 10 and the sword gave 50 percent, a swing would do
    // 15, so the first monster could have at most 75 hit points and the first boss at most 900.
    const double damage = (M::ReinForceData[0].Float("Damage") + M::TreasureData[0].Float("Ability8")) *
                          (1 + M::S_EquiAbility1Data[0].Float("EquiAbility1_0") / 100.0);

    EXPECT_LE(M::MonsterData[0].Float("hp") / damage, 5.0) << "swings for the first monster";
    EXPECT_LE(M::MonsterData[0].Float("boss_hp") / damage, 60.0) << "swings for the first boss";
    for (int s = 1; s < M::MonsterData.Count(); ++s) {
        // Strictly greater, so two equal neighbours fail. Cells are floats with 24 significant
        // bits: 16777216 and 16777217 become the same value, so steps between large numbers must
        // be big enough to survive the rounding.
        ASSERT_GT(M::MonsterData[s].Float("hp"), M::MonsterData[s - 1].Float("hp"));
        ASSERT_GT(M::MonsterData[s].Float("gold"), M::MonsterData[s - 1].Float("gold"));
    }
    for (int L = 1; L < M::ReinForceData.Count(); ++L)
        ASSERT_GT(M::ReinForceData[L].Float("DamagePrice"), M::ReinForceData[L - 1].Float("DamagePrice"));
}

}  // namespace
