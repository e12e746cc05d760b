/*
 * Checks that the key-value store brings its entries back from a file in the data folder, and what
 * it answers for missing keys, wrong types, a damaged file and a failed write. Each test creates a
 * DataFolder before it touches a store, because the folder in force decides which entries the
 * store sees.
 */
#include "engine/services/Preferences.hpp"

#include "DataFolder.hpp"

#include <gtest/gtest.h>

namespace {
using engine::Preferences;

TEST(Preferences, EntriesSurviveARestartOfTheStore) {
    DataFolder folder;
    {
        Preferences store;
        store.SetString("Notification", "무료 다이아 3만개 지급");
        store.SetInt("Level", -42);
        store.SetFloat("Volume", 0.3f);
        ASSERT_TRUE(store.Save());
    }

    const Preferences reopened;

    EXPECT_EQ(reopened.GetString("Notification"), "무료 다이아 3만개 지급");
    EXPECT_EQ(reopened.GetInt("Level"), -42);
    EXPECT_EQ(reopened.GetFloat("Volume"), 0.3f) << "a float comes back bit for bit";
    EXPECT_TRUE(reopened.HasKey("Level"));
}

TEST(Preferences, MissingOrMistypedKeyReadsAsItsTypesEmptyValue) {
    DataFolder folder;
    Preferences store;
    // The text looks like a number on purpose: GetInt gives 0 for it, not 12, so values are not
    // converted between types.
    store.SetString("Text", "12");
    store.SetInt("Number", 7);

    EXPECT_EQ(store.GetString("Absent"), "");
    EXPECT_EQ(store.GetInt("Absent"), 0);
    EXPECT_EQ(store.GetFloat("Absent"), 0.0f);
    EXPECT_EQ(store.GetInt("Text"), 0);
    EXPECT_EQ(store.GetString("Number"), "");
    EXPECT_EQ(store.GetFloat("Number"), 0.0f);
    EXPECT_FALSE(store.HasKey("Absent"));
}

TEST(Preferences, DamagedFileStartsEmptyAndAFailedWriteKeepsTheLastGoodFile) {
    DataFolder folder;
    ASSERT_TRUE(engine::Files::Data().Write(Preferences::kFileName, "{not json"));
    Preferences store;
    EXPECT_EQ(store.GetString("Notification"), "");
    store.SetString("Notification", "first");
    ASSERT_TRUE(store.Save());

    store.SetString("Notification", "second");
    // The switch is static and would also hit later saves, so it is on for this one save only.
    engine::Files::SetFailBeforeRename(true);
    const bool saved = store.Save();
    engine::Files::SetFailBeforeRename(false);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(store.Dirty()) << "an unsaved change is tried again at the next save";
    // A new store has only the file to read, which still holds "first" because the write stopped
    // before its rename.
    EXPECT_EQ(Preferences().GetString("Notification"), "first");
}

TEST(Preferences, MainStoreFollowsTheDataFolder) {
    {
        DataFolder first;
        Preferences::Main().SetString("Notification", "kept here");
        ASSERT_TRUE(Preferences::Main().Save());
    }
    DataFolder second("-other");

    EXPECT_EQ(Preferences::Main().GetString("Notification"), "") << "another data folder is another store";
}

}  // namespace
