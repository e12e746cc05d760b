/*
 * Answers requests for the server's time, weekday, maintenance state, event values and menu flags.
 * Register ties each path to a handler. The handlers that use switches collect their values inside
 * one ServerStore::Read, so a reply shows a single snapshot of the table, and they send it after
 * the callback has ended and the connection is back in the pool. The two clock replies do not
 * touch the store.
 */
#include "server/ServerSwitchRoutes.hpp"

#include "server/ServerContext.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace server {
namespace {
// Only the exact text "1" is on; the empty string that Switch gives for a missing key counts as
// off.
bool On(const std::string& value) {
    return value == "1";
}

// Reads the leading digits and ignores what follows, so "12x" gives 12. Text that does not start
// with a number, or one too large for 64 bits, leaves the 0.
int64_t Integer(const std::string& value) {
    int64_t out = 0;
    std::from_chars(value.data(), value.data() + value.size(), out);
    return out;
}

// Whole values become JSON integers, so "100" is sent as 100 and not 100.0, while "12.5" stays a
// fraction. The 1e15 bound keeps the cast well within int64_t.
nlohmann::json Number(const std::string& value) {
    const double number = std::strtod(value.c_str(), nullptr);
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
        return static_cast<int64_t>(number);
    // JSON cannot express infinity or NaN, so both are sent as 0.
    return std::isfinite(number) ? nlohmann::json(number) : nlohmann::json(0);
}

void ServerStatus(ServerContext& context, const ServerRequest&, httplib::Response& response) {
    nlohmann::json status;
    context.Store.Read([&](ServerDatabase& db) {
        status["test"] = On(ServerStore::Switch(db, "test"));
        status["version"] = ServerStore::Switch(db, "version");
        status["sub_version"] = ServerStore::Switch(db, "sub_version");
        status["test_text"] = ServerStore::Switch(db, "test_text");
    });
    ServerRouter::ReplyJson(response, status.dump());
}

// "true" lets this client play through a maintenance: when there is none, or when its address is on
// the pass list.
void GameCheck(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    bool pass = true;
    context.Store.Read([&](ServerDatabase& db) {
        // Leaves only the callback, with pass still true; the pass list matters only during a
        // maintenance.
        if (!On(ServerStore::Switch(db, "test"))) return;
        auto query = db.Query("SELECT 1 FROM maintenance_pass WHERE address = ?", request.Peer());
        pass = query.Next();
    });
    ServerRouter::ReplyText(response, pass ? "true" : "false");
}

void EventPercent(ServerContext& context, const ServerRequest&, httplib::Response& response) {
    nlohmann::json events;
    context.Store.Read([&](ServerDatabase& db) {
        events["percent"] = Number(ServerStore::Switch(db, "event.percent"));
        events["active"] = On(ServerStore::Switch(db, "event.active"));
        events["iconactive"] = On(ServerStore::Switch(db, "event.iconactive"));
        events["adevent"] = Integer(ServerStore::Switch(db, "event.adevent"));
        events["hottimegold"] = Integer(ServerStore::Switch(db, "event.hottimegold"));
        events["emergency"] = Integer(ServerStore::Switch(db, "event.emergency"));
    });
    ServerRouter::ReplyJson(response, events.dump());
}

void MenuStatus(ServerContext& context, const ServerRequest&, httplib::Response& response) {
    // Both objects exist from the start, so the reply holds "main" and "sub" even when no row
    // matches.
    nlohmann::json menus = {{"main", nlohmann::json::object()}, {"sub", nlohmann::json::object()}};
    context.Store.Read([&](ServerDatabase& db) {
        auto query = db.Query("SELECT key, value FROM switches WHERE key LIKE 'main.menu%' OR key LIKE 'sub.menu%'");
        while (query.Next()) {
            const std::string key = query.Text(0);
            // Both LIKE patterns contain the dot, so find succeeds for each row. "sub.menu10"
            // splits into "sub" and "menu10".
            const size_t dot = key.find('.');
            menus[key.substr(0, dot)][key.substr(dot + 1)] = On(query.Text(1));
        }
    });
    ServerRouter::ReplyJson(response, menus.dump());
}
}  // namespace

void ServerSwitchRoutes::Register(ServerRouter& router) {
    router.Get("time.php", [](ServerContext& context, const ServerRequest&, httplib::Response& response) {
        ServerRouter::ReplyText(response, context.Clock.TimeReply());
    });
    router.Get("week.php", [](ServerContext& context, const ServerRequest&, httplib::Response& response) {
        ServerRouter::ReplyText(response, std::to_string(context.Clock.Weekday()));
    });
    router.Get("server_status.json", ServerStatus);
    router.Get("game_check.php", GameCheck);
    router.Get("event_percent.json", EventPercent);
    router.Get("menu_status.json", MenuStatus);
}

}  // namespace server
