/*
 * Runs one administrative command against the server's database and reports done, failed or bad
 * usage. Run checks the encoding of the arguments, opens the store and passes them to Dispatch,
 * which parses the options and picks the command's function. Those functions validate their
 * arguments before writing, so bad usage leaves the data untouched. Each command makes its changes
 * in a single store write, and most settings end up as text switches through SetSwitches.
 */
#include "server/ServerAdmin.hpp"

#include "engine/Guard.hpp"
#include "engine/Log.hpp"
#include "server/ServerClock.hpp"
#include "server/ServerMailRoutes.hpp"
#include "server/ServerStore.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <string_view>

namespace server {
namespace {
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kLastItemCode = 7;
constexpr int64_t kDay = 24 * 3600;       // s
constexpr int64_t kMostDays = 100 * 366;  // longest life of a mail or coupon; keeps its expiry in range

constexpr const char* kUsage = R"(usage:
  velmire-server --listen HOST:PORT --db FILE [--threads N] [--ban-list FILE]
  velmire-server --db FILE COMMAND ...
commands:
  mail (--to GOOGLE_ID | --all) --title TEXT --item CODE --count N [--days D]
  coupon --code CODE --title TEXT --reward CODE:COUNT [--reward CODE:COUNT ...] [--days D]
  maintenance on|off [--message TEXT]
  pass add|remove ADDRESS            (addresses that may play during maintenance)
  version VERSION [SUB_VERSION]
  menu main|sub N on|off             (main 1..6, sub 1..10)
  event percent|active|iconactive|adevent|hottimegold|emergency VALUE
  suspend GOOGLE_ID on|off
  chatban GOOGLE_ID on|off
item codes: 0 gold, 1 diamonds, 2 reinforcing stones, 3 ability stones, 4 dungeon keys,
            5 skill points, 6 mileage, 7 event coins)";

// Accepts only a complete decimal number: "", "12x", "+5", " 5" and values beyond 64 bits all give
// nothing. "-3" does parse, so callers check the range themselves.
std::optional<int64_t> Number(std::string_view text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Titles and messages reach the game inside JSON replies, which hold only UTF-8 (a terminal in
// another encoding would otherwise break every reply that carries them).
bool IsUtf8(const std::string& text) {
    // dump() is strict by default and throws type_error on invalid UTF-8, which makes it a
    // validator here; its output is discarded.
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

std::optional<bool> OnOff(std::string_view text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

// "--name value" options after the command word; repeated names keep every value.
struct Options {
    std::vector<std::pair<std::string, std::string>> Named;
    std::vector<std::string> Plain;
    // Turns false when the last argument is an option with its value missing. Dispatch checks it
    // before running anything.
    bool Valid = true;

    Options(const std::vector<std::string>& args) {
        // Starts at 1 because args[0] is the command word.
        for (size_t i = 1; i < args.size(); ++i) {
            // The one option without a value; it must be tested before the general case, which
            // would swallow the next argument.
            if (args[i] == "--all") {
                Named.emplace_back("all", "");
            } else if (args[i].starts_with("--")) {
                // The next argument is taken as the value whatever it looks like, so "--title
                // --all" sets the title to "--all" and does not select every account.
                if (i + 1 >= args.size())
                    Valid = false;
                else
                    Named.emplace_back(args[i].substr(2), args[i + 1]), ++i;
            } else {
                Plain.push_back(args[i]);
            }
        }
    }
    // Returns the first value of a repeated name. Coupon walks Named itself to see every reward.
    [[nodiscard]] std::optional<std::string> Get(std::string_view name) const {
        for (const auto& [key, value] : Named)
            if (key == name) return value;
        return std::nullopt;
    }
};

// Resolves the recipients to a list of account ids, then adds one mail for each with a shared
// expiry.
int Mail(ServerStore& store, const Options& options) {
    const auto to = options.Get("to");
    const bool all = options.Get("all").has_value();
    const auto title = options.Get("title");
    // A missing option becomes "", which Number rejects, so absent and malformed values fail the
    // same check below.
    const auto item = Number(options.Get("item").value_or(""));
    const auto count = Number(options.Get("count").value_or(""));
    const auto days = Number(options.Get("days").value_or(std::to_string(ServerMailRoutes::kMailLifetime / kDay)));
    // The first test is true when both or neither of --to and --all are given, so exactly one is
    // required. The upper limit on days has to hold before the multiplication below, as Number
    // lets through values that would overflow it.
    if (to.has_value() == all || !title || !item || *item < 0 || *item > kLastItemCode || !count || *count <= 0 ||
        !days || *days <= 0 || *days > kMostDays)
        return kBadUsage;
    const int64_t expires = ServerClock().UnixSeconds() + *days * kDay;
    int sent = 0;
    store.Write([&](ServerDatabase& db) {
        // The ids are collected first so that the query is finished before AddMail starts writing.
        std::vector<std::string> ids;
        if (all) {
            auto query = db.Query("SELECT google_id FROM accounts WHERE nickname IS NOT NULL");
            while (query.Next()) ids.push_back(query.Text(0));
        } else {
            // A direct recipient needs only an account row, while --all reaches only accounts that
            // have a nickname.
            auto query = db.Query("SELECT google_id FROM accounts WHERE google_id = ?", *to);
            if (query.Next()) ids.push_back(query.Text(0));
        }
        for (const auto& id : ids) ServerStore::AddMail(db, id, *title, static_cast<int>(*item), *count, expires);
        sent = static_cast<int>(ids.size());
    });
    engine::Log::Info("mail: sent to {} account(s)", sent);
    // An unknown recipient is a failure, but --all on a database without registered accounts still
    // counts as done.
    return sent > 0 || all ? kDone : kFailed;
}

// Adds a coupon with one or more rewards. An existing code is left as it was, rewards included.
int Coupon(ServerStore& store, const Options& options) {
    const auto code = options.Get("code");
    const auto title = options.Get("title");
    const auto days = options.Get("days");
    std::vector<std::pair<int64_t, int64_t>> rewards;
    for (const auto& [key, value] : options.Named) {
        if (key != "reward") continue;
        const size_t colon = value.find(':');
        // "1:50" gives item 1 and count 50. Without a colon the count is empty, and "1:50:2" fails
        // because "50:2" is not a number; either way the whole command is refused.
        const auto item = Number(std::string_view(value).substr(0, colon));
        const auto count =
            colon == std::string::npos ? std::nullopt : Number(std::string_view(value).substr(colon + 1));
        if (!item || *item < 0 || *item > kLastItemCode || !count || *count <= 0) return kBadUsage;
        rewards.emplace_back(*item, *count);
    }
    // The 0 used without --days only satisfies the range check; the coupon is then stored with a
    // NULL expiry.
    const auto dayCount = days ? Number(*days) : std::optional<int64_t>(0);
    if (!code || code->empty() || !title || rewards.empty() || !dayCount || *dayCount < 0 || *dayCount > kMostDays)
        return kBadUsage;
    bool added = false;
    store.Write([&](ServerDatabase& db) {
        const auto expires =
            days ? std::optional<int64_t>(ServerClock().UnixSeconds() + *dayCount * kDay) : std::optional<int64_t>();
        if (expires)
            added = db.Run("INSERT OR IGNORE INTO coupons(code, title, expires) VALUES(?, ?, ?)", *code, *title,
                           *expires) == 1;
        else
            added =
                db.Run("INSERT OR IGNORE INTO coupons(code, title, expires) VALUES(?, ?, NULL)", *code, *title) == 1;
        // OR IGNORE reports no inserted row for a code already present. Leaving here keeps new
        // rewards from being attached to the old coupon.
        if (!added) return;
        for (const auto& [item, count] : rewards)
            db.Run("INSERT INTO coupon_rewards(code, item, item_count) VALUES(?, ?, ?)", *code, item, count);
    });
    if (!added) engine::Log::Error("coupon: that code exists already");
    return added ? kDone : kFailed;
}

// Stores all pairs in one write, so related switches such as version and sub_version change
// together.
int SetSwitches(ServerStore& store, const std::vector<std::pair<std::string, std::string>>& values) {
    store.Write([&](ServerDatabase& db) {
        for (const auto& [key, value] : values) ServerStore::SetSwitch(db, key, value);
    });
    return kDone;
}

int Maintenance(ServerStore& store, const Options& options) {
    if (options.Plain.size() != 1 || !OnOff(options.Plain[0])) return kBadUsage;
    std::vector<std::pair<std::string, std::string>> values{{"test", *OnOff(options.Plain[0]) ? "1" : "0"}};
    // Without --message the stored text is left alone, so switching maintenance on or off keeps
    // the previous message.
    if (const auto message = options.Get("message")) values.emplace_back("test_text", *message);
    return SetSwitches(store, values);
}

// Repeating a command does no harm: adding a listed address or removing an absent one still
// reports done. Addresses are matched as the text given.
int Pass(ServerStore& store, const Options& options) {
    if (options.Plain.size() != 2 || (options.Plain[0] != "add" && options.Plain[0] != "remove")) return kBadUsage;
    store.Write([&](ServerDatabase& db) {
        if (options.Plain[0] == "add")
            db.Run("INSERT OR IGNORE INTO maintenance_pass(address) VALUES(?)", options.Plain[1]);
        else
            db.Run("DELETE FROM maintenance_pass WHERE address = ?", options.Plain[1]);
    });
    return kDone;
}

int Version(ServerStore& store, const Options& options) {
    if (options.Plain.empty() || options.Plain.size() > 2) return kBadUsage;
    // Leaving out the second value stores an empty sub_version rather than keeping the old one.
    return SetSwitches(store, {{"version", options.Plain[0]},
                               {"sub_version", options.Plain.size() == 2 ? options.Plain[1] : std::string()}});
}

int Menu(ServerStore& store, const Options& options) {
    if (options.Plain.size() != 3 || !OnOff(options.Plain[2])) return kBadUsage;
    const auto& group = options.Plain[0];
    const auto number = Number(options.Plain[1]);
    // An unknown group gets 0 as its last number, so the range check below refuses every number
    // for it.
    const int64_t last = group == "main" ? 6 : group == "sub" ? 10 : 0;
    if (!number || *number < 1 || *number > last) return kBadUsage;
    // "menu sub 10 off" stores "0" under the key "sub.menu10".
    return SetSwitches(store, {{group + ".menu" + options.Plain[1], *OnOff(options.Plain[2]) ? "1" : "0"}});
}

// Each name has its own range: active and iconactive take true or false and are stored as "1" or
// "0", adevent and emergency take 0 or 1, and percent and hottimegold take any number from 0 up.
int Event(ServerStore& store, const Options& options) {
    if (options.Plain.size() != 2) return kBadUsage;
    const auto& name = options.Plain[0];
    const auto& value = options.Plain[1];
    if (name == "active" || name == "iconactive") {
        if (value != "true" && value != "false") return kBadUsage;
        return SetSwitches(store, {{"event." + name, value == "true" ? "1" : "0"}});
    }
    if (name != "percent" && name != "adevent" && name != "hottimegold" && name != "emergency") return kBadUsage;
    const auto number = Number(value);
    if (!number || *number < 0) return kBadUsage;
    if ((name == "adevent" || name == "emergency") && *number > 1) return kBadUsage;
    return SetSwitches(store, {{"event." + name, value}});
}

// Column names cannot be bound as SQL parameters, so column chooses between two fixed statements;
// anything other than "suspended" selects chat_ban.
int AccountFlag(ServerStore& store, const Options& options, std::string_view column) {
    if (options.Plain.size() != 2 || !OnOff(options.Plain[1])) return kBadUsage;
    const int64_t flag = *OnOff(options.Plain[1]) ? 1 : 0;
    int changed = 0;
    store.Write([&](ServerDatabase& db) {
        changed = column == "suspended"
                      ? db.Run("UPDATE accounts SET suspended = ? WHERE google_id = ?", flag, options.Plain[0])
                      : db.Run("UPDATE accounts SET chat_ban = ? WHERE google_id = ?", flag, options.Plain[0]);
    });
    // SQLite counts matched rows even when the value stays the same, so repeating a flag succeeds
    // and 0 means the id is unknown.
    if (changed == 0) engine::Log::Error("{}: no such account", column);
    return changed > 0 ? kDone : kFailed;
}

// Needs at least one argument, which Run ensures before calling. An unknown command word is bad
// usage.
int Dispatch(ServerStore& store, const std::vector<std::string>& args) {
    const Options options(args);
    if (!options.Valid) return kBadUsage;
    const std::string& command = args[0];
    if (command == "mail") return Mail(store, options);
    if (command == "coupon") return Coupon(store, options);
    if (command == "maintenance") return Maintenance(store, options);
    if (command == "pass") return Pass(store, options);
    if (command == "version") return Version(store, options);
    if (command == "menu") return Menu(store, options);
    if (command == "event") return Event(store, options);
    if (command == "suspend") return AccountFlag(store, options, "suspended");
    if (command == "chatban") return AccountFlag(store, options, "chat_ban");
    return kBadUsage;
}
}  // namespace

int ServerAdmin::Run(const std::string& dbPath, const std::vector<std::string>& args) {
    if (args.empty()) return kBadUsage;
    // Checked before the store is opened, and for every argument, so ids and codes are covered as
    // well as titles and messages.
    for (const auto& arg : args) {
        if (IsUtf8(arg)) continue;
        engine::Log::Error("admin: every text must be UTF-8");
        return kBadUsage;
    }
    auto store = ServerStore::Open(dbPath);
    if (!store) return kFailed;
    // Starts as failed so that a command ended by an exception, which leaves result unassigned, is
    // not reported as done.
    int result = kFailed;
    engine::Guard("admin command", [&] { result = Dispatch(*store, args); });
    if (result == kBadUsage) engine::Log::Error("admin: command not understood");
    return result;
}

const char* ServerAdmin::Usage() {
    return kUsage;
}

}  // namespace server
