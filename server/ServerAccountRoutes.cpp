/*
 * Answers the account and save requests with short texts, some of them fields joined by "@".
 * Handlers check field sizes and formats first, then do the rest inside one store write: Grant
 * proves or binds the secret, and only then is account data read or changed. Even lookups use a
 * write, because Grant may insert the account row. That row counts as registered only once it has
 * a nickname, and its inside_id is the device token that saves are compared with.
 */
#include "server/ServerAccountRoutes.hpp"

#include "server/ServerAccess.hpp"
#include "server/ServerContext.hpp"

namespace server {
namespace {
// Reply texts the client looks for.
constexpr std::string_view kExisting = "기존유저";
constexpr std::string_view kChatBanned = "채팅";
constexpr std::string_view kSuspended = "정지당함";
constexpr std::string_view kNoAccount = "신규유저";
constexpr std::string_view kNameTaken = "중복";
constexpr std::string_view kRegistered = "등록완료";
constexpr std::string_view kOtherDevice = "중복계정";
constexpr std::string_view kSameDevice = "정상";
constexpr std::string_view kSaved = "저장";
constexpr std::string_view kNoSave = "없음";

// Base64 turns each started group of 3 bytes into 4 letters, so 1048576 bytes need at most 349526
// groups, or 1398104 letters.
constexpr size_t kBase64Cap = (ServerAccountRoutes::kSaveCap + 2) / 3 * 4;
constexpr size_t kTokenCap = 64;     // bytes of a device token
constexpr size_t kTimeTextCap = 64;  // bytes of an upload time text

// Device tokens and time texts travel inside "@"-separated replies.
bool CleanText(std::string_view text, size_t cap, bool allowSpace) {
    if (text.empty() || text.size() > cap) return false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // "@" would shift the fields of a reply, and control characters are refused as well. Bytes
        // from 0x80 up pass, so this does not prove valid UTF-8.
        if (u < 0x20 || u == 0x7F || c == '@' || (c == ' ' && !allowSpace)) return false;
    }
    return true;
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Standard Base64 with its padding, never empty, of at most kSaveCap bytes.
bool IsSave(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return false;
    size_t padding = 0;
    if (text.back() == '=') ++padding;
    // The index is in range because the size is a nonzero multiple of 4. For "ab=c" this counts
    // one padding letter, but the loop below still covers the "=" and refuses it.
    if (text[text.size() - 2] == '=') ++padding;
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (!IsBase64Letter(text[i])) return false;
    // Each 4 letters hold 3 bytes, less one per padding letter: "QUI=" gives 3 - 1 = 2 bytes.
    return text.size() / 4 * 3 - padding <= ServerAccountRoutes::kSaveCap;
}

void Refuse(httplib::Response& response, int status) {
    ServerRouter::ReplyText(response, "", status);
}

// The defaults describe an account without a row, which callers treat the same as a row without a
// nickname.
struct Account {
    bool Registered = false;
    std::string Nickname;
    std::string InsideId;
    bool Suspended = false;
    bool ChatBan = false;
};

Account Load(ServerDatabase& db, std::string_view googleId) {
    Account account;
    auto query =
        db.Query("SELECT nickname, inside_id, suspended, chat_ban FROM accounts WHERE google_id = ?", googleId);
    if (!query.Next()) return account;
    // Grant creates rows with no nickname, so finding a row does not mean the account is
    // registered.
    account.Registered = !query.IsNull(0);
    account.Nickname = query.Text(0);
    account.InsideId = query.Text(1);
    account.Suspended = query.Int(2) != 0;
    account.ChatBan = query.Int(3) != 0;
    return account;
}

// The order matters: suspension outranks a chat ban and hides the nickname and token. Otherwise
// the reply has three fields, marker, nickname and token, and a chat ban changes only the marker.
std::string LookupReply(const Account& account) {
    if (!account.Registered) return std::string(kNoAccount);
    if (account.Suspended) return std::string(kSuspended);
    const std::string_view marker = account.ChatBan ? kChatBanned : kExisting;
    return std::string(marker) + "@" + account.Nickname + "@" + account.InsideId;
}

// Needs Grant to have run in the same write, since the UPDATE relies on the account row being
// there. A forbidden nickname gets the same reply as a taken one.
void Registration(ServerContext& context, ServerDatabase& db, const std::string& googleId, const std::string& nickname,
                  const std::string& token, httplib::Response& response) {
    if (!context.Nicknames.Accepts(nickname)) {
        ServerRouter::ReplyText(response, kNameTaken);
        return;
    }
    const Account account = Load(db, googleId);
    // A registered nickname is fixed. Sending the same one again passes and replaces the device
    // token, which is how a registered player can move to another device here.
    if (account.Registered && account.Nickname != nickname) {
        ServerRouter::ReplyText(response, kNameTaken);
        return;
    }
    const auto holder = ServerAccess::AccountOfNickname(db, nickname);
    // The holder may be this very account when a registration is repeated, so only another holder
    // is a conflict.
    if (holder && *holder != googleId) {
        ServerRouter::ReplyText(response, kNameTaken);
        return;
    }
    // COALESCE keeps the first registration time when the same registration arrives again.
    db.Run("UPDATE accounts SET nickname = ?, inside_id = ?, registered = COALESCE(registered, ?) WHERE google_id = ?",
           nickname, token, context.Clock.UnixSeconds(), googleId);
    ServerRouter::ReplyText(response, kRegistered);
}

// Serves three operations on one path. A name makes it a registration, even with a token beside
// it; a token without a name is a notice; neither makes it a lookup.
void SmartUser(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    const auto googleId = request.Field("google_id", ServerAccess::kIdCap);
    const auto nickname = request.Field("name");
    const auto token = request.Field("inside_id", kTokenCap);
    if (!googleId || !nickname || !token) return Refuse(response, 400);
    const bool registration = request.Has("name");
    const bool tokenNotice = !registration && request.Has("inside_id");
    if (googleId->empty()) {
        // A lookup for no account finds none; nothing can be registered under no account.
        if (registration || tokenNotice) return Refuse(response, 400);
        ServerRouter::ReplyText(response, kNoAccount);
        return;
    }
    // The token is checked only when it is about to be stored; a lookup ignores it.
    if ((registration || tokenNotice) && !CleanText(*token, kTokenCap, false)) return Refuse(response, 400);
    context.Store.Write([&](ServerDatabase& db) {
        if (!ServerAccess::Grant(db, *googleId, request.Secret(), context.Clock.UnixSeconds()))
            return Refuse(response, 403);
        if (registration) return Registration(context, db, *googleId, *nickname, *token, response);
        if (tokenNotice) {
            // An account without a nickname keeps no token from a notice. The reply is "OK" either
            // way, unlike InsideUser, which answers 404.
            db.Run("UPDATE accounts SET inside_id = ? WHERE google_id = ? AND nickname IS NOT NULL", *token, *googleId);
            ServerRouter::ReplyText(response, "OK");
            return;
        }
        ServerRouter::ReplyText(response, LookupReply(Load(db, *googleId)));
    });
}

// With inside_id this compares devices; without it, it describes the stored save.
void InsideCheck(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    const auto googleId = request.Field("google_id", ServerAccess::kIdCap);
    const auto token = request.Field("inside_id", kTokenCap);
    if (!googleId || !token || googleId->empty()) return Refuse(response, 400);
    context.Store.Write([&](ServerDatabase& db) {
        if (!ServerAccess::Grant(db, *googleId, request.Secret(), context.Clock.UnixSeconds()))
            return Refuse(response, 403);
        const Account account = Load(db, *googleId);
        if (request.Has("inside_id")) {
            // Only a registered account with a stored token can conflict. With nothing to compare
            // against, the device counts as the same one.
            const bool other = account.Registered && !account.InsideId.empty() && account.InsideId != *token;
            ServerRouter::ReplyText(response, other ? kOtherDevice : kSameDevice);
            return;
        }
        auto query = db.Query("SELECT saved, time_text FROM saves WHERE google_id = ?", *googleId);
        if (!query.Next()) {
            ServerRouter::ReplyText(response, kNoSave);
            return;
        }
        const std::string savedAt = ServerClock::DateTimeText(query.Int(0));
        // Two times are sent: savedAt is the server's clock at the upload, and the last field is
        // the time text the client sent with it.
        ServerRouter::ReplyText(response,
                                std::string(kSaved) + "@" + account.Nickname + "@" + savedAt + "@" + query.Text(1));
    });
}

// Validates the upload before entering the write, so a malformed or oversized save never occupies
// the database.
void SaveData(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    const auto name = request.Field("name");
    const auto googleId = request.Field("google_id", ServerAccess::kIdCap);
    const auto data = request.Field("data", kBase64Cap);
    const auto time = request.Field("time", kTimeTextCap);
    const auto token = request.Field("inside_id", kTokenCap);
    if (!name || !googleId || !data || !time || !token || googleId->empty()) return Refuse(response, 400);
    if (!IsSave(*data) || !CleanText(*time, kTimeTextCap, true)) return Refuse(response, 400);
    context.Store.Write([&](ServerDatabase& db) {
        const int64_t now = context.Clock.UnixSeconds();
        if (!ServerAccess::Grant(db, *googleId, request.Secret(), now)) return Refuse(response, 403);
        const Account account = Load(db, *googleId);
        // Checked in the same write as the insert, so the token cannot change between the two.
        // Accounts that are unregistered or hold no token may save from any device.
        if (account.Registered && !account.InsideId.empty() && account.InsideId != *token) {
            ServerRouter::ReplyText(response, kOtherDevice, 409);
            return;
        }
        // One row per account: a new upload replaces the previous one whole, without comparing
        // their times.
        db.Run(
            "INSERT INTO saves(google_id, name, data, time_text, saved) VALUES(?, ?, ?, ?, ?) "
            "ON CONFLICT(google_id) DO UPDATE SET name = excluded.name, data = excluded.data, "
            "time_text = excluded.time_text, saved = excluded.saved",
            *googleId, *name, *data, *time, now);
        ServerRouter::ReplyText(response, "OK");
    });
}

// Asks for the secret but no device token, so a new device can fetch the save before it takes over
// the account.
void LoadData(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    const auto googleId = request.Field("google_id", ServerAccess::kIdCap);
    if (!googleId || googleId->empty()) return Refuse(response, 400);
    context.Store.Write([&](ServerDatabase& db) {
        if (!ServerAccess::Grant(db, *googleId, request.Secret(), context.Clock.UnixSeconds()))
            return Refuse(response, 403);
        auto query = db.Query("SELECT data FROM saves WHERE google_id = ?", *googleId);
        if (!query.Next()) return Refuse(response, 404);
        ServerRouter::ReplyText(response, query.Text(0));
    });
}

// Makes the given token the account's device. From then on SaveData answers 409 to a device still
// sending the old one.
void InsideUser(ServerContext& context, const ServerRequest& request, httplib::Response& response) {
    const auto googleId = request.Field("google_id", ServerAccess::kIdCap);
    const auto token = request.Field("inside_id", kTokenCap);
    if (!googleId || !token || googleId->empty() || !CleanText(*token, kTokenCap, false)) return Refuse(response, 400);
    context.Store.Write([&](ServerDatabase& db) {
        if (!ServerAccess::Grant(db, *googleId, request.Secret(), context.Clock.UnixSeconds()))
            return Refuse(response, 403);
        const int changed =
            db.Run("UPDATE accounts SET inside_id = ? WHERE google_id = ? AND nickname IS NOT NULL", *token, *googleId);
        // Grant has ensured that the row exists, so no change means the account has no nickname
        // yet.
        if (changed == 0) {
            ServerRouter::ReplyText(response, kNoAccount, 404);
            return;
        }
        ServerRouter::ReplyText(response, "OK");
    });
}
}  // namespace

// The GET routes can write too: Grant may insert an account, and SmartUser and InsideUser store
// tokens.
void ServerAccountRoutes::Register(ServerRouter& router) {
    router.Get("smart_user.php", SmartUser);
    router.Get("inside_check.php", InsideCheck);
    router.Post("save_data.php", SaveData);
    router.Get("load_data.php", LoadData);
    router.Get("Inside_user.php", InsideUser);
}

}  // namespace server
