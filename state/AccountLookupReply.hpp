#pragma once
// AccountLookupReply: the text of the account lookup of "smart_user.php": a marker, then the
// account's nickname and registered device token, separated by "@". The markers are looked for
// outside the nickname and token fields, so a nickname holding "채팅" is no chat ban. An empty
// reply is a failed request, not "no account": Read gives nothing for it.
#include <optional>
#include <string>
#include <string_view>

class AccountLookupReply {
public:
    enum class Kind { Existing, Suspended, NoAccount };

    Kind Account = Kind::NoAccount;
    bool ChatBan = false;  // "채팅": an existing account banned from the chat
    std::string NickName;  // field 1, for an existing account
    std::string InsideId;  // field 2: the device token the server registered

    [[nodiscard]] static std::optional<AccountLookupReply> Read(std::string_view reply);
    // The registration's reply holds "중복" when the nickname was taken and nothing was registered.
    [[nodiscard]] static bool NicknameTaken(std::string_view registrationReply);

    friend bool operator==(const AccountLookupReply&, const AccountLookupReply&) = default;
};
