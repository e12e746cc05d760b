/*
 * Uploads stage and rift records for registered players, then reads the ranking boards back as
 * text with the same steps the client uses. OwnRank finds a player's rank by nickname, and Row
 * finds the nickname and record at a rank. The fixture registers g1, g2 and g3 with secrets built
 * from their ids, and UploadStage builds the same secret again to sign in as the chosen player.
 */
#include "ServerFixture.hpp"

namespace {
// The client's own-rank reading: the text before "*" + nickname + "#", after its last ">".
std::string OwnRank(const std::string& board, const std::string& nickname) {
    // For a board holding ">3*gamma#12", the text before "*gamma#" ends in ">3", which gives "3".
    // When the nickname is absent, find returns npos and substr keeps the whole board, so the
    // result is whatever follows the final ">".
    const size_t at = board.find("*" + nickname + "#");
    const std::string before = board.substr(0, at);
    const size_t gt = before.rfind('>');
    return gt == std::string::npos ? before : before.substr(gt + 1);
}

// The client's top-list reading of row `rank`: the nickname and the record after it.
std::pair<std::string, std::string> Row(const std::string& board, int rank) {
    const std::string key = std::to_string(rank) + "*";
    const size_t at = board.find(key);
    if (at == std::string::npos) return {};
    // For "2*Alpha#120@3^" the rest is "Alpha#120@3^": the name ends at "#" and the record "120"
    // ends at "@".
    const std::string rest = board.substr(at + key.size());
    const std::string name = rest.substr(0, rest.find('#'));
    const std::string afterName = rest.substr(rest.find('#') + 1);
    return {name, afterName.substr(0, afterName.find('@'))};
}
}  // namespace

class ServerRankRoutes : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // The first element names the pair type, and the braced ones after it convert to that
        // type.
        for (const auto& [id, name] : {std::pair{"g1", "Alpha"}, {"g2", "베타"}, {"g3", "gamma"}})
            ASSERT_EQ(Register(id, name, "ABCDEFGHIJK", std::string("secret-") + id), "등록완료");
    }

    int UploadStage(const std::string& id, int stage, int costume = 0) {
        // The name field is a fixed "x", yet the boards show registered nicknames, so the server
        // must take the name from the account.
        return Post("get_stage_rank.php",
                    {{"name", "x"},
                     {"stage", std::to_string(stage)},
                     {"costume", std::to_string(costume)},
                     {"google_id", id}},
                    "secret-" + id)
            .Status;
    }
};

TEST_F(ServerRankRoutes, StageBoardRanksBestStagesInOrderAsTheClientReadsThem) {
    ASSERT_EQ(UploadStage("g1", 120, 3), 200);
    ASSERT_EQ(UploadStage("g2", 340, 1), 200);
    ASSERT_EQ(UploadStage("g3", 12), 200);
    ASSERT_EQ(UploadStage("g2", 300, 2), 200) << "a lower stage keeps the best";

    const std::string board = Get("stage_ranking.php", {}).Body;

    EXPECT_EQ(Row(board, 1), (std::pair<std::string, std::string>{"베타", "340"}));
    EXPECT_EQ(Row(board, 2), (std::pair<std::string, std::string>{"Alpha", "120"}));
    EXPECT_EQ(Row(board, 3), (std::pair<std::string, std::string>{"gamma", "12"}));
    EXPECT_NE(board.find("*베타#340@2^"), std::string::npos) << "the costume follows the last upload";
    EXPECT_EQ(OwnRank(board, "gamma"), "3");
    EXPECT_EQ(OwnRank(board, "nobody"), "") << "the board ends in '>', so an absent player is unranked";
    EXPECT_EQ(Row(board, 4), (std::pair<std::string, std::string>{}));
}

TEST_F(ServerRankRoutes, StageUploadsOutsideTheStagesAreRefused) {
    // These are posted directly because UploadStage takes an int and could not send "12a" or an
    // empty stage.
    for (const char* stage : {"0", "3501", "-4", "12a", ""})
        EXPECT_EQ(Post("get_stage_rank.php", {{"name", "x"}, {"stage", stage}, {"costume", "0"}, {"google_id", "g1"}},
                       "secret-g1")
                      .Status,
                  400)
            << stage;
    EXPECT_EQ(UploadStage("g1", 3500), 200) << "the last stage is 3499 shown, uploaded as 3500";
}

TEST_F(ServerRankRoutes, NewbieBoardHoldsOnlyRecentlyRegisteredPlayers) {
    // Alpha gets a record first, so its absence from the newbie board cannot come from having no
    // stage.
    ASSERT_EQ(UploadStage("g1", 50), 200);
    // The clock moves before Delta registers, which makes Alpha's account eight days old and
    // Delta's new.
    Now = Now + 8 * 24 * 3600;
    ASSERT_EQ(Register("g4", "Delta", "ABCDEFGHIJK", "secret-g4"), "등록완료");
    ASSERT_EQ(UploadStage("g4", 20), 200);

    const std::string board = Get("newbie_ranking.php", {}).Body;

    EXPECT_EQ(Row(board, 1).first, "Delta");
    EXPECT_EQ(OwnRank(board, "Alpha"), "");
}

TEST_F(ServerRankRoutes, RiftRecordCountsOnlyForTheNicknamesOwnAccount) {
    const auto upload = [&](const std::string& name, const std::string& damage, const std::string& secret) {
        return Post("get_ride_rank.php", {{"name", name}, {"damage", damage}}, secret).Status;
    };

    // The values also tell numeric order from text order: as text, "9000" would sort above
    // "1.5E+21", and so would "12".
    EXPECT_EQ(upload("Alpha", "1.5E+21", "secret-g1"), 200);
    EXPECT_EQ(upload("베타", "9000", "secret-g2"), 200);
    // Had this been stored, 베타 would lead the board with 1E+30, so the row checks below would
    // catch it too.
    EXPECT_EQ(upload("베타", "1E+30", "secret-g1"), 403) << "another player's nickname";
    EXPECT_EQ(upload("Alpha", "12", "secret-g1"), 200);
    EXPECT_EQ(upload("Alpha", "nan", "secret-g1"), 400);

    const std::string board = Get("ride_ranking.php", {}).Body;

    EXPECT_EQ(Row(board, 1), (std::pair<std::string, std::string>{"Alpha", "1.5E+21"})) << "the best, as sent";
    EXPECT_EQ(Row(board, 2), (std::pair<std::string, std::string>{"베타", "9000"}));
}

TEST_F(ServerRankRoutes, SuspendedPlayersLeaveTheBoards) {
    ASSERT_EQ(UploadStage("g1", 120), 200);
    // The record is uploaded before the suspension, so the board has to drop a player it would
    // otherwise list.
    ASSERT_EQ(Admin({"suspend", "g1", "on"}), 0);

    EXPECT_EQ(OwnRank(Get("stage_ranking.php", {}).Body, "Alpha"), "");
}
