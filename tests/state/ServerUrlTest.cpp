/*
 * Ties server and client together: beside checks of the URL helpers, it fetches live replies from
 * a running server and feeds them to the client's own readers, so a change of format on either
 * side fails here. Ask does the fetching, and the account state is set up before the first
 * request.
 */
#include "DataSaveFixture.hpp"

#include "server/ServerAdmin.hpp"
#include "state/AccountLookupReply.hpp"
#include "state/EventSwitches.hpp"
#include "state/ServerStatus.hpp"
#include "state/ServerTimeReply.hpp"

TEST(ServerUrl, EndpointsLieUnderTheApiPath) {
    EXPECT_EQ(ServerUrl::Path("time.php"), "/velmire/api/time.php");
    // The base already ends in a slash, and joining must not double it.
    EXPECT_EQ(ServerUrl::Of("http://127.0.0.1:8080/", "week.php"), "http://127.0.0.1:8080/velmire/api/week.php");
    EXPECT_EQ(ServerUrl::SecretHeaders("s"), (engine::HttpFields{{"X-Velmire-Secret", "s"}}));
}

class ServerUrlGame : public DataSaveGame {
protected:
    engine::HttpReply Ask(const std::string& endpoint, const engine::HttpFields& query = {}) {
        auto request = engine::HttpClient::Main().Get(ServerUrl::Path(endpoint), query);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Frames keep running while the request is pending, and the deadline stops a silent server
        // from hanging the test run.
        while (!request.Done() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request.Reply();
    }
};

TEST_F(ServerUrlGame, TheServersRepliesReadWithTheClientsReaders) {
    RegisterAccount(AutoSave::Instance().inside_id);
    // The ban is set before the lookup below, which expects to see it.
    ASSERT_EQ(server::ServerAdmin::Run((m_root / "server.db").string(), {"chatban", kAccount, "on"}), 0);

    const auto time = Ask("time.php");
    const auto status = Ask("server_status.json");
    const auto events = Ask("event_percent.json");
    const auto lookup = AccountLookupReply::Read(Ask("smart_user.php", {{"google_id", kAccount}}).Text);

    EXPECT_TRUE(ServerTimeReply::Day(time.Text).has_value()) << time.Text;
    // The fallback of -1 turns an unreadable time into a failure.
    EXPECT_GT(ServerTimeReply::SecondsSinceEpoch(time.Text).value_or(-1), 0) << time.Text;
    EXPECT_EQ(ServerStatus::ReadVersionAccepted(status.Text), true);
    EXPECT_EQ(ServerStatus::ReadTest(status.Text), false);
    // Tests that each optional holds something; a switch value of 0 still passes.
    EXPECT_TRUE(EventSwitches::ReadEventCoins(events.Text) && EventSwitches::ReadHotTime(events.Text) &&
                EventSwitches::ReadAdEvent(events.Text));
    ASSERT_TRUE(lookup.has_value());
    EXPECT_EQ(lookup->Account, AccountLookupReply::Kind::Existing);
    EXPECT_TRUE(lookup->ChatBan);
    EXPECT_EQ(lookup->NickName, "벨미르");
    EXPECT_EQ(lookup->InsideId, AutoSave::Instance().inside_id);
}
