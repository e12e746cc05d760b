/*
 * Exercises the mail and coupon routes end to end: administrative commands create mail and
 * coupons, and player requests then list, claim or redeem them. Account g1 is registered before
 * each test, and the helpers send requests with its secret and parse the JSON replies. Mail ids
 * come from the list reply and go back in the claim request, so a test must list before it can
 * claim. Expiry is tested by moving the fixture's clock, Now, forward.
 */
#include "ServerFixture.hpp"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* kSecret = "secret-of-player-one";
}

class ServerMailRoutes : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a failed registration is
        // not reported as a mail error.
        ASSERT_EQ(Register("g1", "벨미르", "ABCDEFGHIJK", kSecret), "등록완료");
    }

    nlohmann::json List() { return nlohmann::json::parse(Post("post_list.php", {{"google_id", "g1"}}, kSecret).Body); }

    nlohmann::json Claim(const std::string& ids) {
        return nlohmann::json::parse(Post("post_proc.php", {{"google_id", "g1"}, {"postidx", ids}}, kSecret).Body);
    }

    std::vector<std::string> ListedIds() {
        std::vector<std::string> ids;
        const auto list = List();
        // The list is const, and indexing a const JSON object by a missing key is undefined, so
        // call this only when the reply has a data array.
        for (const auto& mail : list["data"]) ids.push_back(mail["idx"]);
        return ids;
    }
};

TEST_F(ServerMailRoutes, MailFromTheOperatorIsListedWithTextFields) {
    ASSERT_EQ(Admin({"mail", "--to", "g1", "--title", "출석<br/>보상", "--item", "0", "--count", "12345"}), 0);

    const auto list = List();

    // The reply itself spells the word "SUCESS". With any other spelling here, the EXPECT_NE
    // checks below would pass whatever the server answered.
    EXPECT_EQ(list["status"], "SUCESS");
    ASSERT_EQ(list["data"].size(), 1u);
    const auto& mail = list["data"][0];
    EXPECT_EQ(mail["title"], "출석<br/>보상");
    EXPECT_EQ(mail["item"], "0");
    EXPECT_EQ(mail["item_count"], "12345");
    EXPECT_TRUE(mail["idx"].is_string() && mail["enddate"].is_string());
}

TEST_F(ServerMailRoutes, AnEmptyBoxIsNotSuccess) {
    const auto list = List();

    EXPECT_NE(list["status"], "SUCESS");
    EXPECT_EQ(list["msg"], "우편이 없습니다.");
}

TEST_F(ServerMailRoutes, AClaimTakesEachMailOnce) {
    ASSERT_EQ(Admin({"mail", "--to", "g1", "--title", "a", "--item", "1", "--count", "10"}), 0);
    ASSERT_EQ(Admin({"mail", "--to", "g1", "--title", "b", "--item", "2", "--count", "20"}), 0);
    const auto ids = ListedIds();
    ASSERT_EQ(ids.size(), 2u);

    EXPECT_EQ(Claim(" " + ids[0] + "," + ids[1])["status"], "SUCESS") << "a leading space is tolerated";
    EXPECT_NE(Claim(ids[0])["status"], "SUCESS") << "a mail already taken cannot be taken again";
    EXPECT_NE(List()["status"], "SUCESS");
}

TEST_F(ServerMailRoutes, AClaimWithAnyUnclaimableMailTakesNone) {
    ASSERT_EQ(Admin({"mail", "--to", "g1", "--title", "a", "--item", "1", "--count", "10"}), 0);
    ASSERT_EQ(Register("g2", "다른사람", "ZZZZZZZZZZZ", "secret-two"), "등록완료");
    ASSERT_EQ(Admin({"mail", "--to", "g2", "--title", "theirs", "--item", "1", "--count", "99"}), 0);
    // at(0) throws on an empty list, which fails the test here instead of sending a meaningless id
    // on.
    const std::string mine = ListedIds().at(0);
    const std::string theirs =
        nlohmann::json::parse(Post("post_list.php", {{"google_id", "g2"}}, "secret-two").Body)["data"][0]["idx"];

    // Each list but the empty one starts with a mail g1 could claim alone, followed by another
    // player's mail, a repeat of the same id, or text that is no id. A server that claimed ids one
    // by one as it read them would lose the first mail.
    for (const std::string& list : {mine + "," + theirs, mine + "," + mine, mine + ",x", std::string()})
        EXPECT_NE(Claim(list)["status"], "SUCESS") << list;

    EXPECT_EQ(ListedIds(), std::vector<std::string>{mine}) << "the refused claims took nothing";
}

TEST_F(ServerMailRoutes, ExpiredMailIsNeitherListedNorClaimable) {
    ASSERT_EQ(Admin({"mail", "--to", "g1", "--title", "a", "--item", "1", "--count", "10", "--days", "1"}), 0);
    // The id has to be read before the clock moves, because expired mail is no longer listed.
    const std::string id = ListedIds().at(0);

    // Two days are 172800 seconds, a full day beyond the one-day life given above.
    Now = Now + 2 * 24 * 3600;

    EXPECT_NE(List()["status"], "SUCESS");
    EXPECT_NE(Claim(id)["status"], "SUCESS");
}

TEST_F(ServerMailRoutes, CouponSendsItsRewardsByMailOncePerAccount) {
    // Each reward is written item:count, so 1:3000 becomes a mail with item "1" and item_count
    // "3000".
    ASSERT_EQ(
        Admin({"coupon", "--code", "VELMIRE2026", "--title", "쿠폰 보상", "--reward", "1:3000", "--reward", "4:5"}), 0);
    const auto redeem = [&](const std::string& code) {
        return nlohmann::json::parse(Post("coupon_proc.php", {{"google_id", "g1"}, {"code", code}}, kSecret).Body);
    };

    EXPECT_EQ(redeem("VELMIRE2026")["status"], "SUCESS");
    const auto second = redeem("VELMIRE2026");
    const auto unknown = redeem("NOSUCHCODE");

    EXPECT_NE(second["status"], "SUCESS");
    // The type test comes first because get<std::string>() throws when msg is not a string.
    EXPECT_TRUE(second["msg"].is_string() && !second["msg"].get<std::string>().empty());
    EXPECT_NE(unknown["status"], "SUCESS");
    // A second redemption that paid out would leave four mails here instead of two.
    const auto list = List();
    ASSERT_EQ(list["data"].size(), 2u) << "one mail per reward, and only once";
    EXPECT_EQ(list["data"][0]["item"], "1");
    EXPECT_EQ(list["data"][0]["item_count"], "3000");
    EXPECT_EQ(list["data"][1]["item"], "4");
}

TEST_F(ServerMailRoutes, AnExpiredCouponIsRefused) {
    ASSERT_EQ(Admin({"coupon", "--code", "OLD", "--title", "t", "--reward", "1:1", "--days", "1"}), 0);
    Now = Now + 2 * 24 * 3600;

    const auto reply =
        nlohmann::json::parse(Post("coupon_proc.php", {{"google_id", "g1"}, {"code", "OLD"}}, kSecret).Body);

    EXPECT_NE(reply["status"], "SUCESS");
    // The box was empty before, so this shows that the refused coupon sent no mail.
    EXPECT_NE(List()["status"], "SUCESS");
}

TEST_F(ServerMailRoutes, MailToEveryoneReachesEveryRegisteredAccount) {
    ASSERT_EQ(Register("g2", "다른사람", "ZZZZZZZZZZZ", "secret-two"), "등록완료");

    ASSERT_EQ(Admin({"mail", "--all", "--title", "점검 보상", "--item", "1", "--count", "500"}), 0);

    EXPECT_EQ(List()["data"].size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Post("post_list.php", {{"google_id", "g2"}}, "secret-two").Body)["data"].size(),
              1u);
}
