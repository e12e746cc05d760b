/*
 * Exercises the account requests over HTTP against a running server: sign-in lookup, registration,
 * saving, loading and the one-device check. An account is tied to a secret sent with each request
 * and to the token of the device that may save. Most tests register g1 first, send the request
 * under test, then read the account or save back to see that a refusal left it unchanged. Text
 * replies separate their fields with @, and refusals show as an HTTP status or a fixed word.
 */
#include "ServerFixture.hpp"

#include "server/ServerAccountRoutes.hpp"

#include <algorithm>

namespace {
constexpr const char* kSecret = "secret-of-player-one";
constexpr const char* kToken = "ABCDEFGHIJK";

// The token can be swapped so that a test can upload as another device while the other fields stay
// valid.
Fields SaveForm(const std::string& data, const std::string& token = kToken) {
    return {{"name", "벨미르"},
            {"google_id", "g1"},
            {"data", data},
            {"time", "2026-12-26 09:05:07 AM"},
            {"inside_id", token}};
}
}  // namespace

using ServerAccountRoutes = ServerFixture;

TEST_F(ServerAccountRoutes, LookupMarksExistingChatBannedSuspendedAndUnknownAccounts) {
    ASSERT_EQ(Register("g1", "벨미르", kToken, kSecret), "등록완료");
    // Sends a new request at each call, so it shows what the server answers right after an admin
    // command has changed the database.
    const auto lookup = [&] { return Get("smart_user.php", {{"google_id", "g1"}}, kSecret).Body; };

    EXPECT_EQ(lookup(), "기존유저@벨미르@ABCDEFGHIJK");
    ASSERT_EQ(Admin({"chatban", "g1", "on"}), 0);
    EXPECT_EQ(lookup(), "채팅@벨미르@ABCDEFGHIJK");
    ASSERT_EQ(Admin({"suspend", "g1", "on"}), 0);
    // The chat ban is still on here, so this also fixes the order: a suspension wins over it, and
    // the reply carries no nickname or token.
    EXPECT_EQ(lookup(), "정지당함");
    EXPECT_EQ(Get("smart_user.php", {{"google_id", "g2"}}, "other").Body, "신규유저");
    EXPECT_EQ(Get("smart_user.php", {{"google_id", ""}}).Body, "신규유저") << "an empty id has no account";
}

TEST_F(ServerAccountRoutes, RegistrationRefusesTakenAndRuleBreakingNicknames) {
    ASSERT_EQ(Register("g1", "Velmire7", kToken, kSecret), "등록완료");

    // The ban-list case relies on the list the fixture gives the server. The same reply is
    // expected for a taken name and for one that breaks a rule.
    const std::vector<std::string> refused = {
        "Velmire7",                  // taken by another account
        "벨 미르",                   // space
        "ㄱ벨미르",                  // lone consonant letter
        "벨미르!",                   // punctuation
        "나는바보",                  // holds a ban-list entry
        "GMkim",                     // reserved word
        "",                          // empty
        std::string(25, 'a'),        // longer than the cap
        std::string("\xEB\xB2", 2),  // broken UTF-8
        "\xC1\x87\xC1\x8Dkim",       // "GM" in overlong form
        "\xF0\x8A\xB0\x80",          // "가" in overlong form
    };
    // The lookup after each attempt proves that a refusal leaves no account behind. That is also
    // why g2 can be tried again with each name and registered at the end.
    for (const auto& nickname : refused) {
        EXPECT_EQ(Register("g2", nickname, kToken, "secret-two"), "중복") << nickname;
        EXPECT_EQ(Get("smart_user.php", {{"google_id", "g2"}}, "secret-two").Body, "신규유저") << nickname;
    }
    EXPECT_EQ(Register("g2", "gmkim", kToken, "secret-two"), "등록완료") << "lower-case gm is allowed";
}

TEST_F(ServerAccountRoutes, EveryAccountRequestWithAnotherSecretIsRefused) {
    ASSERT_EQ(Register("g1", "벨미르", kToken, kSecret), "등록완료");
    // For an empty secret the fixture sends no header at all, so the loop covers both a missing
    // and a wrong secret.
    for (const std::string secret : {"", "not-the-secret"}) {
        EXPECT_EQ(Get("smart_user.php", {{"google_id", "g1"}}, secret).Status, 403);
        // Register hands back only the body, so the refusal shows here as an empty text instead of
        // a status.
        EXPECT_EQ(Register("g1", "벨미르", "ZZZZZZZZZZZ", secret).size(), 0u);
        EXPECT_EQ(Get("inside_check.php", {{"google_id", "g1"}}, secret).Status, 403);
        EXPECT_EQ(Get("inside_check.php", {{"google_id", "g1"}, {"inside_id", kToken}}, secret).Status, 403);
        // The form is otherwise valid, with the registered token and well-formed data, so the
        // secret alone can cause the 403.
        EXPECT_EQ(Post("save_data.php", SaveForm("AAAA"), secret).Status, 403);
        EXPECT_EQ(Get("load_data.php", {{"google_id", "g1"}}, secret).Status, 403);
        EXPECT_EQ(Get("Inside_user.php", {{"google_id", "g1"}, {"inside_id", "ZZZZZZZZZZZ"}}, secret).Status, 403);
        EXPECT_EQ(Post("post_list.php", {{"google_id", "g1"}}, secret).Status, 403);
        EXPECT_EQ(Post("post_proc.php", {{"google_id", "g1"}, {"postidx", "1"}}, secret).Status, 403);
        EXPECT_EQ(Post("coupon_proc.php", {{"google_id", "g1"}, {"code", "X"}}, secret).Status, 403);
        EXPECT_EQ(Post("get_stage_rank.php",
                       {{"name", "벨미르"}, {"stage", "2"}, {"costume", "0"}, {"google_id", "g1"}}, secret)
                      .Status,
                  403);
        // This request names the player by nickname and carries no google_id, so the secret has to
        // be checked on that path as well.
        EXPECT_EQ(Post("get_ride_rank.php", {{"name", "벨미르"}, {"damage", "10"}}, secret).Status, 403);
    }
    EXPECT_EQ(Get("smart_user.php", {{"google_id", "g1"}}, kSecret).Body, "기존유저@벨미르@ABCDEFGHIJK")
        << "refused requests change nothing";
}

TEST_F(ServerAccountRoutes, UploadThenDownloadGivesTheSameBytes) {
    ASSERT_EQ(Register("g1", "벨미르", kToken, kSecret), "등록완료");
    // The + and / matter: a bare + in a form body is read as a space, so the bytes survive only if
    // both sides encode and decode them properly.
    const std::string data = "eyJnb2xkIjoxMjM0NX0+Pz8/";

    ASSERT_EQ(Post("save_data.php", SaveForm(data), kSecret).Status, 200);
    const Reply loaded = Get("load_data.php", {{"google_id", "g1"}}, kSecret);
    const Reply copy = Get("inside_check.php", {{"google_id", "g1"}}, kSecret);

    EXPECT_EQ(loaded.Status, 200);
    EXPECT_EQ(loaded.Body, data);
    // Three separators make four fields. Counting them first makes sure that the start and end
    // checked below are the first two fields and the last one.
    ASSERT_EQ(std::count(copy.Body.begin(), copy.Body.end(), '@'), 3) << copy.Body;
    EXPECT_TRUE(copy.Body.starts_with("저장@벨미르@")) << "field 1 is the copy's nickname";
    EXPECT_TRUE(copy.Body.ends_with("@2026-12-26 09:05:07 AM")) << "field 3 is the time as uploaded";
}

TEST_F(ServerAccountRoutes, NothingSavedYetGivesNoCopy) {
    ASSERT_EQ(Register("g1", "벨미르", kToken, kSecret), "등록완료");

    // The two requests report a missing save differently: the download is empty, while the check
    // answers with a word.
    EXPECT_EQ(Get("load_data.php", {{"google_id", "g1"}}, kSecret).Body, "");
    EXPECT_EQ(Get("inside_check.php", {{"google_id", "g1"}}, kSecret).Body, "없음");
}

TEST_F(ServerAccountRoutes, UploadsThatAreNotASaveAreRefused) {
    ASSERT_EQ(Register("g1", "벨미르", kToken, kSecret), "등록완료");
    ASSERT_EQ(Post("save_data.php", SaveForm("Z29vZA=="), kSecret).Status, 200);

    // Four characters without padding hold three bytes. If the cap were 4, this would be (4 + 2) /
    // 3 * 4 = 8 characters, or 6 bytes. The sum comes out two over only while the cap leaves a
    // remainder of 1 when divided by 3.
    const std::string tooLarge((server::ServerAccountRoutes::kSaveCap + 2) / 3 * 4, 'A');  // two bytes over
    // The third case is a complete group of four followed by a stray =, so its length is not a
    // multiple of four. The message shows only the first 16 characters because the last case is
    // very long.
    for (const std::string& data : {std::string(), std::string("not base64!"), std::string("QUJD="), tooLarge})
        EXPECT_EQ(Post("save_data.php", SaveForm(data), kSecret).Status, 400) << data.substr(0, 16);

    EXPECT_EQ(Get("load_data.php", {{"google_id", "g1"}}, kSecret).Body, "Z29vZA==") << "the last good save stays";
}

TEST_F(ServerAccountRoutes, ASaveOfExactlyTheCapIsKept) {
    ASSERT_EQ(Register("g1", "벨미르", kToken, kSecret), "등록완료");
    // The padded group at the end holds one byte. With a cap of 4 this gives 4 + 4 = 8 characters
    // for 4 bytes, the same length as the refused text in the test above, so the limit has to be
    // measured on the decoded bytes.
    const std::string largest = std::string(server::ServerAccountRoutes::kSaveCap / 3 * 4, 'A') + "AA==";

    EXPECT_EQ(Post("save_data.php", SaveForm(largest), kSecret).Status, 200);
    EXPECT_EQ(Get("load_data.php", {{"google_id", "g1"}}, kSecret).Body.size(), largest.size());
}

TEST_F(ServerAccountRoutes, OnlyTheRegisteredDeviceMaySave) {
    ASSERT_EQ(Register("g1", "벨미르", kToken, kSecret), "등록완료");
    ASSERT_EQ(Post("save_data.php", SaveForm("Zmlyc3Q="), kSecret).Status, 200);
    // The secret stays the right one in the requests below; only the token differs. That is why
    // the upload gets 409 and not the 403 of a wrong secret.
    const Fields otherDevice = {{"google_id", "g1"}, {"inside_id", "OTHERDEVICE"}};

    EXPECT_EQ(Get("inside_check.php", otherDevice, kSecret).Body, "중복계정");
    EXPECT_EQ(Get("inside_check.php", {{"google_id", "g1"}, {"inside_id", kToken}}, kSecret).Body, "정상");
    EXPECT_EQ(Post("save_data.php", SaveForm("b3RoZXI=", "OTHERDEVICE"), kSecret).Status, 409)
        << "the upload itself enforces one device, not only the check";
    EXPECT_EQ(Get("load_data.php", {{"google_id", "g1"}}, kSecret).Body, "Zmlyc3Q=");
}

TEST_F(ServerAccountRoutes, RegisteringANewTokenMovesTheAccountToThatDevice) {
    ASSERT_EQ(Register("g1", "벨미르", kToken, kSecret), "등록완료");

    EXPECT_EQ(Get("Inside_user.php", {{"google_id", "g1"}, {"inside_id", "NEWDEVICEAA"}}, kSecret).Body, "OK");

    EXPECT_EQ(Get("inside_check.php", {{"google_id", "g1"}, {"inside_id", kToken}}, kSecret).Body, "중복계정");
    // The token is replaced, not added: the old device is turned away while the new one can save
    // at once.
    EXPECT_EQ(Post("save_data.php", SaveForm("bmV3Lg==", "NEWDEVICEAA"), kSecret).Status, 200);
    EXPECT_EQ(Get("Inside_user.php", {{"google_id", "g1"}, {"inside_id", "BAD@TOKEN"}}, kSecret).Status, 400)
        << "a token may not break the @-separated replies";
    // An id without an account gives 404, whereas an existing account with the wrong secret gives
    // 403.
    EXPECT_EQ(Get("Inside_user.php", {{"google_id", "g9"}, {"inside_id", "NEWDEVICEAA"}}, "s9").Status, 404);
}
