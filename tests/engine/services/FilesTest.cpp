/*
 * Checks that the file store replaces files whole, stays inside its folder and lists predictably.
 * Each test creates a DataFolder first, so that Files::Data() works on an empty folder of its own.
 */
#include "engine/services/Files.hpp"

#include "DataFolder.hpp"

#include <gtest/gtest.h>

namespace {
using engine::Files;

TEST(Files, WriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    DataFolder folder;
    Files& files = Files::Data();
    ASSERT_TRUE(files.Write("savefile.json", R"({"gold":1})"));

    // The switch is shared by all of Files, so it is turned off right after the one write, before
    // anything can fail and leave it on.
    Files::SetFailBeforeRename(true);
    const bool written = files.Write("savefile.json", R"({"gold":2,"half":)");
    Files::SetFailBeforeRename(false);

    EXPECT_FALSE(written) << "an interrupted write is not reported as done";
    EXPECT_EQ(files.Read("savefile.json"), R"({"gold":1})") << "the old file must stay whole";
    ASSERT_TRUE(files.Write("savefile.json", R"({"gold":3})"));
    EXPECT_EQ(files.Read("savefile.json"), R"({"gold":3})") << "a leftover temporary file must not block later writes";
}

TEST(Files, NamesThatLeaveTheFolderAreRefused) {
    DataFolder folder;
    const Files& files = Files::Data();

    // In turn: a step up, an absolute path, a path that goes in and then out again, and no name at
    // all.
    for (const char* name : {"../escape.txt", "/tmp/absolute.txt", "a/../../b.txt", ""}) {
        EXPECT_FALSE(files.Write(name, "x")) << name;
        EXPECT_FALSE(files.Read(name).has_value()) << name;
    }
}

TEST(Files, ListGivesThePlainFilesOfAFolderSorted) {
    DataFolder folder;
    const Files& files = Files::Data();
    ASSERT_TRUE(files.Write("inbox/b.json", "2"));
    ASSERT_TRUE(files.Write("inbox/a.json", "1"));
    // Neither the subfolder nor the file in it may appear in the listing. Writing b before a shows
    // that the order comes from sorting.
    ASSERT_TRUE(files.Write("inbox/deeper/c.json", "3"));

    EXPECT_EQ(files.List("inbox"), (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_TRUE(files.List("missing").empty());
}

}  // namespace
