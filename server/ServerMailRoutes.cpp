/*
 * Lists a player's waiting mail, marks mail as claimed and turns coupons into mail. Each handler
 * rejects missing or oversized fields with 400, then does the rest inside one Store.Write call,
 * where Grant must accept the caller before anything else is answered. A coupon pays nothing
 * directly: its rewards become mail rows, which the listing shows and a later claim marks.
 * Refusals after Grant are ordinary JSON replies with the failure status and a text for the
 * player.
 */
#include "server/ServerMailRoutes.hpp"

#include "server/ServerAccess.hpp"
#include "server/ServerContext.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <set>

namespace server {
namespace {
constexpr std::string_view kSuccess = "SUCESS";  // the client's spelling
constexpr std::string_view kFailure = "FAIL";
constexpr std::string_view kNoMail = "우편이 없습니다.";
constexpr std::string_view kClaimed = "우편을 받았습니다.";
constexpr std::string_view kNotClaimable = "받을 수 없는 우편입니다.";
constexpr std::string_view kCouponSent = "쿠폰이 우편함으로 지급되었습니다.";
constexpr std::string_view kUnknownCoupon = "존재하지 않는 쿠폰입니다.";
constexpr std::string_view kExpiredCoupon = "사용 기간이 지난 쿠폰입니다.";
constexpr std::string_view kUsedCoupon = "이미 사용한 쿠폰입니다.";
constexpr size_t kCodeCap = 64;          // bytes of a coupon code
constexpr size_t kClaimListCap = 16384;  // bytes of a postidx list
constexpr size_t kClaimCap = 1000;       // mails in one claim

// The key differs by endpoint: mail claims put their text under "message", coupons under "msg".
std::string Status(std::string_view status, std::string_view key, std::string_view text) {
    return nlohmann::json{{"status", status}, {std::string(key), text}}.dump();
}

// "7,9,12" (a leading space is tolerated) into distinct ids; empty when any piece is not an id.
std::optional<std::vector<int64_t>> ParseClaimList(std::string_view list) {
    std::vector<int64_t> ids;
    // A repeated id refuses the whole list, so "7,7" cannot pass as two claims of one mail.
    std::set<int64_t> seen;
    while (true) {
        const size_t comma = list.find(',');
        // Without a comma the length is npos and the piece is the whole remainder, so the last id
        // takes the same path as the others. An empty list, or the end of "7,", yields an empty
        // piece and is refused.
        std::string_view piece = list.substr(0, comma);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        int64_t id = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The number must use up the whole piece: "7a" stops early and is refused, as are 0,
        // negative ids and values beyond 64 bits.
        if (piece.empty() || ec != std::errc{} || end != piece.data() + piece.size() || id <= 0) return std::nullopt;
        if (!seen.insert(id).second || ids.size() >= kClaimCap) return std::nullopt;
        ids.push_back(id);
        if (comma == std::string_view::npos) return ids;
        list.remove_prefix(comma + 1);
    }
}

void PostList(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    const auto googleId = request.Field("google_id", ServerAccess::kIdCap);
    // Field gives nothing for an oversized value and "" for an absent one; both end here.
    if (!googleId || googleId->empty()) return ServerRouter::ReplyText(response, "", 400);
    context.Store.Write([&](ServerDatabase& db) {
        const int64_t now = context.Clock.UnixSeconds();
        if (!ServerAccess::Grant(db, *googleId, request.Secret(), now))
            return ServerRouter::ReplyText(response, "", 403);
        nlohmann::json data = nlohmann::json::array();
        // Mail whose expiry equals the present second is already gone. PostProc applies the same
        // test, so the list and the claim agree on what is waiting.
        auto query = db.Query(
            "SELECT idx, title, expires, item, item_count FROM mail "
            "WHERE google_id = ? AND claimed = 0 AND expires > ? ORDER BY idx",
            *googleId, now);
        while (query.Next()) {
            // Numbers travel as JSON strings.
            data.push_back({{"idx", std::to_string(query.Int(0))},
                            {"title", query.Text(1)},
                            {"enddate", ServerClock::DateTimeText(query.Int(2))},
                            {"item", std::to_string(query.Int(3))},
                            {"item_count", std::to_string(query.Int(4))}});
        }
        const bool any = !data.empty();
        // An empty box is reported with the failure status, but "data" is still present as an
        // empty array.
        nlohmann::json reply{{"status", any ? kSuccess : kFailure}, {"msg", any ? "" : kNoMail}, {"data", data}};
        ServerRouter::ReplyJson(response, reply.dump());
    });
}

void PostProc(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    const auto googleId = request.Field("google_id", ServerAccess::kIdCap);
    const auto list = request.Field("postidx", kClaimListCap);
    if (!googleId || !list || googleId->empty()) return ServerRouter::ReplyText(response, "", 400);
    // Parsed early but judged only after Grant, so a caller without access gets 403 whatever the
    // list holds.
    const auto ids = ParseClaimList(*list);
    context.Store.Write([&](ServerDatabase& db) {
        const int64_t now = context.Clock.UnixSeconds();
        if (!ServerAccess::Grant(db, *googleId, request.Secret(), now))
            return ServerRouter::ReplyText(response, "", 403);
        if (!ids) return ServerRouter::ReplyJson(response, Status(kFailure, "message", kNotClaimable));
        // This pass only reads. If 7 is waiting and 9 has expired, "7,9" returns from here with
        // neither marked; updating inside this loop would leave 7 claimed.
        for (const int64_t id : *ids) {
            auto query = db.Query("SELECT 1 FROM mail WHERE idx = ? AND google_id = ? AND claimed = 0 AND expires > ?",
                                  id, *googleId, now);
            if (!query.Next()) return ServerRouter::ReplyJson(response, Status(kFailure, "message", kNotClaimable));
        }
        // The id alone is enough here, because the pass above has checked owner, state and expiry
        // within the same Write call.
        for (const int64_t id : *ids) db.Run("UPDATE mail SET claimed = 1 WHERE idx = ?", id);
        ServerRouter::ReplyJson(response, Status(kSuccess, "message", kClaimed));
    });
}

void CouponProc(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    const auto googleId = request.Field("google_id", ServerAccess::kIdCap);
    const auto code = request.Field("code", kCodeCap);
    if (!googleId || !code || googleId->empty()) return ServerRouter::ReplyText(response, "", 400);
    context.Store.Write([&](ServerDatabase& db) {
        const int64_t now = context.Clock.UnixSeconds();
        if (!ServerAccess::Grant(db, *googleId, request.Secret(), now))
            return ServerRouter::ReplyText(response, "", 403);
        // The title is copied out so that the coupon query can end with its block, before the
        // writes below.
        std::string title;
        {
            auto coupon = db.Query("SELECT title, expires FROM coupons WHERE code = ?", *code);
            if (!coupon.Next()) return ServerRouter::ReplyJson(response, Status(kFailure, "msg", kUnknownCoupon));
            // A NULL expiry means the coupon has no end date; otherwise it stops working at the
            // expiry second itself.
            if (!coupon.IsNull(1) && coupon.Int(1) <= now)
                return ServerRouter::ReplyJson(response, Status(kFailure, "msg", kExpiredCoupon));
            title = coupon.Text(0);
        }
        // Recording the claim is also the test for earlier use: an ignored insert changes 0 rows.
        // It comes before the mail, so a repeated code adds none. A StoreError further down rolls
        // the claim back together with any mail already added.
        if (db.Run("INSERT OR IGNORE INTO coupon_claims(code, google_id, claimed) VALUES(?, ?, ?)", *code, *googleId,
                   now) == 0)
            return ServerRouter::ReplyJson(response, Status(kFailure, "msg", kUsedCoupon));
        struct Reward {
            int Item;
            int64_t Count;
        };
        // Rewards are collected first, so the select is finished before AddMail starts writing.
        std::vector<Reward> rewards;
        {
            auto query = db.Query("SELECT item, item_count FROM coupon_rewards WHERE code = ? ORDER BY rowid", *code);
            while (query.Next()) rewards.push_back({static_cast<int>(query.Int(0)), query.Int(1)});
        }
        // Each reward row becomes a mail of its own under the coupon's title, and all share one
        // expiry, 259200 seconds from now.
        for (const Reward& reward : rewards)
            ServerStore::AddMail(db, *googleId, title, reward.Item, reward.Count,
                                 now + ServerMailRoutes::kMailLifetime);
        ServerRouter::ReplyJson(response, Status(kSuccess, "msg", kCouponSent));
    });
}
}  // namespace

void ServerMailRoutes::Register(ServerRouter& router) {
    // The listing is a POST as well, so all three handlers read their fields from the form body.
    router.Post("post_list.php", PostList);
    router.Post("post_proc.php", PostProc);
    router.Post("coupon_proc.php", CouponProc);
}

}  // namespace server
