#pragma once
// ServerAccess: who may act for an account. The protocol names accounts by google_id alone; every
// request for an account must also carry that account's secret (ServerRequest::kSecretHeader). The
// first request for an account binds its secret; later ones with another secret, or none, are
// refused. Only a hash of the secret is stored.
#include "server/ServerDatabase.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class ServerAccess {
public:
    static constexpr size_t kIdCap = 128;  // bytes of a google_id

    // Inside a write transaction: true when the secret is the account's (binding it on first use).
    [[nodiscard]] static bool Grant(ServerDatabase& db, std::string_view googleId, std::string_view secret,
                                    int64_t now);
    // Read-only form: true only for an account whose bound secret matches.
    [[nodiscard]] static bool Matches(ServerDatabase& db, std::string_view googleId, std::string_view secret);
    // The registered account holding this nickname.
    [[nodiscard]] static std::optional<std::string> AccountOfNickname(ServerDatabase& db, std::string_view nickname);

private:
    [[nodiscard]] static std::string Hash(std::string_view secret);
};

}  // namespace server
