/*
 * Splits the lookup reply at "@", searches the fields that may hold markers, and fills the record
 * with the account's kind and, for an existing account, its name and token.
 */
#include "state/AccountLookupReply.hpp"

#include <vector>

namespace {
constexpr std::string_view kExisting = "기존유저";
constexpr std::string_view kChatBanned = "채팅";
constexpr std::string_view kSuspended = "정지당함";
constexpr std::string_view kNameTaken = "중복";

// Empty fields are kept, so positions stay fixed, and there is at least one field. The views point
// into text and are valid only as long as it is.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    while (true) {
        const size_t at = text.find('@');
        fields.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return fields;
        text.remove_prefix(at + 1);
    }
}

bool Holds(std::string_view text, std::string_view marker) {
    return text.find(marker) != std::string_view::npos;
}
}  // namespace

std::optional<AccountLookupReply> AccountLookupReply::Read(std::string_view reply) {
    if (reply.empty()) return std::nullopt;
    const auto fields = Fields(reply);
    std::string markers(fields[0]);  // everything but the nickname and token fields
    // The "@" between the joined fields keeps a marker from forming across two of them.
    for (size_t i = 3; i < fields.size(); ++i) markers.append("@").append(fields[i]);

    AccountLookupReply read;
    // Tested before the suspension, so a reply with both kinds of marker reads as an existing
    // account.
    if (Holds(markers, kExisting) || Holds(markers, kChatBanned)) {
        if (fields.size() < 3) return std::nullopt;
        read.Account = Kind::Existing;
        read.ChatBan = Holds(markers, kChatBanned);
        read.NickName = fields[1];
        read.InsideId = fields[2];
    } else if (Holds(markers, kSuspended)) {
        read.Account = Kind::Suspended;
    }
    return read;
}

bool AccountLookupReply::NicknameTaken(std::string_view registrationReply) {
    return Holds(registrationReply, kNameTaken);
}
