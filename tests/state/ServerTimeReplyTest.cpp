/*
 * Checks the two values read out of the server's HTML time reply: a day number between the first
 * two dashes, and a date-time line turned into seconds. Reply builds the usual layout, so a case
 * varies just the piece under test.
 */
#include "state/ServerTimeReply.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {
// Builds a reply in the server's layout around the given day piece and date-time line.
std::string Reply(const std::string& day, const std::string& dateTime) {
    return "20261226-" + day + "-day<br>\n<p>Velmire</p><p>server time</p><br>" + dateTime + "<br>\n";
}
}  // namespace

TEST(ServerTimeReply, DayIsTheSecondDashPieceWhenItIsAWholeNumber) {
    struct Case {
        std::string reply;
        std::optional<ServerDay> day;
    };
    // The whole piece must be digits: a leading space or a letter inside gives nullopt, while 0 is
    // a valid day.
    const Case cases[] = {
        {Reply("1339", "12/26/2026/09:05:07"), 1339},
        {Reply("0", "12/26/2026/09:05:07"), 0},
        {Reply("13a9", "12/26/2026/09:05:07"), std::nullopt},
        {Reply("", "12/26/2026/09:05:07"), std::nullopt},
        {Reply(" 1339", "12/26/2026/09:05:07"), std::nullopt},
        {"20261226", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerTimeReply::Day(c.reply), c.day) << c.reply;
}

TEST(ServerTimeReply, SecondsCountFromTheServerEpoch) {
    struct Case {
        std::string dateTime;
        std::optional<int64_t> seconds;
    };
    // The count starts at noon on 04/27/2023, so one second earlier is -1. For 12/26/2026
    // 09:05:07, noon that day is 1339 whole days on; take off three hours, then add 5 minutes and
    // 7 seconds.
    const Case cases[] = {
        {"04/27/2023/12:00:00", 0},
        {"04/27/2023/11:59:59", -1},
        {"04/28/2023/12:00:01", 86401},
        {"12/26/2026/09:05:07", 1339LL * 86400 - 3 * 3600 + 5 * 60 + 7},
        {"02/29/2023/12:00:00", std::nullopt},  // no such day
        {"13/01/2024/12:00:00", std::nullopt},
        {"12/26/2026/24:00:00", std::nullopt},
        {"12/26/2026/09:05", std::nullopt},
        {"12/26/2026", std::nullopt},
        {"12/xx/2026/09:05:07", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServerTimeReply::SecondsSinceEpoch(Reply("1339", c.dateTime)), c.seconds) << c.dateTime;
    EXPECT_EQ(ServerTimeReply::SecondsSinceEpoch(""), std::nullopt);
    EXPECT_EQ(ServerTimeReply::SecondsSinceEpoch("a>b>c"), std::nullopt);
}

TEST(ServerTimeReply, DateTimeWithDashesAndLineBreaksReadsTheSame) {
    // Six '>' characters come before the date-time here, just as in Reply's layout.
    const std::string reply = "x-1-<br>>>><br>>\n12-26-2026/09:05:07<br><br>\n";

    EXPECT_EQ(ServerTimeReply::SecondsSinceEpoch(reply), 1339LL * 86400 - 3 * 3600 + 5 * 60 + 7);
}
