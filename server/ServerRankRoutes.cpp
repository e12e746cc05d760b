/*
 * Builds the leaderboard texts and stores the records behind them. Boards join records to accounts
 * inside Store.Read; a rank is just the row's position in the sorted result and is not stored.
 * Uploads validate their numbers first, then check the caller and insert or update the account's
 * single row inside Store.Write. Suspended accounts and those without a nickname are filtered out
 * when a board is read, so their records stay in place.
 */
#include "server/ServerRankRoutes.hpp"

#include "server/ServerAccess.hpp"
#include "server/ServerContext.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace server {
namespace {
// Every row follows text that ends in ">", and so does the whole reply: a nickname that is not on
// the board then reads as unranked.
constexpr std::string_view kBoardHead = "<rank>";
constexpr std::string_view kRowBreak = "<br>";
constexpr size_t kDamageCap = 64;  // bytes of a damage text
constexpr int kCostumeCap = 9999;

std::optional<int64_t> WholeNumber(std::string_view text) {
    int64_t value = 0;
    // The whole text must be one integer: "12.5", "+3", " 3" and values beyond 64 bits are
    // refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A decimal number as the client writes a double ("1234.5", "1.5E+21"); finite and not negative.
std::optional<double> Damage(const std::string& text) {
    if (text.empty() || text.size() > kDamageCap) return std::nullopt;
    // strtod would also take "inf", "nan", hexadecimal and leading spaces, so the characters are
    // limited first. This also keeps the board's separators out of the text, which RideBoard
    // prints as it was uploaded.
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // "1.5E" leaves its "E" unread and "1E+999" overflows to infinity; both are refused.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

// Serves both stage boards. A first row for nickname abc at stage 120 in costume 3 reads
// 1*abc#120@3^ after its break.
void StageBoard(ServerContext& context, httplib::Response& response, bool newbies) {
    std::string text(kBoardHead);
    context.Store.Read([&](ServerDatabase& db) {
        // The lowest 64-bit value lets any registration time through, so one statement serves both
        // boards. The newbie board asks for registration within the last 604800 seconds.
        const int64_t since = newbies ? context.Clock.UnixSeconds() - ServerRankRoutes::kNewbieSpan : INT64_MIN;
        // On equal stages the earlier record comes first. Ranks are not shared: two players on
        // stage 120 still get, say, 4 and 5.
        auto query = db.Query(
            "SELECT a.nickname, r.stage, r.costume FROM stage_records r JOIN accounts a USING(google_id) "
            "WHERE a.nickname IS NOT NULL AND a.suspended = 0 AND a.registered >= ? "
            "ORDER BY r.stage DESC, r.updated ASC LIMIT ?",
            since, ServerRankRoutes::kBoardRows);
        for (int rank = 1; query.Next(); ++rank) {
            text += kRowBreak;
            text += std::to_string(rank) + "*" + query.Text(0) + "#" + std::to_string(query.Int(1)) + "@" +
                    std::to_string(query.Int(2)) + "^";
        }
    });
    // Closes the last row, and keeps the ending the same when the board has no rows.
    text += kRowBreak;
    ServerRouter::ReplyText(response, text);
}

void RideBoard(ServerContext& context, httplib::Response& response) {
    std::string text(kBoardHead);
    context.Store.Read([&](ServerDatabase& db) {
        // Sorts by the numeric damage but prints the stored text, so a player sees "1.5E+21" just
        // as it was sent.
        auto query = db.Query(
            "SELECT a.nickname, r.damage_text FROM ride_records r JOIN accounts a USING(google_id) "
            "WHERE a.nickname IS NOT NULL AND a.suspended = 0 ORDER BY r.damage DESC, r.updated ASC LIMIT ?",
            ServerRankRoutes::kBoardRows);
        for (int rank = 1; query.Next(); ++rank) {
            text += kRowBreak;
            text += std::to_string(rank) + "*" + query.Text(0) + "#" + query.Text(1) + "@";
        }
    });
    text += kRowBreak;
    ServerRouter::ReplyText(response, text);
}

void StageUpload(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    const auto googleId = request.Field("google_id", ServerAccess::kIdCap);
    const auto stageText = request.Field("stage");
    const auto costumeText = request.Field("costume");
    // An absent stage or costume is "" and passes this line; WholeNumber then refuses it.
    if (!googleId || !stageText || !costumeText || googleId->empty()) return ServerRouter::ReplyText(response, "", 400);
    const auto stage = WholeNumber(*stageText);
    const auto costume = WholeNumber(*costumeText);
    if (!stage || *stage < 1 || *stage > ServerRankRoutes::kHighestStage || !costume || *costume < 0 ||
        *costume > kCostumeCap)
        return ServerRouter::ReplyText(response, "", 400);
    context.Store.Write([&](ServerDatabase& db) {
        const int64_t now = context.Clock.UnixSeconds();
        if (!ServerAccess::Grant(db, *googleId, request.Secret(), now))
            return ServerRouter::ReplyText(response, "", 403);
        // A record needs an account with a nickname; without one the upload gets 404 and nothing
        // is stored.
        auto registered = db.Query("SELECT 1 FROM accounts WHERE google_id = ? AND nickname IS NOT NULL", *googleId);
        if (!registered.Next()) return ServerRouter::ReplyText(response, "", 404);
        // The costume follows the latest upload, while stage and time move only on a better stage.
        // With stage 120 stored at time 1000, an upload of stage 100 in costume 5 leaves 120 and
        // 1000 and sets the costume to 5. Repeating stage 120 keeps the time too, so the place
        // among ties is not lost. The right-hand sides read the row as it was before the update,
        // so the order of the assignments does not matter.
        db.Run(
            "INSERT INTO stage_records(google_id, stage, costume, updated) VALUES(?, ?, ?, ?) "
            "ON CONFLICT(google_id) DO UPDATE SET costume = excluded.costume, "
            "updated = CASE WHEN excluded.stage > stage THEN excluded.updated ELSE updated END, "
            "stage = MAX(stage, excluded.stage)",
            *googleId, *stage, *costume, now);
        ServerRouter::ReplyText(response, "OK");
    });
}

void RideUpload(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    const auto nickname = request.Field("name");
    const auto damageText = request.Field("damage", kDamageCap);
    if (!nickname || !damageText || nickname->empty()) return ServerRouter::ReplyText(response, "", 400);
    const auto damage = Damage(*damageText);
    if (!damage) return ServerRouter::ReplyText(response, "", 400);
    context.Store.Write([&](ServerDatabase& db) {
        // The nickname leads to the account, whose secret must match the request's. An unknown
        // nickname and a wrong secret get the same 403.
        const auto googleId = ServerAccess::AccountOfNickname(db, *nickname);
        if (!googleId || !ServerAccess::Matches(db, *googleId, request.Secret()))
            return ServerRouter::ReplyText(response, "", 403);
        // The WHERE belongs to the update: an equal or lower damage leaves the row as it is, and
        // the reply is still "OK". Number and text change together, so the sort order fits what is
        // shown.
        db.Run(
            "INSERT INTO ride_records(google_id, damage, damage_text, updated) VALUES(?, ?, ?, ?) "
            "ON CONFLICT(google_id) DO UPDATE SET damage = excluded.damage, damage_text = excluded.damage_text, "
            "updated = excluded.updated WHERE excluded.damage > damage",
            *googleId, *damage, *damageText, context.Clock.UnixSeconds());
        ServerRouter::ReplyText(response, "OK");
    });
}
}  // namespace

void ServerRankRoutes::Register(ServerRouter& router) {
    // The boards ignore the request, so they are readable without an account or secret.
    router.Get("stage_ranking.php", [](ServerContext& context, const ServerRequest&, httplib::Response& response) {
        StageBoard(context, response, false);
    });
    router.Get("newbie_ranking.php", [](ServerContext& context, const ServerRequest&, httplib::Response& response) {
        StageBoard(context, response, true);
    });
    router.Get("ride_ranking.php", [](ServerContext& context, const ServerRequest&, httplib::Response& response) {
        RideBoard(context, response);
    });
    router.Post("get_stage_rank.php", StageUpload);
    router.Post("get_ride_rank.php", RideUpload);
}

}  // namespace server
