#pragma once
// ServerRankRoutes: the leaderboards ("stage_ranking.php", "newbie_ranking.php", "ride_ranking.php")
// and the record uploads ("get_stage_rank.php", "get_ride_rank.php"). Each account keeps its best
// record. The rift upload names the player by nickname only, so it counts only when the caller's
// secret is the secret of the account holding that nickname.
#include "server/ServerRequest.hpp"

namespace server {

class ServerRankRoutes {
public:
    static constexpr int kBoardRows = 1000;                // rows in a board reply
    static constexpr int64_t kNewbieSpan = 7 * 24 * 3600;  // s since registration that count as new
    static constexpr int kHighestStage = 3500;             // the shown number of the last stage, plus one

    static void Register(ServerRouter& router);
};

}  // namespace server
