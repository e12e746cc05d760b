/*
 * Checks the shape of the saved state without an engine or a file: the field list that
 * VisitSaveFields walks, the values of a new game, and the indexing rules of IntArray. Adding,
 * removing or retyping a saved field means changing the counts here as well.
 */
#include "state/AutoSave.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

TEST(AutoSave, FieldListHoldsEveryFieldOnceWithItsType) {
    std::map<SaveFieldKind, int> counts;
    std::set<std::string> names;
    int fields = 0;

    VisitSaveFields(AutoSave::Instance(), [&](std::string_view name, auto& value) {
        // decltype(value) is a reference type here, so the reference is stripped before the kind
        // is looked up.
        ++counts[KindOfSaveField<std::remove_cvref_t<decltype(value)>>()];
        names.emplace(name);
        ++fields;
    });

    // The total and the kinds have to move together: 169 + 92 + 74 + 17 + 10 + 7 = 369. The set of
    // names drops duplicates, so it matches the total only when no name repeats.
    EXPECT_EQ(fields, 369);
    EXPECT_EQ(names.size(), 369u) << "field names are unique";
    EXPECT_EQ(counts[SaveFieldKind::Int], 169);
    EXPECT_EQ(counts[SaveFieldKind::Float], 92);
    EXPECT_EQ(counts[SaveFieldKind::Array], 74);
    EXPECT_EQ(counts[SaveFieldKind::Bool], 17);
    EXPECT_EQ(counts[SaveFieldKind::Double], 10);
    EXPECT_EQ(counts[SaveFieldKind::String], 7);
}

TEST(AutoSave, NewGameHasTheGivenDefaults) {
    // A local object, not the singleton, so changes made by other tests cannot leak into the
    // defaults.
    const AutoSave state;

    EXPECT_EQ(state.BizarreRock, 1.0f);
    EXPECT_EQ(state.SwordNum, 1);
    EXPECT_EQ(state.RingNum, 0);
    EXPECT_EQ(state.HaloNum, 4);
    EXPECT_EQ(state.WingNum, 99);
    EXPECT_EQ(state.WingMonsterDrainage, 2);
    EXPECT_EQ(state.Damagetime, 1800);
    EXPECT_EQ(state.ADFreeGold, 1800);
    EXPECT_TRUE(state.DamageBool && state.GoldBool && state.SpeedBool && state.ADFreeGoldBool);
    EXPECT_TRUE(state.FCM && state.AutoSkillLock);
    EXPECT_FALSE(state.AutoBoss);
    EXPECT_EQ(state.BackGroundSound, 0.5f);
    EXPECT_EQ(state.EffectSound, 0.25f);
    EXPECT_EQ(state.ScreenQuality, 2);
    EXPECT_EQ(state.EffectOnOff, 1);
    EXPECT_EQ(state.HotTime_Gold, 1);
    EXPECT_EQ(state.TotalDamage, 1.0);
    EXPECT_EQ(state.Skill4TotalDamage, 1.0);
    EXPECT_EQ(state.TotalNormalDamage, 0.0);
    EXPECT_EQ(state.FeverGauge, 10.0f);
    EXPECT_EQ(state.FeverSec, 4.5f);
    EXPECT_EQ(state.gold, 0.0);
    EXPECT_EQ(state.NickName, "");
    EXPECT_EQ(state.Google_id, "");
}

TEST(AutoSave, ArraysStartWithTheirNewGameLengthAllZero) {
    const AutoSave state;

    EXPECT_EQ(state.sword.Length(), 25);
    EXPECT_EQ(state.TutorialEachNum.Length(), 40);
    EXPECT_EQ(state.Quest1Check.Length(), 6);
    EXPECT_EQ(state.CollectionItem.Length(), 300);
    EXPECT_EQ(state.CollectionCount.Length(), 100);
    EXPECT_EQ(state.NormalPassEnd2.Length(), 51);
    EXPECT_EQ(state.PremierPassEnd2.Length(), 26);
    EXPECT_EQ(state.TreasureLevel.Length(), 13);
    EXPECT_EQ(state.FreeBuff.Length(), 3);
    for (const int value : state.CollectionItem) EXPECT_EQ(value, 0);
}

TEST(IntArray, ReadPastTheEndGivesZeroAndKeepsTheLength) {
    AutoSave state;
    state.ring[3] = 7;

    EXPECT_EQ(state.ring[3], 7);
    // The array has 25 entries, so 25 is the first index past the end. state is not const, so this
    // indexing takes the same path as a write; only an assignment may make the array grow.
    EXPECT_EQ(state.ring[25], 0);
    EXPECT_EQ(state.ring[-1], 0);
    EXPECT_EQ(state.ring[100000], 0);
    EXPECT_EQ(state.ring.Length(), 25) << "reading never changes the length";
}

TEST(IntArray, WritePastTheEndGrowsTheArrayWithZeros) {
    IntArray array(2);

    // Index 4 on a length of 2 makes the length 5. The new cells start at zero, so += 3 stores 3,
    // and cells 2 and 3 stay 0.
    array[4] += 3;
    array[1]++;

    // The extra parentheses keep the commas in the braces from being read as separators of macro
    // arguments.
    EXPECT_EQ(array, (IntArray{0, 1, 0, 0, 3}));
}

TEST(IntArray, WritesOutsideTheCapAreRefused) {
    IntArray array(2);

    array[-1] = 5;
    // kMaxLength is itself already outside the cap. Both writes vanish without an exception and
    // the length stays 2.
    array[IntArray::kMaxLength] = 5;

    EXPECT_EQ(array, (IntArray{0, 0}));
}

}  // namespace
