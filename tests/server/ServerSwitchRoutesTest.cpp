/*
 * Checks the replies that tell the client the time, the weekday, the server's state, the open
 * menus and the running events, and the administrative commands that change them. Time tests set
 * the fixture's clock, Now, from a local date and take the reply apart as the client does. Switch
 * tests run commands through Admin, where 0 means accepted and 2 refused, and then read the JSON
 * replies to see what changed.
 */
#include "ServerFixture.hpp"

#include <nlohmann/json.hpp>

#include <ctime>

namespace {
std::vector<std::string> Split(const std::string& text, char separator) {
    // Starting with one empty piece gives n separators n + 1 pieces: "a--b" gives "a", "" and "b",
    // and empty text gives one empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    // struct tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and
    // 11. A tm_isdst of -1 lets mktime work out daylight saving for that date, which keeps the
    // tests independent of the machine's time zone.
    local.tm_year = year - 1900, local.tm_mon = month - 1, local.tm_mday = day;
    local.tm_hour = hour, local.tm_min = minute, local.tm_sec = second, local.tm_isdst = -1;
    return std::mktime(&local);
}

// The client's reading: piece 1 of "-" is the day stamp; piece 6 of ">" is month/day/year/h:m:s.
std::vector<std::string> DateTimeOf(const std::string& reply) {
    std::string line = Split(reply, '>').at(6);
    // Splitting at ">" has already taken the last character of each "<br>", so three characters
    // remain to erase. After that "12/26/2026/09:05:07" becomes "12-26-2026-09:05:07", and
    // splitting at "-" gives four pieces.
    for (size_t at; (at = line.find("<br")) != std::string::npos;) line.erase(at, 3);
    std::erase(line, '\n');
    std::replace(line.begin(), line.end(), '/', '-');
    return Split(line, '-');
}
}  // namespace

using ServerSwitchRoutes = ServerFixture;

TEST_F(ServerSwitchRoutes, TimeReplyCarriesTheDayStampAndTheDateTimeWhereTheClientReadsThem) {
    Now = LocalSeconds(2026, 12, 26, 9, 5, 7);

    const std::string reply = Get("time.php", {}).Body;

    // From 2023-04-27 to 2026-04-27 is 1096 days, leap day included, and 243 more lead to December
    // 26, which makes 1339.
    EXPECT_EQ(Split(reply, '-').at(1), "1339") << "the day stamp counts local days from 2023-04-27";
    // The clock was set to 9:5:7, so this also requires two digits for hour, minute and second.
    EXPECT_EQ(DateTimeOf(reply), (std::vector<std::string>{"12", "26", "2026", "09:05:07"}));
}

TEST_F(ServerSwitchRoutes, DayStampMovesOnAtLocalMidnight) {
    Now = LocalSeconds(2026, 12, 31, 23, 59, 59);
    const std::string before = Split(Get("time.php", {}).Body, '-').at(1);
    // This one second crosses a year boundary as well, so a stamp taken from the day of the year
    // would fall instead of rise.
    Now = Now + 1;

    const std::string after = Split(Get("time.php", {}).Body, '-').at(1);

    // The stamps are compared as numbers because text order breaks when a digit is added: "1000"
    // sorts before "999".
    EXPECT_EQ(std::stoll(after), std::stoll(before) + 1) << "every new day has a new, larger stamp";
}

TEST_F(ServerSwitchRoutes, WeekdayIsTheServerDaysNumberFromSunday) {
    Now = LocalSeconds(2026, 12, 27, 12, 0, 0);  // a Sunday
    EXPECT_EQ(Get("week.php", {}).Body, "0");
    Now = LocalSeconds(2026, 12, 31, 12, 0, 0);  // a Thursday
    EXPECT_EQ(Get("week.php", {}).Body, "4");
}

TEST_F(ServerSwitchRoutes, FreshServerLetsEveryonePlayWithEveryMenuOpen) {
    const auto status = nlohmann::json::parse(Get("server_status.json", {}).Body);
    const auto menus = nlohmann::json::parse(Get("menu_status.json", {}).Body);
    const auto events = nlohmann::json::parse(Get("event_percent.json", {}).Body);

    EXPECT_EQ(status["test"], false);
    EXPECT_EQ(status["version"], "1.3.0");
    EXPECT_TRUE(status["sub_version"].is_string() && status["test_text"].is_string());
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(menus["main"]["menu" + std::to_string(i)], true);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(menus["sub"]["menu" + std::to_string(i)], true);
    EXPECT_TRUE(events["percent"].is_number() && events["active"].is_boolean() && events["iconactive"].is_boolean());
    EXPECT_EQ(events["hottimegold"], 1);
    // JSON false does not equal 0 in this library, so these checks fix the type as well as the
    // value.
    EXPECT_EQ(events["adevent"], 0);
    EXPECT_EQ(events["emergency"], 0);
    EXPECT_EQ(Get("game_check.php", {}).Body, "true");
}

TEST_F(ServerSwitchRoutes, AdministrativeCommandsChangeWhatTheRepliesSay) {
    ASSERT_EQ(Admin({"maintenance", "on", "--message", "점검 중"}), 0);
    // The first argument becomes version and the second sub_version.
    ASSERT_EQ(Admin({"version", "1.2.9", "1.3.0"}), 0);
    ASSERT_EQ(Admin({"menu", "main", "5", "off"}), 0);
    ASSERT_EQ(Admin({"menu", "sub", "10", "off"}), 0);
    ASSERT_EQ(Admin({"event", "hottimegold", "3"}), 0);
    ASSERT_EQ(Admin({"event", "iconactive", "false"}), 0);

    const auto status = nlohmann::json::parse(Get("server_status.json", {}).Body);
    const auto menus = nlohmann::json::parse(Get("menu_status.json", {}).Body);
    const auto events = nlohmann::json::parse(Get("event_percent.json", {}).Body);

    EXPECT_EQ(status["test"], true);
    EXPECT_EQ(status["test_text"], "점검 중");
    EXPECT_EQ(status["version"], "1.2.9");
    EXPECT_EQ(status["sub_version"], "1.3.0");
    EXPECT_EQ(menus["main"]["menu5"], false);
    // The neighbouring menu must stay open, which catches a command that counts menus from the
    // wrong number.
    EXPECT_EQ(menus["main"]["menu4"], true);
    EXPECT_EQ(menus["sub"]["menu10"], false);
    EXPECT_EQ(events["hottimegold"], 3);
    EXPECT_EQ(events["iconactive"], false);
}

TEST_F(ServerSwitchRoutes, DuringMaintenanceOnlyPassListedAddressesMayPlay) {
    ASSERT_EQ(Admin({"maintenance", "on"}), 0);
    EXPECT_EQ(Get("game_check.php", {}).Body, "false");

    // The test's own requests arrive from the loopback address, so listing it admits them while
    // maintenance stays on.
    ASSERT_EQ(Admin({"pass", "add", "127.0.0.1"}), 0);

    EXPECT_EQ(Get("game_check.php", {}).Body, "true");
}

TEST_F(ServerSwitchRoutes, MalformedAdministrativeCommandsChangeNothing) {
    const std::vector<std::vector<std::string>> bad = {
        {"menu", "main", "7", "off"},
        {"menu", "side", "1", "off"},
        {"event", "adevent", "2"},
        {"event", "active", "yes"},
        {"maintenance", "maybe"},
        {"mail", "--all", "--title", "x"},
        {"mail", "--all", "--title", "x", "--item", "1", "--count", "5", "--days", "999999999999999"},
        {"coupon", "--code", "C9", "--title", "x", "--reward", "1:5", "--days", "999999999999999"},
        {"frobnicate"},
    };
    // Exit code 2 marks a refused command, as opposed to 0 for one that was carried out.
    for (const auto& args : bad) EXPECT_EQ(Admin(args), 2) << args[0];

    const auto menus = nlohmann::json::parse(Get("menu_status.json", {}).Body);
    // A seventh entry here would mean that the refused "menu main 7" command had still added a
    // menu.
    EXPECT_EQ(menus["main"].size(), 6u);
    EXPECT_EQ(nlohmann::json::parse(Get("event_percent.json", {}).Body)["adevent"], 0);
}

TEST_F(ServerSwitchRoutes, AdministrativeTextsThatAreNotUtf8AreRefusedAndEveryReplyStillReads) {
    // The account must exist, so that the mail command below has only its title to be refused for.
    ASSERT_EQ(Register("g1", "벨미르", "ABCDEFGHIJK", "secret-one"), "등록완료");
    // The byte 0xC1 can never occur in valid UTF-8, so the first byte already makes this text
    // invalid.
    const std::string eucKr = "\xC1\xA1\xB0\xCB";  // "점검" as an EUC-KR terminal types it
    const std::vector<std::vector<std::string>> bad = {
        {"maintenance", "on", "--message", eucKr},
        {"version", eucKr},
        {"mail", "--to", "g1", "--title", eucKr, "--item", "1", "--count", "5"},
        {"coupon", "--code", "C1", "--title", eucKr, "--reward", "1:5"},
    };
    for (const auto& args : bad) EXPECT_EQ(Admin(args), 2) << args[0];

    const Reply status = Get("server_status.json", {});
    ASSERT_EQ(status.Status, 200);
    // The command also asked for maintenance on, so a refused message must stop the switch as
    // well.
    EXPECT_EQ(nlohmann::json::parse(status.Body)["test"], false);
    const Reply mail = Post("post_list.php", {{"google_id", "g1"}}, "secret-one");
    ASSERT_EQ(mail.Status, 200);
    // Indexing a non-const JSON object by a missing key adds a null, whose size is 0, so this
    // holds whether data is empty or absent.
    EXPECT_EQ(nlohmann::json::parse(mail.Body)["data"].size(), 0u);
}
