/*
 * Covers the decisions drawn from the server's status reply: whether the client version is
 * accepted, whether maintenance is on, and whether a player may enter during it. Each reader
 * returns an optional, so an unreadable reply stays distinct from a readable false.
 */
#include "state/ServerStatus.hpp"

#include <gtest/gtest.h>

TEST(ServerStatus, VersionRuleIsASubstringTestOnEitherText) {
    struct Case {
        const char* version;
        const char* subVersion;
        bool accepted;
    };
    const Case cases[] = {
        {"1.3.0", "", true},   {"1.2.9", "1.3.0", true},  {"1.3", "", false}, {"1.3.0.1", "", true},
        {"v1.3.0b", "", true}, {"1.3.1", "1.2.0", false}, {"", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServerStatus::VersionAccepted(c.version, c.subVersion), c.accepted)
            << c.version << " / " << c.subVersion;
}

TEST(ServerStatus, ReadersTakeOnlyTheirKeys) {
    const char* full = R"({"test":true,"version":"1.2.9","sub_version":"1.3.0","test_text":"점검 중"})";
    const char* onlyTest = R"({"test":false})";
    const char* noSubVersion = R"({"test":false,"version":"1.3.0"})";

    const auto status = ServerStatus::Read(full);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->Test);
    EXPECT_EQ(status->TestText, "점검 중");
    // The version 1.2.9 alone would fail; sub_version 1.3.0 carries it.
    EXPECT_EQ(ServerStatus::ReadVersionAccepted(full), true);
    EXPECT_EQ(ServerStatus::ReadTest(onlyTest), false);
    EXPECT_EQ(ServerStatus::Read(onlyTest), std::nullopt) << "a reader whose key is missing fails";
    EXPECT_EQ(ServerStatus::ReadVersionAccepted(noSubVersion), std::nullopt);
}

TEST(ServerStatus, UnreadableRepliesGiveNothing) {
    // Valid JSON is not enough: an array, a bare true and a null value are refused too.
    for (const char* reply : {"", "[]", "true", "{", "<html>", R"({"test":"maybe"})", R"({"test":null})"})
        EXPECT_EQ(ServerStatus::ReadTest(reply), std::nullopt) << reply;
    EXPECT_EQ(ServerStatus::ReadTest(R"({"test":"TRUE"})"), true) << "texts true and false read in any case";
    EXPECT_EQ(ServerStatus::ReadTest(R"({"test":0})"), false);
}

TEST(ServerStatus, MaintenanceLetsOnlyAnExactTrueThrough) {
    EXPECT_TRUE(ServerStatus::MayPlay(false, ""));
    EXPECT_TRUE(ServerStatus::MayPlay(true, "true"));
    // The comparison is exact to the character, so even a trailing newline keeps the player out.
    for (const char* reply : {"", "false", "True", "true\n", " true"}) EXPECT_FALSE(ServerStatus::MayPlay(true, reply));
}
